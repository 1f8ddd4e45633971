#pragma once
// How the tool windows beside the calculators write figures. A figure is cut
// by the same rules in every locale and written with the regional decimal
// symbol, as the calculators read numbers; a negative figure takes the true
// minus sign, like the percentages beside it. Fields are another matter:
// FieldText writes a number as a field holds and reads it.

#include <QString>
#include <QStringList>
#include <span>
#include <string>
#include <string_view>

#include "core/Circuit.h"

namespace ohmira::windows {

QString FromCore(std::string_view text);
// A figure by the calculators' display rule: "4.63", "8", "−8.26".
QString ResultFigure(double value);
// ResultFigure followed by the unit: "4.86 V".
QString QuantityText(double value, std::string_view unit);
// Figures shown side by side, with one precision: where any has decimals, a
// whole one takes two as well ("5.00" beside "4.83"); one in exponent form
// stays as it is.
QStringList ResultFigures(std::span<const double> values);
// The same, each followed by the unit.
QStringList QuantityTexts(std::span<const double> values, std::string_view unit);
QString QuantityText(const Effect& effect);
// A resistance with the largest SI prefix that leaves a figure of at least 1:
// "680 Ω", "4.7 kΩ", "1 TΩ", "510 mΩ"; beyond the prefixes in plain ohms.
QString ResistanceText(double ohms);
// The same with at most four significant digits, where a figure is one of
// many in a list: "714.3 Ω".
QString ShortResistanceText(double ohms);
// A current or a power with the prefix that keeps its figure readable, from
// the unit itself down to pico: "4 mA", "16 mW", "12 pA", chosen by the
// figure as it is shown, so that 0.999999 W reads "1 W".
QString PrefixedText(double value, const QString& unit);
// The same for figures shown side by side, each with its own prefix and all
// with one precision, as ResultFigures writes them: "5.00 mA" beside "5.05 mA".
QStringList PrefixedTexts(std::span<const double> values, const QString& unit);
// A figure of a column whose values span prefixes (a power in milliwatts
// beside one in watts): its own prefix, three significant digits.
QString ThreeDigitPrefixedText(double value, const QString& unit);
// A range of a quantity, three significant digits at each end, ohms with
// their prefix: "4.63–5.45 V", "0.00012–12 V", "2.34–2.36 kΩ", "9.9 Ω–245 kΩ".
QString RangeText(double lowest, double highest, std::string_view unit);
// The same with every figure at a fixed number of decimals (after the prefix
// for ohms), so that a column of them reads alike: "5.00 V", "32.00–42.10 V".
QString QuantityText(double value, std::string_view unit, int decimals);
QString RangeText(double lowest, double highest, std::string_view unit, int decimals);
// A range alone, both ends at the decimals the finer one shows: "2.02–2.20 V".
QString EvenRangeText(double lowest, double highest, std::string_view unit);
// The most decimals a figure of the text shows: "4.48–5.65 V" two, "5 V" none.
int ShownDecimals(const QString& text);
// The reach of a search beside a goal it misses: the end on the goal's side
// with as many significant digits (three at least) as it takes to read past
// the goal, the other with three: "1.303–37 V" beside a goal of 1.3 V.
QString ReachText(double lowest, double highest, double goal, std::string_view unit);
// "+5.0%", "−4.8%", "0.0%"; from 10000% on, two digits: "+1.2E302%", and "+∞%".
QString PercentText(double relativeError, int decimals);
// PercentText with two decimals, or below 0.01% two significant digits, so
// that errors far below a part in ten thousand still tell networks apart,
// always written out without an exponent: "+0.14%", "−0.0006%",
// "+0.00000032%". An error below a part in 10^12 is rounding in the
// doubles, not in the parts: such a network is exact, "0%".
QString FinePercentText(double relativeError);
// A network's text as the core writes it ("12 + 22 + 1.2k"), with the
// regional decimal symbol.
QString NetworkText(std::string_view coreText);
// A tolerance in per cent: "±0.5%".
QString ToleranceText(double percent);
// A number as a field holds it: "680", "4700", "0.47".
QString FieldText(double value);
// A value a tool window puts into a field: the six significant digits that
// matter to a part, in plain decimal form: "715.265", "1000000000000".
QString ChosenValueText(double value);

// The regulator's adjust current is shown and asked for in µA.
inline constexpr double kMicro = 1e-6;
// The regulator's device ranges: "1.2–1.3 V", "50–100 µA".
QString ReferenceRangeText(const RegulatorDevice& device);
QString AdjustCurrentRangeText(const RegulatorDevice& device);
// Why a resistor field stands for no part, after the field's name ("R1 为空",
// "R2 须大于 0") or, where the window quotes the field's text, after that
// ("R1“abc”不是有效数值"). `shownText` is the text as shown, already shortened.
QString ResistorProblemText(ResistorProblem problem, const QString& role,
                            const QString& shownText = {});

}  // namespace ohmira::windows
