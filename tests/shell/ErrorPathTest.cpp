// A fault that leaves a command reaches the one error box; the program then
// goes on as before.

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "core/number/NumberRules.h"
#include "tests/shell/MainWindowFixture.h"
#include "tests/support/ModalBoxWatcher.h"
#include "tests/support/TestSuites.h"
#include "windows/MDIChild1.h"
#include "windows/MDIChild2.h"

namespace {

// An event handler that fails without any guard of its own.
class FailingReceiver : public QObject {
protected:
    // The throw leaves event() before it can return a value, so what sendEvent reports has to come
    // from the code that catches the exception.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw ohmira::CalcFault(std::string(ohmira::kOverflowMessage));
        }
        return QObject::event(event);
    }
};

}  // namespace

class ErrorPathTest : public ohmira::tests::MainWindowFixture {
    Q_OBJECT
private slots:
    void divisionByZeroInACommandShowsTheErrorBox();
    void faultEscapingAHandlerEndsInTheErrorBox();

private:
    QLineEdit* field(const char* name) const;
};

// Needs an active document, so call it only after choose(): activeSubWindow() is null while none
// is open.
QLineEdit* ErrorPathTest::field(const char* name) const {
    return window()->Documents()->activeSubWindow()->findChild<QLineEdit*>(name);
}

void ErrorPathTest::divisionByZeroInACommandShowsTheErrorBox() {
    choose("K1");
    field("Edit2")->setText("5");
    field("Edit3")->setText("1000");
    // The zero is what brings on the division; Edit1 stays empty so that a result written despite
    // the fault would show.
    field("Edit4")->setText("0");
    auto* solveVin = window()->Documents()->activeSubWindow()->findChild<QPushButton*>("Button1");
    QVERIFY(solveVin);
    // Must exist before the click, because a modal box holds up the click until something answers
    // it.
    ohmira::tests::ModalBoxWatcher watcher;
    QTest::mouseClick(solveVin, Qt::LeftButton);
    // Waits for the first box, since lastBox() reads the end of a list that is empty until then.
    QTRY_COMPARE(watcher.boxesSeen(), 1);
    // The title comes from the executable's name; its first letter stays as it is.
    QCOMPARE(watcher.lastBox().caption, QStringLiteral("ohmira_shell_tests"));
    QCOMPARE(watcher.lastBox().text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(watcher.lastBox().icon, QMessageBox::Critical);
    QCOMPARE(watcher.lastBox().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!solveVin->isDown());
    QCOMPARE(field("Edit1")->text(), QString());
    choose("U1");
    QCOMPARE(window()->Documents()->activeSubWindow()->metaObject(), &TChild2::staticMetaObject);
    // Two documents show that the first window survived the fault and the second opened beside it.
    QCOMPARE(documents().size(), 2);
}

void ErrorPathTest::faultEscapingAHandlerEndsInTheErrorBox() {
    FailingReceiver receiver;
    ohmira::tests::ModalBoxWatcher watcher;
    QEvent failing(QEvent::User);
    // The box is answered before sendEvent returns, so the count below is compared at once,
    // without waiting.
    QCOMPARE(QCoreApplication::sendEvent(&receiver, &failing), false);
    QCOMPARE(watcher.boxesSeen(), 1);
    QCOMPARE(watcher.lastBox().text, QStringLiteral("Floating point overflow."));
    QCOMPARE(watcher.lastBox().icon, QMessageBox::Critical);
    choose("K1");
    QCOMPARE(documents().size(), 1);
}

OHMIRA_TEST_SUITE(ErrorPathTest);

#include "ErrorPathTest.moc"
