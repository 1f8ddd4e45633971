/*
 * Drives the parts view of the series, parallel and regulator calculators through its menu entry,
 * controls and keys, and compares the Chinese text it shows or copies with figures worked out
 * beforehand. A test usually fills the calculator's fields, opens the view from one of them, sets
 * the view's own controls and then reads its labels, pictures or the clipboard. Each row runs in
 * its own frame, but the decimal symbol is set outside that frame. Tests that change the symbol
 * therefore read their figures first, set the full stop back and compare afterwards, because a
 * failed comparison leaves the function at once.
 */
#include "PartsViewTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QToolTip>

#include "TestFrame.h"
#include "core/number/NumberRules.h"
#include "platform/RegionalSettings.h"
#include "platform/UserText.h"
#include "tests/support/TestSuites.h"
#include "windows/BandColours.h"
#include "windows/EntryField.h"
#include "windows/ResistorPicture.h"
#include "windows/ToolTexts.h"
#include "windows/ToolWindows.h"

namespace {

using ohmira::windows::ResistorPicture;

using ohmira::windows::kShowParts;

// The object name by which the tests find the view. It has to match the name the view gives
// itself, and it also serves to count how many views a calculator has.
const QString kViewName = QStringLiteral("PartsView");

// Takes the user's way in, through the field's context menu. The result is null when the menu
// entry is absent or disabled, or when no view hangs below the calculator, so callers check it
// before use. The search runs through the calculator's children: the view must stay a descendant
// of it although it is a window of its own.
QWidget* OpenPartsView(QWidget* window, const QString& fieldName) {
    const MenuChoice choice = ChooseFromContextMenu(Field(window, fieldName), kShowParts);
    if (!choice.found || !choice.enabled) return nullptr;
    return window->findChild<QWidget*>(kViewName);
}

// The view's own controls given as "Series=1" (an index), "ParallelVolts=10"
// (typed), "ReferenceMaximum=1.25" (a spin box value).
void SetViewControls(QWidget* view, const QStringList& settings) {
    // Settings are applied in list order, so a later one acts on the view as the earlier ones left
    // it. A failed check here leaves this helper but not the calling test, which goes on with the
    // failure already recorded.
    for (const QString& setting : settings) {
        // The text is split at each equals sign and the second piece is used, so a value cannot
        // contain one, and a setting without one has no second piece to read.
        const QStringList parts = setting.split(QLatin1Char('='));
        QWidget* control = ControlOf(view, parts.at(0));
        QVERIFY2(control, qPrintable(setting));
        // The kind of control decides how the value is read. For a combo box it is a zero-based
        // index: "Series=1" picks the second entry, E96 ±1%, and "Series=3" the field's own value
        // with a tolerance chosen apart.
        if (auto* box = qobject_cast<QComboBox*>(control)) {
            box->setCurrentIndex(parts.at(1).toInt());
        } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(control)) {
            spin->setValue(parts.at(1).toDouble());
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            // Typing key by key passes through the field's own input handling, as a user's keys
            // do, where setText would skip it. With everything selected, the first key replaces
            // the old text instead of adding to it.
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, parts.at(1));
        }
    }
}

// What the view shows as "Name=text": a label's text, or a picture's
// accessible name, whose spoken bands must be the bands it draws.
void CompareShown(QWidget* view, const QStringList& expected) {
    // Looks at the named controls and no others, so a row can list just the lines its case is
    // about. Like the setter above, a failure ends this helper and not the test that called it.
    for (const QString& line : expected) {
        // Cuts at the first equals sign, so the expected text after it may hold further ones.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString name = line.left(equals);
        const QString text = line.mid(equals + 1);
        QWidget* control = ControlOf(view, name);
        QVERIFY2(control, qPrintable(name));
        // Asks whether the control would show if the view did, which keeps the answer independent
        // of whether the view itself is on screen at that moment.
        QVERIFY2(control->isVisibleTo(view), qPrintable(name));
        // A picture is checked twice: its accessible name against the row, then the end of that
        // name against the bands it holds for drawing. For "R1 1 kΩ 色环 棕 黑 红 金" the spoken form of
        // Bands() must close the text. Without bands, as for 715 Ω at ±20%, the name must end in
        // 无色环标记.
        if (auto* picture = qobject_cast<ResistorPicture*>(control)) {
            QCOMPARE(picture->accessibleName(), text);
            const QString drawn = picture->Bands() ? ohmira::windows::SpokenBands(*picture->Bands())
                                                   : QStringLiteral("无色环标记");
            QVERIFY2(text.endsWith(drawn), qPrintable(drawn));
        } else {
            auto* label = qobject_cast<QLabel*>(control);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->text(), text);
        }
    }
}

}  // namespace

// Qt Test calls this before every row of every test, so no row sees fields, views or settings left
// in the frame of another.
void PartsViewTest::init() { frame_ = std::make_unique<TestFrame>(); }

// Runs after a failed row too, so the frame is gone before the next one is built.
void PartsViewTest::cleanup() { frame_.reset(); }

// --------------------------------------------------------------- opening

void PartsViewTest::opensFromEveryFieldsMenu_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("field");
    // The field counts drive the row loop below: four for series and three each for parallel and
    // regulator make ten rows, from "series Edit1" to "regulator Edit3". A calculator that gains a
    // field needs its count raised here, or the new field's menu goes untried.
    const struct {
        Kind kind;
        const char* name;
        int fields;
    } calculators[] = {{Kind::Series, "series", 4},
                       {Kind::Parallel, "parallel", 3},
                       {Kind::Regulator, "regulator", 3}};
    for (const auto& calculator : calculators)
        for (int i = 1; i <= calculator.fields; ++i)
            QTest::addRow("%s Edit%d", calculator.name, i)
                << calculator.kind << QStringLiteral("Edit%1").arg(i);
}

// A tool window over the calculator; asked for again, from any field, it is
// the same one. The fields and markers stay as they were.
void PartsViewTest::opensFromEveryFieldsMenu() {
    QFETCH(Kind, kind);
    QFETCH(QString, field);
    QMdiSubWindow* window = frame_->Open(kind);
    // Edit2 and Edit3 exist in all three calculators, so one paste serves every row, though they
    // mean different things: R1 and R2 in parallel and regulator, Vout and R1 in series.
    PasteAll(window, {"Edit2=1000", "Edit3=2000"});
    // Taken after the paste and before the view opens, so that a difference at the end can come
    // only from opening it.
    const QStringList fields = FieldTexts(window);
    const QStringList markers = MarkerTexts(window);

    QWidget* view = OpenPartsView(window, field);
    QVERIFY(view);
    // The view is a child of the calculator for lookup and lifetime, yet must stand as a separate
    // top-level window.
    QVERIFY(view->isWindow());
    QVERIFY(view->isVisible());
    QCOMPARE(view->windowTitle(), QStringLiteral("元件与公差"));
    // The second request comes from Edit2 whichever field the first came from. A count of one
    // afterwards shows that the existing view was brought back and no second one built.
    QVERIFY(OpenPartsView(window, "Edit2"));
    QCOMPARE(window->findChildren<QWidget*>(kViewName).size(), 1);
    QCOMPARE(FieldTexts(window), fields);
    QCOMPARE(MarkerTexts(window), markers);
}

// ------------------------------------------------------------- the sheet

void PartsViewTest::showsThePartsOfTheFields_data() {
    // "texts" go into the calculator, "settings" into the view, and "shown" is what must then be
    // read. In series, Edit1 is Vin, Edit2 Vout, Edit3 R1 and Edit4 R2; in the other two, Edit2 is
    // R1 and Edit3 R2. Percentages are taken against the size of the typical value, so the lowest
    // figure has a minus even when the voltages are negative: −8.26 V beside −8.00 V is −3.3%.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("shown");

    // Typical is 12 V × 2000 / 3000 = 8 V. The lowest pairs R1 high with R2 low, 12 × 1900 / 2950
    // = 7.73 V, and the highest the reverse, 12 × 2100 / 3050 = 8.26 V. At 4 mA the parts take 16
    // and 32 mW. A rating must be at least twice the power: half of 1/16 W is 31.25 mW, which
    // covers 16 but not 32, so R2 moves up to 1/10 W.
    QTest::newRow("series Vout at E24 ±5%")
        << Kind::Series << QStringList{"Edit1=12", "Edit3=1000", "Edit4=2000"} << QStringList{}
        << QStringList{
               "Picture1=R1 1 kΩ 色环 棕 黑 红 金",
               "Picture2=R2 2 kΩ 色环 红 黑 红 金",
               "Part1=R1  1 kΩ  E24 ±5%（字段 1000，0.0%）",
               "Marking1=色环 棕 黑 红 金    SMD 102",
               "Marking2=色环 红 黑 红 金    SMD 202",
               "Result=Vout：最小 7.73 V（−3.4%），典型 8.00 V，最大 8.26 V（+3.3%）",
               "Loads=R1：电流 4 mA，功率 16 mW，额定 1/16 W\n"
               "R2：电流 4 mA，功率 32 mW，额定 1/10 W",
           };
    // At ±1% the value is coded with three digits: 1 kΩ is 100 × 10, hence brown, black, black,
    // brown and the four-figure mark 1001. The EIA-96 code stands in front of it, 01 for 100 and B
    // for × 10. The spread narrows to 12 × 1980 / 2990 = 7.95 V and 12 × 2020 / 3010 = 8.05 V.
    QTest::newRow("series Vout at E96 ±1%")
        << Kind::Series << QStringList{"Edit1=12", "Edit3=1000", "Edit4=2000"}
        << QStringList{"Series=1"}
        << QStringList{
               "Picture1=R1 1 kΩ 色环 棕 黑 黑 棕 棕",
               "Marking1=色环 棕 黑 黑 棕 棕    SMD 01B / 1001",
               "Marking2=色环 红 黑 黑 棕 棕    SMD 30B / 2001",
               "Result=Vout：最小 7.95 V（−0.7%），典型 8.00 V，最大 8.05 V（+0.7%）",
           };
    // The bands' box changes the colours alone. 4.7 kΩ becomes 470 × 10 in five bands, while the
    // SMD mark keeps the three figures that go with E24, 472.
    QTest::newRow("series Vout at E24 in five bands")
        << Kind::Series << QStringList{"Edit1=12", "Edit3=1000", "Edit4=4700"}
        << QStringList{"Bands=1"}
        << QStringList{
               "Picture2=R2 4.7 kΩ 色环 黄 紫 黑 棕 金",
               "Marking1=色环 棕 黑 黑 棕 金    SMD 102",
               "Marking2=色环 黄 紫 黑 棕 金    SMD 472",
           };
    QTest::newRow("series Vout at E96 with a sixth band")
        << Kind::Series << QStringList{"Edit1=12", "Edit3=1000", "Edit4=2000"}
        << QStringList{"Series=1", "TemperatureCoefficient=2"}
        << QStringList{
               "Picture1=R1 1 kΩ 色环 棕 黑 黑 棕 棕 棕",
               "Marking2=色环 红 黑 黑 棕 棕 棕    SMD 30B / 2001",
           };
    // E24 parts have four bands by default, but a sixth needs three digits before it. So 1 kΩ is
    // coded again from 10 × 100 to 100 × 10, and the red band follows the gold one.
    QTest::newRow("series Vout at E24 with a sixth band: five and one")
        << Kind::Series << QStringList{"Edit1=12", "Edit3=1000", "Edit4=2000"}
        << QStringList{"TemperatureCoefficient=3"}
        << QStringList{
               "Marking1=色环 棕 黑 黑 棕 金 红    SMD 102",
           };
    // At ±20% there is no tolerance band, which leaves three bands. The temperature coefficient
    // stays chosen in its box but is not drawn, since it has no fifth band to follow.
    QTest::newRow("own value at 20%: no sixth band without a tolerance band")
        << Kind::Series << QStringList{"Edit1=12", "Edit3=1000", "Edit4=2000"}
        << QStringList{"Series=3", "Tolerance=0", "TemperatureCoefficient=3"}
        << QStringList{
               "Marking1=色环 棕 黑 红    SMD 102",
           };
    // 1400 lies midway between the E24 values 1300 and 1500, and the lower one is expected: −100 /
    // 1400 = −7.1%. The result is worked from the rounded part and not from the field: 5 V × 2300
    // / 1000 = 11.50 V, where 1400 would have given 12 V.
    QTest::newRow("series Vin from Vout, R1 rounded to E24")
        << Kind::Series << QStringList{"Edit2=5", "Edit3=1400", "Edit4=1000"} << QStringList{}
        << QStringList{
               "Part1=R1  1.3 kΩ  E24 ±5%（字段 1400，−7.1%）",
               "Picture1=R1 1.3 kΩ 色环 棕 橙 红 金",
               "Result=Vin：最小 10.88 V（−5.4%），典型 11.50 V，最大 12.18 V（+5.9%）",
           };
    // A Vin that is filled in but unreadable is reported, even with a good Vout beside it. Falling
    // back to Vout would show a figure for a question the user did not ask. Working back from Vout
    // is for an empty Vin.
    QTest::newRow("series with an unreadable Vin beside a Vout")
        << Kind::Series << QStringList{"Edit1=12V", "Edit2=5", "Edit3=1000", "Edit4=2000"}
        << QStringList{}
        << QStringList{"Result=Vin 不是有效数值", "Loads=需要 Vin 才能算出电流与功率"};
    // The calculator takes a negative Vin; the parts heat alike either way
    // round, and the current says which way it flows. One minus sign throughout.
    QTest::newRow("series Vout from a negative Vin")
        << Kind::Series << QStringList{"Edit1=-12", "Edit3=1000", "Edit4=2000"} << QStringList{}
        << QStringList{
               "Result=Vout：最小 −8.26 V（−3.3%），典型 −8.00 V，最大 −7.73 V（+3.4%）",
               "Loads=R1：电流 −4 mA，功率 16 mW，额定 1/16 W\n"
               "R2：电流 −4 mA，功率 32 mW，额定 1/10 W",
           };
    // Under 10k across R2 (by hand): 12 V 5k / 15k = 4 V, 6 V without it;
    // at the corners 3.803 V (R1 10.5k, R2 9.5k) and 4.204 V (R1 9.5k, R2
    // 10.5k); R1 carries 8 V / 10k, R2 and the load 4 V / 10k each.
    QTest::newRow("series Vout under a 10k load")
        << Kind::Series << QStringList{"Edit1=12", "Edit3=10000", "Edit4=10000"}
        << QStringList{"Load=10k"}
        << QStringList{
               "Result=带负载 Vout：最小 3.80 V（−4.9%），典型 4.00 V，最大 4.20 V（+5.1%）",
               "UnderLoad=空载 Vout 6 V，负载使其下降 2 V（−33.3%）\n"
               "输出源电阻 R1∥R2（不含负载）：最小 4.75 kΩ，典型 5 kΩ，最大 5.25 kΩ",
               "LoadsTitle=电流与功率（带负载，典型值；额定功率取功耗不超过其一半）",
               "Loads=R1：电流 800 µA，功率 6.40 mW，额定 1/16 W\n"
               "R2：电流 400 µA，功率 1.60 mW，额定 1/16 W\n"
               "负载 R_L：电流 400 µA，功率 1.60 mW",
           };
    // From −12 V the same divider gives −4 V loaded, −6 V without: the load
    // still takes a third of the output away.
    QTest::newRow("series Vout from a negative Vin under a 10k load")
        << Kind::Series << QStringList{"Edit1=-12", "Edit3=10000", "Edit4=10000"}
        << QStringList{"Load=10k"}
        << QStringList{
               "UnderLoad=空载 Vout −6 V，负载使其下降 2 V（−33.3%）\n"
               "输出源电阻 R1∥R2（不含负载）：最小 4.75 kΩ，典型 5 kΩ，最大 5.25 kΩ",
           };
    // ±1 % on the load: 3.790 V (RL 9.9k) to 4.217 V (RL 10.1k).
    QTest::newRow("series Vout under a load of its own tolerance")
        << Kind::Series << QStringList{"Edit1=12", "Edit3=10000", "Edit4=10000"}
        << QStringList{"Load=10k +-1%"}
        << QStringList{
               "Result=带负载 Vout：最小 3.79 V（−5.2%），典型 4.00 V，最大 4.22 V（+5.4%）"};
    // 4 V out under 10k needs 4 V 15k / 5k = 12 V in; 8 V without the load.
    QTest::newRow("series Vin from Vout under a load")
        << Kind::Series << QStringList{"Edit2=4", "Edit3=10000", "Edit4=10000"}
        << QStringList{"Load=10k"}
        << QStringList{
               "Result=带负载 Vin：最小 11.42 V（−4.8%），典型 12.00 V，最大 12.62 V（+5.2%）",
               "UnderLoad=空载所需 Vin 8 V，负载使其升高 4 V（+50.0%）\n"
               "输出源电阻 R1∥R2（不含负载）：最小 4.75 kΩ，典型 5 kΩ，最大 5.25 kΩ",
           };
    // −4 V out needs −12 V in under the load, −8 V without it.
    QTest::newRow("series negative Vin from Vout under a load")
        << Kind::Series << QStringList{"Edit2=-4", "Edit3=10000", "Edit4=10000"}
        << QStringList{"Load=10k"}
        << QStringList{
               "UnderLoad=空载所需 Vin −8 V，负载使其升高 4 V（+50.0%）\n"
               "输出源电阻 R1∥R2（不含负载）：最小 4.75 kΩ，典型 5 kΩ，最大 5.25 kΩ",
           };
    // A load that cannot be read silences the result and the loads alike, both giving the same
    // reason, instead of showing the unloaded figures as if they were the answer.
    QTest::newRow("series under a load that is no resistance")
        << Kind::Series << QStringList{"Edit1=12", "Edit3=10000", "Edit4=10000"}
        << QStringList{"Load=10 kx"}
        << QStringList{"Result=负载 R_L 不是有效阻值（如 4k7、10 kΩ）",
                       "Loads=负载 R_L 不是有效阻值（如 4k7、10 kΩ）"};
    // Both parts move together, so the total spreads by the same ±0.5%: 2350 × 0.995 = 2338.25 and
    // 2350 × 1.005 = 2361.75. The whole typical value is written 2350.00 to match its neighbours.
    // The resistance needs no voltage, but the loads ask for one.
    QTest::newRow("parallel at E192 ±0.5%, no voltage")
        << Kind::Parallel << QStringList{"Edit2=4700", "Edit3=4700"} << QStringList{"Series=2"}
        << QStringList{
               "Picture2=R2 4.7 kΩ 色环 黄 紫 黑 棕 绿",
               "Marking2=色环 黄 紫 黑 棕 绿    SMD 4701",
               "Result=R总：最小 2338.25 Ω（−0.5%），典型 2350.00 Ω，最大 2361.75 Ω（+0.5%）",
               "Loads=输入并联两端电压后显示电流与功率",
           };
    // 10 V across 1 kΩ gives 10 mA and 100 mW. Half of 1/4 W is 125 mW, which is enough. Here the
    // three totals are all whole numbers, so none of them carries decimals.
    QTest::newRow("parallel with a voltage")
        << Kind::Parallel << QStringList{"Edit2=1000", "Edit3=1000"}
        << QStringList{"ParallelVolts=10"}
        << QStringList{
               "Result=R总：最小 475 Ω（−5.0%），典型 500 Ω，最大 525 Ω（+5.0%）",
               "Loads=R1：电流 10 mA，功率 100 mW，额定 1/4 W\n"
               "R2：电流 10 mA，功率 100 mW，额定 1/4 W",
           };
    QTest::newRow("parallel with an unreadable voltage")
        << Kind::Parallel << QStringList{"Edit2=1000", "Edit3=1000"}
        << QStringList{"ParallelVolts=1-0"} << QStringList{"Loads=并联电压不是有效数值"};
    // Vout is the reference × (1 + R2 / R1) plus the adjust current × R2. Typical: 1.25 × 4.125 +
    // 50 µA × 750 = 5.19 V. Lowest: 1.2 V, R1 252, R2 712.5 and 50 µA give 4.63 V. Highest: 1.3 V,
    // R1 228, R2 787.5 and 100 µA give 5.87 V. R2 carries the adjust current on top of R1's, hence
    // 5.26 mA beside 5.21 mA.
    QTest::newRow("regulator with the device's ranges")
        << Kind::Regulator << QStringList{"Edit2=240", "Edit3=750"} << QStringList{}
        << QStringList{
               "Picture1=R1 240 Ω 色环 红 黄 棕 金",
               "Result=Vout：最小 4.63 V（−10.9%），典型 5.19 V，最大 5.87 V（+13.0%）",
               "Loads=R1：电流 5.21 mA，功率 6.51 mW，额定 1/16 W\n"
               "R2：电流 5.26 mA，功率 20.74 mW，额定 1/16 W",
           };
    // Equal ends are a valid range. With the reference and the adjust current both fixed, what
    // spread remains comes from the resistors: 1.25 × (1 + 712.5 / 252) + 50 µA × 712.5 = 4.82 V
    // at the low end.
    QTest::newRow("regulator with an exact reference")
        << Kind::Regulator << QStringList{"Edit2=240", "Edit3=750"}
        << QStringList{"ReferenceMinimum=1.25", "ReferenceMaximum=1.25", "AdjustMaximum=50"}
        << QStringList{"Result=Vout：最小 4.82 V（−7.2%），典型 5.19 V，最大 5.61 V（+8.0%）"};
    // 1.20 V across 240 Ω: 5 mA, 6 mW; 5.05 mA through 750 Ω: 19.13 mW. The
    // currents and the powers, each one above the other, share a precision.
    QTest::newRow("regulator with the reference range below 1.25 V")
        << Kind::Regulator << QStringList{"Edit2=240", "Edit3=750"}
        << QStringList{"ReferenceMinimum=1.1", "ReferenceMaximum=1.2"}
        << QStringList{
               "Loads=R1：电流 5.00 mA，功率 6.00 mW，额定 1/16 W\n"
               "R2：电流 5.05 mA，功率 19.13 mW，额定 1/16 W",
           };
    // A reversed range spoils the spread but not the loads, which go by typical values and fall
    // back on 1.25 V here. The 720 in the field is no E24 value and becomes 750, so the loads
    // equal those of the rows with 750.
    QTest::newRow("regulator with a range upside down")
        << Kind::Regulator << QStringList{"Edit2=240", "Edit3=720"}
        << QStringList{"ReferenceMinimum=1.3", "ReferenceMaximum=1.2"}
        << QStringList{"Result=基准电压与调整电流的范围须最小值不大于最大值",
                       "Loads=R1：电流 5.21 mA，功率 6.51 mW，额定 1/16 W\n"
                       "R2：电流 5.26 mA，功率 20.74 mW，额定 1/16 W"};
    QTest::newRow("regulator with the adjust current's range upside down")
        << Kind::Regulator << QStringList{"Edit2=240", "Edit3=750"}
        << QStringList{"AdjustMinimum=100", "AdjustMaximum=50"}
        << QStringList{"Result=基准电压与调整电流的范围须最小值不大于最大值",
                       "Loads=R1：电流 5.21 mA，功率 6.51 mW，额定 1/16 W\n"
                       "R2：电流 5.26 mA，功率 20.74 mW，额定 1/16 W"};
    // 1.25 V across 1 kΩ draws 1.25 mA, under the 5 mA named in the hint, so a third line joins
    // the loads. The rows with 240 Ω draw 5.21 mA and go without it.
    QTest::newRow("regulator whose R1 draws less than the minimum load")
        << Kind::Regulator << QStringList{"Edit2=1000", "Edit3=3000"} << QStringList{}
        << QStringList{
               "Loads=R1：电流 1.25 mA，功率 1.56 mW，额定 1/16 W\n"
               "R2：电流 1.30 mA，功率 5.07 mW，额定 1/16 W\n"
               "提示：R1 电流 1.25 mA，低于常见最小负载电流 5 mA",
           };
    // Prefixes down to pico, chosen by the figure as shown; the sign of the voltage stays.
    QTest::newRow("parallel at a teraohm")
        << Kind::Parallel << QStringList{"Edit2=1e12", "Edit3=1e12"}
        << QStringList{"ParallelVolts=12"}
        << QStringList{"Part1=R1  1 TΩ  E24 ±5%（字段 1e12，0.0%）",
                       "Loads=R1：电流 12 pA，功率 144 pW，额定 1/16 W\n"
                       "R2：电流 12 pA，功率 144 pW，额定 1/16 W"};
    // The power is 0.9999999 W, which rounds to 1.00. The prefix must be chosen after rounding, or
    // the line would read 1000.00 mW. The rating is 2 W because half of 1 W would not cover it.
    QTest::newRow("parallel just below a watt")
        << Kind::Parallel << QStringList{"Edit2=100", "Edit3=100"}
        << QStringList{"ParallelVolts=9.9999995"}
        << QStringList{
               "Loads=R1：电流 100.00 mA，功率 1.00 W，额定 2 W\n"
               "R2：电流 100.00 mA，功率 1.00 W，额定 2 W"};
    // The current takes the voltage's sign, but the power stays positive and alone decides the
    // rating: 144 mW is above the 125 mW that 1/4 W allows, so 1/2 W is shown.
    QTest::newRow("parallel with a negative voltage")
        << Kind::Parallel << QStringList{"Edit2=1000", "Edit3=1000"}
        << QStringList{"ParallelVolts=-12"}
        << QStringList{
               "Loads=R1：电流 −12 mA，功率 144 mW，额定 1/2 W\n"
               "R2：电流 −12 mA，功率 144 mW，额定 1/2 W"};
    // Readable numbers beyond a double are out of range, as the calculators say.
    QTest::newRow("series with a Vin beyond the doubles")
        << Kind::Series << QStringList{"Edit1=1.1e4932", "Edit3=1000", "Edit4=2000"}
        << QStringList{}
        << QStringList{"Result=Vin 超出数值范围", "Loads=需要 Vin 才能算出电流与功率"};
    QTest::newRow("parallel with a voltage beyond the doubles")
        << Kind::Parallel << QStringList{"Edit2=1000", "Edit3=1000"}
        << QStringList{"ParallelVolts=1.1e4932"} << QStringList{"Loads=并联电压超出数值范围"};
    // Five bands need a tolerance band, and EIA-96 marks 1 % parts only.
    QTest::newRow("own three-digit value at ±20%: no bands, no EIA-96 code")
        << Kind::Parallel << QStringList{"Edit2=715", "Edit3=715"}
        << QStringList{"Series=3", "Tolerance=0"}
        << QStringList{"Picture1=R1 715 Ω 无色环标记", "Marking1=色环 无    SMD 7150"};
    // The user's own value is not rounded to a series, so the part line quotes the field as it was
    // (字段原值) and gives no deviation. At ±10% two digits are coded and the last band is silver.
    QTest::newRow("own value at ±10%: two digits")
        << Kind::Series << QStringList{"Edit1=12", "Edit3=4700", "Edit4=4700"}
        << QStringList{"Series=3", "Tolerance=1"}
        << QStringList{
               "Part1=R1  4.7 kΩ  ±10%（字段原值 4700）",
               "Marking1=色环 黄 紫 红 银    SMD 472",
           };
    QTest::newRow("own value at ±20%: no tolerance band")
        << Kind::Parallel << QStringList{"Edit2=4700", "Edit3=4700"}
        << QStringList{"Series=3", "Tolerance=0"}
        << QStringList{"Picture1=R1 4.7 kΩ 色环 黄 紫 红"};
    // 1234 has four significant digits and the five-band code holds three. The view must then
    // admit that there is no marking instead of drawing a neighbouring value.
    QTest::newRow("own value no marking can express")
        << Kind::Regulator << QStringList{"Edit2=1234", "Edit3=720"}
        << QStringList{"Series=3", "Tolerance=4"}
        << QStringList{
               "Picture1=R1 1.234 kΩ 无色环标记",
               "Marking1=色环 无    SMD —",
           };
}

// The fields are filled before the view opens and its controls are set afterwards, so each row
// covers both the first reading of the fields and the redrawing after a choice.
void PartsViewTest::showsThePartsOfTheFields() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, shown);
    QMdiSubWindow* window = frame_->Open(kind);
    PasteAll(window, texts);
    QWidget* view = OpenPartsView(window, "Edit2");
    QVERIFY(view);
    SetViewControls(view, settings);
    CompareShown(view, shown);
    // A sixth band stands after five: the bands' box says so and waits.
    if (auto* tempco = ControlOf<QComboBox>(view, "TemperatureCoefficient");
        tempco && tempco->currentIndex() > 0) {
        auto* bands = ControlOf<QComboBox>(view, "Bands");
        // Index 1 is five bands. This holds for the ±20% row as well, where only three bands are
        // drawn: the box answers to the chosen coefficient, not to what the part can show.
        QCOMPARE(bands->currentIndex(), 1);
        QVERIFY(!bands->isEnabled());
    }
}

// Every edit of a field the circuit reads shows at once, typed or pasted.
void PartsViewTest::followsTheFields_data() {
    // "before" is pasted first, then "typed" replaces the content of "field" while the view is
    // open. An empty "typed" stands for clearing the field.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");

    // The change must reach both the picture and the figures: 12 × 2000 / 6700 = 3.58 V, with 12 ×
    // 1900 / 6835 = 3.34 V and 12 × 2100 / 6565 = 3.84 V at the ends.
    QTest::newRow("series R1")
        << Kind::Series << QStringList{"Edit1=12", "Edit3=1000", "Edit4=2000"} << "Edit3"
        << "4700"
        << QStringList{"Picture1=R1 4.7 kΩ 色环 黄 紫 红 金",
                       "Result=Vout：最小 3.34 V（−6.9%），典型 3.58 V，最大 3.84 V（+7.2%）"};
    QTest::newRow("series Vin")
        << Kind::Series << QStringList{"Edit1=12", "Edit3=1000", "Edit4=2000"} << "Edit1"
        << "15"
        << QStringList{"Result=Vout：最小 9.66 V（−3.4%），典型 10.00 V，最大 10.33 V（+3.3%）"};
    QTest::newRow("parallel R2")
        << Kind::Parallel << QStringList{"Edit2=1000", "Edit3=1000"} << "Edit3"
        << "3000"
        << QStringList{"Marking2=色环 橙 黑 红 金    SMD 302",
                       "Result=R总：最小 712.50 Ω（−5.0%），典型 750.00 Ω，最大 787.50 Ω（+5.0%）"};
    QTest::newRow("regulator R2 emptied")
        << Kind::Regulator << QStringList{"Edit2=240", "Edit3=720"} << "Edit3"
        << "" << QStringList{"Problems=R2 为空"};
}

void PartsViewTest::followsTheFields() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, before);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QMdiSubWindow* window = frame_->Open(kind);
    PasteAll(window, before);
    QWidget* view = OpenPartsView(window, field);
    QVERIFY(view);

    // Focus goes back to the calculator's field while the view stays open beside it. The
    // comparison follows the last key with no waiting in between, so an update put off to a later
    // event would fail here.
    QLineEdit* edit = Field(window, field);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    // keyClicks with an empty string sends no key at all, so an empty field is reached by deleting
    // the selection.
    if (typed.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(edit, typed);
    }
    CompareShown(view, shown);
}

// --------------------------------------------------------- unreadable fields

void PartsViewTest::explainsAFieldItCannotRead_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("problems");

    QTest::newRow("R1 empty") << Kind::Series << QStringList{"Edit1=12", "Edit4=2000"} << "R1 为空";
    QTest::newRow("R2 unreadable")
        << Kind::Parallel << QStringList{"Edit2=1000", "Edit3=1-2"} << "R2 不是有效数值";
    QTest::newRow("both") << Kind::Regulator << QStringList{"Edit3=abc"}
                          << "R1 为空\nR2 不是有效数值";
    // 1 << 20 is 1,048,576 sevens with a letter behind them. The reason names the part and does
    // not quote the text, so the message stays short however long the input is.
    QTest::newRow("a megabyte unreadable")
        << Kind::Series
        << QStringList{"Edit3=1000", "Edit4=" + QString(1 << 20, u'7') + QStringLiteral("x")}
        << "R2 不是有效数值";
    // A single blank is not an empty field: it gets the wording for unreadable text, not 为空.
    QTest::newRow("blanks") << Kind::Parallel << QStringList{"Edit2= ", "Edit3=1000"}
                            << "R1 不是有效数值";
    QTest::newRow("zero") << Kind::Regulator << QStringList{"Edit2=0", "Edit3=1000"}
                          << "R1 须大于 0";
    // As a double, 1e-400 would become zero. The expected reason is nevertheless the range and not
    // 须大于 0, since the number as written is greater than zero.
    QTest::newRow("below the doubles") << Kind::Series << QStringList{"Edit3=1e-400", "Edit4=2000"}
                                       << "R1 超出标准阻值范围（1 mΩ 至 1 TΩ）";
    // 1.8e308 lies just above the largest double, about 1.797e308, and 1e4932 far above it. Both
    // are readable numbers, so they are told out of range and not called invalid. With two
    // problems, R1 comes first and each has its own line.
    QTest::newRow("beyond the doubles")
        << Kind::Parallel << QStringList{"Edit2=1.8e308", "Edit3=1e4932"}
        << "R1 超出标准阻值范围（1 mΩ 至 1 TΩ）\nR2 超出标准阻值范围（1 mΩ 至 1 TΩ）";
    // The upper limit is 1 TΩ. A field of 1e12 is still accepted in the sheet's rows, and 2e12 is
    // past it.
    QTest::newRow("no standard values up there")
        << Kind::Series << QStringList{"Edit3=1000", "Edit4=2e12"}
        << "R2 超出标准阻值范围（1 mΩ 至 1 TΩ）";
}

// The reasons and nothing else: no picture, no result, no loads.
void PartsViewTest::explainsAFieldItCannotRead() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, texts);
    QFETCH(QString, problems);
    QMdiSubWindow* window = frame_->Open(kind);
    PasteAll(window, texts);
    QWidget* view = OpenPartsView(window, "Edit1");
    QVERIFY(view);
    CompareShown(view, {"Problems=" + problems});
    // A part, picture or figure left over beside the reasons could be taken for an answer, so the
    // view has to put these controls away and not merely empty them.
    for (const char* hidden : {"Picture1", "Picture2", "Part1", "Marking2", "Result", "Loads"})
        QVERIFY2(!ControlOf(view, hidden)->isVisibleTo(view), hidden);
}

// A long but readable field is named by its two ends, through the one path
// for a user's text.
void PartsViewTest::showsALongFieldTextShortened() {
    // A million leading zeros do not change the value, so the field reads as 1000 and is a valid
    // part. Only its quotation has to be shortened: it starts with a zero, has the cut mark in the
    // middle and ends in 1000. The limit of 80 characters catches a label that carries the whole
    // text.
    QMdiSubWindow* window = frame_->Open(Kind::Parallel);
    const QString longR1 = QString(1 << 20, u'0') + QStringLiteral("1000");
    PasteAll(window, {"Edit2=" + longR1, "Edit3=2000"});
    QWidget* view = OpenPartsView(window, "Edit2");
    QVERIFY(view);
    const QString part = ControlOf<QLabel>(view, "Part1")->text();
    QVERIFY2(part.startsWith(QStringLiteral("R1  1 kΩ  E24 ±5%（字段 0")), qPrintable(part));
    QVERIFY2(part.contains(ohmira::platform::kCutMark), qPrintable(part));
    QVERIFY2(part.endsWith(QStringLiteral("1000，0.0%）")), qPrintable(part));
    QVERIFY2(part.size() < 80, qPrintable(part));
}

// ------------------------------------------------------------ clipboard

void PartsViewTest::copiesThePartsList() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit1=12", "Edit3=1000", "Edit4=2000"});
    QWidget* view = OpenPartsView(window, "Edit4");
    QVERIFY(view);
    // Emptied first so that text from an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    QTest::mouseClick(ControlOf<QAbstractButton>(view, "Copy"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("电阻串联分压计算器 元件清单\n"
                            "Vin：12 V\n"
                            "R1  1 kΩ  E24 ±5%（字段 1000，0.0%）  色环 棕 黑 红 金    SMD 102\n"
                            "R2  2 kΩ  E24 ±5%（字段 2000，0.0%）  色环 红 黑 红 金    SMD 202\n"
                            "Vout：最小 7.73 V（−3.4%），典型 8.00 V，最大 8.26 V（+3.3%）\n"
                            "R1：电流 4 mA，功率 16 mW，额定 1/16 W\n"
                            "R2：电流 4 mA，功率 32 mW，额定 1/10 W\n"));

    // With a field it cannot read, the list says why.
    PasteAll(window, {"Edit3="});
    // R1 was emptied with the view still open, so the second copy must follow the fields as they
    // are now. The list shrinks to its title and the reason, with no figures left from the first
    // copy.
    QTest::mouseClick(ControlOf<QAbstractButton>(view, "Copy"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("电阻串联分压计算器 元件清单\nR1 为空\n"));
}

// The list states what its figures depend on besides the parts.
void PartsViewTest::copiedListStatesItsInputs_data() {
    // "inputs" is the second line of the copied list, directly below the title. Voltages and
    // device ranges go there because the same two resistors give other figures under other inputs.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("inputs");

    QTest::newRow("divider from Vin")
        << Kind::Series << QStringList{"Edit1=12", "Edit3=1000", "Edit4=2000"} << QStringList{}
        << "Vin：12 V";
    // Without a Vin the list names the Vout it worked from and says that Vin is empty, so a reader
    // can tell which way the divider was calculated.
    QTest::newRow("divider worked back from Vout")
        << Kind::Series << QStringList{"Edit2=5", "Edit3=1000", "Edit4=2000"} << QStringList{}
        << "Vout：5 V（Vin 为空）";
    QTest::newRow("parallel without a voltage")
        << Kind::Parallel << QStringList{"Edit2=1000", "Edit3=1000"} << QStringList{}
        << "并联两端电压：未填";
    QTest::newRow("parallel with a voltage")
        << Kind::Parallel << QStringList{"Edit2=1000", "Edit3=1000"}
        << QStringList{"ParallelVolts=12"} << "并联两端电压：12 V";
    // One end is changed and the others keep the view's defaults, 1.2 V and 50–100 µA. The range
    // is written as 1.2–13 V, without padding the whole number.
    QTest::newRow("regulator's device")
        << Kind::Regulator << QStringList{"Edit2=240", "Edit3=750"}
        << QStringList{"ReferenceMaximum=13"} << "基准电压：1.2–13 V，调整端电流：50–100 µA";
}

void PartsViewTest::copiedListStatesItsInputs() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, settings);
    QFETCH(QString, inputs);
    QMdiSubWindow* window = frame_->Open(kind);
    PasteAll(window, texts);
    QWidget* view = OpenPartsView(window, "Edit2");
    QVERIFY(view);
    SetViewControls(view, settings);
    QTest::mouseClick(ControlOf<QAbstractButton>(view, "Copy"), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // value(1) yields an empty string when the list has no second line, so a short list fails the
    // comparison instead of stopping the run at an index out of range.
    QCOMPARE(lines.value(1), inputs);
}

// Under a decimal comma every figure is cut as with a full stop and written
// with the comma; the range boxes show and take the same symbol.
void PartsViewTest::followsTheDecimalSymbolOfTheFields() {
    // Set before the calculator and the view are opened, so both are built under the comma.
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat(','));
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    PasteAll(window, {"Edit2=240", "Edit3=750"});
    QWidget* view = OpenPartsView(window, "Edit2");
    QVERIFY(view);
    auto* box = ControlOf<QDoubleSpinBox>(view, "ReferenceMaximum");
    // The texts are copied out while the comma is still in force, since the full stop is put back
    // before they are compared.
    const QString boxText = box->text();
    const QString result = ControlOf<QLabel>(view, "Result")->text();
    const QString loads = ControlOf<QLabel>(view, "Loads")->text();
    // A whole typical value takes the decimals of the ends beside it.
    QMdiSubWindow* divider = frame_->Open(Kind::Series);
    // 10 V halved is exactly 5 V, with ends of 4.75 and 5.25 V. On its own it would be written
    // "5"; between those two it must be "5,00".
    PasteAll(divider, {"Edit1=10", "Edit3=1000", "Edit4=1000"});
    QWidget* dividerView = OpenPartsView(divider, "Edit3");
    QVERIFY(dividerView);
    const QString wholeTypical = ControlOf<QLabel>(dividerView, "Result")->text();
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat('.'));
    QCOMPARE(boxText, QStringLiteral("1,300 V"));
    QCOMPARE(result,
             QStringLiteral("Vout：最小 4,63 V（−10,9%），典型 5,19 V，最大 5,87 V（+13,0%）"));
    QCOMPARE(loads, QStringLiteral("R1：电流 5,21 mA，功率 6,51 mW，额定 1/16 W\n"
                                   "R2：电流 5,26 mA，功率 20,74 mW，额定 1/16 W"));
    QCOMPARE(wholeTypical,
             QStringLiteral("Vout：最小 4,75 V（−5,0%），典型 5,00 V，最大 5,25 V（+5,0%）"));
}

// Under a decimal comma "4,7k" is 4.7 kΩ, typed from the keyboard after
// Alt+L: 12 V 3197 / 13197 = 2.907 V (10k ∥ 4.7k = 3197 Ω).
void PartsViewTest::readsTheLoadInTheDecimalSymbol() {
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat(','));
    QMdiSubWindow* divider = frame_->Open(Kind::Series);
    PasteAll(divider, {"Edit1=12", "Edit3=10000", "Edit4=10000"});
    QWidget* view = OpenPartsView(divider, "Edit3");
    QVERIFY(view);
    // A shortcut works only in the active window, so the keys below would go nowhere if they were
    // sent before the view is active.
    QVERIFY(QTest::qWaitForWindowActive(view));
    // The key goes to the window and the digits to whatever then has focus, so the test also shows
    // that Alt+L leads to the load field. The name of the focused control is kept for the
    // comparison further down.
    QTest::keyClick(view->windowHandle(), Qt::Key_L, Qt::AltModifier);
    const QString focused = FocusedName();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4,7k"));
    const QString result = ControlOf<QLabel>(view, "Result")->text();
    const QString underLoad = ControlOf<QLabel>(view, "UnderLoad")->text();
    // The wait below ends as soon as the clipboard holds text, so it has to be empty beforehand or
    // old text would end it at once.
    QApplication::clipboard()->clear();
    QTest::keyClick(view->windowHandle(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!QApplication::clipboard()->text().isEmpty());  // the button clicks as it shows
    const QString copied = QApplication::clipboard()->text();
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat('.'));
    QCOMPARE(focused, QStringLiteral("Load"));
    QVERIFY2(result.startsWith(QStringLiteral("带负载 Vout：最小 ")), qPrintable(result));
    QVERIFY2(result.contains(QStringLiteral("典型 2,91 V")), qPrintable(result));
    QVERIFY2(
        underLoad.startsWith(QStringLiteral("空载 Vout 6,00 V，负载使其下降 3,09 V（−51,5%）")),
        qPrintable(underLoad));
    // No tolerance was typed with the load, so the list says that it was taken as exact. The
    // loaded result and its explanation must then appear in the list just as the labels show them,
    // one directly below the other.
    QVERIFY2(copied.contains(QStringLiteral("\n负载 R_L：4,7 kΩ（按精确计）\n")),
             qPrintable(copied));
    QVERIFY2(copied.contains(result + QLatin1Char('\n') + underLoad), qPrintable(copied));
}

// The figures of one line or column, as the spread and the loads show them.
void PartsViewTest::figuresSideBySideShareAPrecision_data() {
    // "values" are the figures that stand side by side and "shown" what each becomes. Whole
    // numbers alone stay whole, but in these rows a single fraction among them brings two decimals
    // to every figure that is not in exponent form: 5 becomes 5.00 and 5.2 becomes 5.20.
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QChar>("symbol");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("all whole") << QList<double>{475, 500, 525} << QChar('.')
                               << QStringList{"475", "500", "525"};
    QTest::newRow("a whole one between fractions")
        << QList<double>{4.83, 5, 5.2} << QChar('.') << QStringList{"4.83", "5.00", "5.20"};
    QTest::newRow("a whole one under a decimal comma")
        << QList<double>{4.83, 5} << QChar(',') << QStringList{"4,83", "5,00"};
    QTest::newRow("negative") << QList<double>{-8.26, -8} << QChar('.')
                              << QStringList{"−8.26", "−8.00"};
    QTest::newRow("one in exponent form keeps it")
        << QList<double>{1e-5, 0.5, 1e20} << QChar('.') << QStringList{"1E-5", "0.50", "1E20"};
    QTest::newRow("zero beside a fraction")
        << QList<double>{0, 0.25} << QChar('.') << QStringList{"0.00", "0.25"};
}

void PartsViewTest::figuresSideBySideShareAPrecision() {
    QFETCH(QList<double>, values);
    QFETCH(QChar, symbol);
    QFETCH(QStringList, shown);
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat(symbol.toLatin1()));
    // ResultFigures is given all the values in one call, because the decimals of each depend on
    // the others. Formatting them one at a time could not give the same texts.
    const std::vector<double> figures(values.begin(), values.end());
    const QStringList texts = ohmira::windows::ResultFigures(figures);
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat('.'));
    QCOMPARE(texts, shown);
}

// A range's ends stand apart from its dash: where an end is negative a
// word joins them, so "−5.65–−4.48 V" never reads as a subtraction.
void PartsViewTest::rangesWithNegativeEndsReadApart_data() {
    // Here each end keeps its own decimals, as −0.5 beside 0.25 shows. One negative end is enough
    // to replace the dash with 至.
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<QString>("shown");
    QTest::newRow("positive") << 4.47 << 5.65 << QStringLiteral("4.47–5.65 V");
    QTest::newRow("both negative") << -5.65 << -4.48 << QStringLiteral("−5.65 至 −4.48 V");
    QTest::newRow("across zero") << -0.5 << 0.25 << QStringLiteral("−0.5 至 0.25 V");
}

void PartsViewTest::rangesWithNegativeEndsReadApart() {
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(QString, shown);
    QCOMPARE(ohmira::windows::RangeText(lowest, highest, "V"), shown);
}

// A range alone shows both ends at the finer one's decimals, as a column does.
void PartsViewTest::aRangeAloneReadsAtOnePrecision() {
    // Unlike RangeText, this pads the coarser end: 2.2 becomes 2.20 and 12 becomes 12.00. The
    // prefix is shared as well, so 4750 to 5250 Ω is written 4.75–5.25 kΩ with the unit once.
    QCOMPARE(ohmira::windows::EvenRangeText(2.02, 2.2, "V"), QStringLiteral("2.02–2.20 V"));
    QCOMPARE(ohmira::windows::EvenRangeText(4750, 5250, "Ω"), QStringLiteral("4.75–5.25 kΩ"));
    QCOMPARE(ohmira::windows::EvenRangeText(12, 12.04, "V"), QStringLiteral("12.00–12.04 V"));
}

// A box reads either decimal mark as its own symbol and no group separator:
// "1,3" is 1.3, never 13, whichever symbol the fields use.
void PartsViewTest::rangeBoxesNeverReadAGroupSeparator_data() {
    // "value" is what the box holds once it is left, and "refusedWithAWord" whether a tooltip
    // appeared while typing. A refused key leaves the rest standing: "1x" ends as 1 and "120," as
    // 120. Reading the comma in "1,3" as a separator would show up as 13, which this box can hold.
    QTest::addColumn<QChar>("symbol");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("refusedWithAWord");

    QTest::newRow("comma where a full stop is shown") << QChar('.') << "ReferenceMaximum"
                                                      << "1,3" << 1.3 << false;
    QTest::newRow("full stop where a comma is shown") << QChar(',') << "ReferenceMaximum"
                                                      << "1.3" << 1.3 << false;
    QTest::newRow("the symbol itself") << QChar(',') << "ReferenceMaximum"
                                       << "1,3" << 1.3 << false;
    QTest::newRow("a letter") << QChar('.') << "ReferenceMaximum"
                              << "1x" << 1.0 << true;
    QTest::newRow("a blank") << QChar('.') << "ReferenceMinimum"
                             << "1 " << 1.0 << true;
    QTest::newRow("a mark in a whole-number box") << QChar('.') << "AdjustMaximum"
                                                  << "120," << 120.0 << true;
}

void PartsViewTest::rangeBoxesNeverReadAGroupSeparator() {
    QFETCH(QChar, symbol);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(bool, refusedWithAWord);
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat(symbol.toLatin1()));
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    QWidget* view = OpenPartsView(window, "Edit2");
    auto* spin = ControlOf<QDoubleSpinBox>(view, box);
    // A tooltip left from something earlier would count as the box's own message, so it is hidden
    // before the first key.
    QToolTip::hideText();
    spin->setFocus(Qt::OtherFocusReason);
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    const bool worded = QToolTip::isVisible();  // until the next key
    // Tab takes the focus away, which makes the box settle its typed text into a value. The value
    // is therefore read afterwards, and the tooltip before.
    QTest::keyClick(spin, Qt::Key_Tab);
    const double shown = spin->value();
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat('.'));
    QCOMPARE(shown, value);
    QCOMPARE(worded, refusedWithAWord);
}

// ------------------------------------------------------ with its calculator

void PartsViewTest::closesAndStepsAsideWithItsCalculator() {
    QMdiSubWindow* parallel = frame_->Open(Kind::Parallel);
    // The pointer turns null when the view is destroyed. A plain pointer could not show that and
    // would be left dangling after the calculator closes.
    QPointer<QWidget> view = OpenPartsView(parallel, "Edit1");
    QVERIFY(view && view->isVisible());

    // Opening a second calculator makes it the active one, and the view of the first has to hide.
    // The steps below switch back and forth to show that the same view returns each time. Waiting
    // checks are used because the change may arrive through the event loop.
    QMdiSubWindow* series = frame_->Open(Kind::Series);
    QTRY_VERIFY(!view->isVisible());
    frame_->Area().setActiveSubWindow(parallel);
    QTRY_VERIFY(view->isVisible());
    frame_->Area().setActiveSubWindow(series);
    QTRY_VERIFY(!view->isVisible());
    frame_->Area().setActiveSubWindow(parallel);
    QTRY_VERIFY(view->isVisible());

    parallel->close();
    // Hiding is not enough here: closing the calculator must destroy its view, or a window would
    // remain with no fields behind it.
    QTRY_VERIFY(view.isNull());
}

OHMIRA_TEST_SUITE(PartsViewTest);
