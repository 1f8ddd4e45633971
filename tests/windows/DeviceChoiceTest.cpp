#include "DeviceChoiceTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include "core/circuits/Regulator.h"
#include "core/circuits/RegulatorDevices.h"
#include "platform/RegionalSettings.h"
#include "tests/support/TestSuites.h"
#include "windows/ToolTexts.h"
#include "windows/ToolWindows.h"

namespace {

using namespace ohmira;

QWidget* OpenTool(QMdiSubWindow* window, const QString& command, const QString& name) {
    const MenuChoice choice = ChooseFromContextMenu(Field(window, "Edit1"), command);
    if (!choice.found || !choice.enabled) return nullptr;
    return window->findChild<QWidget*>(name);
}

int PresetIndex(std::string_view name) {
    const auto presets = RegulatorDevicePresets();
    for (std::size_t i = 0; i < presets.size(); ++i)
        if (presets[i].name == name) return int(i);
    return -1;
}

// Alt+D takes the keyboard to the device box; the arrows choose in it.
void ChooseDevice(QWidget* tool, int index) {
    QTest::keyClick(tool, Qt::Key_D, Qt::AltModifier);
    auto* box = ControlOf<QComboBox>(tool, "Device");
    QVERIFY(box);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), index);
}

QString Cell(QWidget* finder, int row, int column) {
    auto* table = ControlOf<QTableWidget>(finder, "Pairs");
    const QTableWidgetItem* item = table ? table->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

}  // namespace

void DeviceChoiceTest::init() { frame_ = std::make_unique<TestFrame>(); }
void DeviceChoiceTest::cleanup() { frame_.reset(); }

void DeviceChoiceTest::finderFollowsTheDevice_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("goal");
    QTest::addColumn<bool>("calculatorColumn");
    QTest::newRow("LM317: the calculator's figures") << "LM317"
                                                     << "5" << false;
    QTest::newRow("LM1117-ADJ: 60 µA") << "LM1117-ADJ"
                                       << "5" << true;
    QTest::newRow("LM337 typed without its minus") << "LM337"
                                                   << "5" << true;
}

// The first row is the core's for the device, and where the device's
// figures are not the calculator's a column shows the calculator's Vout.
void DeviceChoiceTest::finderFollowsTheDevice() {
    QFETCH(QString, device);
    QFETCH(QString, goal);
    QFETCH(bool, calculatorColumn);
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    PasteAll(window, {"Edit1=" + goal});
    QWidget* finder = OpenTool(window, windows::kFindPairs, "PairFinder");
    QVERIFY(finder);
    const int index = PresetIndex(device.toStdString());
    ChooseDevice(finder, index);
    const DeviceFigures& figures = RegulatorDevicePresets()[std::size_t(index)];
    Circuit circuit = Circuit(CircuitKind::Regulator).WithDevice(figures);
    circuit.Read(Role::Goal, goal.toStdString(), kFullStopFormat);
    const PairAnswer answer = circuit.FindPairs(circuit.DefaultPairSearch());
    QVERIFY(!answer.rows.empty());
    const StandardPair& first = answer.rows.front().pair;
    QCOMPARE(Cell(finder, 0, 0), windows::ResistanceText(first.r1));
    QCOMPARE(Cell(finder, 0, 1), windows::ResistanceText(first.r2));
    QCOMPARE(Cell(finder, 0, 2).startsWith(QChar(u'\u2212')), figures.sign < 0);
    QCOMPARE(ControlOf<QLabel>(finder, "Goal")->text().contains(QStringLiteral("按 −5 V")),
             figures.sign < 0);
    auto* table = ControlOf<QTableWidget>(finder, "Pairs");
    QCOMPARE(!table->isColumnHidden(6), calculatorColumn);
    if (calculatorColumn)
        QCOMPARE(Cell(finder, 0, 6),
                 windows::QuantityText(*RegulatorVout(first.r1, first.r2), kVolt));
    QCOMPARE(ControlOf<QLabel>(finder, "DeviceNote")->isVisibleTo(finder), calculatorColumn);
    // The minimum load's switch names the device's current.
    QVERIFY(ControlOf<QCheckBox>(finder, "MinimumLoad")
                ->text()
                .contains(windows::PrefixedText(figures.minimumLoad, QStringLiteral("A"))));
    // Enter on a row of a three-terminal device fills in the calculator.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(Field(window, "Edit2")->text(), windows::FieldText(first.r1));
}

void DeviceChoiceTest::feedbackRowsAreCopiedNotFilledIn() {
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    PasteAll(window, {"Edit1=3.3", "Edit2=240", "Edit3=720"});
    QWidget* finder = OpenTool(window, windows::kFindPairs, "PairFinder");
    QVERIFY(finder);
    ChooseDevice(finder, PresetIndex("0.8 V 反馈（通用）"));
    QVERIFY(ControlOf<QWidget>(finder, "FeedbackPicture")->isVisibleTo(finder));
    QVERIFY(ControlOf<QLabel>(finder, "DeviceNote")->text().contains(QStringLiteral("R2 两端")));
    // The usual feedback divider's range, and the divider current's switch.
    QCOMPARE(ControlOf<QDoubleSpinBox>(finder, "MinTotal")->value(), 10e3);
    QVERIFY(ControlOf<QCheckBox>(finder, "MinimumLoad")->text().contains(QStringLiteral("10 µA")));
    QCOMPARE(Cell(finder, 0, 0), QStringLiteral("240 kΩ"));
    QCOMPARE(Cell(finder, 0, 1), QStringLiteral("75 kΩ"));
    auto* table = ControlOf<QTableWidget>(finder, "Pairs");
    QVERIFY(table->isColumnHidden(6));
    QApplication::clipboard()->clear();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(FieldTexts(window).mid(1, 2), (QStringList{"240", "720"}));
    const QStringList copied = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(copied.value(0), QStringLiteral("器件：0.8 V 反馈（通用）（上电阻 R1：输出至反馈端；"
                                             "下电阻 R2：反馈端至地）"));
    QVERIFY2(copied.value(1).startsWith(QStringLiteral("R1 240 kΩ  R2 75 kΩ")),
             qPrintable(copied.value(1)));
    // The whole list names the device too.
    ClickButton(finder, QStringLiteral("Copy"));
    QCOMPARE(QApplication::clipboard()->text().split(QLatin1Char('\n')).value(1), copied.value(0));
    // Without the switch, smaller divider currents come.
    auto* load = ControlOf<QCheckBox>(finder, "MinimumLoad");
    QTest::keyClick(finder, Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(!load->isChecked());
}

// The TL431's 4 µA keep its lower resistor under about 5.8 kΩ, so from
// R1 + R2 of 10 kΩ up it cannot give 3.3 V: the finder says that rule is
// the bound, and without it the pairs come.
void DeviceChoiceTest::feedbackReachNamesTheDividerCurrentRule() {
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    PasteAll(window, {"Edit1=3.3"});
    QWidget* finder = OpenTool(window, windows::kFindPairs, "PairFinder");
    QVERIFY(finder);
    ChooseDevice(finder, PresetIndex("TL431"));
    const QString bounded = ControlOf<QLabel>(finder, "Goal")->text();
    QVERIFY2(bounded.contains(QStringLiteral("分压电流不低于引脚电流最大值 100 倍时")) &&
                 bounded.contains(QStringLiteral("或取消该限制")),
             qPrintable(bounded));
    QCOMPARE(ControlOf<QTableWidget>(finder, "Pairs")->rowCount(), 0);
    QTest::keyClick(finder, Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(ControlOf<QTableWidget>(finder, "Pairs")->rowCount() > 0);
}

// The user's own device: each figure typed in its box after a Tab, with
// the decimal comma; a range out of order says so and lists nothing.
void DeviceChoiceTest::ownDeviceFromTheKeyboardUnderADecimalComma() {
    platform::ApplyNumberFormat(NumberFormat(','));
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    PasteAll(window, {"Edit1=5"});
    QWidget* finder = OpenTool(window, windows::kFindPairs, "PairFinder");
    QVERIFY(finder);
    ChooseDevice(finder, int(RegulatorDevicePresets().size()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the kind
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the sign
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the reference's minimum
    QCOMPARE(FocusedName(), QStringLiteral("OwnReferenceMinimum"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1,4"));
    const QString problem = ControlOf<QLabel>(finder, "Goal")->text();
    const int rows = ControlOf<QTableWidget>(finder, "Pairs")->rowCount();
    // Said once: the note beside the device box stays empty.
    const bool noteShown = ControlOf<QLabel>(finder, "DeviceNote")->isVisibleTo(finder);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1,2"));
    const int rowsAfter = ControlOf<QTableWidget>(finder, "Pairs")->rowCount();
    // Typed back to the calculator's own figures, it is the calculator's device again.
    const bool calculatorsFigures = !ControlOf<QLabel>(finder, "DeviceNote")->isVisibleTo(finder) &&
                                    ControlOf<QTableWidget>(finder, "Pairs")->isColumnHidden(6);
    const QString spread = Cell(finder, 0, 4);
    platform::ApplyNumberFormat(NumberFormat('.'));
    QVERIFY2(problem.contains(QStringLiteral("最小值 ≤ 典型值")), qPrintable(problem));
    QVERIFY(!noteShown);
    QCOMPARE(rows, 0);
    QVERIFY(rowsAfter > 0);
    QVERIFY(calculatorsFigures);
    QVERIFY2(spread.contains(QLatin1Char(',')), qPrintable(spread));
}

// A goal the device cannot reach says what it reaches, with the device's
// sign, in the digits that tell it from the goal. The LM337's R1 draws 10 mA
// up to 110 Ω at E24, so its least output is 1.25 V (1 + 10/110) + 65 µA *
// 10 Ω = 1.3643 V in magnitude.
void DeviceChoiceTest::negativeReachReadsPastTheGoal() {
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    PasteAll(window, {"Edit1=1.3"});
    QWidget* finder = OpenTool(window, windows::kFindPairs, "PairFinder");
    QVERIFY(finder);
    ChooseDevice(finder, PresetIndex("LM337"));
    const QString goal = ControlOf<QLabel>(finder, "Goal")->text();
    QVERIFY2(goal.contains(QStringLiteral("只能在 −37 至 −1.36 V 之间")), qPrintable(goal));
    QCOMPARE(ControlOf<QTableWidget>(finder, "Pairs")->rowCount(), 0);
}

// A figure of the own device out of order on the way to the one meant
// (the minimum typed over from its first digit) lists nothing for a moment;
// the range typed for it and the divider current's switch stay as they were.
void DeviceChoiceTest::ownDeviceOutOfOrderKeepsTheRangeTyped() {
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    PasteAll(window, {"Edit1=5"});
    QWidget* finder = OpenTool(window, windows::kFindPairs, "PairFinder");
    QVERIFY(finder);
    ChooseDevice(finder, int(RegulatorDevicePresets().size()));
    auto* kind = ControlOf<QComboBox>(finder, "DeviceKind");
    QVERIFY(ControlOf<QWidget>(finder, "OwnMinimumLoad")->isEnabled());
    kind->setCurrentIndex(1);  // feedback: its divider's range
    // The output's minimum load is no feedback device's figure.
    QVERIFY(!ControlOf<QWidget>(finder, "OwnMinimumLoad")->isEnabled());
    auto* minTotal = ControlOf<QDoubleSpinBox>(finder, "MinTotal");
    QCOMPARE(minTotal->value(), 10e3);
    minTotal->setValue(20e3);
    const QString switchText = ControlOf<QCheckBox>(finder, "MinimumLoad")->text();
    auto* minimum = ControlOf<QDoubleSpinBox>(finder, "OwnReferenceMinimum");
    minimum->setFocus();
    QTest::keyClick(minimum, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(minimum, QStringLiteral("0"));  // 0 V: out of order
    const int rowsMeanwhile = ControlOf<QTableWidget>(finder, "Pairs")->rowCount();
    const QString goalMeanwhile = ControlOf<QLabel>(finder, "Goal")->text();
    QTest::keyClicks(minimum, QStringLiteral(".9"));
    const double rangeAfter = minTotal->value();
    const QString switchAfter = ControlOf<QCheckBox>(finder, "MinimumLoad")->text();
    const QString goalAfter = ControlOf<QLabel>(finder, "Goal")->text();
    // The next test starts from the calculator's figures again.
    kind->setCurrentIndex(0);
    minimum->setValue(1.2);
    QCOMPARE(rowsMeanwhile, 0);
    QCOMPARE(rangeAfter, 20e3);
    QCOMPARE(switchAfter, switchText);
    QVERIFY2(goalMeanwhile.contains(QStringLiteral("最小值 ≤ 典型值")), qPrintable(goalMeanwhile));
    QVERIFY2(goalAfter.startsWith(QStringLiteral("目标")), qPrintable(goalAfter));
}

// The own device's figures outlive the window they were typed in: closed and
// opened again, the finder and the parts view start from them.
void DeviceChoiceTest::ownDeviceLivesUntilTheProgramCloses() {
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    PasteAll(window, {"Edit1=5"});
    QPointer<QWidget> finder = OpenTool(window, windows::kFindPairs, "PairFinder");
    QVERIFY(finder);
    ChooseDevice(finder, int(RegulatorDevicePresets().size()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the kind
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the sign
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the reference's minimum
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // its typical
    QCOMPARE(FocusedName(), QStringLiteral("OwnReferenceTypical"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1.27"));
    QTest::keyClick(finder, Qt::Key_Escape);
    QTRY_VERIFY(!finder);
    const auto read = [](QWidget* tool) {
        return QStringList{
            ControlOf<QComboBox>(tool, "DeviceKind")->currentText(),
            ControlOf<QCheckBox>(tool, "DeviceNegative")->isChecked() ? QStringLiteral("负压")
                                                                      : QString(),
            QString::number(ControlOf<QDoubleSpinBox>(tool, "OwnReferenceTypical")->value())};
    };
    const QStringList typed = {QStringLiteral("反馈型（基准在 R2 两端）"), QStringLiteral("负压"),
                               QStringLiteral("1.27")};
    finder = OpenTool(window, windows::kFindPairs, "PairFinder");
    QVERIFY(finder);
    const QStringList inFinder = read(finder);
    QWidget* view = OpenTool(window, windows::kShowParts, "PartsView");
    QVERIFY(view);
    const QStringList inView = read(view);
    // The next test starts from the calculator's figures again.
    ChooseDevice(view, int(RegulatorDevicePresets().size()));
    ControlOf<QComboBox>(view, "DeviceKind")->setCurrentIndex(0);
    ControlOf<QCheckBox>(view, "DeviceNegative")->setChecked(false);
    ControlOf<QDoubleSpinBox>(view, "OwnReferenceTypical")->setValue(1.25);
    QCOMPARE(inFinder, typed);
    QCOMPARE(inView, typed);
}

// The parts view computes with the chosen device's own figures.
void DeviceChoiceTest::partsViewTakesTheDevicesFigures() {
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    PasteAll(window, {"Edit2=240", "Edit3=750"});
    QWidget* view = OpenTool(window, windows::kShowParts, "PartsView");
    QVERIFY(view);
    const QString own = ControlOf<QLabel>(view, "Result")->text();
    ChooseDevice(view, PresetIndex("LM1117-ADJ"));
    const QString lm1117 = ControlOf<QLabel>(view, "Result")->text();
    QVERIFY(!ControlOf<QWidget>(view, "ReferenceMinimum")->isVisibleTo(view));
    QVERIFY(ControlOf<QLabel>(view, "DeviceNote")->text().startsWith(QStringLiteral("LM1117-ADJ")));
    // 1.25 V * (1 + 750/240) + 60 µA * 750 = 5.15625 + 0.045 = 5.20 V typical.
    QVERIFY2(lm1117.contains(QStringLiteral("典型 5.20 V")), qPrintable(lm1117));
    QVERIFY(own != lm1117);
    // R1 240 draws 1.25 V / 240 = 5.21 mA: enough for the calculator's own
    // 5 mA, not for the LM317's 10 mA.
    QVERIFY(!ControlOf<QLabel>(view, "Loads")->text().contains(QStringLiteral("提示")));
    ChooseDevice(view, PresetIndex("LM317"));
    QVERIFY2(
        ControlOf<QLabel>(view, "Loads")
            ->text()
            .contains(QStringLiteral("提示：R1 电流 5.21 mA，低于所选器件的最小负载电流 10 mA")),
        qPrintable(ControlOf<QLabel>(view, "Loads")->text()));
    ClickButton(view, QStringLiteral("Copy"));
    QVERIFY2(QApplication::clipboard()
                 ->text()
                 .split(QLatin1Char('\n'))
                 .value(1)
                 .startsWith(QStringLiteral("LM317：基准电压 1.2–1.3 V")),
             qPrintable(QApplication::clipboard()->text()));
    ChooseDevice(view, PresetIndex("TL431"));
    QVERIFY(ControlOf<QWidget>(view, "FeedbackPicture")->isVisibleTo(view));
    // R1 240 from the output to the pin, R2 750 to ground:
    // 2.495 V * (1 + 240/750) + 2 µA * 240 = 3.2934 + 0.0005 = 3.29 V.
    QVERIFY2(ControlOf<QLabel>(view, "Result")->text().contains(QStringLiteral("典型 3.29 V")),
             qPrintable(ControlOf<QLabel>(view, "Result")->text()));
    // The view has no rows to copy: it says how it reads the fields instead.
    const QString note = ControlOf<QLabel>(view, "DeviceNote")->text();
    QVERIFY2(note.contains(QStringLiteral("当作反馈分压的上、下电阻")) &&
                 !note.contains(QStringLiteral("各行")),
             qPrintable(note));
}

OHMIRA_TEST_SUITE(DeviceChoiceTest);
