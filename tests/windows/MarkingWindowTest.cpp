/*
 * Drives the window that reads resistor markings, opened from a resistor field's context menu in a
 * calculator, and checks what its lines say and what its buttons hand on. A reading comes from
 * rows of colour swatches or from a code box, which takes precedence while it holds text; from
 * there the value goes into the field or the drawer. OpenMarkingWindow, TypeCode and Line cover
 * the steps of opening, entering and reading back. Each test gets its own TestFrame, while the
 * drawer is shared between tests and is emptied after each.
 */
#include "MarkingWindowTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include "TestFrame.h"
#include "platform/RegionalSettings.h"
#include "tests/support/TestSuites.h"
#include "windows/Drawer.h"
#include "windows/ToolWindows.h"

namespace {

using ohmira::windows::kReadMarking;

const QString kWindowName = QStringLiteral("MarkingReader");

// Goes through the field's context menu and finds the window as a child of the calculator. Null
// stands for a missing or disabled command as well as for no window, so callers check it before
// use.
QWidget* OpenMarkingWindow(QWidget* window, const QString& fieldName) {
    const MenuChoice choice = ChooseFromContextMenu(Field(window, fieldName), kReadMarking);
    if (!choice.found || !choice.enabled) return nullptr;
    return window->findChild<QWidget*>(kWindowName);
}

// Gives "(hidden)" for a label that is missing or hidden, so one comparison covers both the text
// and whether it is shown. isVisibleTo asks about the label within the tool, whether or not the
// tool itself is on screen.
QString Line(QWidget* tool, const char* name) {
    auto* label = ControlOf<QLabel>(tool, QString::fromLatin1(name));
    return label && label->isVisibleTo(tool) ? label->text() : QStringLiteral("(hidden)");
}

void TypeCode(QWidget* tool, const QString& code) {
    auto* box = ControlOf<QLineEdit>(tool, QStringLiteral("Code"));
    QVERIFY(box);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    if (code.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
        return;
    }
    // Each character as a key that types it: Chinese ones too, as an input method sends them.
    for (const QChar c : code) {
        // QLineEdit inserts the text an event carries, so the unknown key code does not matter.
        // One event takes one QChar, which is enough for the colour names used here.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

}  // namespace

void MarkingWindowTest::init() { frame_ = std::make_unique<TestFrame>(); }

// Drawer::Shared() outlives the frame, so text left in it would reach the next test.
void MarkingWindowTest::cleanup() {
    frame_.reset();
    ohmira::windows::Drawer::Shared().SetText(QString());
}

// The divider from R1 with R2 1 kΩ and Vin 12 V: arrows pick, Tab goes on
// to the next band, and the lines follow each pick.
void MarkingWindowTest::picksBandsByKeyboardAlone() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit1=12", "Edit4=1000"});
    QWidget* tool = OpenMarkingWindow(window, "Edit3");
    QVERIFY(tool);
    QTRY_COMPARE(FocusedName(), QStringLiteral("Band1"));
    QCOMPARE(Line(tool, "Target"), QStringLiteral("为 R1 识别元件标记"));
    QCOMPARE(Line(tool, "Value"), QStringLiteral("阻值：1 kΩ（色环）"));
    QCOMPARE(Line(tool, "Details"), QStringLiteral("公差：±5%    温度系数：未标"));
    QCOMPARE(Line(tool, "SeriesLine"), QStringLiteral("系列：E24"));
    // The range moves R1 alone by its 5 %, with R2 held at 1 kΩ: 12 × 1000 / 2050 = 5.85 V and 12
    // × 1000 / 1950 = 6.15 V.
    QCOMPARE(Line(tool, "Effect"), QStringLiteral("代入 R1：Vout 6 V，公差范围内 5.85–6.15 V"));
    // Band 1 brown -> yellow; Tab, band 2 black -> violet: yellow violet red gold.
    for (int i = 0; i < 3; ++i) PressKey(Qt::Key_Right, 0);
    // The first row starts at brown, as a first digit cannot be 0, so yellow with its digit 4 is
    // row 3.
    QCOMPARE(ControlOf<QListWidget>(tool, "Band1")->currentRow(), 3);
    QCOMPARE(Line(tool, "Value"), QStringLiteral("阻值：4 kΩ（色环）"));
    PressKey(Qt::Key_Tab, 0);
    QCOMPARE(FocusedName(), QStringLiteral("Band2"));
    // This row does start at black, so seven steps reach violet, digit 7: 47 × 100 = 4.7 kΩ.
    for (int i = 0; i < 7; ++i) PressKey(Qt::Key_Right, 0);
    QCOMPARE(Line(tool, "Value"), QStringLiteral("阻值：4.7 kΩ（色环）"));
    QCOMPARE(Line(tool, "Reversed"), QStringLiteral("(hidden)"));  // gold is no first digit
    // Three bands: the other end reads red violet yellow, 270 kΩ.
    auto* count = ControlOf<QComboBox>(tool, "BandCount");
    count->setFocus(Qt::OtherFocusReason);
    PressKey(Qt::Key_Up, 0);
    QCOMPARE(count->currentText(), QStringLiteral("3 环"));
    QCOMPARE(Line(tool, "Value"), QStringLiteral("阻值：4.7 kΩ（色环）"));
    QCOMPARE(Line(tool, "Details"), QStringLiteral("公差：±20%（三环不标公差）    温度系数：未标"));
    QCOMPARE(Line(tool, "SeriesLine"), QStringLiteral("系列：E6"));
    // 27 × 10 kΩ = 270 kΩ. 27 is not an E6 value, so the series named is E12 although the
    // tolerance is still ±20%.
    QCOMPARE(Line(tool, "Reversed"), QStringLiteral("反向读作 红 紫 黄：270 kΩ ±20% E12"));
    // Five bands keep the colours that may stand where they are: yellow
    // violet red, gold now the multiplier x0.1, a brown tolerance band.
    PressKey(Qt::Key_Down, 0);
    PressKey(Qt::Key_Down, 0);
    QCOMPARE(count->currentText(), QStringLiteral("5 环"));
    QCOMPARE(Line(tool, "Value"), QStringLiteral("阻值：47.2 Ω（色环）"));
    // No standard series has 47.2, so the line names the nearest value below and above it in E24
    // and in E96.
    QCOMPARE(Line(tool, "SeriesLine"),
             QStringLiteral("不在标准系列中（常因读错一环）；最接近的标准值：E24 47 Ω / 51 Ω；"
                            "E96 46.4 Ω / 47.5 Ω"));
    // The sixth band, brown: 100 ppm/K.
    PressKey(Qt::Key_End, 0);
    QCOMPARE(count->currentText(), QStringLiteral("6 环"));
    QCOMPARE(Line(tool, "Details"), QStringLiteral("公差：±1%    温度系数：100 ppm/K"));
    QCOMPARE(ControlOf<QListWidget>(tool, "Band6")->accessibleName(),
             QStringLiteral("第6环 温度系数"));
}

// Each swatch shows its colour's name and meaning, and a screen reader
// reads the colour's name; the rows offer only what may stand in each place.
void MarkingWindowTest::swatchesSayTheirColourAndMeaning() {
    QMdiSubWindow* window = frame_->Open(Kind::Parallel);
    QWidget* tool = OpenMarkingWindow(window, "Edit2");
    QVERIFY(tool);
    // Collects what one row shows and what a screen reader is given. A swatch puts name and
    // meaning on two lines; the break becomes a space in the copy, not in the item.
    const auto texts = [&](const char* name) {
        QStringList shown, read;
        auto* row = ControlOf<QListWidget>(tool, QString::fromLatin1(name));
        for (int i = 0; i < row->count(); ++i) {
            shown << row->item(i)->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
            read << row->item(i)->data(Qt::AccessibleTextRole).toString();
        }
        return std::pair(shown, read);
    };
    const auto [first, firstRead] = texts("Band1");
    QCOMPARE(first,
             QStringList({"棕 1", "红 2", "橙 3", "黄 4", "绿 5", "蓝 6", "紫 7", "灰 8", "白 9"}));
    QCOMPARE(firstRead, QStringList({"棕", "红", "橙", "黄", "绿", "蓝", "紫", "灰", "白"}));
    // A new window starts with four bands, so band 3 is the multiplier, band 4 the tolerance, and
    // band 5 exists but stays hidden.
    const auto [multiplier, multiplierRead] = texts("Band3");
    QCOMPARE(multiplier.first(), QStringLiteral("黑 ×1"));
    QCOMPARE(multiplier.last(), QStringLiteral("粉 ×0.001"));
    QCOMPARE(multiplierRead.last(), QStringLiteral("粉"));
    const auto [tolerance, toleranceRead] = texts("Band4");
    QCOMPARE(tolerance, QStringList({"棕 ±1%", "红 ±2%", "橙 ±0.05%", "黄 ±0.02%", "绿 ±0.5%",
                                     "蓝 ±0.25%", "紫 ±0.1%", "灰 ±0.01%", "金 ±5%", "银 ±10%"}));
    QCOMPARE(ControlOf<QListWidget>(tool, "Band1")->accessibleName(), QStringLiteral("第1环 数字"));
    QCOMPARE(ControlOf<QListWidget>(tool, "Band4")->accessibleName(), QStringLiteral("第4环 公差"));
    QVERIFY(!ControlOf<QListWidget>(tool, "Band5")->isVisibleTo(tool));
}

// The value column holds the whole Value line: a reading with its kind, or the reason for
// refusing. Where a code gives no usable resistor, the series line is hidden and both buttons are
// off.
void MarkingWindowTest::readsTheCodeBox_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("usable");
    QTest::newRow("three digits") << "472"
                                  << "阻值：4.7 kΩ（三位数字代码）"
                                  << "系列：E24" << true;
    // The last digit counts zeros: 10 with none added is 10 Ω, not 100.
    QTest::newRow("100 is 10 ohms") << "100"
                                    << "阻值：10 Ω（三位数字代码）"
                                    << "系列：E24" << true;
    // 470 × 10 = 4.7 kΩ. Read with three significant digits, it belongs to E192, as E96 goes from
    // 464 straight to 475.
    QTest::newRow("four digits") << "4701"
                                 << "阻值：4.7 kΩ（四位数字代码）"
                                 << "系列：E192" << true;
    // In EIA-96, 01 is the first E96 value, 100, and C multiplies by 100, which gives 10 kΩ.
    QTest::newRow("EIA-96") << "01C"
                            << "阻值：10 kΩ（EIA-96 代码）"
                            << "系列：E96" << true;
    QTest::newRow("RKM") << "4K7"
                         << "阻值：4.7 kΩ（RKM 代码）"
                         << "系列：E24" << true;
    QTest::newRow("RKM off the series") << "47K3"
                                        << "阻值：47.3 kΩ（RKM 代码）"
                                        << "不在标准系列中（常因读错一环）；最接近的标准值：E24 47 "
                                           "kΩ / 51 kΩ；E96 46.4 kΩ / 47.5 kΩ"
                                        << true;
    // Both notations fit: EIA-96 index 10 is 124 and R multiplies by 0.01, giving 1.24 Ω, while R
    // as a decimal point gives 10 Ω. With two answers, neither is offered for use.
    QTest::newRow("two ways")
        << "10R"
        << "可读作两种标记，不作猜测：EIA-96 代码 1.24 Ω；R 作小数点的代码 10 Ω"
        << "(hidden)" << false;
    QTest::newRow("zero-ohm link") << "000"
                                   << "零欧姆跳线（0 Ω）：一段导线，不是电路里的电阻"
                                   << "(hidden)" << false;
    QTest::newRow("band names") << "黄 紫 红 金"
                                << "阻值：4.7 kΩ（色环）"
                                << "系列：E24" << true;
    QTest::newRow("band names run together") << "黄紫红金"
                                             << "阻值：4.7 kΩ（色环）"
                                             << "系列：E24" << true;
    // Forwards 100 × 10 = 1 kΩ, backwards 110 × 1 = 110 Ω, both with a brown ±1% band, so the test
    // function also checks the Reversed line for this row.
    QTest::newRow("band names, another value from the other end") << "棕 黑 黑 棕 棕"
                                                                  << "阻值：1 kΩ（色环）"
                                                                  << "系列：E96" << true;
    QTest::newRow("gold first") << "金 紫 红 金"
                                << "第 1 环“金”不能作数字环"
                                << "(hidden)" << false;
    QTest::newRow("black tolerance") << "黄 紫 红 黑"
                                     << "第 4 环“黑”不能作公差环"
                                     << "(hidden)" << false;
    QTest::newRow("not a colour")
        << "黄 紫 红 青"
        << "“青”不是色环颜色（可用：黑 棕 红 橙 黄 绿 蓝 紫 灰 白 金 银 粉）"
        << "(hidden)" << false;
    QTest::newRow("unreadable") << "4.7K"
                                << "读不出“4.7K”：可输入 472、4701、4R7、4K7、01C，或色环颜色 黑 "
                                   "棕 红 橙 黄 绿 蓝 紫 灰 白 金 银 粉"
                                << "(hidden)" << false;
    QTest::newRow("EIA-96 index") << "97C"
                                  << "EIA-96 代码的前两位须在 01 到 96 之间"
                                  << "(hidden)" << false;
}

void MarkingWindowTest::readsTheCodeBox() {
    QFETCH(QString, code);
    QFETCH(QString, value);
    QFETCH(QString, series);
    QFETCH(bool, usable);
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    QWidget* tool = OpenMarkingWindow(window, "Edit4");
    QVERIFY(tool);
    TypeCode(tool, code);
    QCOMPARE(Line(tool, "Value"), value);
    QCOMPARE(Line(tool, "SeriesLine"), series);
    QCOMPARE(ControlOf<QAbstractButton>(tool, "Fill")->isEnabled(), usable);
    QCOMPARE(ControlOf<QAbstractButton>(tool, "AddToDrawer")->isEnabled(), usable);
    if (code == QStringLiteral("棕 黑 黑 棕 棕")) {
        QCOMPARE(Line(tool, "Reversed"), QStringLiteral("反向读作 棕 棕 黑 黑 棕：110 Ω ±1% E96"));
    }
    // Emptied, the box leaves the swatches' reading.
    TypeCode(tool, QString());
    // The swatches were never touched, so they still give the 1 kΩ they start with; a typed code
    // does not move them.
    QCOMPARE(Line(tool, "Value"), QStringLiteral("阻值：1 kΩ（色环）"));
}

// Enter puts the value into the field as one step of the field menu's Undo;
// a refused marking puts nothing.
void MarkingWindowTest::fillsTheFieldAsAPaste() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit3=680"});
    QLineEdit* r1 = Field(window, "Edit3");
    QWidget* tool = OpenMarkingWindow(window, "Edit3");
    QVERIFY(tool);
    TypeCode(tool, QStringLiteral("4K7"));
    PressKey(Qt::Key_Return, 0);
    QCOMPARE(r1->text(), QStringLiteral("4700"));
    TypeCode(tool, QStringLiteral("47"));  // refused
    PressKey(Qt::Key_Return, 0);
    QCOMPARE(r1->text(), QStringLiteral("4700"));
    // One undo goes straight from 4700 to 680, so the fill was a single step and the refused code
    // added none.
    QVERIFY(ChooseFromContextMenu(r1, QStringLiteral("edit-undo")).enabled);
    QCOMPARE(r1->text(), QStringLiteral("680"));
    // From the swatches too: Enter on a row of them puts in what they read.
    TypeCode(tool, QString());
    tool->activateWindow();
    // Undo was chosen in the calculator, so the tool is made active again: setFocus in an inactive
    // window would not move the application's focus widget.
    QVERIFY(QTest::qWaitForWindowActive(tool));
    ControlOf<QListWidget>(tool, "Band2")->setFocus(Qt::OtherFocusReason);
    QCOMPARE(FocusedName(), QStringLiteral("Band2"));
    PressKey(Qt::Key_Return, 0);
    QCOMPARE(r1->text(), QStringLiteral("1000"));
    // On a button, Enter presses that button and no other.
    auto& drawer = ohmira::windows::Drawer::Shared();
    drawer.SetText(QString());
    ControlOf<QWidget>(tool, "AddToDrawer")->setFocus(Qt::OtherFocusReason);
    PressKey(Qt::Key_Return, 0);
    QCOMPARE(drawer.Text(), QStringLiteral("1k"));
    QCOMPARE(r1->text(), QStringLiteral("1000"));
}

// The printed "100" is 10 Ω: the drawer gets 10 Ω, written as it reads it.
void MarkingWindowTest::addsTheValueNotTheCodeToTheDrawer() {
    auto& drawer = ohmira::windows::Drawer::Shared();
    drawer.SetText(QStringLiteral("100"));
    QMdiSubWindow* window = frame_->Open(Kind::Parallel);
    QWidget* tool = OpenMarkingWindow(window, "Edit2");
    QVERIFY(tool);
    QVERIFY(Line(tool, "CodeNote").contains(QStringLiteral("“100”是 10 Ω")));
    TypeCode(tool, QStringLiteral("100"));
    ClickButton(tool, "AddToDrawer");
    QCOMPARE(drawer.Text(), QStringLiteral("100\n10"));
    // Reading lists 10 before 100 although the text has them the other way round: the text grows
    // at its end, one value to a line, and the values come in rising order.
    QCOMPARE(drawer.Reading().values, std::vector<double>({10, 100}));
    TypeCode(tool, QStringLiteral("4R7"));
    ClickButton(tool, "AddToDrawer");
    QCOMPARE(drawer.Text(), QStringLiteral("100\n10\n4.7"));
}

void MarkingWindowTest::followsTheDecimalSymbol() {
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat(','));
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit1=12", "Edit4=1000"});
    QWidget* tool = OpenMarkingWindow(window, "Edit3");
    QVERIFY(tool);
    TypeCode(tool, QStringLiteral("4R7"));
    const QString value = Line(tool, "Value");
    PressKey(Qt::Key_Return, 0);
    const QString field = Field(window, "Edit3")->text();
    TypeCode(tool, QStringLiteral("黄 紫 黑 棕 绿"));
    const QString details = Line(tool, "Details");
    auto& drawer = ohmira::windows::Drawer::Shared();
    drawer.SetText(QStringLiteral("1,5k"), ',');
    ClickButton(tool, "AddToDrawer");
    const std::vector<double> values = drawer.Reading().values;
    // The number format is not tied to one window, and a failed QCOMPARE leaves the function at
    // once. The results are therefore gathered in variables first, and the point is set back
    // before they are compared.
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat('.'));
    QCOMPARE(value, QStringLiteral("阻值：4,7 Ω（R 作小数点的代码）"));
    QCOMPARE(field, QStringLiteral("4,7"));
    QCOMPARE(details, QStringLiteral("公差：±0,5%    温度系数：未标"));
    QCOMPARE(values, std::vector<double>({1500, 4700}));
}

// Asked again from the other resistor, it serves that one; it closes with
// its calculator.
void MarkingWindowTest::closesWithItsCalculator() {
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    QPointer<QWidget> tool = OpenMarkingWindow(window, "Edit2");
    QVERIFY(tool);
    QVERIFY(tool->isVisible());
    // The same window comes back and changes its target; no second one is opened.
    QCOMPARE(OpenMarkingWindow(window, "Edit3"), tool.data());
    QCOMPARE(Line(tool, "Target"), QStringLiteral("为 R2 识别元件标记"));
    window->close();
    // Destruction may wait for the event loop, so the check retries until the guarded pointer
    // turns null.
    QTRY_VERIFY(tool.isNull());
}

OHMIRA_TEST_SUITE(MarkingWindowTest);
