#include "windows/ToolTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <vector>

#include "core/number/NumberRules.h"
#include "platform/RegionalSettings.h"

namespace ohmira::windows {
namespace {

// The regional settings' decimal separator as they stand at this call.
char DecimalSeparator() { return platform::CurrentNumberFormat().DecimalSeparator(); }

constexpr QChar kMinus{u'\u2212'};

struct Prefix {
    double scale;
    const char16_t* name;
};
constexpr Prefix kResistancePrefixes[] = {{1e12, u"T"}, {1e9, u"G"}, {1e6, u"M"},
                                          {1e3, u"k"},  {1, u""},    {1e-3, u"m"}};
constexpr Prefix kLoadPrefixes[] = {
    {1, u""}, {1e-3, u"m"}, {1e-6, u"µ"}, {1e-9, u"n"}, {1e-12, u"p"}};
constexpr std::size_t kMostFigureDigits = 3;

QString WithTrueMinus(QString text) {
    if (text.startsWith(QLatin1Char('-'))) text[0] = kMinus;
    return text;
}

// How large a figure written with a full stop is shown: "1.00" is one.
double ShownSize(const std::string& dotted) {
    double size = 0;
    std::from_chars(dotted.data(), dotted.data() + dotted.size(), size);
    return std::abs(size);
}

using FigureRule = std::string (*)(double value, char decimalSymbol);

// The first of the prefixes, largest first, that leaves a shown figure of at
// least one; nothing when none does.
const Prefix* PrefixFor(double value, std::span<const Prefix> prefixes, FigureRule figure) {
    for (const Prefix& prefix : prefixes)
        if (ShownSize(figure(value / prefix.scale, '.')) >= 1) return &prefix;
    return nullptr;
}

std::string ThreeDigits(double value, char decimalSymbol) {
    return FormatSignificantWith(value, kMostFigureDigits, decimalSymbol);
}

std::string FourDigits(double value, char decimalSymbol) {
    return FormatSignificantWith(value, kMostFigureDigits + 1, decimalSymbol);
}

QString Figure(FigureRule figure, double value) {
    return WithTrueMinus(FromCore(figure(value, DecimalSeparator())));
}

// Errors up to this many per cent are shown with their decimals; larger
// ones mean only "far off", and two digits in exponent form say so briefly.
constexpr double kLongestFixedPercent = 10000;

// "1.2E302", as the calculators write exponents.
QString ShortExponentText(double magnitude) {
    if (!std::isfinite(magnitude)) return QStringLiteral("∞");
    const QString text = QString::number(magnitude, 'e', 1);  // "1.2e+302"
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    return text.left(e) + QLatin1Char('E') + QString::number(text.mid(e + 1).toInt());
}

// Rounded to `digits` significant digits and written out in full, as the
// shortest decimal that reads back to the rounded double: "0.00000068".
std::string PlainFigure(double value, int digits) {
    const std::string rounded = FormatSignificantWith(value, digits, '.');
    double figure = 0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), figure);
    char text[400];  // the longest fixed form of a double is 327 characters
    const auto end =
        std::to_chars(std::begin(text), std::end(text), figure, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

QString WithDecimalSymbol(QString dotted) {
    return dotted.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
}

}  // namespace

QString FromCore(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString ResultFigure(double value) { return Figure(FormatResultWith, value); }

QString QuantityText(double value, std::string_view unit) {
    return ResultFigure(value) + QLatin1Char(' ') + FromCore(unit);
}

QStringList ResultFigures(std::span<const double> values) {
    QStringList figures;
    for (const double value : values) figures << ResultFigure(value);
    const QChar symbol = QLatin1Char(DecimalSeparator());
    if (std::none_of(figures.begin(), figures.end(),
                     [symbol](const QString& figure) { return figure.contains(symbol); }))
        return figures;
    // A whole figure takes the decimals of the others; one in exponent form
    // has none to take.
    for (qsizetype i = 0; i < figures.size(); ++i) {
        const QString& figure = figures[i];
        if (!figure.contains(symbol) && !figure.contains(QLatin1Char('E')))
            figures[i] = WithTrueMinus(FromCore(
                FormatTwoDecimals(values[std::size_t(i)], platform::CurrentNumberFormat())));
    }
    return figures;
}

QStringList QuantityTexts(std::span<const double> values, std::string_view unit) {
    QStringList texts = ResultFigures(values);
    for (QString& text : texts) text += QLatin1Char(' ') + FromCore(unit);
    return texts;
}

QString QuantityText(const Effect& effect) { return QuantityText(effect.value, effect.unit); }

namespace {

// With the largest prefix that leaves a figure of at least one, as the
// figure rule writes it; beyond the prefixes in plain ohms.
QString PrefixedResistance(double ohms, FigureRule figure) {
    const Prefix* prefix = PrefixFor(std::abs(ohms), kResistancePrefixes, figure);
    const bool fits = prefix && (prefix != &kResistancePrefixes[0] ||
                                 ShownSize(figure(ohms / prefix->scale, '.')) < 1000);
    if (!fits) return Figure(figure, ohms) + QStringLiteral(" Ω");
    return Figure(figure, ohms / prefix->scale) + QLatin1Char(' ') +
           QString::fromUtf16(prefix->name) + QStringLiteral("Ω");
}

}  // namespace

QString ResistanceText(double ohms) { return PrefixedResistance(ohms, FormatGeneralWith); }

QString ShortResistanceText(double ohms) { return PrefixedResistance(ohms, FourDigits); }

namespace {

const Prefix& LoadPrefix(double value) {
    if (value == 0) return kLoadPrefixes[0];
    const Prefix* prefix = PrefixFor(std::abs(value), kLoadPrefixes, FormatResultWith);
    return prefix ? *prefix : std::end(kLoadPrefixes)[-1];
}

}  // namespace

QString PrefixedText(double value, const QString& unit) {
    return PrefixedTexts({&value, 1}, unit).front();
}

QString ThreeDigitPrefixedText(double value, const QString& unit) {
    const Prefix* found = PrefixFor(std::abs(value), kLoadPrefixes, ThreeDigits);
    const Prefix& prefix = value == 0 ? kLoadPrefixes[0]
                           : found    ? *found
                                      : std::end(kLoadPrefixes)[-1];
    const double scaled = value / prefix.scale;
    // Three significant digits, trailing zeros kept: "5.00 mW", "29.1 mW", "204 mW".
    const int whole = scaled == 0 ? 1 : int(std::floor(std::log10(std::abs(scaled)))) + 1;
    const int decimals = std::max(0, int(kMostFigureDigits) - whole);
    QString figure = QString::number(scaled, 'f', decimals);
    figure.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
    return WithTrueMinus(figure) + QLatin1Char(' ') + QString::fromUtf16(prefix.name) + unit;
}

QStringList PrefixedTexts(std::span<const double> values, const QString& unit) {
    std::vector<double> scaled;
    for (const double value : values) scaled.push_back(value / LoadPrefix(value).scale);
    QStringList texts = ResultFigures(scaled);
    for (std::size_t i = 0; i < values.size(); ++i)
        texts[qsizetype(i)] +=
            QLatin1Char(' ') + QString::fromUtf16(LoadPrefix(values[i]).name) + unit;
    return texts;
}

namespace {

constexpr Prefix kUnprefixed{1, u""};

// Ohms take the prefix of their figure at three digits; other units none.
const Prefix* RangePrefixOf(double value, std::string_view unit) {
    const Prefix* prefix =
        unit == kOhm ? PrefixFor(std::abs(value), kResistancePrefixes, ThreeDigits) : nullptr;
    return prefix ? prefix : &kUnprefixed;
}

// A range whose ends are written by their own figure rules (of the value
// after its prefix); the unit is said once where both ends share a prefix.
template <class LowFigure, class HighFigure>
QString RangeWith(double lowest, double highest, std::string_view unit, LowFigure lowFigure,
                  HighFigure highFigure) {
    const auto end = [unit](const QString& figure, const Prefix* prefix) {
        return figure + QLatin1Char(' ') + QString::fromUtf16(prefix->name) + FromCore(unit);
    };
    const Prefix* low = RangePrefixOf(lowest, unit);
    const Prefix* high = RangePrefixOf(highest, unit);
    const QString highEnd = end(highFigure(highest / high->scale), high);
    // A dash before a minus would read as a subtraction.
    const QString to = lowest < 0 || highest < 0 ? QStringLiteral(" 至 ") : QStringLiteral("–");
    if (low->scale != high->scale) return end(lowFigure(lowest / low->scale), low) + to + highEnd;
    return lowFigure(lowest / high->scale) + to + highEnd;
}

QString FixedFigure(double value, int decimals) {
    return WithTrueMinus(QString::number(value, 'f', decimals)
                             .replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator())));
}

QString SignificantFigure(double value, int digits) {
    return WithTrueMinus(FromCore(FormatSignificantWith(value, digits, DecimalSeparator())));
}

// The most significant digits a figure is written with.
constexpr int kMostSignificantDigits = 15;

// The fewest significant digits, three at least, at which an end of a reach
// reads on its own side of the goal.
int DigitsPast(double end, double goal, std::string_view unit) {
    const Prefix* prefix = RangePrefixOf(end, unit);
    for (int digits = int(kMostFigureDigits); digits < kMostSignificantDigits; ++digits) {
        // With the end's sign: a negative device's reach lies below zero.
        const double shown = std::copysign(
            ShownSize(FormatSignificantWith(end / prefix->scale, digits, '.')) * prefix->scale,
            end);
        if (end > goal ? shown > goal : shown < goal) return digits;
    }
    return kMostSignificantDigits;
}

}  // namespace

QString RangeText(double lowest, double highest, std::string_view unit) {
    const auto three = [](double v) { return Figure(ThreeDigits, v); };
    return RangeWith(lowest, highest, unit, three, three);
}

QString RangeText(double lowest, double highest, std::string_view unit, int decimals) {
    const auto fixed = [decimals](double v) { return FixedFigure(v, decimals); };
    return RangeWith(lowest, highest, unit, fixed, fixed);
}

QString EvenRangeText(double lowest, double highest, std::string_view unit) {
    // Two ends that differ never read alike: "12.00–12.04 V", not "12–12 V".
    constexpr int kMostDecimals = 6;
    const Prefix* low = RangePrefixOf(lowest, unit);
    const Prefix* high = RangePrefixOf(highest, unit);
    int decimals = ShownDecimals(RangeText(lowest, highest, unit));
    while (decimals < kMostDecimals && lowest != highest && low == high &&
           FixedFigure(lowest / low->scale, decimals) ==
               FixedFigure(highest / high->scale, decimals))
        ++decimals;
    return RangeText(lowest, highest, unit, decimals);
}

QString QuantityText(double value, std::string_view unit, int decimals) {
    return FixedFigure(value, decimals) + QLatin1Char(' ') + FromCore(unit);
}

int ShownDecimals(const QString& text) {
    if (text.contains(QLatin1Char('E'))) return 0;  // an exponent form has no decimals to match
    int most = 0;
    for (qsizetype i = text.indexOf(QLatin1Char(DecimalSeparator())); i >= 0;
         i = text.indexOf(QLatin1Char(DecimalSeparator()), i + 1)) {
        int digits = 0;
        while (i + 1 + digits < text.size() && text[i + 1 + digits].isDigit()) ++digits;
        most = std::max(most, digits);
    }
    return most;
}

QString ReachText(double lowest, double highest, double goal, std::string_view unit) {
    const int lowDigits = goal < lowest ? DigitsPast(lowest, goal, unit) : int(kMostFigureDigits);
    const int highDigits =
        goal > highest ? DigitsPast(highest, goal, unit) : int(kMostFigureDigits);
    return RangeWith(
        lowest, highest, unit, [lowDigits](double v) { return SignificantFigure(v, lowDigits); },
        [highDigits](double v) { return SignificantFigure(v, highDigits); });
}

QString PercentText(double relativeError, int decimals) {
    const double percent = std::abs(relativeError) * 100;
    QString magnitude = percent < kLongestFixedPercent ? QString::number(percent, 'f', decimals)
                                                       : ShortExponentText(percent);
    const bool zero = magnitude.toDouble() == 0;  // as shown, after rounding
    const QString sign = zero                ? QString()
                         : relativeError < 0 ? QString(kMinus)
                                             : QStringLiteral("+");
    return sign + magnitude.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator())) +
           QLatin1Char('%');
}

QString FinePercentText(double relativeError) {
    constexpr double kExact = 1e-12;
    constexpr double kFinestFixed = 0.01;  // per cent
    if (std::abs(relativeError) < kExact) return QStringLiteral("0%");
    const double percent = std::abs(relativeError) * 100;
    if (!(percent < kFinestFixed)) return PercentText(relativeError, 2);
    const QString sign = relativeError < 0 ? QString(kMinus) : QStringLiteral("+");
    return sign + WithDecimalSymbol(FromCore(PlainFigure(percent, 2))) + QLatin1Char('%');
}

QString NetworkText(std::string_view coreText) { return WithDecimalSymbol(FromCore(coreText)); }

QString ToleranceText(double percent) {
    return QStringLiteral("±") + FieldText(percent) + QLatin1Char('%');
}

QString FieldText(double value) {
    return FromCore(FormatGeneral(value, platform::CurrentNumberFormat()));
}

QString ChosenValueText(double value) {
    constexpr int kDigitsThatMatter = 6;
    return WithDecimalSymbol(FromCore(PlainFigure(value, kDigitsThatMatter)));
}

QString ReferenceRangeText(const RegulatorDevice& device) {
    return RangeText(device.referenceMinimum, device.referenceMaximum, kVolt);
}

QString AdjustCurrentRangeText(const RegulatorDevice& device) {
    return RangeText(device.adjustCurrentMinimum / kMicro, device.adjustCurrentMaximum / kMicro,
                     "µA");
}

QString ResistorProblemText(ResistorProblem problem, const QString& role,
                            const QString& shownText) {
    const QString subject = shownText.isNull() || problem == ResistorProblem::Empty
                                ? role + QLatin1Char(' ')
                                : QStringLiteral("%1“%2”").arg(role, shownText);
    switch (problem) {
        case ResistorProblem::None: break;
        case ResistorProblem::Empty: return subject + QStringLiteral("为空");
        case ResistorProblem::Unreadable: return subject + QStringLiteral("不是有效数值");
        case ResistorProblem::NotPositive: return subject + QStringLiteral("须大于 0");
        case ResistorProblem::OutOfRange:
            return subject + QStringLiteral("超出标准阻值范围（%1 至 %2）")
                                 .arg(ResistanceText(kLowestStandardResistance),
                                      ResistanceText(kHighestStandardResistance));
    }
    return {};
}

}  // namespace ohmira::windows
