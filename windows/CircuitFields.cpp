/*
 * Links a calculator's entry fields to the core's formulas and standard-value searches, and turns
 * numbers into display text. EffectOf works out what the circuit gives with a candidate resistor,
 * while BestPairsFor searches for pairs that meet the goal. Both read the fields' text afresh on
 * every call, and an unreadable text travels on as an empty optional or an empty list. A new
 * CircuitKind needs a case in EffectOf, BestPairsFor and GoalProblem, and a look at GoalName and
 * GoalUnit, which treat whatever is not Parallel as a voltage.
 */
#include "windows/CircuitFields.h"

#include <cmath>

#include "core/NumberRules.h"
#include "windows/EntryField.h"

namespace ohmira::windows {
namespace {

const QString kVolt = QStringLiteral("V");
const QString kOhm = QStringLiteral("Ω");

QString FromCore(const std::string& text) { return QString::fromStdString(text); }

// Qt writes numbers locale-free with a point; the fields use the
// calculators' decimal separator.
QString WithSeparator(QString text) {
    // Replaces every point, which is right only for text without digit grouping, such as
    // QString::number gives.
    return text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
}

// Passes a missing value through, so a formula without a result yields no effect rather than a
// made-up number.
std::optional<Effect> Named(const QString& name, std::optional<double> value, const QString& unit) {
    if (!value) return std::nullopt;
    return Effect{name, *value, unit};
}

// The divider's resistor beside the candidate gives Vout when Vin is known,
// otherwise Vin when Vout is.
std::optional<Effect> DividerEffect(const CircuitFields& fields, double r1, double r2) {
    // A readable Vin decides the case: Vout's text is then ignored, even if the formula gives
    // nothing.
    if (const auto vin = ReadNumberField(fields.vin))
        return Named(QStringLiteral("Vout"), DividerVout(*vin, r1, r2), kVolt);
    if (const auto vout = ReadNumberField(fields.goal))
        return Named(QStringLiteral("Vin"), DividerVin(*vout, r1, r2), kVolt);
    return std::nullopt;
}

}  // namespace

std::optional<double> ReadNumberField(const EntryField* field) {
    return field ? ReadNumber(field->WholeText().toStdString()) : std::nullopt;
}

std::optional<double> ReadPositiveField(const EntryField* field) {
    return field ? ReadPositive(field->WholeText().toStdString()) : std::nullopt;
}

std::optional<double> ReadStandardizableField(const EntryField* field) {
    const auto value = ReadPositiveField(field);
    // A positive value outside the standard range comes back empty, just like unreadable text, so
    // callers cannot tell the two apart.
    if (value && HasStandardValues(*value)) return value;
    return std::nullopt;
}

std::optional<Effect> EffectOf(const CircuitFields& fields, const EntryField* resistor,
                               double candidate) {
    // Any field other than r1 counts as r2. Only the other resistor's text is read; the candidate
    // stands in for this one's.
    const bool isR1 = resistor == fields.r1;
    const auto other = ReadPositiveField(isR1 ? fields.r2 : fields.r1);
    if (!other) return std::nullopt;
    const double r1 = isR1 ? candidate : *other;
    const double r2 = isR1 ? *other : candidate;
    switch (fields.kind) {
        case CircuitKind::Divider: return DividerEffect(fields, r1, r2);
        case CircuitKind::Parallel:
            return Named(QStringLiteral("R总"), ParallelTotal(r1, r2), kOhm);
        case CircuitKind::Regulator:
            return Named(QStringLiteral("Vout"), RegulatorVout(r1, r2), kVolt);
    }
    return std::nullopt;
}

QString GoalName(CircuitKind kind) {
    return kind == CircuitKind::Parallel ? QStringLiteral("R总") : QStringLiteral("Vout");
}

QString GoalUnit(CircuitKind kind) { return kind == CircuitKind::Parallel ? kOhm : kVolt; }

std::vector<StandardPair> BestPairsFor(const CircuitFields& fields, const PairSearch& search) {
    const auto goal = ReadNumberField(fields.goal);
    if (!goal) return {};
    switch (fields.kind) {
        case CircuitKind::Divider: {
            const auto vin = ReadNumberField(fields.vin);
            return vin ? BestDividerPairs(*vin, *goal, search) : std::vector<StandardPair>{};
        }
        case CircuitKind::Parallel: return BestParallelPairs(*goal, search);
        case CircuitKind::Regulator: return BestRegulatorPairs(*goal, search);
    }
    return {};
}

// Tests the same fields that BestPairsFor reads, but also whether the goal can be reached, which
// BestPairsFor leaves unchecked.
QString GoalProblem(const CircuitFields& fields) {
    const auto goal = ReadNumberField(fields.goal);
    switch (fields.kind) {
        case CircuitKind::Divider: {
            const auto vin = ReadNumberField(fields.vin);
            if (vin && goal && DividerGoalReachable(*vin, *goal)) return {};
            return QStringLiteral("请先输入输入电压和输出电压（0 < Vout < Vin）");
        }
        case CircuitKind::Parallel:
            if (goal && ParallelGoalReachable(*goal)) return {};
            return QStringLiteral("请先输入大于0的总阻值");
        case CircuitKind::Regulator:
            if (goal && RegulatorGoalReachable(*goal)) return {};
            return QStringLiteral("请先输入大于%1V的输出电压")
                .arg(FromCore(FormatGeneral(formulas::kReferenceVolts)));
    }
    return {};
}

QString ResistanceText(double ohms) {
    struct Prefix {
        double scale;
        const char* unit;
    };
    // Largest scale first, as the first match wins: 4700 passes over GΩ and MΩ and becomes 4.7 kΩ.
    // In ascending order 1000000 would read 1000 kΩ.
    static const Prefix kPrefixes[] = {{1e9, "GΩ"}, {1e6, "MΩ"}, {1e3, "kΩ"}};
    for (const Prefix& prefix : kPrefixes)
        if (ohms >= prefix.scale)
            return FromCore(FormatGeneral(ohms / prefix.scale)) + QLatin1Char(' ') +
                   QString::fromUtf8(prefix.unit);
    return FromCore(FormatGeneral(ohms)) + QLatin1Char(' ') + kOhm;
}

namespace {

// Errors up to this many per cent are shown with their decimals; larger
// ones mean only "far off", and two digits in exponent form say so briefly.
constexpr double kLongestFixedPercent = 10000;

// "1.2E302", as the calculators write exponents.
QString ShortExponentText(double magnitude) {
    if (!std::isfinite(magnitude)) return QStringLiteral("∞");
    const QString text = QString::number(magnitude, 'e', 1);  // "1.2e+302"
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    // toInt drops the plus sign and leading zeros of the exponent, so 1.2e+05 becomes 1.2E5.
    return text.left(e) + QLatin1Char('E') + QString::number(text.mid(e + 1).toInt());
}

}  // namespace

QString PercentText(double relativeError, int decimals) {
    const double percent = std::abs(relativeError) * 100;
    const QString magnitude = percent < kLongestFixedPercent
                                  ? QString::number(percent, 'f', decimals)
                                  : ShortExponentText(percent);
    const bool zero = magnitude.toDouble() == 0;  // as shown, after rounding
    const QString sign = zero                ? QString()
                         : relativeError < 0 ? QStringLiteral("−")
                                             : QStringLiteral("+");
    return sign + WithSeparator(magnitude) + QLatin1Char('%');
}

QString QuantityText(const Effect& effect) {
    return FromCore(FormatResult(effect.value)) + QLatin1Char(' ') + effect.unit;
}

QString FieldText(double value) { return FromCore(FormatGeneral(value)); }

void WriteLikePaste(EntryField* field, const QString& text) {
    // The selection makes insert replace the old text; without it the new text would land at the
    // cursor.
    field->selectAll();
    field->insert(text);  // one undo step, as an edit of the user's
}

}  // namespace ohmira::windows
