/*
 * Drives the tool windows that open from a calculator's field menus and checks their keys, Esc,
 * fonts, visibility, placement and growth. Most tests follow one path: frame_ opens a calculator,
 * PasteAll fills its fields, OpenTool brings up the tool as a user would, and state read before an
 * action is compared with state read after it. Table-driven tests take their rows from the
 * matching _data method. placement differs: it calls PlaceToolWindow directly with rectangles from
 * its table instead of a real screen. init and cleanup give each row its own frame and box
 * watcher, so no row depends on another.
 */
#include "ToolWindowTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include "TestFrame.h"
#include "tests/support/TestSuites.h"
#include "windows/ToolPlacement.h"
#include "windows/ToolWindows.h"

namespace {

using ohmira::windows::PlaceToolWindow;
using ohmira::windows::ToolSurroundings;

// These strings are the object names that OpenTool hands to findChild, and it also picks the menu
// command by comparing with them. If a window's object name and its constant drift apart, the
// window opens but OpenTool still returns null.
const QString kPartsView = QStringLiteral("PartsView");
const QString kPairFinder = QStringLiteral("PairFinder");
const QString kNetworkFinder = QStringLiteral("NetworkFinder");
const QString kMarkingReader = QStringLiteral("MarkingReader");
const QString kDrawer = QStringLiteral("DrawerEditor");

// Fields that a solve command or Reset would visibly change.
QStringList FieldsOf(Kind kind) {
    // The solved field holds a value that solving would not give, so a stray command shows up. For
    // the divider, 12 V across 1000 and 2000 gives 8, not 5; two 1000s in parallel give 500, not
    // 400; the regulator's 240 and 720 give 5.04, not 5. A stray Reset shows up because it empties
    // the fields.
    switch (kind) {
        case Kind::Series: return {"Edit1=12", "Edit2=5", "Edit3=1000", "Edit4=2000"};
        case Kind::Parallel: return {"Edit1=400", "Edit2=1000", "Edit3=1000"};
        case Kind::Regulator: return {"Edit1=5", "Edit2=240", "Edit3=720"};
    }
    return {};
}

// The field whose menu offers the pair finder.
QString GoalField(Kind kind) { return kind == Kind::Series ? "Edit2" : "Edit1"; }

// Opens a tool the way a user does and returns it. The result is null when the menu lacks the
// command, when the command is disabled, or when no child of that name exists afterwards, so
// callers check it before use. The menu is taken from fromField, which therefore has to be a field
// that offers the tool.
QWidget* OpenTool(QMdiSubWindow* window, const QString& tool, const QString& fromField) {
    if (tool == kDrawer) {
        // The drawer opens from a finder's 库存 button.
        QWidget* finder = OpenTool(window, kNetworkFinder, fromField);
        // The recursion goes one level deep, as the finder's name is not the drawer's. A finder
        // that did not open ends it here, before a button is looked for in a null window.
        if (!finder) return nullptr;
        ClickButton(finder, QStringLiteral("EditDrawer"));
        return window->findChild<QWidget*>(tool);
    }
    using namespace ohmira::windows;
    // Three names are matched and any other falls through to kFindPairs. A new tool needs a branch
    // of its own here, or its test would open the pair finder and then look for a child that is
    // not there.
    const QString command = tool == kPartsView       ? kShowParts
                            : tool == kNetworkFinder ? kMakeFromParts
                            : tool == kMarkingReader ? kReadMarking
                                                     : kFindPairs;
    const MenuChoice choice = ChooseFromContextMenu(Field(window, fromField), command);
    // Leaving here matters when a tool of that name is already open: the lookup below would find
    // the old window and report success for a command that never ran.
    if (!choice.found || !choice.enabled) return nullptr;
    // The search covers this calculator's children only, so a tool belonging to another open
    // calculator is not picked up by mistake.
    return window->findChild<QWidget*>(tool);
}

// What the user has set up in a tool window: its texts, its choices in
// lists, its table's current row.
QStringList ToolState(const QWidget* tool) {
    // Each control gives one "name=value" line in the order findChildren returns them, so two
    // snapshots are equal only when the same controls hold the same values.
    QStringList state;
    for (const QLineEdit* edit : tool->findChildren<QLineEdit*>())
        state << edit->objectName() + QLatin1Char('=') + edit->text();
    // Lists are recorded by index, with -1 for no selection. That is the same form as "Series=3"
    // in the key table.
    for (const QComboBox* box : tool->findChildren<QComboBox*>())
        state << box->objectName() + QLatin1Char('=') + QString::number(box->currentIndex());
    // currentRow is -1 while no row is current, so a table that gains a current row between two
    // snapshots makes them differ.
    for (const QTableWidget* table : tool->findChildren<QTableWidget*>())
        state << table->objectName() + QLatin1Char('=') + QString::number(table->currentRow());
    return state;
}

// The choices made in a tool window: its texts and its lists' choices, not
// its table, which a search running beside the window may still fill.
QStringList ToolChoices(const QWidget* tool) {
    QStringList choices = ToolState(tool);
    for (const QTableWidget* table : tool->findChildren<QTableWidget*>())
        choices.removeIf([table](const QString& line) {
            // The '=' belongs to the prefix, so a control whose name merely begins with the
            // table's name is kept. With a table named List, "List=4" goes and "ListStyle=1"
            // stays.
            return line.startsWith(table->objectName() + QLatin1Char('='));
        });
    return choices;
}

// A button clicked by its mnemonic is held down for a moment before it acts.
bool AnyButtonDown(const QWidget* window) {
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    // A window without buttons gives false.
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const QAbstractButton* button) { return button->isDown(); });
}

QRect GlobalRect(const QWidget* widget) {
    // The widget's corner is mapped to the screen, so a field deep inside the calculator can be
    // compared with a top-level window's frameGeometry, which is in screen coordinates already.
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

}  // namespace

void ToolWindowTest::init() {
    // Qt Test calls this before each data row, not just once per test method. That is what lets a
    // test add menus to the frame or leave windows open without touching the next row.
    frame_ = std::make_unique<TestFrame>();
    watcher_ = std::make_unique<ohmira::tests::ModalBoxWatcher>();
}

void ToolWindowTest::cleanup() {
    // The watcher goes first, while the frame still exists: the reverse of the order in init.
    watcher_.reset();
    frame_.reset();
}

// ------------------------------------------------------------------- keys

void ToolWindowTest::keysStayInTheToolWindow_data() {
    // The type of each streamed value has to match its column. String literals are accepted as
    // QString, but a Qt::Key has to be cast to int.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("choices");  // the tool's lists, as "Series=3"
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<int>("key");  // pressed with Alt
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<bool>("copies");

    const QString parts = kPartsView;
    const QString pairs = kPairFinder;
    const QStringList none;
    const QStringList ownValue{"Series=3"};  // lets the tolerance be chosen
    QTest::newRow("parts view: Alt+T goes to 公差, not to the menu bar")
        << Kind::Series << parts << ownValue << "Series" << int(Qt::Key_T) << "Tolerance" << false;
    // The divider's own Alt+C is Reset, so a key that got through to it would leave the fields
    // empty.
    QTest::newRow("parts view: Alt+C copies, the divider's 重置(C) does nothing")
        << Kind::Series << parts << none << "Series" << int(Qt::Key_C) << "Series" << true;
    QTest::newRow("parts view: Alt+S goes to 系列")
        << Kind::Series << parts << none << "Copy" << int(Qt::Key_S) << "Series" << false;
    // In the regulator Alt+O solves the output voltage. If it got through, the 5 in Edit1 would
    // become 5.04, which the comparison of field texts catches.
    QTest::newRow("regulator's parts view: Alt+O solves no Vout behind it")
        << Kind::Regulator << parts << none << "Series" << int(Qt::Key_O) << "Series" << false;
    QTest::newRow("regulator's parts view: Alt+R goes to 基准电压")
        << Kind::Regulator << parts << none << "Series" << int(Qt::Key_R) << "ReferenceMinimum"
        << false;
    QTest::newRow("parallel's parts view: Alt+R, the calculator's R总, does nothing")
        << Kind::Parallel << parts << none << "ParallelVolts" << int(Qt::Key_R) << "ParallelVolts"
        << false;
    QTest::newRow("parallel's parts view: Alt+U goes to the voltage")
        << Kind::Parallel << parts << none << "Series" << int(Qt::Key_U) << "ParallelVolts"
        << false;
    QTest::newRow("parts view: Alt with an unused letter types nothing")
        << Kind::Parallel << parts << none << "ParallelVolts" << int(Qt::Key_X) << "ParallelVolts"
        << false;
    // A focused QComboBox normally jumps to an entry that starts with a typed letter. The
    // comparison of ToolState decides this row, as the list's index has to stay put.
    QTest::newRow("parts view: Alt with an unused letter picks nothing in a list")
        << Kind::Regulator << parts << none << "Series" << int(Qt::Key_E) << "Series" << false;
    QTest::newRow("pair finder: Alt+A goes to the range")
        << Kind::Series << pairs << none << "Pairs" << int(Qt::Key_A) << "MinTotal" << false;
    QTest::newRow("parts view: Alt+L goes to the divider's load")
        << Kind::Series << parts << none << "Series" << int(Qt::Key_L) << "Load" << false;
    QTest::newRow("pair finder: Alt+L goes to the divider's load")
        << Kind::Series << pairs << none << "Pairs" << int(Qt::Key_L) << "Load" << false;
    QTest::newRow("pair finder: Alt+P goes to the bound on R1 ∥ R2")
        << Kind::Series << pairs << none << "Pairs" << int(Qt::Key_P) << "SourceBound" << false;
    QTest::newRow("pair finder: Alt+O solves no Vout behind it")
        << Kind::Series << pairs << none << "Pairs" << int(Qt::Key_O) << "Pairs" << false;
    // T is the mnemonic of the 辅助工具 menu that the test body adds to the frame, so a leaked key
    // would leave a popup open.
    QTest::newRow("pair finder: Alt+T opens no menu")
        << Kind::Regulator << pairs << none << "Pairs" << int(Qt::Key_T) << "Pairs" << false;
    QTest::newRow("pair finder: Alt+C copies its list and resets nothing")
        << Kind::Parallel << pairs << none << "Series" << int(Qt::Key_C) << "Series" << true;
    const QString marking = kMarkingReader;
    QTest::newRow("marking reader: Alt+D goes to the code box")
        << Kind::Regulator << marking << none << "Band1" << int(Qt::Key_D) << "Code" << false;
    QTest::newRow("marking reader: Alt+3 goes to the third band")
        << Kind::Parallel << marking << none << "Code" << int(Qt::Key_3) << "Band3" << false;
    QTest::newRow("marking reader: Alt+T opens no menu")
        << Kind::Regulator << marking << none << "Band2" << int(Qt::Key_T) << "Band2" << false;
    QTest::newRow("marking reader: Alt+L, the regulator's menu item, does nothing")
        << Kind::Regulator << marking << none << "BandCount" << int(Qt::Key_L) << "BandCount"
        << false;
}

// Pressed where the window system delivers it, on the tool window with the
// keyboard, in front of a frame whose menu bar has 辅助工具(T) and 视图(V).
void ToolWindowTest::keysStayInTheToolWindow() {
    QFETCH(Kind, kind);
    QFETCH(QString, tool);
    QFETCH(QStringList, choices);
    QFETCH(QString, focusOn);
    QFETCH(int, key);
    QFETCH(QString, focusAfter);
    QFETCH(bool, copies);
    // The menus are there to be hit. Without them an Alt+T that leaked to the main window would
    // open nothing, and the popup check below would pass for the wrong reason.
    QMenuBar* menuBar = frame_->Window().menuBar();
    menuBar->addMenu(QStringLiteral("辅助工具(&T)"))->addAction(QStringLiteral("电子计算器(&S)"));
    menuBar->addMenu(QStringLiteral("视图(&V)"))->addAction(QStringLiteral("叠层(&C)"));
    QMdiSubWindow* window = frame_->Open(kind);
    PasteAll(window, FieldsOf(kind));
    // The parts view and the marking reader open from the parallel and the
    // regulator's R1 (Edit2); the pair finder from the goal.
    const bool fromEdit2 = tool == kPartsView || tool == kMarkingReader;
    QWidget* view = OpenTool(window, tool, fromEdit2 ? "Edit2" : GoalField(kind));
    QVERIFY(view);
    for (const QString& choice : choices) {
        // "Series=3" splits into the control's name and an index, so the list Series is set to
        // entry 3, counted from 0.
        const QStringList parts = choice.split(QLatin1Char('='));
        ControlOf<QComboBox>(view, parts.at(0))->setCurrentIndex(parts.at(1).toInt());
    }
    // The keyboard follows a window's focus control only while that window is active. Setting the
    // focus earlier could leave the keys with the calculator.
    QVERIFY(QTest::qWaitForWindowActive(view));
    ControlOf(view, focusOn)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(FocusedName(), focusOn);
    // The snapshots are taken after the lists are set and the focus is placed, so a later
    // difference comes from the key alone.
    const QStringList fields = FieldTexts(window);
    const QStringList markers = MarkerTexts(window);
    const QStringList state = ToolState(view);
    // An empty clipboard is the baseline for both outcomes: text appearing proves a copy, and
    // staying empty proves there was none.
    QApplication::clipboard()->clear();

    // Sent to the window handle and not to a widget, the key goes through shortcut matching before
    // the focused control sees it.
    QTest::keyClick(view->windowHandle(), Qt::Key(key), Qt::AltModifier);

    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(QApplication::activeWindow(), view);
    QCOMPARE(FocusedName(), focusAfter);
    if (copies) {
        // The copied text starts with the calculator's title, which also shows whose list was
        // copied. The check is retried because the button acts only after its brief press.
        const QString heading =
            tool == kPartsView ? QStringLiteral(" 元件清单\n") : QStringLiteral(" 目标：");
        QTRY_VERIFY(QApplication::clipboard()->text().startsWith(window->windowTitle() + heading));
    } else {
        // A mnemonic caught by mistake would act a moment later, so unchanged fields and an empty
        // clipboard prove nothing while a button is still down. The calculator's buttons are
        // checked below for the same reason.
        QVERIFY(!AnyButtonDown(view));
        QVERIFY(QApplication::clipboard()->text().isEmpty());
    }
    QVERIFY(!AnyButtonDown(window));
    QCOMPARE(FieldTexts(window), fields);
    QCOMPARE(MarkerTexts(window), markers);
    QCOMPARE(ToolState(view), state);
    QCOMPARE(watcher_->boxesSeen(), 0);
}

// Each tool window's drop-down lists, from the field the tool opens from.
void ToolWindowTest::escapeClosesAnOpenListOnly_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("fromField");
    QTest::addColumn<QString>("list");

    QTest::newRow("parts view: 系列") << Kind::Series << kPartsView << "Edit3"
                                      << "Series";
    QTest::newRow("parallel's parts view: 系列") << Kind::Parallel << kPartsView << "Edit2"
                                                 << "Series";
    QTest::newRow("divider's pair finder: 系列") << Kind::Series << kPairFinder << "Edit2"
                                                 << "Series";
    QTest::newRow("parallel's pair finder: 系列") << Kind::Parallel << kPairFinder << "Edit1"
                                                  << "Series";
    QTest::newRow("regulator's pair finder: 系列") << Kind::Regulator << kPairFinder << "Edit1"
                                                   << "Series";
    QTest::newRow("network finder: 系列") << Kind::Series << kNetworkFinder << "Edit3"
                                          << "Series";
    QTest::newRow("network finder: 最多电阻数") << Kind::Regulator << kNetworkFinder << "Edit2"
                                                << "MaxParts";
    // Here fromField is handed on to the network finder, whose command is chosen from that field's
    // menu; the finder's button then opens the drawer.
    QTest::newRow("drawer: 公差") << Kind::Series << kDrawer << "Edit4"
                                  << "DrawerTolerance";
    QTest::newRow("marking reader: 色环数") << Kind::Parallel << kMarkingReader << "Edit3"
                                            << "BandCount";
}

// Esc, pressed where the window system delivers it, on the list that is
// open: the list closes, the window stays with its choices and keyboard.
void ToolWindowTest::escapeClosesAnOpenListOnly() {
    QFETCH(Kind, kind);
    QFETCH(QString, tool);
    QFETCH(QString, fromField);
    QFETCH(QString, list);
    QMdiSubWindow* window = frame_->Open(kind);
    PasteAll(window, FieldsOf(kind));
    // QPointer turns null when the window is destroyed, which is how the last line tells a closed
    // window from a hidden one.
    QPointer<QWidget> view = OpenTool(window, tool, fromField);
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowActive(view));
    auto* box = ControlOf<QComboBox>(view, list);
    QVERIFY(box);
    // Events left over from opening are delivered first, then activation is asked for again. In
    // the drawer's row a finder is open too, and the keys below need the tool under test to be the
    // active window.
    QCoreApplication::processEvents();
    view->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), view.data());
    box->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(FocusedName(), list);
    const QStringList state = ToolChoices(view);

    // Alt+Down drops a QComboBox list open. The popup is a window of its own, so its handle, not
    // the tool's, receives the Esc below.
    QTest::keyClick(view->windowHandle(), Qt::Key_Down, Qt::AltModifier);
    QWidget* popup = nullptr;
    // The inner parentheses hold an assignment: each retry asks for the popup again, and the last
    // answer is kept for the key press.
    QTRY_VERIFY((popup = QApplication::activePopupWidget()));
    QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);

    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    // An Esc wrongly passed on to the tool window gets its chance to act before the checks.
    // Existence and visibility are checked apart, since a window can be closed and not yet
    // deleted.
    QCoreApplication::processEvents();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QCOMPARE(QApplication::activeWindow(), view.data());
    QCOMPARE(FocusedName(), list);
    QCOMPARE(ToolChoices(view), state);
    // A second Esc, with no list open, closes the window as before.
    QTest::keyClick(view->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!view);
}

void ToolWindowTest::escapeClosesTheWindowFromAnyControl_data() {
    // The rows vary the kind of control, since text boxes, lists and buttons each handle keys in
    // their own way and could swallow Esc before the window sees it.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("fromField");
    QTest::addColumn<QString>("control");
    QTest::newRow("parts view: a range box") << Kind::Regulator << kPartsView << "Edit2"
                                             << "ReferenceMinimum";
    QTest::newRow("parts view: the voltage") << Kind::Parallel << kPartsView << "Edit2"
                                             << "ParallelVolts";
    QTest::newRow("parts view: 复制") << Kind::Series << kPartsView << "Edit3"
                                      << "Copy";
    QTest::newRow("pair finder: the list") << Kind::Series << kPairFinder << "Edit2"
                                           << "Pairs";
    QTest::newRow("pair finder: the range") << Kind::Series << kPairFinder << "Edit2"
                                            << "MinTotal";
    QTest::newRow("network finder: the list") << Kind::Series << kNetworkFinder << "Edit3"
                                              << "Networks";
    QTest::newRow("drawer: its text") << Kind::Series << kDrawer << "Edit3"
                                      << "DrawerText";
    QTest::newRow("marking reader: a row of swatches") << Kind::Series << kMarkingReader << "Edit3"
                                                       << "Band2";
    QTest::newRow("marking reader: the code box") << Kind::Regulator << kMarkingReader << "Edit2"
                                                  << "Code";
}

// Esc, where the window system delivers it, closes the tool window
// whichever of its controls has the keyboard.
void ToolWindowTest::escapeClosesTheWindowFromAnyControl() {
    QFETCH(Kind, kind);
    QFETCH(QString, tool);
    QFETCH(QString, fromField);
    QFETCH(QString, control);
    QMdiSubWindow* window = frame_->Open(kind);
    PasteAll(window, FieldsOf(kind));
    QPointer<QWidget> view = OpenTool(window, tool, fromField);
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowActive(view));
    QWidget* focused = ControlOf(view, control);
    QVERIFY(focused);
    QCoreApplication::processEvents();
    view->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), view.data());
    focused->setFocus(Qt::OtherFocusReason);
    // Without this check a row could pass with the keyboard on some other control than the one it
    // names.
    QTRY_COMPARE(FocusedName(), control);
    QTest::keyClick(view->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!view);
}

void ToolWindowTest::textInTheCalculatorsFamily_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("fromField");
    QTest::newRow("parts view") << Kind::Regulator << kPartsView << "Edit2";
    QTest::newRow("pair finder") << Kind::Series << kPairFinder << "Edit2";
    QTest::newRow("network finder") << Kind::Parallel << kNetworkFinder << "Edit2";
    QTest::newRow("drawer") << Kind::Series << kDrawer << "Edit3";
    QTest::newRow("marking reader") << Kind::Series << kMarkingReader << "Edit4";
}

// Every control of a tool window names the family the calculator's fields
// are drawn in, which every target has, and shows the same face.
void ToolWindowTest::textInTheCalculatorsFamily() {
    QFETCH(Kind, kind);
    QFETCH(QString, tool);
    QFETCH(QString, fromField);
    QMdiSubWindow* window = frame_->Open(kind);
    PasteAll(window, FieldsOf(kind));
    QWidget* view = OpenTool(window, tool, fromField);
    QVERIFY(view);
    // font() gives the family asked for, QFontInfo the face the system found for it. Both are
    // compared, because a missing family is replaced by a substitute without font() showing it.
    const QFont calculators = Field(window, fromField)->font();
    const QString face = QFontInfo(calculators).family();
    QList<QWidget*> controls = view->findChildren<QWidget*>();
    // findChildren leaves out the window itself, so it is put in front of the list.
    controls.prepend(view);
    for (const QWidget* control : controls) {
        // The class name is part of the message because inner widgets of composite controls may
        // have no object name to go by.
        const QString name = QStringLiteral("%1 %2").arg(
            QString::fromLatin1(control->metaObject()->className()), control->objectName());
        QVERIFY2(control->font().family() == calculators.family(), qPrintable(name));
        QVERIFY2(QFontInfo(control->font()).family() == face, qPrintable(name));
    }
}

// ------------------------------------------------------ with its calculator

void ToolWindowTest::shownOnlyWithItsCalculatorInFront_data() {
    QTest::addColumn<QStringList>("steps");  // "step=shown" or "step=hidden"
    QTest::newRow("minimised, then restored") << QStringList{"minimise=hidden", "restore=shown"};
    QTest::newRow("minimised, then maximised") << QStringList{"minimise=hidden", "maximise=shown"};
    // Being active is not enough. After "back" the divider is the active window yet still
    // minimised, so the tool stays hidden until the last step maximises it.
    QTest::newRow("in front again, still minimised")
        << QStringList{"minimise=hidden", "other=hidden", "back=hidden", "maximise=shown"};
    // Minimising the parallel window is not expected to bring the tool back; that takes making the
    // divider active again.
    QTest::newRow("another minimised in front of it")
        << QStringList{"other=hidden", "other minimised=hidden", "back=shown"};
}

// The divider's parts view, with the parallel window behind the divider.
void ToolWindowTest::shownOnlyWithItsCalculatorInFront() {
    QFETCH(QStringList, steps);
    // Opened first, so that the divider, opened second, is in front when its tool is asked for.
    QMdiSubWindow* parallel = frame_->Open(Kind::Parallel);
    QMdiSubWindow* series = frame_->Open(Kind::Series);
    PasteAll(series, FieldsOf(Kind::Series));
    QPointer<QWidget> view = OpenTool(series, kPartsView, "Edit3");
    QVERIFY(view && view->isVisible());

    for (const QString& step : steps) {
        const QStringList parts = step.split(QLatin1Char('='));
        const QString& action = parts.at(0);
        // The conditions compare whole action names, so "other minimised" does not also run the
        // "other" branch.
        if (action == "minimise") series->showMinimized();
        if (action == "restore") series->showNormal();
        if (action == "maximise") series->showMaximized();
        if (action == "other") frame_->Area().setActiveSubWindow(parallel);
        if (action == "other minimised") parallel->showMinimized();
        if (action == "back") frame_->Area().setActiveSubWindow(series);
        QCoreApplication::processEvents();
        // Hidden must not mean destroyed, so the pointer is checked in the hidden steps too,
        // before it is used.
        QVERIFY2(view, qPrintable(step));
        QVERIFY2(view->isVisible() == (parts.at(1) == "shown"), qPrintable(step));
    }
}

// ------------------------------------------------------------- placement

void ToolWindowTest::placement_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<int>("pictureWidth");
    QTest::addColumn<QList<QRect>>("taken");
    QTest::addColumn<QPoint>("place");

    // Frames of the program's size; the gap is 8.
    const QSize finder(390, 380);
    const QSize view(560, 470);
    const QRect wide(0, 0, 1920, 1040);
    const QRect square(0, 0, 1280, 1024);
    const int picture = 201;
    const QList<QRect> none;
    // The frame ends at 728 + 464 = 1192, and the gap makes that 1200. The tool then ends at 1590,
    // well within 1920.
    QTest::newRow("room on the right")
        << finder << wide << QRect(728, 285, 464, 470) << picture << none << QPoint(1200, 285);
    // 408 + 464 + 8 = 880, and 880 + 390 = 1270 leaves 10 px of the screen's 1280.
    QTest::newRow("just room on the right")
        << finder << square << QRect(408, 285, 464, 470) << picture << none << QPoint(880, 285);
    // The frame already ends at 1314, past the screen's 1280. On the left, 850 - 8 - 390 = 452.
    QTest::newRow("no room on the right: on the left")
        << finder << square << QRect(850, 285, 464, 470) << picture << none << QPoint(452, 285);
    // The picture ends 228 px into the frame: 636 - 560.
    QTest::newRow("no room beside: over the picture, reaching out to the left")
        << view << square << QRect(408, 277, 464, 470) << picture << none << QPoint(76, 385);
    // The fields start 307 px into the frame: 715 - 8 - 560.
    QTest::newRow("a picture reaching under the fields: clear of the fields")
        << view << square << QRect(408, 277, 464, 470) << 400 << none << QPoint(147, 385);
    // Lining up the right edges would give 228 - 180 = 48. A tool narrower than the picture is
    // expected at the picture's left edge instead, 27.
    QTest::newRow("narrower than the picture: on it")
        << QSize(180, 200) << QRect(0, 0, 464, 1024) << QRect(0, 0, 464, 470) << picture << none
        << QPoint(27, 108);
    // The picture ends at 636, and 636 - 420 = 216. The other window ends at 208 + 470 = 678, so
    // the tool starts 8 px below it at 686 and ends at 986, inside 1024.
    QTest::newRow("another tool window over the picture: below it")
        << QSize(420, 300) << square << QRect(408, 100, 464, 470) << picture
        << QList<QRect>{QRect(76, 208, 560, 470)} << QPoint(216, 686);
    QTest::newRow("a short tool window on the right: below it")
        << finder << wide << QRect(728, 285, 464, 470) << picture
        << QList<QRect>{QRect(1200, 285, 390, 300)} << QPoint(1200, 593);
    // Below the other window it would start at 285 + 470 + 8 = 763 and end at 1143, past 1040. So
    // it goes left: 728 - 8 - 390 = 330. In the row above, 593 + 380 = 973 still fits.
    QTest::newRow("a tall tool window on the right: on the left")
        << finder << wide << QRect(728, 285, 464, 470) << picture
        << QList<QRect>{QRect(1200, 285, 560, 470)} << QPoint(330, 285);
    // Lined up with the picture it would start at 228 - 560 = -332 and end at 108 + 470 = 578.
    // Both are pulled back onto the screen, to 0 and to 480 - 470 = 10.
    QTest::newRow("a screen too small: kept on it")
        << view << QRect(0, 0, 640, 480) << QRect(0, 0, 464, 470) << picture << none
        << QPoint(0, 10);
    // Two windows of 560 x 470 cannot stand clear of each other on 640 x 480, so overlap is
    // accepted and a different corner is what counts.
    QTest::newRow("a screen too small, another tool window there: not on its spot")
        << view << QRect(0, 0, 640, 480) << QRect(0, 0, 464, 470) << picture
        << QList<QRect>{QRect(0, 10, 560, 470)} << QPoint(24, 0);
    // The divider's pair finder on the right, its parts view over the
    // picture: a third has room below the frame, clear of both.
    const QList<QRect> two{QRect(880, 285, 390, 380), QRect(76, 385, 560, 470)};
    // Across, 636 + 8 = 644 clears the window over the picture. Down, 1024 - 270 = 754 puts it at
    // the screen's bottom edge, just under the frame, which ends at 747.
    QTest::newRow("a third with room below the frame: there, covering neither other")
        << QSize(420, 270) << square << QRect(408, 277, 464, 470) << picture << two
        << QPoint(644, 754);
    // 400 + 8 = 408 across and 1024 - 300 = 724 down. The fields end at 277 + 300 = 577, so they
    // stay in sight.
    QTest::newRow("a third with room only over the frame: there, clear of the fields")
        << QSize(300, 300) << square << QRect(408, 277, 464, 470) << picture
        << QList<QRect>{QRect(880, 285, 390, 739), QRect(0, 0, 400, 1024)} << QPoint(408, 724);
    // 636 - 480 = 156 lines it up with the picture's right edge, and 1024 - 440 = 584 with the
    // bottom of the screen. It overlaps a taken window, but shares a corner with neither.
    QTest::newRow("a third with no room: off the others' spots")
        << QSize(480, 440) << square << QRect(408, 277, 464, 470) << picture << two
        << QPoint(156, 584);
    // -1200 + 464 + 8 = -728. The row guards against arithmetic that takes 0 for the screen's
    // edge.
    QTest::newRow("a screen at negative coordinates: beside the frame on it")
        << finder << QRect(-1280, 0, 1280, 1024) << QRect(-1200, 100, 464, 470) << picture << none
        << QPoint(-728, 100);
}

// The picture and the fields lie where the program's divider has them.
void ToolWindowTest::placement() {
    QFETCH(QSize, size);
    QFETCH(QRect, screen);
    QFETCH(QRect, frame);
    QFETCH(int, pictureWidth);
    QFETCH(QList<QRect>, taken);
    QFETCH(QPoint, place);
    // The members are given by position, so the order has to stay screen, frame, picture, fields,
    // taken. In the frame the picture starts 27 px across and the fields 307: a picture 201 wide
    // ends at 228, clear of them, while one 400 wide ends at 427, under them.
    const ToolSurroundings around{
        screen,
        frame,
        QRect(frame.topLeft() + QPoint(27, 108), QSize(pictureWidth, 281)),
        QRect(frame.topLeft() + QPoint(307, 100), QSize(113, 200)),
        taken,
    };
    const QRect placed = PlaceToolWindow(size, around);
    QCOMPARE(placed.size(), size);
    QCOMPARE(placed.topLeft(), place);
    // Wherever the screen has room for it clear of the others and of the
    // fields, found by trying every place, it covers none of them.
    const auto covers = [&](const QRect& place) {
        // The frame and the picture do not count as covered, since lying over the picture is an
        // accepted place.
        return place.intersects(around.fields) ||
               std::any_of(taken.begin(), taken.end(),
                           [&place](const QRect& spot) { return place.intersects(spot); });
    };
    bool room = false;
    // Tries each corner that keeps the tool on the screen and stops at the first clear one.
    // bottom() and right() name the last row and column inside, so 1 is added to compare with an
    // end that lies just outside.
    for (int y = screen.top(); !room && y + size.height() <= screen.bottom() + 1; ++y)
        for (int x = screen.left(); !room && x + size.width() <= screen.right() + 1; ++x)
            room = !covers(QRect(QPoint(x, y), size));
    // Without a clear place the exact corner checked above is the whole test, and covering
    // something is allowed.
    if (room) {
        QVERIFY(screen.contains(placed));
        QVERIFY(!covers(placed));
    }
}

// A frame of the program's size at the right edge of the screen, so that
// only the side of the picture has room; both tool windows of the divider
// leave every field in sight, stay on the screen and stand apart.
void ToolWindowTest::placedClearOfTheFields() {
    const QRect screen = frame_->Window().screen()->availableGeometry();
    // right() is the last column inside, so on a screen from 0 to 1919 the frame starts at 1919 +
    // 1 - 470 = 1450 and ends flush with the edge.
    frame_->Window().setGeometry(
        QRect(QPoint(screen.right() + 1 - 470, screen.top()), QSize(470, 480)));
    QMdiSubWindow* series = frame_->Open(Kind::Series);
    PasteAll(series, FieldsOf(Kind::Series));
    QWidget* view = OpenTool(series, kPartsView, "Edit3");
    QWidget* finder = OpenTool(series, kPairFinder, "Edit2");
    QVERIFY(view && finder);

    for (const QWidget* tool : {view, finder}) {
        // frameGeometry takes in the title bar and borders, which can hide a field just as the
        // content can.
        const QRect place = tool->frameGeometry();
        QVERIFY2(screen.contains(place), qPrintable(tool->objectName()));
        for (const QString name : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
            QVERIFY2(!place.intersects(GlobalRect(Field(series, name))),
                     qPrintable(tool->objectName() + QLatin1Char(' ') + name));
        }
    }
    // Only the corners have to differ; the two windows may overlap.
    QVERIFY(view->pos() != finder->pos());
}

// Moved by the user, a tool window keeps that place when its calculator
// comes back to the front and when it is asked for again.
void ToolWindowTest::keepsThePlaceTheUserGaveIt() {
    const QRect screen = frame_->Window().screen()->availableGeometry();
    QMdiSubWindow* series = frame_->Open(Kind::Series);
    PasteAll(series, FieldsOf(Kind::Series));
    QWidget* view = OpenTool(series, kPartsView, "Edit3");
    QVERIFY(view);
    const QPoint chosen = screen.topLeft() + QPoint(20, 30);
    // If the automatic place happened to be this very point, the rest could pass without the move
    // being remembered.
    QVERIFY(view->pos() != chosen);
    view->move(chosen);

    frame_->Open(Kind::Parallel);
    QTRY_VERIFY(!view->isVisible());
    frame_->Area().setActiveSubWindow(series);
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(view->pos(), chosen);
    // Asked for from another field, the same window has to come back, not a second one.
    QCOMPARE(OpenTool(series, kPartsView, "Edit1"), view);
    QCOMPARE(view->pos(), chosen);
}

// Opened low on the screen with only a line to show, the parts view grows as
// R2 gets a value and its whole sheet appears: it stays wholly on the
// screen, frame and all, its 复制 button in sight.
void ToolWindowTest::staysOnTheScreenAsItGrows() {
    const QRect screen = frame_->Window().screen()->availableGeometry();
    // The frame's lower part lies below the screen's edge, its picture's top above it.
    frame_->Window().setGeometry(
        QRect(QPoint(screen.right() + 1 - 470, screen.bottom() + 1 - 260), QSize(470, 480)));
    QMdiSubWindow* series = frame_->Open(Kind::Series);
    // Edit4, which is R2, is left out so that the sheet starts short. Filling it in later is what
    // makes the window grow.
    PasteAll(series, {"Edit1=12", "Edit3=1000"});
    QWidget* view = OpenTool(series, kPartsView, "Edit3");
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const int before = view->height();
    PasteAll(series, {"Edit4=2000"});
    // Growth is awaited first; otherwise the screen check could pass on the small window before
    // anything had changed.
    QTRY_VERIFY(view->height() > before);
    // Retried, because the window may be moved back only after it has grown. The message gives the
    // last rectangle as x, y, width and height.
    QTRY_VERIFY2(screen.contains(view->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(view->frameGeometry().x())
                                .arg(view->frameGeometry().y())
                                .arg(view->frameGeometry().width())
                                .arg(view->frameGeometry().height())));
    QVERIFY(screen.contains(GlobalRect(ControlOf(view, "Copy"))));
}

OHMIRA_TEST_SUITE(ToolWindowTest);
