/*
 * Declares a Qt Test suite whose private slots the test runner finds through the meta-object
 * system and calls in the order they stand here. A slot ending in _data fills the table for the
 * test of the same name, which then runs once per row, so the two names must stay matched.
 */
#pragma once
#include <memory>

#include <QObject>

#include "TestFrame.h"
#include "tests/support/ModalBoxWatcher.h"

// The three calculator windows driven through real key and mouse events in a
// frame like the application's.
class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, while init and cleanup run around every test and again for
    // each data row.
    void initTestCase();
    void init();
    void cleanup();

    void newWindow_data();
    void newWindow();
    void pictureShowsItsPart_data();
    void pictureShowsItsPart();
    void solution_data();
    void solution();
    void solveTakesTheSeparatorAtEachCommand();
    void reset_data();
    void reset();
    void refusal_data();
    void refusal();
    void faultChangesNothing_data();
    void faultChangesNothing();

    void keyFilter_data();
    void keyFilter();
    void editingShortcuts_data();
    void editingShortcuts();
    void pasteIsNotFiltered_data();
    void pasteIsNotFiltered();
    void fieldMenuShowsOnlyWorkingShortcuts();

    void mnemonics_data();
    void mnemonics();
    void tabOrderCycles_data();
    void tabOrderCycles();
    void focusReturnsOnReactivation_data();
    void focusReturnsOnReactivation();
    void closeKey_data();
    void closeKey();
    void ctrlWDoesNotClose();
    void systemMenuEntries();
    void closeDestroysTheWindow_data();
    void closeDestroysTheWindow();
    void unitLabels_data();
    void unitLabels();
    void groupFrameLooksLikeTheWindow();
    void smallWindowScrolls();

private:
    // Members are destroyed in reverse order, so watcher_ goes before frame_ unless they are reset
    // earlier.
    std::unique_ptr<TestFrame> frame_;
    std::unique_ptr<ohmira::tests::ModalBoxWatcher> watcher_;
};
