// The calculator commands keep one document window per kind; the view
// commands arrange them; exit closes without asking.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
// What a platform hands the application when the user switches programs.
#include <QtGui/qpa/qwindowsysteminterface.h>

#include "about/About.h"
#include "tests/shell/MainWindowFixture.h"
#include "tests/support/ModalBoxWatcher.h"
#include "tests/support/TestSuites.h"
#include "windows/MDIChild1.h"
#include "windows/MDIChild2.h"
#include "windows/MDIChild3.h"
#include "windows/ToolWindows.h"

namespace {

// Ties a menu item's object name to the exact class of the document it opens. Kinds are compared
// by the address of the meta-object, so a subclass would not count as a match.
struct Command {
    const char* item;
    const QMetaObject* kind;
};

// The order matters. openAll() opens the documents in this order and documents() lists them in
// order of creation, so after openAll() entry i here belongs to documents()[i]. The data functions
// also use the index as the row's value.
const Command kCommands[] = {
    {"K1", &TChild1::staticMetaObject},
    {"U1", &TChild2::staticMetaObject},
    {"MenuWindow", &TChild3::staticMetaObject},
};

// Opens a tool window from the field's menu, as the context-menu key does.
QWidget* OpenFromFieldMenu(QLineEdit* field, const QString& command, const char* tool) {
    field->setFocus(Qt::OtherFocusReason);
    const QPoint inside(4, 4);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, inside, field->mapToGlobal(inside));
    QApplication::sendEvent(field, &event);
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor(
            [&menu] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
        return nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == command) action->trigger();
    menu->close();
    return field->window()->findChild<QWidget*>(QLatin1String(tool));
}

}  // namespace

class DocumentCommandsTest : public ohmira::tests::MainWindowFixture {
    Q_OBJECT
private slots:
    void sameCommandTwiceKeepsOneWindow_data();
    void sameCommandTwiceKeepsOneWindow();
    void eachCommandActivatesItsOwnWindow();
    void minimisedWindowStaysMinimisedWhenBroughtForward();
    void minimisedWindowComesBackWhenGoneTo_data();
    void minimisedWindowComesBackWhenGoneTo();
    void restoredWindowIsNotMaximisedWhenBroughtForward();
    void frameActsForTheWindowInFront_data();
    void frameActsForTheWindowInFront();
    void closedWindowIsReplacedByAnEmptyOne();
    void tileGivesFullWidthRows_data();
    void tileGivesFullWidthRows();
    void exitClosesWithoutQuestions();
    void aboutShowsAFreshDialogAndGivesTheFrameBack();
    void calculatorFromTheMenuGetsTheKeyboard_data();
    void calculatorFromTheMenuGetsTheKeyboard();

private:
    QMdiSubWindow* active() const { return window()->Documents()->activeSubWindow(); }
    int countOfKind(const QMetaObject* kind) const;
    void openAll();
    void doStep(const QString& step);
};

int DocumentCommandsTest::countOfKind(const QMetaObject* kind) const {
    const QList<QMdiSubWindow*> open = documents();
    return int(std::count_if(open.begin(), open.end(),
                             [kind](QMdiSubWindow* d) { return d->metaObject() == kind; }));
}

void DocumentCommandsTest::openAll() {
    for (const Command& command : kCommands) {
        choose(command.item);
    }
    QCOMPARE(documents().size(), 3);
}

void DocumentCommandsTest::sameCommandTwiceKeepsOneWindow_data() {
    QTest::addColumn<int>("command");
    for (int i = 0; i < 3; ++i) {
        QTest::newRow(kCommands[i].item) << i;
    }
}

void DocumentCommandsTest::sameCommandTwiceKeepsOneWindow() {
    QFETCH(int, command);
    const Command& chosen = kCommands[command];
    choose(chosen.item);
    QMdiSubWindow* first = active();
    QVERIFY(first);
    QCOMPARE(first->metaObject(), chosen.kind);
    QVERIFY(first->isMaximized());
    // The second choice must give back the same object. The pointer comparison below would also
    // fail for a new window of the same kind that had replaced the first.
    choose(chosen.item);
    QCOMPARE(documents().size(), 1);
    QCOMPARE(active(), first);
}

void DocumentCommandsTest::eachCommandActivatesItsOwnWindow() {
    openAll();
    const QList<QMdiSubWindow*> opened = documents();
    // Two rounds make each command switch from another document: the first round starts with the
    // third window in front, and the second goes from the third back to the first.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) {
            choose(kCommands[i].item);
            QCOMPARE(active(), opened[i]);
        }
    }
    // The list is in order of creation, not of activation, so switching must leave it unchanged. A
    // window that was added, or closed and made anew, would show up here.
    QCOMPARE(documents(), opened);
}

// A menu item, or what the user does to the document in front: minimise it
// (as its button in the menu bar does), maximise it, close it, Ctrl+Tab, or
// switch to another program and back.
void DocumentCommandsTest::doStep(const QString& step) {
    if (step == "minimise") {
        active()->showMinimized();
    } else if (step == "maximise") {
        active()->showMaximized();
    } else if (step == "close") {
        active()->close();
        flushDeferredDeletes();
    } else if (step == "Ctrl+Tab") {
        QWidget* target = active();
        QTest::keyPress(target, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyRelease(target, Qt::Key_Control);
    } else if (step == "another program") {
        using System = QWindowSystemInterface;
        System::handleApplicationStateChanged<System::SynchronousDelivery>(Qt::ApplicationInactive);
        System::handleWindowActivated<System::SynchronousDelivery>(nullptr);
        System::handleWindowActivated<System::SynchronousDelivery>(window()->windowHandle());
        System::handleApplicationStateChanged<System::SynchronousDelivery>(Qt::ApplicationActive);
    } else {
        choose(qPrintable(step));
    }
}

// Minimised from its button in the menu bar, then brought forward by its
// command while another document is maximised: it stays minimised and
// becomes active.
void DocumentCommandsTest::minimisedWindowStaysMinimisedWhenBroughtForward() {
    openAll();
    // openAll() ends with MenuWindow, so the active document is the one that command opens. The
    // later choose("MenuWindow") must come back to this same pointer.
    QMdiSubWindow* regulator = active();
    regulator->showMinimized();
    choose("U1");
    // Maximised by hand, so that a maximised document is certainly in front whatever state
    // choose("U1") left it in. This is the case in which a minimised window could wrongly take
    // over the maximised state.
    active()->showMaximized();
    QVERIFY(active() != regulator);
    choose("MenuWindow");
    QCOMPARE(active(), regulator);
    QVERIFY(regulator->isMinimized());
    QCOMPARE(documents().size(), 3);
}

void DocumentCommandsTest::minimisedWindowComesBackWhenGoneTo_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("front");  // the menu item of the document in front
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("minimised");
    QTest::newRow("maximised, minimised, its command: still minimised")
        << QStringList{"K1", "U1", "K1", "minimise", "K1"} << "K1" << false << true;
    QTest::newRow("maximised, minimised, Ctrl+Tab away and back")
        << QStringList{"K1", "U1", "K1", "minimise", "Ctrl+Tab", "Ctrl+Tab"} << "K1" << true
        << false;
    QTest::newRow("minimised from a tiled row, Ctrl+Tab to it: back in its row")
        << QStringList{"K1", "U1", "MenuTile", "minimise", "Ctrl+Tab", "Ctrl+Tab"} << "U1" << false
        << false;
    QTest::newRow("minimised from a row, Ctrl+Tab to it while another is maximised")
        << QStringList{"K1", "U1", "MenuTile", "minimise", "K1", "maximise", "Ctrl+Tab"} << "U1"
        << true << false;
    QTest::newRow("the frame back from another program: still minimised")
        << QStringList{"K1", "U1", "K1", "minimise", "another program"} << "K1" << false << true;
    QTest::newRow("in front after the one before it closed: still minimised")
        << QStringList{"K1", "U1", "MenuTile", "minimise", "K1", "close"} << "U1" << false << true;
}

// A minimised document the user goes to in the area is restored as the
// desktop's document-window list restores it: maximised if it was
// maximised, else in its own place; the frame's caption names it, and it
// has the keyboard. Its command only brings it to the front.
void DocumentCommandsTest::minimisedWindowComesBackWhenGoneTo() {
    QFETCH(QStringList, steps);
    QFETCH(QString, front);
    QFETCH(bool, maximised);
    QFETCH(bool, minimised);
    QRect placeBefore;
    for (const QString& step : steps) {
        if (step == "minimise") placeBefore = active()->geometry();
        doStep(step);
    }
    QMdiSubWindow* document = active();
    QVERIFY(document);
    const auto chosen = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [&front](const Command& c) { return front == c.item; });
    QCOMPARE(document->metaObject(), chosen->kind);
    QCOMPARE(document->isMinimized(), minimised);
    QCOMPARE(document->isMaximized(), maximised);
    if (maximised) {
        QCOMPARE(window()->windowTitle(),
                 QStringLiteral("Ohmira  V1.0 - [%1]").arg(document->windowTitle()));
    } else if (!minimised) {
        QCOMPARE(document->geometry(), placeBefore);
    }
    if (!minimised) QTRY_VERIFY(document->isAncestorOf(QApplication::focusWidget()));
}

// With no document maximised, bringing one forward keeps its place and size.
void DocumentCommandsTest::restoredWindowIsNotMaximisedWhenBroughtForward() {
    openAll();
    // Tiling takes every document out of the maximised state and gives each one a place of its
    // own, which is then recorded for the first.
    choose("MenuTile");
    QMdiSubWindow* series = documents().first();
    const QRect place = series->geometry();
    // Another document goes in front first, so that choosing K1 afterwards is a real switch and
    // not a repeat on the active window.
    choose("MenuWindow");
    QVERIFY(!active()->isMaximized());
    choose("K1");
    QCOMPARE(active(), series);
    QVERIFY(!series->isMaximized());
    QCOMPARE(series->geometry(), place);
}

// The caption and the buttons in the menu bar belong to the maximised
// window. One brought in front of it takes over its maximised state, so
// they always speak for the window the user sees.
void DocumentCommandsTest::frameActsForTheWindowInFront_data() {
    // Each row is a list of menu item names, chosen from left to right. Only the state after the
    // last step is checked, and it must be that of the window the last step named.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("three opened, the first chosen again")
        << QStringList{"K1", "U1", "MenuWindow", "K1"};
    // Tiling leaves K1 and U1 unmaximised, so the maximised state that K1 must have at the end can
    // only come from the third document, opened after the tiling.
    QTest::newRow("two tiled, the third opened, the first chosen")
        << QStringList{"K1", "U1", "MenuTile", "MenuWindow", "K1"};
    QTest::newRow("switching round twice")
        << QStringList{"K1", "U1", "MenuWindow", "K1", "U1", "MenuWindow", "U1"};
}

void DocumentCommandsTest::frameActsForTheWindowInFront() {
    QFETCH(QStringList, steps);
    for (const QString& step : steps) {
        choose(qPrintable(step));
    }
    QMdiSubWindow* front = active();
    QVERIFY(front);
    QVERIFY(front->isMaximized());
    // At most one document may be maximised. A second one left so behind the front window could
    // keep its own title or buttons in the frame.
    for (QMdiSubWindow* other : documents()) {
        QVERIFY2(other == front || !other->isMaximized(), qPrintable(other->windowTitle()));
    }
    // Qt adds the title of a maximised document to the frame's caption in square brackets, so the
    // text shows which document the frame is speaking for.
    QCOMPARE(window()->windowTitle(),
             QStringLiteral("Ohmira  V1.0 - [%1]").arg(front->windowTitle()));
    // Qt places the buttons of a maximised document in the right corner of the menu bar. They must
    // be there and visible, or the user could not restore or close the document.
    QWidget* buttons = window()->menuBar()->cornerWidget(Qt::TopRightCorner);
    QVERIFY(buttons && buttons->isVisible());
}

void DocumentCommandsTest::closedWindowIsReplacedByAnEmptyOne() {
    choose("K1");
    // A QPointer turns null when its object is destroyed, which lets the test tell a closed window
    // that is really gone from one that is merely hidden.
    QPointer<QMdiSubWindow> first = active();
    auto* field = first->findChild<QLineEdit*>("Edit1");
    QVERIFY(field);
    field->setText("12");
    first->close();
    // The destruction of a closed document is deferred, so without this call the window would
    // still exist at the next check.
    flushDeferredDeletes();
    QVERIFY(first.isNull());
    QVERIFY(documents().isEmpty());
    choose("K1");
    QCOMPARE(documents().size(), 1);
    QCOMPARE(active()->metaObject(), &TChild1::staticMetaObject);
    // The text "12" typed before closing must not come back. An empty field shows that the command
    // built a new window and did not bring out the old one.
    QCOMPARE(active()->findChild<QLineEdit*>("Edit1")->text(), QString());
}

void DocumentCommandsTest::tileGivesFullWidthRows_data() {
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("minimised");
    QTest::newRow("two") << 2 << 0;
    QTest::newRow("three") << 3 << 0;
    QTest::newRow("three, one minimised") << 3 << 1;
}

void DocumentCommandsTest::tileGivesFullWidthRows() {
    QFETCH(int, opened);
    QFETCH(int, minimised);
    for (int i = 0; i < opened; ++i) {
        choose(kCommands[i].item);
    }
    for (int i = 0; i < minimised; ++i) {
        // The first documents in order of creation are the ones minimised, which is what lets
        // mid(minimised) below pick out exactly the tiled ones.
        choose(kCommands[i].item);  // minimised as a person does, in front
        active()->showMinimized();
    }
    choose("MenuTile");
    const QSize space = window()->Documents()->viewport()->size();
    // Holds the top edge that the next row must have, so gaps and overlaps both fail.
    // QRect::bottom() is the last row of pixels inside: a first row 100 px high spans 0 to 99, and
    // the next must start at 99 + 1 = 100.
    int nextTop = 0;
    for (QMdiSubWindow* document : documents().mid(minimised)) {
        const QRect row = document->geometry();
        QVERIFY(!document->isMaximized());
        QCOMPARE(row.left(), 0);
        QCOMPARE(row.width(), space.width());
        QCOMPARE(row.top(), nextTop);
        nextTop = row.bottom() + 1;
    }
    const int rows = opened - minimised;
    // A minimised document keeps a strip of its own height at the bottom, and the rows must fill
    // exactly what remains. With nothing minimised they fill the whole height.
    const int iconStrip = minimised ? documents().first()->height() : 0;
    QCOMPARE(nextTop, space.height() - iconStrip);
    // Integer division, so this asks for at least one pixel per row on average. The data rows give
    // 2, 3 and 2 rows, never zero.
    QVERIFY(nextTop / rows > 0);
    for (int i = 0; i < minimised; ++i) {
        QVERIFY(documents()[i]->isMinimized());
    }
}

void DocumentCommandsTest::exitClosesWithoutQuestions() {
    openAll();
    // Set up before the exit command, so that an unexpected question would be answered and counted
    // instead of holding up the test.
    ohmira::tests::ModalBoxWatcher watcher;
    choose("X1");
    QApplication::processEvents();
    QVERIFY(!window()->isVisible());
    QCOMPARE(watcher.boxesSeen(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The dialog is held in F_About while it is up, modal, and destroyed once
// closed; the frame then has the keyboard again.
void DocumentCommandsTest::aboutShowsAFreshDialogAndGivesTheFrameBack() {
    // The second round shows that F_About is filled again after it was cleared, and that the
    // command works more than once.
    for (int i = 0; i < 2; ++i) {
        bool heldWhileOpen = false;
        // The timer is queued before the command because choose("A1") does not return while the
        // dialog is up. It fires inside the dialog's own event loop, notes whether F_About points
        // to that dialog, and closes it. With no such dialog the flag stays false and the test
        // fails.
        QTimer::singleShot(0, [&heldWhileOpen] {
            auto* dialog = qobject_cast<TF_About*>(QApplication::activeModalWidget());
            heldWhileOpen = dialog && dialog == F_About;
            if (dialog) dialog->reject();
        });
        choose("A1");
        QVERIFY(heldWhileOpen);
        QCOMPARE(F_About, nullptr);
        // The window system hands the activation back in its own time, so this is polled, whereas
        // F_About must be null as soon as the command returns.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window()));
    }
}

void DocumentCommandsTest::calculatorFromTheMenuGetsTheKeyboard_data() {
    QTest::addColumn<QStringList>("steps");  // menu items, before the divider is chosen
    QTest::newRow("the divider chosen again, its tool windows open") << QStringList{};
    QTest::newRow("tiled, then the divider") << QStringList{"MenuTile"};
    QTest::newRow("the parallel pair in front, then the divider: its tool windows come back")
        << QStringList{"U1"};
    QTest::newRow("tiled with the parallel pair in front, then the divider")
        << QStringList{"U1", "MenuTile"};
}

// The divider with its parts view, its network finder and the drawer open,
// the drawer with the keyboard. Chosen from the frame's menu, the divider
// has the keyboard, in the field it had last, whatever tool windows come
// back with it.
void DocumentCommandsTest::calculatorFromTheMenuGetsTheKeyboard() {
    QFETCH(QStringList, steps);
    choose("K1");
    QMdiSubWindow* series = active();
    for (const auto& [name, text] :
         {std::pair{"Edit1", "12"}, {"Edit3", "1000"}, {"Edit4", "2000"}})
        series->findChild<QLineEdit*>(QLatin1String(name))->setText(QLatin1String(text));
    auto* r1 = series->findChild<QLineEdit*>(QStringLiteral("Edit3"));
    QVERIFY(OpenFromFieldMenu(r1, ohmira::windows::kShowParts, "PartsView"));
    QWidget* finder = OpenFromFieldMenu(r1, ohmira::windows::kMakeFromParts, "NetworkFinder");
    QVERIFY(finder);
    finder->findChild<QPushButton*>(QStringLiteral("EditDrawer"))->click();
    auto* drawer = series->findChild<QWidget*>(QStringLiteral("DrawerEditor"));
    QVERIFY(drawer);
    QTRY_COMPARE(QApplication::activeWindow(), drawer);

    for (const QString& step : steps) choose(qPrintable(step));
    window()->activateWindow();  // the menu is reached from the frame
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window()));
    choose("K1");

    QCOMPARE(active(), series);
    QTRY_VERIFY(drawer->isVisible() && finder->isVisible());
    // Long enough for a window system to hand the keyboard to a window shown.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r1));
}

OHMIRA_TEST_SUITE(DocumentCommandsTest);

#include "DocumentCommandsTest.moc"
