/*
 * Words the numbers that a circuit works out for a pair of chosen parts as the Chinese lines of a
 * parts sheet, and joins such a sheet into one text. MakePartsSheet drives the work: it takes the
 * numbers from the circuit once, stops if a part itself has a problem, and otherwise has the
 * helpers above it fill in the result, the loads and the inputs. Where a figure is missing, its
 * line gives the reason instead. PartLine, MarkingLine and PictureName word a finished Part, and
 * PartsListText puts a whole sheet together.
 */
#include "windows/PartsSheet.h"

#include "core/PartPower.h"
#include "core/circuits/Regulator.h"
#include "platform/UserText.h"
#include "windows/BandColours.h"
#include "windows/LiveCircuit.h"
#include "windows/LoadInput.h"
#include "windows/ToolTexts.h"

namespace ohmira::windows {
namespace {

// The voltage typed in the view is named by this many characters at each end.
constexpr qsizetype kTypedTextEnds = 12;
const QString kNoCode = QStringLiteral("—");
// The voltage across the parallel pair, as a message names it.
const QString kAcrossVolts = QStringLiteral("并联电压");

// The names a technician orders the common ratings by, as kPowerRatings lists them.
constexpr const char* kRatingNames[] = {"1/16 W", "1/10 W", "1/8 W", "1/4 W",
                                        "1/2 W",  "1 W",    "2 W"};
// Names and ratings are matched by index alone. This check notices a rating added or removed, but
// not a changed order, which would put wrong names on the ratings.
static_assert(std::size(kRatingNames) == kPowerRatings.size());

// The comparison of doubles is exact, so a rating gets its fraction name only if it is the very
// value held in kPowerRatings. Another value is written as a plain quantity in watts.
QString RatingText(double rating) {
    for (std::size_t i = 0; i < kPowerRatings.size(); ++i)
        if (kPowerRatings[i] == rating) return QString::fromLatin1(kRatingNames[i]);
    return QuantityText(rating, "W");
}

// Why a line has no figures, in the user's words; `quantity` names what the
// line would have shown.
QString SheetProblemText(const Circuit& circuit, const SheetLine& line, const QString& quantity) {
    // A field's name is a symbol set off by a blank; the voltage across is Chinese.
    const QString field =
        line.field ? FromCore(circuit.RoleName(*line.field)) + QLatin1Char(' ') : kAcrossVolts;
    // The texts for a field have no blank after %1 because field brings its own where it needs
    // one. None yields an empty string.
    switch (line.problem) {
        case SheetProblem::None: break;
        case SheetProblem::NeedsVoltage: return QStringLiteral("需要 Vin 或 Vout 的数值");
        case SheetProblem::NeedsVin: return QStringLiteral("需要 Vin 才能算出电流与功率");
        case SheetProblem::NeedsAcrossVolts:
            return QStringLiteral("输入并联两端电压后显示电流与功率");
        case SheetProblem::Unreadable: return QStringLiteral("%1不是有效数值").arg(field);
        case SheetProblem::TooLarge: return QStringLiteral("%1超出数值范围").arg(field);
        case SheetProblem::NotComputable: return QStringLiteral("由这些数值算不出%1").arg(quantity);
        case SheetProblem::DeviceRangeReversed:
            return QStringLiteral("基准电压与调整电流的范围须最小值不大于最大值");
        case SheetProblem::LoadUnreadable:
            return NotAResistanceText(kLoadName, NotationVerdict::NotANotation);
        case SheetProblem::LoadOutOfRange:
            return NotAResistanceText(kLoadName, NotationVerdict::AboveRange);
    }
    return {};
}

// Minimum, typical and maximum with one precision, so that "8.00 V" stands
// beside "7.73 V".
QString SpreadLine(const QString& name, std::string_view unit, const Spread& spread) {
    const QStringList shown =
        QuantityTexts(std::array{spread.minimum, spread.typical, spread.maximum}, unit);
    // Below the typical value is a minus also where the values are negative.
    const auto offTypical = [&](double value) {
        // A typical value of zero, or one that is not finite, gives no usable percentage, so the
        // bracket is left out altogether.
        if (!(spread.typical != 0) || !std::isfinite(spread.typical)) return QString();
        // Dividing by the size of the typical value keeps the sign of the difference: 7.73 against
        // 8.00 gives about -3.4 %, and -8.27 against -8.00 also gives about -3.4 %, where a signed
        // divisor would turn the second into a plus.
        return QStringLiteral("（%1）").arg(
            PercentText((value - spread.typical) / std::abs(spread.typical), 1));
    };
    return QStringLiteral("%1：最小 %2%3，典型 %4，最大 %5%6")
        .arg(name, shown[0], offTypical(spread.minimum), shown[1], shown[2],
             offTypical(spread.maximum));
}

// A line for each part; the currents, one above the other, with one
// precision, and so the powers.
QStringList PartLoadLines(const std::array<Part, 2>& parts, const PairLoads& loads) {
    const QStringList amperes =
        PrefixedTexts(std::array{loads.r1.amperes, loads.r2.amperes}, QStringLiteral("A"));
    const QStringList watts =
        PrefixedTexts(std::array{loads.r1.watts, loads.r2.watts}, QStringLiteral("W"));
    QStringList lines;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ResistorLoad& load = i == 0 ? loads.r1 : loads.r2;
        // By the rule that LoadsTitle states, the largest listed rating, 2 W, covers a dissipation
        // of up to 1 W. That is where the 1 W in the text for a missing rating comes from, so the
        // wording depends on the last entry of the ratings table.
        const QString rating = load.rating ? QStringLiteral("额定 %1").arg(RatingText(*load.rating))
                                           : QStringLiteral("超过 1 W，无常用额定功率");
        lines << QStringLiteral("%1：电流 %2，功率 %3，%4")
                     .arg(parts[i].role, amperes[qsizetype(i)], watts[qsizetype(i)], rating);
    }
    return lines;
}

// An input the figures depend on besides the parts, as the list names it.
QString InputLine(LiveCircuit& live, SheetInput input, const PartsSheetNumbers& numbers,
                  const PartsChoice& choice, const QString& parallelVolts) {
    switch (input) {
        case SheetInput::GivenVoltage: {
            // Vin is named when the numbers do not say which voltage was given.
            const Role given = numbers.given.value_or(Role::Vin);
            const QString line =
                QStringLiteral("%1：%2 V")
                    .arg(FromCore(live.Current().RoleName(given)), live.ShownText(given));
            // A voltage other than Vin gets the remark that Vin is empty, which tells the reader
            // that the figures start from the other field.
            return given == Role::Vin ? line : line + QStringLiteral("（Vin 为空）");
        }
        case SheetInput::AcrossVoltage:
            // The typed text is shown, not a number read from it, so this line can quote an input
            // that the loads line reports as unreadable.
            return parallelVolts.isEmpty()
                       ? QStringLiteral("并联两端电压：未填")
                       : QStringLiteral("并联两端电压：%1 V")
                             .arg(platform::UserTextForDisplay(parallelVolts, kTypedTextEnds));
        case SheetInput::DeviceRanges: {
            return QStringLiteral("基准电压：%1，调整端电流：%2")
                .arg(ReferenceRangeText(choice.device), AdjustCurrentRangeText(choice.device));
        }
        case SheetInput::Load: {
            // The load must be present and also have been read; if either fails, the line calls it
            // invalid rather than showing a value.
            const bool read = choice.dividerLoad && choice.dividerLoad->IsRead();
            return QStringLiteral("%1：%2").arg(
                kLoadName, read ? LoadText(*choice.dividerLoad) : QStringLiteral("无效"));
        }
    }
    return {};
}

// Takes the role names from sheet.parts, so the parts must be filled in before the call. The
// figures, or the reason for their absence, come first; the load's own line and the minimum-load
// hint follow only when the numbers hold them.
QStringList LoadLines(const Circuit& circuit, const PartsSheet& sheet,
                      const PartsSheetNumbers& numbers) {
    QStringList lines;
    if (numbers.loads) {
        lines << PartLoadLines(sheet.parts, *numbers.loads);
    } else {
        lines << SheetProblemText(circuit, numbers.loadsProblem, QStringLiteral("电流与功率"));
    }
    if (numbers.loadItself)
        lines << QStringLiteral("%1：电流 %2，功率 %3")
                     .arg(kLoadName, PrefixedText(numbers.loadItself->amperes, QStringLiteral("A")),
                          PrefixedText(numbers.loadItself->watts, QStringLiteral("W")));
    if (numbers.underloadedR1)
        lines << UnderloadWarning(*numbers.underloadedR1, numbers.devicesMinimumLoad);
    return lines;
}

// What the load does beside the loaded result: the typical figure without
// it and how far the load moves it, and the source resistance the load sees.
QStringList UnderLoadLines(const PartsSheetNumbers& numbers) {
    // Without a load the list stays empty and so adds no line to the sheet.
    QStringList lines;
    if (!numbers.loaded) return lines;
    if (numbers.result && numbers.unloadedTypical) {
        const double unloaded = *numbers.unloadedTypical;
        // The result already includes the load, so the difference is the load's effect alone. Its
        // size is shown without a sign because the words for a drop or a rise give the direction.
        const double moved = numbers.result->typical - unloaded;
        const QString name = FromCore(numbers.resultName);
        const QStringList shown =
            QuantityTexts(std::array{unloaded, std::abs(moved)}, numbers.resultUnit);
        // Against the unloaded figure with its sign: from a negative Vin the
        // load still drops the output's size and raises the input's.
        const QString percent = unloaded != 0 ? PercentText(moved / unloaded, 1) : QString();
        // With Vout given, the result is the Vin needed, which a load raises; otherwise it is the
        // output, which a load lowers. An output of 5 V that falls to 4.8 V shows 0.2 V and -4 %;
        // a needed input that goes from 10 V to 10.5 V shows 0.5 V and 5 %.
        lines << (numbers.given == Role::Goal
                      ? QStringLiteral("空载所需 %1 %2，负载使其升高 %3（%4）")
                      : QStringLiteral("空载 %1 %2，负载使其下降 %3（%4）"))
                     .arg(name, shown[0], shown[1], percent);
    }
    // Independent of the lines above: the source resistance is listed even when there is no result
    // to compare.
    if (const auto& source = numbers.sourceResistance)
        lines << QStringLiteral("输出源电阻 R1∥R2（不含负载）：最小 %1，典型 %2，最大 %3")
                     .arg(ShortResistanceText(source->minimum),
                          ShortResistanceText(source->typical),
                          ShortResistanceText(source->maximum));
    return lines;
}

}  // namespace

PartsSheet MakePartsSheet(LiveCircuit& live, const PartsChoice& choice,
                          const QString& parallelVolts) {
    const Circuit& circuit = live.Current();
    // One call supplies all the numbers below, so the lines of a sheet agree with one another.
    const PartsSheetNumbers numbers = circuit.Parts(choice);
    PartsSheet sheet;
    for (const auto& [role, problem] : numbers.problems)
        sheet.problems << ResistorProblemText(problem, FromCore(circuit.RoleName(role)));
    // With a problem in a part, the sheet holds problems and nothing else; its parts stay as
    // constructed. Whoever uses a sheet has to look at problems first, as PartsListText does.
    if (!sheet.problems.isEmpty()) return sheet;
    // This has to come before LoadLines, which reads the role of each part from the sheet.
    for (std::size_t i = 0; i < sheet.parts.size(); ++i) {
        const PartPick& pick = numbers.parts[i];
        sheet.parts[i] = {pick, FromCore(circuit.RoleName(pick.role)), live.ShownText(pick.role)};
    }
    // A figure that includes the load says so in its name.
    const QString name =
        (numbers.loaded ? kLoaded + QLatin1Char(' ') : QString()) + FromCore(numbers.resultName);
    sheet.loaded = numbers.loaded;
    sheet.underLoad = UnderLoadLines(numbers);
    // The blank before the name sets it off from the Chinese words in front of it when the result
    // cannot be computed. LoadLines passes its quantity without one, since that is Chinese itself.
    sheet.result = numbers.result
                       ? SpreadLine(name, numbers.resultUnit, *numbers.result)
                       : SheetProblemText(circuit, numbers.resultProblem, QLatin1Char(' ') + name);
    sheet.loads = LoadLines(circuit, sheet, numbers);
    for (const SheetInput input : numbers.inputs)
        sheet.inputs << InputLine(live, input, numbers, choice, parallelVolts);
    return sheet;
}

// A part from a series is shown with the series, its tolerance, the field's text and how far the
// part lies from the field. One without a series stands for the field's own value, so it shows the
// tolerance alone and no distance.
QString PartLine(const Part& part) {
    const PartPick& pick = part.pick;
    const QString kind = pick.series ? FromCore(SeriesName(*pick.series)) + QLatin1Char(' ') +
                                           ToleranceText(pick.tolerancePercent)
                                     : ToleranceText(pick.tolerancePercent);
    const QString origin =
        pick.series
            ? QStringLiteral("（字段 %1，%2）").arg(part.fieldText, PercentText(pick.offField, 1))
            : QStringLiteral("（字段原值 %1）").arg(part.fieldText);
    return QStringLiteral("%1  %2  %3%4").arg(part.role, ResistanceText(pick.value), kind, origin);
}

// A value may lack colour bands, an SMD code or both, and each gap is marked in its place so the
// line keeps its two halves. Several SMD codes for one value are all listed, separated by slashes.
QString MarkingLine(const Part& part) {
    const PartMarks& marks = part.pick.marks;
    const QString bands = marks.bands ? SpokenBands(*marks.bands) : QStringLiteral("无");
    QStringList codes;
    for (const std::string& code : marks.smdCodes) codes << FromCore(code);
    const QString smd = codes.isEmpty() ? kNoCode : codes.join(QStringLiteral(" / "));
    return QStringLiteral("色环 %1    SMD %2").arg(bands, smd);
}

// Says in words that there are no bands, so that the name stays complete without the picture. SMD
// codes are left out.
QString PictureName(const Part& part) {
    const PartMarks& marks = part.pick.marks;
    const QString bands = marks.bands ? QStringLiteral("色环 ") + SpokenBands(*marks.bands)
                                      : QStringLiteral("无色环标记");
    return QStringLiteral("%1 %2 %3").arg(part.role, ResistanceText(part.pick.value), bands);
}

// Makes no comparison itself: the caller must already know that the current is too low, as
// LoadLines does when underloadedR1 is set. A chosen device's own minimum goes before the common
// one, and the wording tells the two apart.
QString UnderloadWarning(double r1Amperes, std::optional<double> devicesMinimumLoad) {
    if (devicesMinimumLoad)
        return QStringLiteral("提示：R1 电流 %1，低于所选器件的最小负载电流 %2")
            .arg(PrefixedText(r1Amperes, QStringLiteral("A")),
                 PrefixedText(*devicesMinimumLoad, QStringLiteral("A")));
    return QStringLiteral("提示：R1 电流 %1，低于常见最小负载电流 %2")
        .arg(PrefixedText(r1Amperes, QStringLiteral("A")),
             PrefixedText(kRegulatorMinimumLoad, QStringLiteral("A")));
}

// The title carries the rule behind the ratings listed under it: dissipation at no more than half
// the rating. A part that dissipates 0.3 W therefore needs 1 W, since 1/2 W covers only 0.25 W.
QString LoadsTitle(bool loaded) {
    return loaded
               ? QStringLiteral("电流与功率（%1，典型值；额定功率取功耗不超过其一半）").arg(kLoaded)
               : QStringLiteral("电流与功率（典型值；额定功率取功耗不超过其一半）");
}

// A sheet with problems gives just the title and those problems, because its other members are not
// filled in. Otherwise the inputs come ahead of the parts and the figures that depend on them. The
// last line ends with a line break too.
QString PartsListText(const QString& title, const PartsSheet& sheet) {
    QStringList lines{title};
    if (!sheet.problems.isEmpty()) {
        lines << sheet.problems;
    } else {
        lines << sheet.inputs;
        for (const Part& part : sheet.parts)
            lines << PartLine(part) + QStringLiteral("  ") + MarkingLine(part);
        lines << sheet.result << sheet.underLoad << sheet.loads;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace ohmira::windows
