/*
 * Drives the calculators' entry fields by hover events, context menus and keys, and checks what
 * comes back: tooltips, the commands that write a standard value, and the pair finder opened from
 * a goal field's menu. init and cleanup give each test run, and with it each data row, a fresh
 * TestFrame. A window case opens a calculator through that frame, fills fields by name ("Edit1"
 * and up), acts on one of them, then compares the visible texts. Expected values are either
 * written out in the _data functions or worked out by the core for the same input, so windows and
 * core must agree.
 */
#include "FieldMenusTest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include "TestFrame.h"
#include "core/Circuit.h"
#include "core/StandardValues.h"
#include "core/circuits/Divider.h"
#include "core/circuits/Parallel.h"
#include "core/circuits/Regulator.h"
#include "platform/RegionalSettings.h"
#include "tests/support/TestSuites.h"
#include "windows/EntryField.h"
#include "windows/FieldMenus.h"
#include "windows/NumberBox.h"
#include "windows/ToolTexts.h"
#include "windows/ToolWindows.h"

namespace {

using ohmira::windows::RangeText;
using ohmira::windows::ResistanceText;

using ohmira::ESeries;
using ohmira::windows::kFindPairs;

// Both texts come from the product's own function, so rewording a command needs no change in the
// cases that choose it. The wording itself is pinned in fieldMenuCommands_data alone.
const QString kUseE24 = ohmira::windows::UseNearestText(ESeries::E24);
const QString kUseE96 = ohmira::windows::UseNearestText(ESeries::E96);

// Qt hides a tooltip with a short delay, so asking is not enough: the wait makes sure that a tip
// seen after the next Hover belongs to that Hover. Call it after filling the fields and before
// hovering. A timeout is recorded as a failure, but returns only from this helper.
void WaitForNoTooltip() {
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

// What the mouse resting on the field brings up.
void Hover(QLineEdit* field) {
    // The event is sent straight to the field, so no real pointer or hover delay is involved and
    // the field has handled it by the time sendEvent returns. The callers rely on that when they
    // look at QToolTip without waiting.
    const QPoint inside(5, 5);
    QHelpEvent event(QEvent::ToolTip, inside, field->mapToGlobal(inside));
    QApplication::sendEvent(field, &event);
}

// The commands the field's menu shows below the field's own, in order.
QStringList CommandsBelowTheField(QLineEdit* field) {
    // The menu is asked for as the keyboard does it: the field has the focus and the event's
    // position is the centre of the caret's rectangle, in the field's own and in global
    // coordinates.
    field->setFocus(Qt::OtherFocusReason);
    const QPoint caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, caret, field->mapToGlobal(caret));
    QApplication::sendEvent(field, &event);
    // Finding the menu here needs it to open without blocking: sendEvent has to return while the
    // popup is still showing.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The bracketed texts here and below stand in for the list, so that a failed comparison in the
    // caller shows which step went wrong instead of an empty list.
    if (!menu) return {QStringLiteral("(no menu)")};
    QStringList commands;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            // Starting afresh at each separator leaves just the group after the last one. A menu
            // of Undo, Redo, separator, A, B gives A, B; a separator at the very end would give an
            // empty list.
            commands.clear();
        } else {
            commands << action->text();
        }
    }
    // The guarded pointer turns null when the menu is deleted, which is what the wait below looks
    // for; a menu merely hidden counts as not closed. The texts are copied before Escape, since
    // the actions may go with their menu.
    const QPointer<QMenu> shown = menu;
    QTest::keyClick(menu, Qt::Key_Escape);
    if (!QTest::qWaitFor([&] { return shown.isNull(); })) return {QStringLiteral("(not closed)")};
    return commands;
}

}  // namespace

// ------------------------------------------------------------------ tooltips

void FieldMenusTest::init() { frame_ = std::make_unique<TestFrame>(); }

// Qt Test calls this after each data row, also after a failed one, so the next row starts from a
// new frame and not from fields the last one filled.
void FieldMenusTest::cleanup() { frame_.reset(); }

// The expected tips are written out in full. They show the neighbours on both sides of the field's
// value, or one entry marked 0.0% when the value is itself in the series, each with its deviation
// and the result it would give.
void FieldMenusTest::tooltip_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("hovered");
    QTest::addColumn<QString>("tip");

    // With Vin present the tip predicts Vout from R1 and the standard R2: 12 V × 680 / 1680 = 4.86
    // V and 12 V × 750 / 1750 = 5.14 V. The deviation is taken from the field's value: 680 /
    // 714.29 is 4.8% below it.
    QTest::newRow("series R2 gives Vout")
        << Kind::Series << QStringList{"Edit1=12", "Edit2=5", "Edit3=1000", "Edit4=714.29"}
        << "Edit4"
        << QStringLiteral(
               "E24: 680 Ω (−4.8%) → Vout 4.86 V；750 Ω (+5.0%) → Vout 5.14 V\n"
               "E96: 698 Ω (−2.3%) → Vout 4.93 V；715 Ω (+0.1%) → Vout 5.00 V");
    // With Vin empty, Vout and the two resistors give Vin instead: 5 V × (1300 + 1000) / 1000 =
    // 11.5 V. 1.4 kΩ is an E96 value, so that line has a single entry.
    QTest::newRow("series R1 gives Vin without Vin")
        << Kind::Series << QStringList{"Edit2=5", "Edit3=1400", "Edit4=1000"} << "Edit3"
        << QStringLiteral(
               "E24: 1.3 kΩ (−7.1%) → Vin 11.50 V；1.5 kΩ (+7.1%) → Vin 12.50 V\n"
               "E96: 1.4 kΩ (0.0%) → Vin 12 V");
    // The total is r1 r2 / (r1 + r2): 1300 and 1000 give 565.22 Ω, 1500 and 1000 give 600 Ω.
    QTest::newRow("parallel R1 gives the total")
        << Kind::Parallel << QStringList{"Edit2=1400", "Edit3=1000"} << "Edit2"
        << QStringLiteral(
               "E24: 1.3 kΩ (−7.1%) → R总 565.22 Ω；1.5 kΩ (+7.1%) → R总 600 Ω\n"
               "E96: 1.4 kΩ (0.0%) → R总 583.33 Ω");
    // With R1 empty there is no total to predict, so the arrow and the result are left out and
    // only the neighbours and their deviations remain.
    QTest::newRow("parallel R2 alone")
        << Kind::Parallel << QStringList{"Edit3=47000"} << "Edit3"
        << QStringLiteral("E24: 47 kΩ (0.0%)\nE96: 46.4 kΩ (−1.3%)；47.5 kΩ (+1.1%)");
    // Vout is 1.25 V × (1 + R2 / R1) plus 50 µA through R2: for 330 and 1000 that is 5.038 + 0.05
    // = 5.09 V. R1 draws 1.25 V / 330 Ω = 3.79 mA, under 5 mA, which adds the third line.
    QTest::newRow("regulator R1 with the load warning")
        << Kind::Regulator << QStringList{"Edit2=330", "Edit3=1000"} << "Edit2"
        << QStringLiteral(
               "E24: 330 Ω (0.0%) → Vout 5.09 V\n"
               "E96: 324 Ω (−1.8%) → Vout 5.16 V；332 Ω (+0.6%) → Vout 5.07 V\n"
               "提示：R1 电流 3.79 mA，低于常见最小负载电流 5 mA");
    // The limit itself passes: 1.25 V / 250 Ω is exactly 5 mA, so no hint follows. The hint goes
    // by the value in the field, not by its neighbours: 270 Ω would draw only 4.63 mA, yet the tip
    // stays at two lines.
    QTest::newRow("regulator R1 drawing just 5 mA")
        << Kind::Regulator << QStringList{"Edit2=250", "Edit3=720"} << "Edit2"
        << QStringLiteral(
               "E24: 240 Ω (−4.0%) → Vout 5.04 V；270 Ω (+8.0%) → Vout 4.62 V\n"
               "E96: 249 Ω (−0.4%) → Vout 4.90 V；255 Ω (+2.0%) → Vout 4.82 V");
}

// The hovered resistors, 1000 and 1e6, are E24 values themselves. The tip's prediction for the
// standard value and the solve command's result for the typed one are therefore the same
// calculation and must give the same text.
void FieldMenusTest::tooltipAgreesWithTheSolveCommand_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("hovered");
    QTest::addColumn<QString>("solveButton");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("predicted");  // what the tip says the standard value gives

    // The double product of 1e306 and 1000 overflows; the solver's does not.
    QTest::newRow("parallel R2 beside a huge R1")
        << Kind::Parallel << QStringList{"Edit2=1e306", "Edit3=1000"} << "Edit3"
        << "Button1"
        << "Edit1" << QStringLiteral("→ R总 1000 Ω");
    // Far above the other resistor R1 no longer counts: the total of 1e308 and 1000 rounds to
    // 1000. Both r1 r2 and a plain conversion of it would be beyond the largest double, about
    // 1.8e308.
    QTest::newRow("parallel R2 beside the largest R1")
        << Kind::Parallel << QStringList{"Edit2=1e308", "Edit3=1000"} << "Edit3"
        << "Button1"
        << "Edit1" << QStringLiteral("→ R总 1000 Ω");
    // Vin is 1e308 × (1000 + 1e6) / 1e6 = 1.001e308, which still fits in a double, whereas the
    // product before the division does not.
    QTest::newRow("series R2 beside a Vout near the largest double")
        << Kind::Series << QStringList{"Edit2=1e308", "Edit3=1000", "Edit4=1e6"} << "Edit4"
        << "Button1"
        << "Edit1" << QStringLiteral("→ Vin 1.001E308 V");
    // 1.25 V × (1 + 1000 / 1e-300) is 1.25e303 V; the 0.05 V from the adjustment current is lost
    // in the rounding.
    QTest::newRow("regulator R2 beside a tiny R1")
        << Kind::Regulator << QStringList{"Edit2=1e-300", "Edit3=1000"} << "Edit3"
        << "Button1"
        << "Edit1" << QStringLiteral("→ Vout 1.25E303 V");
}

// The tip predicts for a standard value what the solve command then writes.
void FieldMenusTest::tooltipAgreesWithTheSolveCommand() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, texts);
    QFETCH(QString, hovered);
    QFETCH(QString, solveButton);
    QFETCH(QString, target);
    QFETCH(QString, predicted);
    QMdiSubWindow* window = frame_->Open(kind);
    PasteAll(window, texts);
    WaitForNoTooltip();

    Hover(Field(window, hovered));
    QVERIFY(QToolTip::isVisible());
    const QString tip = QToolTip::text();
    // The first line is the E24 one. It has a single entry here, the value being in the series, so
    // the line must end with the prediction.
    QVERIFY2(tip.split(QLatin1Char('\n')).first().endsWith(predicted), qPrintable(tip));
    ClickButton(window, solveButton);
    // The spaces on both sides make the field's text match a whole figure: " 1000 " is found in "→
    // R总 1000 Ω", while "100" would not be. An empty field gives two spaces in a row, which no
    // prediction holds, so a solve that wrote nothing fails too.
    QVERIFY2(
        predicted.contains(QLatin1Char(' ') + Field(window, target)->text() + QLatin1Char(' ')),
        qPrintable(Field(window, target)->text()));
}

// Pastes the row's texts and compares the whole tip, so a changed digit, line order or extra hint
// fails. The visibility check comes first because a tip that never appeared leaves no text worth
// comparing.
void FieldMenusTest::tooltip() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, texts);
    QFETCH(QString, hovered);
    QFETCH(QString, tip);
    QMdiSubWindow* window = frame_->Open(kind);
    PasteAll(window, texts);
    WaitForNoTooltip();

    Hover(Field(window, hovered));
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
}

// Covers the texts that give no value (empty, blanks, unreadable), the values no resistor can
// have, and the fields that hold no part.
void FieldMenusTest::noTooltip_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("hovered");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << Kind::Series << "Edit3"
                           << "";
    QTest::newRow("unreadable") << Kind::Parallel << "Edit2"
                                << "1-2";
    QTest::newRow("blanks") << Kind::Regulator << "Edit3"
                            << "  ";
    QTest::newRow("zero") << Kind::Series << "Edit4"
                          << "0";
    // 240 without its sign is an E24 value, so the sign alone has to rule out the tip.
    QTest::newRow("negative") << Kind::Regulator << "Edit2"
                              << "-240";
    // 12 and 500 below are ordinary positive numbers; there is no tip because the first is a
    // voltage and the second the result of two resistors, not a part to pick from a series.
    QTest::newRow("a voltage field") << Kind::Series << "Edit1"
                                     << "12";
    QTest::newRow("the total") << Kind::Parallel << "Edit1"
                               << "500";
    // Standard values are made from a milliohm to a teraohm.
    QTest::newRow("the smallest subnormal") << Kind::Parallel << "Edit2"
                                            << "4.9e-324";
    QTest::newRow("a subnormal") << Kind::Series << "Edit3"
                                 << "1e-310";
    QTest::newRow("below a milliohm") << Kind::Regulator << "Edit3"
                                      << "0.0009";
    QTest::newRow("above a teraohm") << Kind::Series << "Edit4"
                                     << "2e12";
}

void FieldMenusTest::noTooltip() {
    QFETCH(Kind, kind);
    QFETCH(QString, hovered);
    QFETCH(QString, text);
    QMdiSubWindow* window = frame_->Open(kind);
    Field(window, hovered)->setText(text);
    WaitForNoTooltip();

    // No wait is needed to prove that nothing appears: a tip would be up as soon as the event has
    // been handled, as the tooltip cases show by checking it at once.
    Hover(Field(window, hovered));
    QVERIFY(!QToolTip::isVisible());
}

// ------------------------------------------------------------ context menu

// Every field's menu offers the commands for its part, in the same words
// and order whichever calculator it is in. The texts are written out here
// once, so that the other cases can open the commands by the product's
// constants.
void FieldMenusTest::fieldMenuCommands_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("commands");

    // Three lists cover all the fields: a resistor gets the commands that change or identify a
    // part, the field the pairs are sought for gets the finder, and the one left over, Vin, gets
    // only the command that the other two lists have as well.
    const QStringList resistor{
        QStringLiteral("使用最接近的E24标准值"), QStringLiteral("使用最接近的E96标准值"),
        QStringLiteral("使用库存中最接近的值"),  QStringLiteral("识别元件标记…"),
        QStringLiteral("用标准电阻凑出此阻值…"), QStringLiteral("元件与公差…")};
    const QStringList goal{QStringLiteral("元件与公差…"), QStringLiteral("查找标准阻值组合…")};
    const QStringList other{QStringLiteral("元件与公差…")};
    QTest::newRow("series Vin") << Kind::Series << "Edit1" << other;
    QTest::newRow("series Vout") << Kind::Series << "Edit2" << goal;
    QTest::newRow("series R1") << Kind::Series << "Edit3" << resistor;
    QTest::newRow("series R2") << Kind::Series << "Edit4" << resistor;
    QTest::newRow("parallel total") << Kind::Parallel << "Edit1" << goal;
    QTest::newRow("parallel R1") << Kind::Parallel << "Edit2" << resistor;
    QTest::newRow("parallel R2") << Kind::Parallel << "Edit3" << resistor;
    QTest::newRow("regulator Vout") << Kind::Regulator << "Edit1" << goal;
    QTest::newRow("regulator R1") << Kind::Regulator << "Edit2" << resistor;
    QTest::newRow("regulator R2") << Kind::Regulator << "Edit3" << resistor;
}

void FieldMenusTest::fieldMenuCommands() {
    QFETCH(Kind, kind);
    QFETCH(QString, field);
    QFETCH(QStringList, commands);
    QMdiSubWindow* window = frame_->Open(kind);
    // Comparing the whole list checks the order and also that nothing else is offered, such as a
    // nearest-value command on a voltage.
    QCOMPARE(CommandsBelowTheField(Field(window, field)), commands);
}

// In these rows the solve button first writes an unrounded resistance, which the action then
// replaces. For 12 V, 5 V and 1000 Ω, R2 becomes 714.29: 680 is 34.29 away and 750 is 35.71, so
// E24 gives 680; E96 gives 715.
void FieldMenusTest::nearestValueAction_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("solveButton");  // run first, so that the markers hold texts
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("written");

    QTest::newRow("series R2, E24")
        << Kind::Series << QStringList{"Edit1=12", "Edit2=5", "Edit3=1000"} << "Button4"
        << "Edit4" << kUseE24 << "680";
    QTest::newRow("series R2, E96")
        << Kind::Series << QStringList{"Edit1=12", "Edit2=5", "Edit3=1000"} << "Button4"
        << "Edit4" << kUseE96 << "715";
    // A tie: R1 is solved as 1400, exactly 100 from both 1300 and 1500, and the lower value is
    // expected. Measuring by ratio would choose 1500 instead, so this row also pins that distance
    // is counted in ohms.
    QTest::newRow("series R1, E24")
        << Kind::Series << QStringList{"Edit1=12", "Edit2=5", "Edit4=1000"} << "Button3"
        << "Edit3" << kUseE24 << "1300";
    // R1 is 600 × 2000 / (2000 − 600) = 857.14, which is 37 from 820 and 53 from 910.
    QTest::newRow("parallel R1, E24")
        << Kind::Parallel << QStringList{"Edit1=600", "Edit3=2000"} << "Button2"
        << "Edit2" << kUseE24 << "820";
    // R2 is 40 × 100 / (100 − 40) = 66.67, beside 66.5 in E96.
    QTest::newRow("parallel R2, E96")
        << Kind::Parallel << QStringList{"Edit1=40", "Edit2=100"} << "Button3"
        << "Edit3" << kUseE96 << "66.5";
    // R2 is 3.75 V / (1.25 V / 240 Ω + 50 µA) = 713.15, nearer 680 than 750 by about 4 Ω.
    QTest::newRow("regulator R2, E24")
        << Kind::Regulator << QStringList{"Edit1=5", "Edit2=240"} << "Button3"
        << "Edit3" << kUseE24 << "680";
    // The adjustment current decides this row. With it R1 is 1.25 × 720 / (3.75 − 0.036) = 242.33,
    // next to 243; without it R1 would be 240, halfway between 237 and 243.
    QTest::newRow("regulator R1, E96")
        << Kind::Regulator << QStringList{"Edit1=5", "Edit3=720"} << "Button2"
        << "Edit2" << kUseE96 << "243";
}

void FieldMenusTest::nearestValueAction() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, solveButton);
    QFETCH(QString, field);
    QFETCH(QString, action);
    QFETCH(QString, written);
    QMdiSubWindow* window = frame_->Open(kind);
    TypeAll(window, typed);
    ClickButton(window, solveButton);
    // Both lists are taken after the solve and before the action, so the comparisons below cover
    // only what the action changed: one field, and no marker.
    QStringList fields = FieldTexts(window);
    const QStringList markers = MarkerTexts(window);

    const MenuChoice choice = ChooseFromContextMenu(Field(window, field), action);
    QVERIFY(choice.found);
    QVERIFY(choice.enabled);
    // "Edit4" without its first four letters is 4, and so index 3 in the list. This holds as long
    // as the fields are named by number from 1 and FieldTexts lists them in that order.
    fields[field.mid(4).toInt() - 1] = written;
    QCOMPARE(FieldTexts(window), fields);
    QCOMPARE(MarkerTexts(window), markers);
}

// Tells two refusals apart: on a resistor field without a usable value the command is there but
// disabled, on a voltage field it is not there at all. In both disabled cases the field's text
// must stay as it was.
void FieldMenusTest::nearestValueActionNeedsAValue() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    const MenuChoice choice = ChooseFromContextMenu(Field(window, "Edit3"), kUseE24);
    QVERIFY(choice.found);
    QVERIFY(!choice.enabled);
    QCOMPARE(FieldTexts(window), QStringList(4, QString()));
    // A voltage field has no standard values.
    QVERIFY(!ChooseFromContextMenu(Field(window, "Edit1"), kUseE24).found);
    // Nor a value no resistor is made for.
    Field(window, "Edit3")->setText("4.9e-324");
    QVERIFY(!ChooseFromContextMenu(Field(window, "Edit3"), kUseE24).enabled);
    QCOMPARE(Field(window, "Edit3")->text(), QStringLiteral("4.9e-324"));
}

// Each action is one step of Undo, and Redo does it again, also on a field
// whose text is too long to be shown whole.
void FieldMenusTest::nearestValueActionsAreUndoneOneByOne_data() {
    QTest::addColumn<QString>("original");
    QTest::newRow("short") << QStringLiteral("714.29");
    // Leading zeros make the text 3006 characters long without changing its value, so both rows go
    // through the same steps with the same results.
    QTest::newRow("shortened") << QString(3000, u'0') + QStringLiteral("714.29");
}

void FieldMenusTest::nearestValueActionsAreUndoneOneByOne() {
    QFETCH(QString, original);
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    // The typed control is needed for WholeText: the text on show may be a shortened form of a
    // long entry, and comparing that would not prove that Undo brings the original back.
    auto* r2 = ControlOf<ohmira::windows::EntryField>(window, QStringLiteral("Edit4"));
    r2->SetWholeText(original);

    QVERIFY(ChooseFromContextMenu(r2, kUseE24).enabled);
    QCOMPARE(r2->WholeText(), QStringLiteral("680"));
    // The second command starts from the 680 now in the field, whose E96 neighbour is 681. Had it
    // worked from the original 714.29, it would have written 715.
    QVERIFY(ChooseFromContextMenu(r2, kUseE96).enabled);
    QCOMPARE(r2->WholeText(), QStringLiteral("681"));
    // Undo and Redo are chosen by these names instead of a shown text, so the steps do not depend
    // on the language of the field's own menu.
    QVERIFY(ChooseFromContextMenu(r2, QStringLiteral("edit-undo")).enabled);
    QCOMPARE(r2->WholeText(), QStringLiteral("680"));
    QVERIFY(ChooseFromContextMenu(r2, QStringLiteral("edit-undo")).enabled);
    // Compared with QVERIFY2 so that a failure prints just the last 20 characters, not 3000 zeros.
    QVERIFY2(r2->WholeText() == original, qPrintable(r2->WholeText().right(20)));
    // After two steps back nothing is left to undo: each action made exactly one step, and putting
    // in the original text made none that the user could take back.
    QVERIFY(!ChooseFromContextMenu(r2, QStringLiteral("edit-undo")).enabled);
    QVERIFY(ChooseFromContextMenu(r2, QStringLiteral("edit-redo")).enabled);
    QCOMPARE(r2->WholeText(), QStringLiteral("680"));
    QVERIFY(ChooseFromContextMenu(r2, QStringLiteral("edit-redo")).enabled);
    QCOMPARE(r2->WholeText(), QStringLiteral("681"));
    QVERIFY(!ChooseFromContextMenu(r2, QStringLiteral("edit-redo")).enabled);
}

// ------------------------------------------------------------ pair finder

void FieldMenusTest::pairFinder_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("goal");
    QTest::addColumn<QString>("r1");
    QTest::addColumn<QString>("r2");
    // The second pair of the finder's first search in the technician's order:
    // E24, 1 kΩ..1 MΩ; for the regulator from 10 Ω, with R1 drawing the minimum load.
    QTest::addColumn<QList<double>>("expectedR1R2");

    // The expected pairs come from the core, so a change in its ranking moves both sides together.
    // Entry 1 is the second row, the one pairFinder reaches with a single Down key; at() throws if
    // the search finds fewer than two pairs.
    const ohmira::PairSearch e24{ohmira::ESeries::E24};
    const auto divider = ohmira::SimplestDividerPairs(12, 5, e24);
    const auto parallel = ohmira::SimplestParallelPairs(714.29, e24);
    const auto regulator = ohmira::TechnicianRegulatorPairs(
        5, ohmira::Circuit(ohmira::CircuitKind::Regulator).DefaultPairSearch());
    QTest::newRow("series Vout") << Kind::Series << QStringList{"Edit1=12", "Edit2=5"} << "Edit2"
                                 << "Edit3"
                                 << "Edit4" << QList<double>{divider.at(1).r1, divider.at(1).r2};
    QTest::newRow("parallel total")
        << Kind::Parallel << QStringList{"Edit1=714.29"} << "Edit1"
        << "Edit2"
        << "Edit3" << QList<double>{parallel.at(1).r1, parallel.at(1).r2};
    QTest::newRow("regulator Vout")
        << Kind::Regulator << QStringList{"Edit1=5"} << "Edit1"
        << "Edit2"
        << "Edit3" << QList<double>{regulator.at(1).r1, regulator.at(1).r2};
}

// Opened from the goal field's menu by keyboard; the second row, picked with
// the arrow and Enter keys, fills R1 and R2 and nothing else.
void FieldMenusTest::pairFinder() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, goal);
    QFETCH(QString, r1);
    QFETCH(QString, r2);
    QFETCH(QList<double>, expectedR1R2);
    QMdiSubWindow* window = frame_->Open(kind);
    TypeAll(window, typed);
    const QStringList markers = MarkerTexts(window);
    QStringList fields = FieldTexts(window);

    QVERIFY(ChooseFromContextMenu(Field(window, goal), kFindPairs).enabled);
    // The finder is looked up below the calculator's window because it is its child, yet it must
    // also be a window of its own, which isWindow checks.
    auto* finder = window->findChild<QWidget*>(QStringLiteral("PairFinder"));
    QVERIFY(finder);
    QVERIFY(finder->isVisible());
    QVERIFY(finder->isWindow());
    auto* table = finder->findChild<QTableWidget*>(QStringLiteral("Pairs"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), int(ohmira::PairSearch{}.count));

    // The list opens with its first row current, so one Down reaches the second. Choosing a row
    // other than the first shows that Enter applies the picked row and not just the best one.
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Return);
    // The fields hold plain numbers of up to 15 significant digits, without a prefix: 4.7 kΩ is
    // expected as "4700". The Edit number gives the index, as in nearestValueAction.
    fields[r1.mid(4).toInt() - 1] = QString::number(expectedR1R2[0], 'g', 15);
    fields[r2.mid(4).toInt() - 1] = QString::number(expectedR1R2[1], 'g', 15);
    QCOMPARE(FieldTexts(window), fields);
    QCOMPARE(MarkerTexts(window), markers);
}

// Tab and Shift+Tab go from control to control as laid out, round to the
// list again, where the row picked stays picked: Enter then applies it.
void FieldMenusTest::pairFinderTabsThroughItsControls() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    TypeAll(window, {"Edit1=12", "Edit2=5"});
    QVERIFY(ChooseFromContextMenu(Field(window, "Edit2"), kFindPairs).enabled);
    auto* finder = window->findChild<QWidget*>(QStringLiteral("PairFinder"));
    QVERIFY(finder);
    // The keys below go to the finder's native window, and Qt passes them on to the widget in
    // focus. That works only once the window is active, hence the wait before the focus is looked
    // at.
    QVERIFY(QTest::qWaitForWindowActive(finder));
    auto* table = finder->findChild<QTableWidget*>(QStringLiteral("Pairs"));
    QCOMPARE(FocusedName(), QStringLiteral("Pairs"));
    QTest::keyClick(finder->windowHandle(), Qt::Key_Down);
    QCOMPARE(table->currentRow(), 1);

    // Starts with the stop after the list and ends with the list itself, so going through it once
    // makes a full round of nine stops.
    const QStringList order{"Copy",      "Series", "EditDrawer",  "MinTotal", "MaxTotal",
                            "LegsOfTwo", "Load",   "SourceBound", "Pairs"};
    for (const QString& next : order) {
        QTest::keyClick(finder->windowHandle(), Qt::Key_Tab);
        QCOMPARE(FocusedName(), next);
    }
    // Runs the round backwards. The focus is on "Pairs" at index 8, so the first step back is
    // index 7; the last one, −1, becomes (−1 + 9) % 9 = 8, the list again. The index has to be
    // signed for the loop to reach −1.
    for (qsizetype i = order.size() - 2; i >= -1; --i) {
        QTest::keyClick(finder->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusedName(), order[(i + order.size()) % order.size()]);
    }
    QCOMPARE(FocusedName(), QStringLiteral("Pairs"));
    QCOMPARE(table->currentRow(), 1);

    // Enter after both rounds must still apply row 1: moving the focus away and back may neither
    // reset nor apply the choice.
    QTest::keyClick(finder->windowHandle(), Qt::Key_Return);
    const auto second =
        ohmira::SimplestDividerPairs(12, 5, ohmira::PairSearch{ohmira::ESeries::E24}).at(1);
    QCOMPARE(FieldTexts(window), QStringList({"12", "5", QString::number(second.r1, 'g', 15),
                                              QString::number(second.r2, 'g', 15)}));
}

void FieldMenusTest::pairFinderClosesWithItsCalculator() {
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    TypeAll(window, {"Edit1=12"});
    QVERIFY(ChooseFromContextMenu(Field(window, "Edit1"), kFindPairs).enabled);
    // A guarded pointer, since the finder is expected to be deleted along with its calculator; a
    // plain one would dangle after the close.
    QPointer<QWidget> finder = window->findChild<QWidget*>(QStringLiteral("PairFinder"));
    QVERIFY(finder);
    // Asking again brings up the same window.
    QVERIFY(ChooseFromContextMenu(Field(window, "Edit1"), kFindPairs).enabled);
    // Counts by name below the calculator, so a second finder left hidden behind the first would
    // be noticed as well.
    QCOMPARE(window->findChildren<QWidget*>(QStringLiteral("PairFinder")).size(), 1);

    window->close();
    QTRY_VERIFY(finder.isNull());
}

// The finder is visible only while its own calculator is the active one. Going to the other window
// hides it without deleting it, which is why it can come back; closing it, even while hidden,
// deletes it for good.
void FieldMenusTest::pairFinderStepsAsideForAnotherCalculator() {
    QMdiSubWindow* regulator = frame_->Open(Kind::Regulator);
    TypeAll(regulator, {"Edit1=12"});
    QVERIFY(ChooseFromContextMenu(Field(regulator, "Edit1"), kFindPairs).enabled);
    QPointer<QWidget> finder = regulator->findChild<QWidget*>(QStringLiteral("PairFinder"));
    QVERIFY(finder && finder->isVisible());

    // Opening the second calculator is enough to make it the active one. The waits allow for the
    // finder following the change a little later.
    QMdiSubWindow* series = frame_->Open(Kind::Series);
    QTRY_VERIFY(!finder->isVisible());
    frame_->Area().setActiveSubWindow(regulator);
    QTRY_VERIFY(finder->isVisible());
    frame_->Area().setActiveSubWindow(series);
    QTRY_VERIFY(!finder->isVisible());
    // Closed while aside, it stays closed.
    finder->close();
    frame_->Area().setActiveSubWindow(regulator);
    QTRY_VERIFY(finder.isNull());
}

// The regulator's finder offers pairs that regulate: R1 draws the minimum
// load, and each row shows its spread over the parts and the device, as the
// core finds them; the switch lifts the limit.
void FieldMenusTest::regulatorPairsDrawTheMinimumLoad() {
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    TypeAll(window, {"Edit1=5"});
    QVERIFY(ChooseFromContextMenu(Field(window, "Edit1"), kFindPairs).enabled);
    auto* finder = window->findChild<QWidget*>(QStringLiteral("PairFinder"));
    QVERIFY(finder);
    auto* table = finder->findChild<QTableWidget*>(QStringLiteral("Pairs"));
    auto* limit = finder->findChild<QCheckBox*>(QStringLiteral("MinimumLoad"));
    QVERIFY(table && limit && limit->isChecked());
    // Column 4 is the spread over the tolerances. Its tip has to end by naming the device's own
    // ranges, as they widen the figures beyond what the resistors alone would cause.
    QVERIFY2(table->horizontalHeaderItem(4)->toolTip().endsWith(
                 QStringLiteral("另计基准电压 1.2–1.3 V 与调整端电流 50–100 µA 的范围")),
             qPrintable(table->horizontalHeaderItem(4)->toolTip()));

    // Repeats the finder's search directly in the core, with the same goal and the default limits,
    // to get the rows the table should show.
    ohmira::Circuit circuit(ohmira::CircuitKind::Regulator);
    circuit.Read(ohmira::Role::Goal, "5", ohmira::kFullStopFormat);
    ohmira::PairSearch search = circuit.DefaultPairSearch();
    // The checks in here return from the lambda only: a mismatch fails the test, but the lines
    // after the call still run. The row counts are compared first so that the loop does not index
    // past the core's answer.
    const auto expectRows = [&](const ohmira::PairAnswer& answer) {
        QCOMPARE(table->rowCount(), int(answer.rows.size()));
        for (int row = 0; row < table->rowCount(); ++row) {
            const ohmira::PairRow& found = answer.rows[std::size_t(row)];
            QCOMPARE(table->item(row, 0)->text(), ResistanceText(found.pair.r1));
            // At the column's one precision.
            QCOMPARE(table->item(row, 4)->text(),
                     RangeText(found.spread->minimum, found.spread->maximum, "V",
                               ohmira::windows::ShownDecimals(table->item(0, 4)->text())));
        }
    };
    const ohmira::PairAnswer loaded = circuit.FindPairs(search);
    // 250 Ω is the highest R1 that draws the minimum load: 1.25 V / 250 Ω = 5 mA.
    for (const ohmira::PairRow& found : loaded.rows) QVERIFY(found.pair.r1 <= 250);
    expectRows(loaded);

    // A minimum load of 0 is the core's form of no limit, matching the cleared switch. The table
    // is read right after the click, so it has to be refilled before setChecked returns.
    limit->setChecked(false);
    search.regulatorMinimumLoad = 0;
    expectRows(circuit.FindPairs(search));
}

// A goal the range cannot reach, or no pair in the range: one line says why,
// and the table stays empty.
void FieldMenusTest::pairFinderSaysWhyItFindsNone_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("goal");
    QTest::addColumn<double>("maxTotal");
    QTest::addColumn<QString>("why");

    // The lowest figure comes from 10 Ω below 910 kΩ, the largest E24 value that leaves the sum
    // within 1 MΩ: 12 V × 10 / 910010 = 0.000132 V. The same pair the other way round gives almost
    // 12 V.
    QTest::newRow("a Vout no pair comes near")
        << Kind::Series << QStringList{"Edit1=12", "Edit2=4.9e-324"} << "Edit2" << 1e6
        << "此 R1+R2 范围内 Vout 只能在 0.000132–12 V 之间，请调整目标或范围";
    // Two equal halves of 1 MΩ would give 250 kΩ at most; the best E24 pair within the sum is 470
    // kΩ and 510 kΩ, 244.6 kΩ, shown as 245 kΩ. 300 kΩ is out of reach.
    QTest::newRow("a total above what the range reaches")
        << Kind::Parallel << QStringList{"Edit1=300000"} << "Edit1" << 1e6
        << "此 R1+R2 范围内 R总 只能在 9.9 Ω–245 kΩ 之间，请调整目标或范围";
    // The regulator's range starts at 10 Ω, so an upper end of 10 Ω is still in order, but no two
    // resistors of at least 10 Ω add up to so little. The answer is therefore about the range and
    // not about Vout.
    QTest::newRow("no pair in the range") << Kind::Regulator << QStringList{"Edit1=5"} << "Edit1"
                                          << 10.0 << "此 R1+R2 范围内没有电阻组合，请放宽范围";
    // R1 of 220 Ω at most and 10 Ω below it give 1.3073 V; no regulator gives above 37 V.
    QTest::newRow("a Vout below the loaded regulator's reach")
        << Kind::Regulator << QStringList{"Edit1=1.3"} << "Edit1" << 1e6
        << "此 R1+R2 范围内 Vout 只能在 1.31–37 V 之间，请调整目标或范围";
    QTest::newRow("a Vout above what a regulator gives")
        << Kind::Regulator << QStringList{"Edit1=40"} << "Edit1" << 1e6
        << "此 R1+R2 范围内 Vout 只能在 1.31–37 V 之间，请调整目标或范围";
    // The divider's range starts at 1 kΩ, so 500 Ω turns it round. That is reported before
    // anything about the goal, which the usual range could meet.
    QTest::newRow("a range whose lower end exceeds its upper")
        << Kind::Series << QStringList{"Edit1=12", "Edit2=5"} << "Edit2" << 500.0
        << "R1+R2 范围的下限超过上限，请调整范围";
}

void FieldMenusTest::pairFinderSaysWhyItFindsNone() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, goal);
    QFETCH(double, maxTotal);
    QFETCH(QString, why);
    QMdiSubWindow* window = frame_->Open(kind);
    PasteAll(window, typed);
    QVERIFY(ChooseFromContextMenu(Field(window, goal), kFindPairs).enabled);
    auto* finder = window->findChild<QWidget*>(QStringLiteral("PairFinder"));
    // Opening the finder has already searched with the default range. Setting 1e6 where it is the
    // value already shown changes nothing, so those rows check that first search; the other values
    // start a new one.
    finder->findChild<QDoubleSpinBox*>(QStringLiteral("MaxTotal"))->setValue(maxTotal);
    const QString line = finder->findChild<QLabel*>(QStringLiteral("Goal"))->text();
    // The line break in front makes the reason a complete last line below the goal, not the tail
    // of a longer sentence.
    QVERIFY2(line.endsWith(QLatin1Char('\n') + why), qPrintable(line));
    QCOMPARE(finder->findChild<QTableWidget*>(QStringLiteral("Pairs"))->rowCount(), 0);
}

// The divider's finder under a load typed into its own box, from the
// keyboard, in the decimal symbol of the moment: the goal is the loaded Vout
// and each figure that includes the load says so; a load or bound that no
// pair meets, or no resistance, says why in one line.
void FieldMenusTest::pairFinderUnderALoad_data() {
    QTest::addColumn<QString>("goal");
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QChar>("symbol");
    QTest::addColumn<QString>("line");     // the goal line, and why no pair after a line break
    QTest::addColumn<double>("loadOhms");  // the rows the core finds under it; 0: none

    QTest::newRow("under 10k") << "4"
                               << "10k"
                               << "" << QChar('.')
                               << "目标：带负载 Vout 4 V（Vin 12 V，负载 R_L 10 kΩ）" << 1e4;
    // The load uses the decimal comma and the bound the letter in place of the symbol. Both must
    // be read, and both are written back with the comma and a prefix: 2k2 becomes 2,2 kΩ.
    QTest::newRow("under 4,7k, a decimal comma")
        << "4"
        << "4,7k"
        << "2k2" << QChar(',')
        << "目标：带负载 Vout 4 V（Vin 12 V，负载 R_L 4,7 kΩ，R1∥R2 ≤ 2,2 kΩ）" << 4.7e3;
    // R1 ∥ R2 of 10 Ω and 990 Ω is 9.9 Ω, the least of R1 + R2 of 1 kΩ.
    QTest::newRow("a bound no pair meets")
        << "4"
        << "10k"
        << "5" << QChar('.')
        << "目标：带负载 Vout 4 V（Vin 12 V，负载 R_L 10 kΩ，R1∥R2 ≤ 5 Ω）\n"
           "此 R1+R2 范围内没有 R1∥R2 不超过 5 Ω 的组合，请放宽上限或范围"
        << 0.0;
    // 4 V of 12 from R1 + R2 = 1 kΩ: 1k (1/3) (2/3) = 222.2 Ω.
    QTest::newRow("a bound below every pair on the goal")
        << "4"
        << ""
        << "100" << QChar('.')
        << "目标：Vout 4 V（Vin 12 V，R1∥R2 ≤ 100 Ω）\n"
           "R1+R2 不低于 1 kΩ 时此 Vout 需 R1∥R2 至少 222.2 Ω，超过上限 100 Ω；"
           "请放宽上限或降低范围下限"
        << 0.0;
    // 100 Ω across R2 keeps Vout below 12 V 100 / 110 = 10.9 V.
    QTest::newRow("a load that keeps the output below the goal")
        << "11.5"
        << "100"
        << "" << QChar('.')
        << "目标：带负载 Vout 11.5 V（Vin 12 V，负载 R_L 100 Ω）\n"
           "此 R1+R2 范围内 带负载 Vout 只能在 0.00012–10.9 V 之间，请调整目标或范围"
        << 0.0;
    // A load that cannot be read is left out of the goal, which is then the plain Vout again, and
    // the list stays empty instead of showing pairs for no load.
    QTest::newRow("a load that is no resistance")
        << "4"
        << "10 kx"
        << "" << QChar('.') << "目标：Vout 4 V（Vin 12 V）\n负载 R_L 不是有效阻值（如 4k7、10 kΩ）"
        << 0.0;
}

void FieldMenusTest::pairFinderUnderALoad() {
    QFETCH(QString, goal);
    QFETCH(QString, load);
    QFETCH(QString, bound);
    QFETCH(QChar, symbol);
    QFETCH(QString, line);
    QFETCH(double, loadOhms);
    // The number format applies to the whole program, so it is set before the window opens and the
    // finder starts out with the symbol the row types.
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat(char(symbol.unicode())));
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit1=12", "Edit2=" + goal});
    QVERIFY(ChooseFromContextMenu(Field(window, "Edit2"), kFindPairs).enabled);
    auto* finder = window->findChild<QWidget*>(QStringLiteral("PairFinder"));
    QVERIFY(finder);
    QVERIFY(QTest::qWaitForWindowActive(finder));
    // Alt with the label's letter, then the text, as a person types them.
    const auto typeInto = [&](int key, const QString& name, const QString& text) {
        // Alt and the letter must move the focus to the named box before any text is sent, because
        // the characters then go to whatever has the focus.
        QTest::keyClick(finder->windowHandle(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(FocusedName(), name);
        QTest::keyClicks(QApplication::focusWidget(), text);
    };
    typeInto(Qt::Key_L, "Load", load);
    typeInto(Qt::Key_P, "SourceBound", bound);
    // Everything the checks need from the window is copied now, while the row's decimal symbol
    // still applies. Once the full stop is back, the finder may write its texts anew.
    const QString shown = finder->findChild<QLabel*>(QStringLiteral("Goal"))->text();
    auto* table = finder->findChild<QTableWidget*>(QStringLiteral("Pairs"));
    const QString goalHeader = table->horizontalHeaderItem(2)->text();
    const int rows = table->rowCount();
    ohmira::PairSearch search = ohmira::Circuit(ohmira::CircuitKind::Divider).DefaultPairSearch();
    search.dividerLoad = loadOhms;
    // Without a typed bound the search keeps its default for the source resistance. A typed one is
    // read with the row's own symbol, as the finder has to read it.
    if (!bound.isEmpty())
        search.highestSourceResistance =
            ohmira::ReadResistanceNotation(bound.toStdString(), char(symbol.unicode())).ohms;
    const auto expected = ohmira::SimplestDividerPairs(12, goal.toDouble(), search);
    // An empty table has no item to ask for its text, so the row count is looked at first.
    const QString firstR1 = rows ? table->item(0, 0)->text() : QString();
    // The full stop is restored ahead of the comparisons, since a failing QCOMPARE leaves the
    // function at once and would carry the comma into later tests.
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat('.'));
    QCOMPARE(shown, line);
    // A row with 0 for loadOhms expects no pairs, whatever the core's search above returned; that
    // result is used only under a load.
    QCOMPARE(rows, loadOhms > 0 ? int(expected.size()) : 0);
    if (loadOhms > 0 && bound.isEmpty()) {
        QCOMPARE(goalHeader, QStringLiteral("带负载 Vout"));
        QCOMPARE(firstR1, ResistanceText(expected.at(0).r1));
    }
}

namespace {

// The most digits after the decimal symbol of any figure in a text.
int DecimalsIn(const QString& text) {
    // run is −1 until a full stop is met, and then counts the digits after it until another
    // character ends the figure. "4.95–5.1 V" counts 2, is reset by the dash, skips the 5, counts
    // 1, and gives 2. Only a full stop counts as the decimal symbol.
    int most = 0, run = -1;
    for (const QChar c : text) {
        if (c == QLatin1Char('.')) {
            run = 0;
        } else if (c.isDigit() && run >= 0) {
            most = std::max(most, ++run);
        } else {
            run = -1;
        }
    }
    return most;
}

QStringList ColumnTexts(const QTableWidget* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) texts << table->item(row, column)->text();
    return texts;
}

}  // namespace

// Each column of figures at one precision ("5.00 V" beside "4.95 V", not
// "5 V"); each row's power is its larger resistor's, marked where a part
// above 1/4 W is needed; the goal line writes the field's value as a value;
// 复制 copies the list as text.
void FieldMenusTest::pairFinderWritesItsColumnsAlike() {
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    TypeAll(window, {"Edit1=37"});
    QVERIFY(ChooseFromContextMenu(Field(window, "Edit1"), kFindPairs).enabled);
    auto* finder = window->findChild<QWidget*>(QStringLiteral("PairFinder"));
    auto* table = finder->findChild<QTableWidget*>(QStringLiteral("Pairs"));
    QVERIFY(finder && table);
    QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("功率"));
    QVERIFY(!table->isColumnHidden(5));
    QVERIFY(table->toolTip().contains(QStringLiteral("R1 电流小")));

    ohmira::Circuit circuit(ohmira::CircuitKind::Regulator);
    circuit.Read(ohmira::Role::Goal, "37", ohmira::kFullStopFormat);
    const ohmira::PairAnswer answer = circuit.FindPairs(circuit.DefaultPairSearch());
    QCOMPARE(table->rowCount(), int(answer.rows.size()));
    // Columns 2 and 4 hold Vout and its spread over the tolerances. The rows are compared with the
    // first one's decimals, whatever their number.
    for (const int column : {2, 4}) {
        const QStringList texts = ColumnTexts(table, column);
        for (const QString& text : texts)
            QVERIFY2(DecimalsIn(text) == DecimalsIn(texts.front()), qPrintable(texts.join(" | ")));
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        const ohmira::PairLoads& loads = *answer.rows[std::size_t(row)].loads;
        QString power = table->item(row, 5)->text();
        QCOMPARE(power.endsWith(QStringLiteral("▲")), ohmira::NeedsMoreThanQuarterWatt(loads));
        // Three significant digits with the power's own prefix.
        const QString figure = power.left(power.indexOf(u' '));
        // The figure is turned back into watts by its prefix; a text with neither mW nor µW is
        // taken as plain watts.
        const double scale = power.contains(QStringLiteral(" mW"))   ? 1e-3
                             : power.contains(QStringLiteral(" µW")) ? 1e-6
                                                                     : 1;
        // Without the point and the leading zeros just the significant digits are left: "20.4" and
        // "0.204" both become "204", three characters.
        QCOMPARE(QString(figure).remove(u'.').remove(QRegularExpression("^0+")).size(), 3);
        // The shown figure may differ from the core's power by half of its last digit. For "204
        // mW", without decimals, that is 0.5 mW; the tiny addition covers the rounding of the
        // doubles themselves.
        QVERIFY2(std::abs(figure.toDouble() * scale - ohmira::LargerWatts(loads)) <=
                     0.5 * std::pow(10, -DecimalsIn(figure)) * scale + 1e-15,
                 qPrintable(table->item(row, 5)->text()));
    }
    // 220 Ω / 6.2k gives 36.79 V and heats R2 with 0.204 W: a 1/2 W part.
    QCOMPARE(table->item(0, 5)->text(), QStringLiteral("204 mW ▲"));

    auto* copy = finder->findChild<QPushButton*>(QStringLiteral("Copy"));
    QVERIFY(copy);
    // Emptied first so that text copied earlier cannot pass for what the button writes.
    QApplication::clipboard()->clear();
    copy->click();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), window->windowTitle() + QStringLiteral(" 目标：Vout 37 V"));
    QCOMPARE(lines.at(1), QStringLiteral("R1  R2  Vout  误差  公差范围  功率"));
    QStringList first;
    for (int column = 0; column < 6; ++column) first << table->item(0, column)->text();
    QCOMPARE(lines.at(2), first.join(QStringLiteral("  ")));
    // The copied text ends with a line break, so split returns an empty last entry after the title
    // line, the header line and the rows.
    QCOMPARE(lines.size(), 2 + table->rowCount() + 1);  // and the closing line break

    // The parallel pair has no power of its own; its goal reads as a value.
    QMdiSubWindow* parallel = frame_->Open(Kind::Parallel);
    PasteAll(parallel, {"Edit1=900000000000"});
    QVERIFY(ChooseFromContextMenu(Field(parallel, "Edit1"), kFindPairs).enabled);
    auto* parallelFinder = parallel->findChild<QWidget*>(QStringLiteral("PairFinder"));
    const QString goal = parallelFinder->findChild<QLabel*>(QStringLiteral("Goal"))->text();
    // The twelve typed digits must come back as 900 GΩ. The line break right after it is there
    // because no pair reaches such a total and the reason follows on the next line.
    QVERIFY2(goal.startsWith(QStringLiteral("目标：R总 900 GΩ\n")), qPrintable(goal));
    QVERIFY(parallelFinder->findChild<QTableWidget*>(QStringLiteral("Pairs"))->isColumnHidden(5));
}

// Every row in sight; the list stays where it is when the goal line grows
// to three lines; an empty list keeps its columns as wide as a full one's.
void FieldMenusTest::pairFinderKeepsItsLayout() {
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    TypeAll(window, {"Edit1=5"});
    QVERIFY(ChooseFromContextMenu(Field(window, "Edit1"), kFindPairs).enabled);
    auto* finder = window->findChild<QWidget*>(QStringLiteral("PairFinder"));
    auto* table = finder->findChild<QTableWidget*>(QStringLiteral("Pairs"));
    // Positions and sizes are final only when the window is on screen, so they are measured after
    // this wait.
    QVERIFY(QTest::qWaitForWindowExposed(finder));
    QCOMPARE(table->rowCount(), 8);
    const int last = table->rowCount() - 1;
    // The lower edge of the last row, counted from the top of the viewport, has to lie within its
    // height; otherwise the row is cut off or needs scrolling. The message lists the sizes that
    // decide this, including a horizontal scroll bar that would take up height.
    QVERIFY2(
        table->rowViewportPosition(last) + table->rowHeight(last) <= table->viewport()->height(),
        qPrintable(QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(table->viewport()->height())
                       .arg(table->rowHeight(last))
                       .arg(table->horizontalScrollBar()->isVisible())
                       .arg(finder->width())
                       .arg(table->horizontalHeader()->length())));
    const int top = table->geometry().top();
    QList<int> widths;
    for (int column = 0; column < 5; ++column) widths << table->columnWidth(column);

    // The finder stays open while the field changes and has to follow it.
    PasteAll(window, {"Edit1=1.3"});  // no pair: the goal line says why on a second line
    QTRY_COMPARE(table->rowCount(), 0);
    QVERIFY(finder->findChild<QLabel*>(QStringLiteral("Goal"))->text().contains(QLatin1Char('\n')));
    // A longer goal line changes the layout through events still waiting in the queue. They are
    // handled before the list's position is compared, as the old position would otherwise pass
    // unnoticed.
    QApplication::processEvents();
    QCOMPARE(table->geometry().top(), top);
    // Columns may grow but not shrink when the list has no rows left to set their widths.
    for (int column = 0; column < 5; ++column)
        QVERIFY2(table->columnWidth(column) >= widths[column], qPrintable(QString::number(column)));
}

// Three significant digits are enough unless rounding would make an end of the reach look equal to
// the goal that lies outside it. Then digits are added until the two differ: 1.30258 would read
// 1.30 beside a goal of 1.3, so it is written 1.303.
void FieldMenusTest::reachTellsItsEndsFromTheGoal_data() {
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("goal");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("240 / 10 beside 1.3 V") << 1.30258 << 37.0 << 1.3 << "V"
                                           << "1.303–37 V";
    QTest::newRow("just above 1.3 V") << 1.300004 << 37.0 << 1.3 << "V"
                                      << "1.300004–37 V";
    QTest::newRow("above it at three digits") << 1.30732 << 37.0 << 1.3 << "V"
                                              << "1.31–37 V";
    // The upper end follows the same rule: 36.99 at three digits would read 37.0, the very goal
    // said to be out of reach.
    QTest::newRow("a goal just above the reach") << 1.25 << 36.99 << 37.0 << "V"
                                                 << "1.25–36.99 V";
    // The comparison is made on the figure with its prefix: 245.96 kΩ reads 246 at three digits
    // and 246.0 at four, so five are needed. Here each end also carries its own unit, as the
    // prefixes differ.
    QTest::newRow("ohms with their prefixes") << 9.9 << 245960.0 << 246000.0 << "Ω"
                                              << "9.9 Ω–245.96 kΩ";
    // A negative device's reach: its end nearer zero read past the goal too.
    QTest::newRow("LM337 beside −1.3 V") << -37.0 << -1.36429 << -1.3 << "V"
                                         << "−37 至 −1.36 V";
    // Between negative figures the word 至 takes the place of the dash, which could be read as
    // another minus sign.
    QTest::newRow("just below −1.3 V") << -37.0 << -1.30258 << -1.3 << "V"
                                       << "−37 至 −1.303 V";
}

void FieldMenusTest::reachTellsItsEndsFromTheGoal() {
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, goal);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    // Calls the text function directly, without a window, so the ends can be placed as close to
    // the goal as a row needs.
    QCOMPARE(ohmira::windows::ReachText(lowest, highest, goal, unit.toStdString()), text);
}

OHMIRA_TEST_SUITE(FieldMenusTest);
