#pragma once
#include <memory>

#include <QObject>

#include "TestFrame.h"
#include "tests/support/ModalBoxWatcher.h"

// What the tool windows (the parts view, the pair finder) share: their keys
// stay their own, they are shown only with their calculator in front and not
// minimised, and they are placed clear of the calculator's fields.
class ToolWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keysStayInTheToolWindow_data();
    void keysStayInTheToolWindow();
    void escapeClosesAnOpenListOnly_data();
    void escapeClosesAnOpenListOnly();
    void escapeClosesTheWindowFromAnyControl_data();
    void escapeClosesTheWindowFromAnyControl();
    void textInTheCalculatorsFamily_data();
    void textInTheCalculatorsFamily();
    void shownOnlyWithItsCalculatorInFront_data();
    void shownOnlyWithItsCalculatorInFront();
    void placement_data();
    void placement();
    void placedClearOfTheFields();
    void keepsThePlaceTheUserGaveIt();
    void staysOnTheScreenAsItGrows();

private:
    std::unique_ptr<TestFrame> frame_;
    std::unique_ptr<ohmira::tests::ModalBoxWatcher> watcher_;
};
