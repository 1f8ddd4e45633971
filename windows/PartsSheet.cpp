/*
 * Works out the parts view's texts from the calculator's fields and the view's choices, without
 * touching a widget of the view. MakePartsSheet first checks both resistor fields and stops with
 * the problems if there are any. Otherwise it makes the two parts, and then one of the Fill
 * functions, picked by the circuit's kind, writes the spread and the loads from those parts. The
 * parts must be complete before that step, since the spread uses their values and tolerances and
 * the loads their values. The line functions at the end turn a finished part or sheet into text
 * for display, speech and copying.
 */
#include "windows/PartsSheet.h"

#include <cmath>

#include "core/PartPower.h"
#include "platform/UserText.h"
#include "windows/BandColours.h"
#include "windows/EntryField.h"

namespace ohmira::windows {
namespace {

// A field's text is named by this many characters at each end.
constexpr qsizetype kFieldTextEnds = 12;
const QString kNoCode = QStringLiteral("—");
const QString kVolt = QStringLiteral("V");

// The names a technician orders the common ratings by, as kPowerRatings lists them.
constexpr const char* kRatingNames[] = {"1/16 W", "1/10 W", "1/8 W", "1/4 W",
                                        "1/2 W",  "1 W",    "2 W"};
// Names and ratings are matched by index. This catches a rating added without a name, but not a
// change in their order.
static_assert(std::size(kRatingNames) == kPowerRatings.size());

// The comparison is exact, so a name is found only for a rating that is the very number held in
// kPowerRatings. Another rating is written as a plain figure in watts.
QString RatingText(double rating) {
    for (std::size_t i = 0; i < kPowerRatings.size(); ++i)
        if (kPowerRatings[i] == rating) return QString::fromLatin1(kRatingNames[i]);
    return QuantityText({QString(), rating, QStringLiteral("W")});
}

// A current or a power with the prefix that keeps its figure readable:
// "4 mA", "16 mW", "250 µA".
QString PrefixedText(double value, const QString& unit) {
    struct Prefix {
        double scale;
        const char16_t* name;
    };
    // Must run from the largest scale to the smallest, because the first one that fits is taken.
    static constexpr Prefix kPrefixes[] = {{1, u""}, {1e-3, u"m"}, {1e-6, u"µ"}};
    // For 0.00025 A the scales 1 and 1e-3 are too large, so 1e-6 is used and the figure is 250.
    // The last scale is accepted whatever the value, which gives zero and figures below a
    // millionth a text too.
    for (const Prefix& prefix : kPrefixes)
        if (std::abs(value) >= prefix.scale || prefix.scale == kPrefixes[2].scale)
            return QuantityText(
                {QString(), value / prefix.scale, QString::fromUtf16(prefix.name) + unit});
    return {};
}

// Why a resistor field holds no value a part can be chosen for; empty when it does.
QString ResistorProblem(const QString& role, const EntryField* field,
                        std::optional<ESeries> series) {
    // The checks go from the plainest fault to the most special, and the first that fails gives
    // the message. MakePartsSheet relies on an empty answer meaning that ReadPositiveField has a
    // value for this field.
    if (field->WholeText().isEmpty()) return QStringLiteral("%1 为空").arg(role);
    const auto number = ReadNumberField(field);
    if (!number) return QStringLiteral("%1 不是有效数值").arg(role);
    // Written as a negated comparison so that a NaN would be refused along with zero and negative
    // numbers.
    if (!(*number > 0)) return QStringLiteral("%1 须大于 0").arg(role);
    // The number is known to be above zero here, so a failure to read it as a positive field is
    // reported as a value out of range.
    const auto value = ReadPositiveField(field);
    if (!value) return QStringLiteral("%1 超出数值范围").arg(role);
    // The limits of the standard values matter only when the part is taken from a series; the
    // field's own value may lie outside them.
    if (series && !HasStandardValues(*value))
        return QStringLiteral("%1 超出标准阻值范围（%2 至 %3）")
            .arg(role, ResistanceText(kLowestStandardResistance),
                 ResistanceText(kHighestStandardResistance));
    return {};
}

// Two significant digits take the three-digit SMD code, three take the
// EIA-96 code where the value has one, and the four-digit code.
QString SmdCodeText(const Part& part, int digits) {
    // A two-digit 1300 Ω part gives "132", that is 13 followed by two zeros. A 10 kΩ part of E96
    // gives "01C / 1002". An E192 part is not offered the EIA-96 code and can have the four-digit
    // one alone.
    QStringList codes;
    if (digits == 2) {
        if (auto code = SmdThreeDigitCode(part.value)) codes << QString::fromStdString(*code);
    } else {
        // EIA-96 marks 1 % parts: those of E96, or of the field's own value at 1 %.
        const bool offersEia96 =
            part.series ? *part.series == ESeries::E96 : part.tolerancePercent == 1;
        if (auto code = offersEia96 ? Eia96Code(part.value) : std::nullopt)
            codes << QString::fromStdString(*code);
        if (auto code = SmdFourDigitCode(part.value)) codes << QString::fromStdString(*code);
    }
    // A value that none of the tried codes can express gets the dash, so the text is not left
    // empty.
    return codes.isEmpty() ? kNoCode : codes.join(QStringLiteral(" / "));
}

// A series' parts carry the series' digits. A part of the field's own value
// is marked with two digits where they say it exactly and the tolerance is
// a wide one, else with three.
int DigitsOf(const Part& part) {
    // Needs the part's series, value and tolerance to be final. For the field's own value, 1400 at
    // 5 % is 14 with two zeros and takes two digits; 1430 at 5 % needs three, and 1400 at 1 %
    // takes three because its tolerance is narrow.
    if (part.series) return MarkingDigits(*part.series);
    const bool wide = part.tolerancePercent >= 5;
    if (wide && ColourBands(part.value, 2, part.tolerancePercent)) return 2;
    return 3;
}

// Builds a part from a field that ResistorProblem has already passed. The order matters: a series
// replaces the value and the tolerance, and the markings are then derived from the replaced ones.
Part MakePart(const QString& role, const EntryField* field, double fieldValue,
              const PartsChoice& choice) {
    Part part;
    part.role = role;
    part.series = choice.series;
    part.fieldText = platform::UserTextForDisplay(field->WholeText(), kFieldTextEnds);
    part.value = fieldValue;
    part.tolerancePercent = choice.ownValueTolerance;
    if (choice.series) {
        // With E24 a field of 1400 may become 1300, and offField is then (1300 - 1400) / 1400,
        // about -0.071, which PartLine shows as −7.1%.
        const Candidate nearest = NearestStandardValue(*choice.series, fieldValue);
        part.value = nearest.value;
        part.offField = nearest.relativeError;
        // A series brings its own tolerance from kPartSeries, replacing the choice's
        // ownValueTolerance. A series absent from that table would keep the latter.
        for (const OfferedSeries& offered : kPartSeries)
            if (offered.series == *choice.series) part.tolerancePercent = offered.tolerancePercent;
    }
    // One digit count serves both the bands and the SMD code, so the two markings describe the
    // part to the same precision.
    const int digits = DigitsOf(part);
    part.bands = ColourBands(part.value, digits, part.tolerancePercent);
    // Some tolerances have no colour. The picture is told whether the last band stands for the
    // tolerance, as the bands alone don't say.
    part.toleranceBand = ToleranceColour(part.tolerancePercent).has_value();
    part.smdCode = SmdCodeText(part, digits);
    return part;
}

// Part keeps its tolerance in per cent while the spread functions take a fraction: 5 becomes 0.05.
TolerancedResistor Toleranced(const Part& part) {
    return {part.value, part.tolerancePercent / 100};
}

QString SpreadLine(const QString& name, const QString& unit, const Spread& spread) {
    const auto shown = [&](double value) { return QuantityText({name, value, unit}); };
    // Below the typical value is a minus also where the values are negative.
    const auto offTypical = [&](double value) {
        // A percentage needs a typical value that is finite and not zero. Without one the line
        // shows the bare minimum and maximum.
        if (!(spread.typical != 0) || !std::isfinite(spread.typical)) return QString();
        // For a typical -5 and a minimum of -5.2 this is -0.2 / 5, or -4 %. Dividing by -5 itself
        // would turn the sign round.
        return QStringLiteral("（%1）").arg(
            PercentText((value - spread.typical) / std::abs(spread.typical), 1));
    };
    return QStringLiteral("%1：最小 %2%3，典型 %4，最大 %5%6")
        .arg(name, shown(spread.minimum), offTypical(spread.minimum), shown(spread.typical),
             shown(spread.maximum), offTypical(spread.maximum));
}

QString LoadLine(const Part& part, const ResistorLoad& load) {
    // No rating means that even the largest in the list is too small. The view states that a part
    // is loaded to at most half its rating, so the 2 W entry ends at 1 W; the text here has to
    // change with the list or with that rule.
    const QString rating = load.rating ? QStringLiteral("额定 %1").arg(RatingText(*load.rating))
                                       : QStringLiteral("超过 1 W，无常用额定功率");
    return QStringLiteral("%1：电流 %2，功率 %3，%4")
        .arg(part.role, PrefixedText(load.amperes, QStringLiteral("A")),
             PrefixedText(load.watts, QStringLiteral("W")), rating);
}

// Takes the names from sheet.parts, which must be filled by now, with R1 first in both the parts
// and the loads.
QStringList LoadLines(const PartsSheet& sheet, const std::optional<PairLoads>& loads) {
    if (!loads) return {QStringLiteral("由这些数值算不出电流与功率")};
    return {LoadLine(sheet.parts[0], loads->r1), LoadLine(sheet.parts[1], loads->r2)};
}

QString NoSpread(const QString& name) { return QStringLiteral("由这些数值算不出 %1").arg(name); }

// The divider gives Vout from Vin, or Vin from Vout while Vin is empty; a
// field that holds a text it cannot read says so. Its current follows from
// the (typical) Vin.
void FillDivider(PartsSheet& sheet, const CircuitFields& fields) {
    const TolerancedResistor r1 = Toleranced(sheet.parts[0]);
    const TolerancedResistor r2 = Toleranced(sheet.parts[1]);
    // Vin wins when both fields hold text. With both empty it is chosen as well, and the message
    // below then asks for either of them. Vout is the given quantity only when it alone is filled.
    const bool fromVin = !fields.vin->WholeText().isEmpty() || fields.goal->WholeText().isEmpty();
    const EntryField* given = fromVin ? fields.vin : fields.goal;
    const std::optional<double> volts = ReadNumberField(given);
    if (!volts) {
        sheet.result = given->WholeText().isEmpty()
                           ? QStringLiteral("需要 Vin 或 Vout 的数值")
                           : QStringLiteral("%1 不是有效数值").arg(fromVin ? "Vin" : "Vout");
        // The function leaves here without a spread, so both texts are set before returning and
        // neither part of the sheet stays blank.
        sheet.loads = QStringList{QStringLiteral("需要 Vin 才能算出电流与功率")};
        return;
    }
    const QString name = fromVin ? QStringLiteral("Vout") : QStringLiteral("Vin");
    const std::optional<Spread> spread =
        fromVin ? DividerVoutSpread(*volts, r1, r2) : DividerVinSpread(*volts, r1, r2);
    std::optional<double> vin = volts;
    // Starting from Vout, the loads need the Vin just worked out. Two 1 kΩ parts with Vout at 5 V
    // give a typical Vin of 10 V, hence 5 mA and 25 mW in each part. If there is no spread, there
    // are no loads either.
    if (!fromVin) vin = spread ? std::optional(spread->typical) : std::nullopt;
    sheet.result = spread ? SpreadLine(name, kVolt, *spread) : NoSpread(name);
    // Uses the nominal resistances, so the loads are typical figures and not worst cases.
    sheet.loads = LoadLines(sheet, vin ? DividerLoads(*vin, r1.nominal, r2.nominal) : std::nullopt);
}

// The total follows from the two parts alone, so it is shown whether or not a voltage is given;
// the goal field is not read.
void FillParallel(PartsSheet& sheet, const PartsChoice& choice) {
    const auto spread = ParallelTotalSpread(Toleranced(sheet.parts[0]), Toleranced(sheet.parts[1]));
    const QString name = GoalName(CircuitKind::Parallel);
    sheet.result =
        spread ? SpreadLine(name, GoalUnit(CircuitKind::Parallel), *spread) : NoSpread(name);
    // The voltage is optional, so an empty text gets a hint, while a text that cannot be read is
    // reported as such further down.
    if (choice.parallelVolts.isEmpty()) {
        sheet.loads = QStringList{QStringLiteral("输入并联两端电压后显示电流与功率")};
        return;
    }
    const auto volts = ReadNumber(choice.parallelVolts.toStdString());
    if (!volts) {
        sheet.loads = QStringList{QStringLiteral("并联电压不是有效数值")};
        return;
    }
    sheet.loads =
        LoadLines(sheet, ParallelLoads(*volts, sheet.parts[0].value, sheet.parts[1].value));
}

void FillRegulator(PartsSheet& sheet, const PartsChoice& choice) {
    const QString name = GoalName(CircuitKind::Regulator);
    // Checked before any calculation, since a minimum above its maximum gives no range to spread
    // over. The same message goes to both texts, so neither shows figures for such a device.
    if (!IsSoundDevice(choice.device)) {
        sheet.result = QStringLiteral("基准电压与调整电流的范围须最小值不大于最大值");
        sheet.loads = QStringList{sheet.result};
        return;
    }
    const auto spread =
        RegulatorVoutSpread(Toleranced(sheet.parts[0]), Toleranced(sheet.parts[1]), choice.device);
    sheet.result = spread ? SpreadLine(name, kVolt, *spread) : NoSpread(name);
    // At the same typical device as the typical Vout.
    sheet.loads = LoadLines(sheet, RegulatorLoads(sheet.parts[0].value, sheet.parts[1].value,
                                                  TypicalReference(choice.device),
                                                  TypicalAdjustCurrent(choice.device)));
}

}  // namespace

PartsSheet MakePartsSheet(const CircuitFields& fields, const PartsChoice& choice) {
    PartsSheet sheet;
    const QString roles[] = {QStringLiteral("R1"), QStringLiteral("R2")};
    const EntryField* resistors[] = {fields.r1, fields.r2};
    // Both fields are checked before returning, so a sheet can name a problem with R1 and one with
    // R2 together.
    for (int i = 0; i < 2; ++i) {
        const QString problem = ResistorProblem(roles[i], resistors[i], choice.series);
        if (!problem.isEmpty()) sheet.problems << problem;
    }
    if (!sheet.problems.isEmpty()) return sheet;
    // The unchecked dereference holds because the loop above found no problem, which includes a
    // successful ReadPositiveField on the same field.
    for (int i = 0; i < 2; ++i)
        sheet.parts[i] = MakePart(roles[i], resistors[i], *ReadPositiveField(resistors[i]), choice);
    // There is no default case: a new kind needs its own, or its sheet would have parts but empty
    // result and load texts.
    switch (fields.kind) {
        case CircuitKind::Divider: FillDivider(sheet, fields); break;
        case CircuitKind::Parallel: FillParallel(sheet, choice); break;
        case CircuitKind::Regulator: FillRegulator(sheet, choice); break;
    }
    return sheet;
}

// Takes per cent as Part and the tables hold it, not the fraction that Toleranced makes.
QString ToleranceText(double percent) {
    return QStringLiteral("±") + FieldText(percent) + QLatin1Char('%');
}

QString PartLine(const Part& part) {
    // For the field's own value no series name and no deviation are written, because the part is
    // the field's value itself: 1400 at 5 % reads "R1  1.4 kΩ  ±5%（字段原值 1400）".
    const QString kind = part.series ? QString::fromLatin1(SeriesName(*part.series).data()) +
                                           QLatin1Char(' ') + ToleranceText(part.tolerancePercent)
                                     : ToleranceText(part.tolerancePercent);
    const QString origin =
        part.series
            ? QStringLiteral("（字段 %1，%2）").arg(part.fieldText, PercentText(part.offField, 1))
            : QStringLiteral("（字段原值 %1）").arg(part.fieldText);
    return QStringLiteral("%1  %2  %3%4").arg(part.role, ResistanceText(part.value), kind, origin);
}

QString MarkingLine(const Part& part) {
    // Bands are missing when the value cannot be expressed in the chosen number of digits. The SMD
    // code is worked out separately and may still be there.
    const QString bands = part.bands ? SpokenBands(*part.bands) : QStringLiteral("无");
    return QStringLiteral("色环 %1    SMD %2").arg(bands, part.smdCode);
}

QString PictureName(const Part& part) {
    // Says outright that there are no bands, so a listener can tell this from a picture whose
    // bands were not read out.
    const QString bands = part.bands ? QStringLiteral("色环 ") + SpokenBands(*part.bands)
                                     : QStringLiteral("无色环标记");
    return QStringLiteral("%1 %2 %3").arg(part.role, ResistanceText(part.value), bands);
}

QString PartsListText(const QString& title, const PartsSheet& sheet) {
    QStringList lines{title};
    // A sheet with problems holds default parts, so the problems stand in for the part lines, the
    // result and the loads.
    if (!sheet.problems.isEmpty()) {
        lines << sheet.problems;
    } else {
        for (const Part& part : sheet.parts)
            lines << PartLine(part) + QStringLiteral("  ") + MarkingLine(part);
        lines << sheet.result << sheet.loads;
    }
    // The closing line break lets text pasted after the list start on a line of its own.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace ohmira::windows
