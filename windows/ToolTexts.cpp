#include "windows/ToolTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <vector>

#include "core/NumberRules.h"

namespace ohmira::windows {
namespace {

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
            figures[i] = WithTrueMinus(FromCore(FormatTwoDecimals(values[std::size_t(i)])));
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

QStringList PrefixedTexts(std::span<const double> values, const QString& unit) {
    std::vector<double> scaled;
    for (const double value : values) scaled.push_back(value / LoadPrefix(value).scale);
    QStringList texts = ResultFigures(scaled);
    for (std::size_t i = 0; i < values.size(); ++i)
        texts[qsizetype(i)] +=
            QLatin1Char(' ') + QString::fromUtf16(LoadPrefix(values[i]).name) + unit;
    return texts;
}

QString RangeText(double lowest, double highest, std::string_view unit) {
    const auto end = [unit](double value, const Prefix* prefix) {
        return Figure(ThreeDigits, value / prefix->scale) + QLatin1Char(' ') +
               QString::fromUtf16(prefix->name) + FromCore(unit);
    };
    const Prefix unprefixed{1, u""};
    const auto prefixOf = [&](double value) {
        const Prefix* prefix =
            unit == kOhm ? PrefixFor(std::abs(value), kResistancePrefixes, ThreeDigits) : nullptr;
        return prefix ? prefix : &unprefixed;
    };
    const Prefix* low = prefixOf(lowest);
    const Prefix* high = prefixOf(highest);
    if (low->scale != high->scale)
        return end(lowest, low) + QStringLiteral("–") + end(highest, high);
    return Figure(ThreeDigits, lowest / high->scale) + QStringLiteral("–") + end(highest, high);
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
    constexpr double kFinestFixed = 0.01;  // per cent
    const double percent = std::abs(relativeError) * 100;
    if (!(percent < kFinestFixed) || percent == 0) return PercentText(relativeError, 2);
    const QString sign = relativeError < 0 ? QString(kMinus) : QStringLiteral("+");
    return sign + FromCore(FormatSignificantWith(percent, 2, DecimalSeparator())) +
           QLatin1Char('%');
}

QString ToleranceText(double percent) {
    return QStringLiteral("±") + FieldText(percent) + QLatin1Char('%');
}

QString FieldText(double value) { return FromCore(FormatGeneral(value)); }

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
