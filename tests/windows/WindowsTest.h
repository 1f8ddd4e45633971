#pragma once
#include <QObject>

// The three calculator windows driven through real key and mouse events in a
// frame like the application's.
class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void newWindow_data();
    void newWindow();
    void pictureShowsItsPart_data();
    void pictureShowsItsPart();
    void solution_data();
    void solution();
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

    void mnemonics_data();
    void mnemonics();
    void tabOrderCycles_data();
    void tabOrderCycles();
    void focusReturnsOnReactivation();
    void closeDestroysTheWindow_data();
    void closeDestroysTheWindow();
    void smallWindowScrolls();
};
