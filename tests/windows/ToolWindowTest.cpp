#include "ToolWindowTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include "TestFrame.h"
#include "tests/support/TestSuites.h"

namespace {

const QString kPartsView = QStringLiteral("PartsView");
const QString kPairFinder = QStringLiteral("PairFinder");

// Fields that a solve command or Reset would visibly change.
QStringList FieldsOf(Kind kind) {
    switch (kind) {
        case Kind::Series: return {"Edit1=12", "Edit2=5", "Edit3=1000", "Edit4=2000"};
        case Kind::Parallel: return {"Edit1=400", "Edit2=1000", "Edit3=1000"};
        case Kind::Regulator: return {"Edit1=5", "Edit2=240", "Edit3=720"};
    }
    return {};
}

// The field whose menu offers the pair finder.
QString GoalField(Kind kind) { return kind == Kind::Series ? "Edit2" : "Edit1"; }

QWidget* OpenTool(QMdiSubWindow* window, const QString& tool, const QString& fromField) {
    const QString command =
        tool == kPartsView ? QStringLiteral("元件与公差…") : QStringLiteral("查找标准阻值组合…");
    const MenuChoice choice = ChooseFromContextMenu(Field(window, fromField), command);
    if (!choice.found || !choice.enabled) return nullptr;
    return window->findChild<QWidget*>(tool);
}

// What the user has set up in a tool window: its texts, its choices in
// lists, its table's current row.
QStringList ToolState(const QWidget* tool) {
    QStringList state;
    for (const QLineEdit* edit : tool->findChildren<QLineEdit*>())
        state << edit->objectName() + QLatin1Char('=') + edit->text();
    for (const QComboBox* box : tool->findChildren<QComboBox*>())
        state << box->objectName() + QLatin1Char('=') + QString::number(box->currentIndex());
    for (const QTableWidget* table : tool->findChildren<QTableWidget*>())
        state << table->objectName() + QLatin1Char('=') + QString::number(table->currentRow());
    return state;
}

// A button clicked by its mnemonic is held down for a moment before it acts.
bool AnyButtonDown(const QWidget* window) {
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const QAbstractButton* button) { return button->isDown(); });
}

}  // namespace

void ToolWindowTest::init() {
    frame_ = std::make_unique<TestFrame>();
    watcher_ = std::make_unique<ohmira::tests::ModalBoxWatcher>();
}

void ToolWindowTest::cleanup() {
    watcher_.reset();
    frame_.reset();
}

// ------------------------------------------------------------------- keys

void ToolWindowTest::keysStayInTheToolWindow_data() {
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
    QTest::newRow("parts view: Alt+C copies, the divider's 重置(C) does nothing")
        << Kind::Series << parts << none << "Series" << int(Qt::Key_C) << "Series" << true;
    QTest::newRow("parts view: Alt+S goes to 系列")
        << Kind::Series << parts << none << "Copy" << int(Qt::Key_S) << "Series" << false;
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
    QTest::newRow("parts view: Alt with an unused letter picks nothing in a list")
        << Kind::Regulator << parts << none << "Series" << int(Qt::Key_E) << "Series" << false;
    QTest::newRow("pair finder: Alt+A goes to the range")
        << Kind::Series << pairs << none << "Pairs" << int(Qt::Key_A) << "MinTotal" << false;
    QTest::newRow("pair finder: Alt+O solves no Vout behind it")
        << Kind::Series << pairs << none << "Pairs" << int(Qt::Key_O) << "Pairs" << false;
    QTest::newRow("pair finder: Alt+T opens no menu")
        << Kind::Regulator << pairs << none << "Pairs" << int(Qt::Key_T) << "Pairs" << false;
    QTest::newRow("pair finder: Alt+C resets nothing")
        << Kind::Parallel << pairs << none << "Series" << int(Qt::Key_C) << "Series" << false;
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
    QMenuBar* menuBar = frame_->Window().menuBar();
    menuBar->addMenu(QStringLiteral("辅助工具(&T)"))->addAction(QStringLiteral("电子计算器(&S)"));
    menuBar->addMenu(QStringLiteral("视图(&V)"))->addAction(QStringLiteral("叠层(&C)"));
    QMdiSubWindow* window = frame_->Open(kind);
    PasteAll(window, FieldsOf(kind));
    QWidget* view = OpenTool(window, tool, tool == kPartsView ? "Edit2" : GoalField(kind));
    QVERIFY(view);
    for (const QString& choice : choices) {
        const QStringList parts = choice.split(QLatin1Char('='));
        ControlOf<QComboBox>(view, parts.at(0))->setCurrentIndex(parts.at(1).toInt());
    }
    QVERIFY(QTest::qWaitForWindowActive(view));
    ControlOf(view, focusOn)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(FocusedName(), focusOn);
    const QStringList fields = FieldTexts(window);
    const QStringList markers = MarkerTexts(window);
    const QStringList state = ToolState(view);
    QApplication::clipboard()->clear();

    QTest::keyClick(view->windowHandle(), Qt::Key(key), Qt::AltModifier);

    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(QApplication::activeWindow(), view);
    QCOMPARE(FocusedName(), focusAfter);
    if (copies) {
        QTRY_VERIFY(QApplication::clipboard()->text().startsWith(window->windowTitle() +
                                                                 QStringLiteral(" 元件清单\n")));
    } else {
        QVERIFY(!AnyButtonDown(view));
        QVERIFY(QApplication::clipboard()->text().isEmpty());
    }
    QVERIFY(!AnyButtonDown(window));
    QCOMPARE(FieldTexts(window), fields);
    QCOMPARE(MarkerTexts(window), markers);
    QCOMPARE(ToolState(view), state);
    QCOMPARE(watcher_->boxesSeen(), 0);
}

// ------------------------------------------------------ with its calculator

void ToolWindowTest::shownOnlyWithItsCalculatorInFront_data() {
    QTest::addColumn<QStringList>("steps");  // "step=shown" or "step=hidden"
    QTest::newRow("minimised, then restored") << QStringList{"minimise=hidden", "restore=shown"};
    QTest::newRow("minimised, then maximised") << QStringList{"minimise=hidden", "maximise=shown"};
    QTest::newRow("in front again, still minimised")
        << QStringList{"minimise=hidden", "other=hidden", "back=hidden", "maximise=shown"};
    QTest::newRow("another minimised in front of it")
        << QStringList{"other=hidden", "other minimised=hidden", "back=shown"};
}

// The divider's parts view, with the parallel window behind the divider.
void ToolWindowTest::shownOnlyWithItsCalculatorInFront() {
    QFETCH(QStringList, steps);
    QMdiSubWindow* parallel = frame_->Open(Kind::Parallel);
    QMdiSubWindow* series = frame_->Open(Kind::Series);
    PasteAll(series, FieldsOf(Kind::Series));
    QPointer<QWidget> view = OpenTool(series, kPartsView, "Edit3");
    QVERIFY(view && view->isVisible());

    for (const QString& step : steps) {
        const QStringList parts = step.split(QLatin1Char('='));
        const QString& action = parts.at(0);
        if (action == "minimise") series->showMinimized();
        if (action == "restore") series->showNormal();
        if (action == "maximise") series->showMaximized();
        if (action == "other") frame_->Area().setActiveSubWindow(parallel);
        if (action == "other minimised") parallel->showMinimized();
        if (action == "back") frame_->Area().setActiveSubWindow(series);
        QCoreApplication::processEvents();
        QVERIFY2(view, qPrintable(step));
        QVERIFY2(view->isVisible() == (parts.at(1) == "shown"), qPrintable(step));
    }
}

OHMIRA_TEST_SUITE(ToolWindowTest);
