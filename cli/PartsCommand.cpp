// parts: the real parts a circuit's resistors stand for, as the parts view
// lists them: the nearest value of a series (or the value itself at a
// tolerance), its colour bands and SMD codes, the result over the parts'
// spread, each part's current, power and rating.

#include <array>
#include <optional>
#include <vector>

#include "cli/Commands.h"
#include "cli/Reading.h"
#include "core/Circuit.h"
#include "core/ResistanceNotation.h"
#include "core/ResistorRange.h"
#include "core/circuits/Regulator.h"

namespace ohmira::cli {
namespace {

// One table serves all three circuits, so an option listed here is known to the command but may
// still be refused later by RefuseForeignOptions. A new option needs the array size raised and,
// unless every circuit takes it, an entry in ForeignOptions. The help shows --negative without a
// value, and it is the one entry that sets the second member.
const std::array<KnownOption, 15> kOptions = {{{"vin"},
                                               {"vout"},
                                               {"r1"},
                                               {"r2"},
                                               {"total"},
                                               {"series"},
                                               {"tolerance"},
                                               {"across"},
                                               {"load"},
                                               {"device"},
                                               {"kind"},
                                               {"vref"},
                                               {"pin-current"},
                                               {"min-load"},
                                               {"negative", false}}};

constexpr std::string_view kLoadName = "负载 R_L";

// The common ratings by the names a technician orders them by, as kPowerRatings lists them.
std::string RatingText(double rating) {
    // Paired with kPowerRatings by index, so both lists must keep the same order.
    static constexpr std::array<std::string_view, 7> kNames = {"1/16 W", "1/10 W", "1/8 W", "1/4 W",
                                                               "1/2 W",  "1 W",    "2 W"};
    // Checks the lengths only. A reordered table would still compile and print the wrong name.
    static_assert(kNames.size() == kPowerRatings.size());
    // Exact comparison of doubles works for a rating copied from the table. A value that was
    // calculated could miss its entry by a rounding step and would then be written with an SI
    // prefix below.
    for (std::size_t i = 0; i < kPowerRatings.size(); ++i)
        if (kPowerRatings[i] == rating) return std::string(kNames[i]);
    return PrefixedText(rating, "W");
}

// Whatever is not R1, R2 or Vin comes out as Vout, Role::Goal included. That does not suit the
// parallel circuit, whose goal is a total resistance, so use this for the roles of parts and not
// for naming a result.
std::string RoleName(Role role) {
    if (role == Role::R1) return "R1";
    if (role == Role::R2) return "R2";
    if (role == Role::Vin) return "Vin";
    return "Vout";
}

// The result's name as solve names its quantity: the parallel total is Rtotal.
std::string ResultKey(std::string_view name) {
    return name == "R总" ? "Rtotal" : std::string(name);
}

// None gives an empty text, as does a value outside the enumeration. The switch has no default, so
// a compiler that warns about unhandled enumerators can point here when one is added.
std::string ResistorProblemWords(ResistorProblem problem) {
    switch (problem) {
        case ResistorProblem::None: break;
        case ResistorProblem::Empty: return "为空";
        case ResistorProblem::Unreadable: return "不是有效数值";
        case ResistorProblem::NotPositive: return "须大于 0";
        case ResistorProblem::OutOfRange:
            return "超出标准阻值范围（" + OhmsText(kLowestStandardResistance) + " 至 " +
                   OhmsText(kHighestStandardResistance) + "）";
    }
    return {};
}

// Words for a figure that could not be given. An absent line.field stands for the voltage across
// the parallel pair, which comes from --across and not from a circuit field. Only NotComputable
// uses the quantity, and it is appended with nothing between, so a caller passing a Latin name
// puts the blank in front itself.
std::string SheetProblemText(const Circuit& circuit, const SheetLine& line,
                             std::string_view quantity) {
    const std::string field =
        line.field ? std::string(circuit.RoleName(*line.field)) + " " : std::string("并联电压");
    switch (line.problem) {
        case SheetProblem::None: break;
        case SheetProblem::NeedsVoltage: return "需要 Vin 或 Vout 的数值";
        case SheetProblem::NeedsVin: return "需要 Vin 才能算出电流与功率";
        case SheetProblem::NeedsAcrossVolts: return "给出并联两端电压（--across）后显示电流与功率";
        case SheetProblem::Unreadable: return field + "不是有效数值";
        case SheetProblem::TooLarge: return field + "超出数值范围";
        case SheetProblem::NotComputable: return "由这些数值算不出" + std::string(quantity);
        case SheetProblem::DeviceRangeReversed:
            return "基准电压与调整电流的范围须最小值不大于最大值";
        case SheetProblem::LoadUnreadable:
            return std::string(kLoadName) + " 不是有效阻值（如 4k7、10 kΩ）";
        case SheetProblem::LoadOutOfRange:
            return std::string(kLoadName) + " 须在 1 mΩ 至 1 TΩ 之间";
    }
    return {};
}

// One line with the three figures, the outer two followed by their distance from the typical one.
// With 4.75, 5 and 5.25 the brackets hold -5.0% and +5.0%. Dividing by the absolute value keeps
// the signs right for negative voltages: from -5 to -5.25 is still -5.0%, because the figure went
// down.
std::string SpreadLine(std::string_view name, std::string_view unit, const Spread& spread) {
    const auto offTypical = [&](double value) {
        // A typical value of zero would divide by zero, so the percentage is left out. NaN passes
        // the first test, since it differs from 0, and is stopped by isfinite together with the
        // infinities.
        if (!(spread.typical != 0) || !std::isfinite(spread.typical)) return std::string();
        return "（" + PercentText((value - spread.typical) / std::abs(spread.typical), 1) + "）";
    };
    return std::string(name) + "：最小 " + PrefixedText(spread.minimum, unit) +
           offTypical(spread.minimum) + "，典型 " + PrefixedText(spread.typical, unit) + "，最大 " +
           PrefixedText(spread.maximum, unit) + offTypical(spread.maximum);
}

// The options a circuit does not take, in the order they are refused.
std::vector<std::string_view> ForeignOptions(CircuitName name) {
    // These describe a regulator's device, so the divider and the parallel pair both refuse them,
    // after their own foreign options.
    constexpr std::array<std::string_view, 6> kDeviceOptions = {
        "device", "kind", "vref", "pin-current", "min-load", "negative"};
    std::vector<std::string_view> foreign;
    if (name == CircuitName::kDivider) foreign = {"total", "across"};
    if (name == CircuitName::kParallel) foreign = {"vin", "vout", "load"};
    // Returns early because the regulator is the circuit that takes the device options. Falling
    // through would refuse them for it as well.
    if (name == CircuitName::kRegulator) return {"vin", "total", "across", "load"};
    foreign.insert(foreign.end(), kDeviceOptions.begin(), kDeviceOptions.end());
    return foreign;
}

// Works on the presence of an option alone, before its value is read, so a foreign option is
// reported as foreign even when its value is malformed too. The first one found in ForeignOptions'
// order is the one named.
void RefuseForeignOptions(const Arguments& arguments, CircuitName name, const std::string& word) {
    for (const std::string_view option : ForeignOptions(name)) {
        if (arguments.Has(option))
            throw UsageError("选项 --" + std::string(option) + " 不属于 " + word);
    }
    // ReadPartsChoice would let the tolerance override the series without a word, so giving both
    // is refused here.
    if (arguments.Has("series") && arguments.Has("tolerance"))
        throw UsageError("--series 与 --tolerance 只能选一个");
}

// The calculator's fields as the options fill them; R1 and R2 are required.
Circuit ReadPartsCircuit(const Arguments& arguments, CircuitName name, const std::string& word) {
    // Each value is read in the command line's notation, turned into a plain figure and handed to
    // the circuit as field text. "4k7" becomes 4700 and then the text "4700". The text uses a full
    // stop whatever the locale, hence kFullStopFormat on each call.
    Circuit circuit(KindOf(name));
    // R1 comes first, so when both are missing the message asks for --r1.
    for (const auto& [option, role] : {std::pair{"r1", Role::R1}, std::pair{"r2", Role::R2}}) {
        const auto text = arguments.Value(option);
        if (!text) throw UsageError("parts " + word + " 需要 --" + option);
        circuit.Read(role, FieldTextOf(ReadOhms(*text, std::string("--") + option)),
                     kFullStopFormat);
    }
    if (const auto vin = arguments.Value("vin"))
        circuit.Read(Role::Vin, FieldTextOf(ReadVolts(*vin, "--vin")), kFullStopFormat);
    // --vout and --total fill the same Goal field. They cannot both arrive, because the divider
    // and the regulator refuse --total and the parallel pair refuses --vout. This depends on
    // RefuseForeignOptions having run.
    if (const auto vout = arguments.Value("vout"))
        circuit.Read(Role::Goal, FieldTextOf(ReadVolts(*vout, "--vout")), kFullStopFormat);
    if (const auto total = arguments.Value("total"))
        circuit.Read(Role::Goal, FieldTextOf(ReadOhms(*total, "--total")), kFullStopFormat);
    return circuit;
}

// With neither --series nor --tolerance, the choice keeps the series it was constructed with.
PartsChoice ReadPartsChoice(const Arguments& arguments) {
    PartsChoice choice;
    if (const auto series = arguments.Value("series")) choice.series = ReadSeries(*series);
    if (const auto tolerance = arguments.Value("tolerance")) {
        // An empty series is what selects the given value itself. PartPick shows the same
        // distinction, with no series for a part taken at its own value.
        choice.series = std::nullopt;
        choice.ownValueTolerancePercent = ReadPercent(*tolerance, "--tolerance");
    }
    if (const auto across = arguments.Value("across"))
        choice.parallelVolts =
            ReadField(FieldTextOf(ReadVolts(*across, "--across")), kFullStopFormat);
    // The load as the parts view reads it: in the drawer's notations, in the
    // tolerance written with it ("10k 1%"), exact without one.
    if (const auto load = arguments.Value("load")) {
        const NotationReading reading = ReadResistanceNotation(*load, '.');
        if (!reading.IsRead()) ReadOhms(*load, "--load");  // says why, as a usage error
        // The whole reading is kept and not just its ohms, since a tolerance written with the load
        // has to reach the calculation.
        choice.dividerLoad = reading;
    }
    return choice;
}

// For a well-formed command that still yields no parts. It answers with kNoAnswer, an empty parts
// list and the reason, where a mistake in the options throws UsageError instead. Programs can
// therefore read "parts" in both kinds of answer. The chained Add calls return a reference to a
// temporary, so the result is copied into json within the same statement.
int NoParts(const Arguments& arguments, Streams& streams, const std::string& reason) {
    const Json json =
        Json::Object().Add("parts", Json::Array({})).Add("problem", Json::String(reason));
    return Answer(arguments, streams, kNoAnswer, json, {}, reason);
}

// One line a resistor the parts view refused, by its role.
std::string ResistorProblemsText(const PartsSheetNumbers& numbers) {
    std::string reason;
    for (const auto& [role, problem] : numbers.problems) {
        if (!reason.empty()) reason += '\n';
        reason += RoleName(role);
        reason += ' ';
        reason += ResistorProblemWords(problem);
    }
    return reason;
}

// Empty when the value has no bands. PartLine writes that as a word, while PartJson looks at
// marks.bands itself to write null.
std::vector<std::string> BandNames(const PartPick& pick) {
    std::vector<std::string> bands;
    if (pick.marks.bands)
        for (const BandColour colour : *pick.marks.bands)
            bands.emplace_back(ChineseBandName(colour));
    return bands;
}

// The separator depends on whether any text has been gathered yet, not on the position, so empty
// words at the front leave no stray separator.
std::string Joined(const std::vector<std::string>& words, std::string_view between) {
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty()) text += between;
        text += word;
    }
    return text;
}

// A part from a series shows the series, its tolerance, the value asked for and how far the part
// is off it. A part at its own value has no such distance, so it is only marked as given. Missing
// bands and missing codes each get a placeholder, which keeps the line's layout the same for every
// part.
std::string PartLine(const PartPick& pick) {
    const std::string bandText = Joined(BandNames(pick), " ");
    const std::string codeText = Joined(pick.marks.smdCodes, " / ");
    const std::string kindText = pick.series ? std::string(SeriesName(*pick.series)) + " " +
                                                   ToleranceText(pick.tolerancePercent)
                                             : ToleranceText(pick.tolerancePercent);
    const std::string origin = pick.series ? "（给定 " + OhmsText(pick.fieldValue) + "，" +
                                                 PercentText(pick.offField, 1) + "）"
                                           : "（给定值）";
    return RoleName(pick.role) + "  " + OhmsText(pick.value) + "  " + kindText + origin +
           "  色环 " + (bandText.empty() ? "无" : bandText) + "    SMD " +
           (codeText.empty() ? "—" : codeText) + "\n";
}

// Null when no currents and powers could be worked out. Index 0 means R1 and any other index R2,
// which relies on numbers.parts holding R1 before R2. The pointer leads into numbers and must not
// outlive it.
const ResistorLoad* LoadOf(const PartsSheetNumbers& numbers, std::size_t i) {
    if (!numbers.loads) return nullptr;
    return i == 0 ? &numbers.loads->r1 : &numbers.loads->r2;
}

// Every key is written for every part, with null where a figure is missing, so a program need not
// test whether a key exists. A null load empties current, power and rating together. With a load,
// rating alone can still be null, when no common rating covers the power, because Number also
// takes an optional.
Json PartJson(const PartPick& pick, const ResistorLoad* load) {
    return Json::Object()
        .Add("role", Json::String(RoleName(pick.role)))
        .Add("ohms", Json::Number(pick.value))
        .Add("series", pick.series ? Json::String(SeriesName(*pick.series)) : Json::Null())
        .Add("tolerance_percent", Json::Number(pick.tolerancePercent))
        .Add("bands", pick.marks.bands ? Json::Strings(BandNames(pick)) : Json::Null())
        .Add("codes", Json::Strings(pick.marks.smdCodes))
        .Add("current", load ? Json::Number(load->amperes) : Json::Null())
        .Add("power", load ? Json::Number(load->watts) : Json::Null())
        .Add("rating", load ? Json::Number(load->rating) : Json::Null());
}

// A figure that includes the load says so in its name, as the parts view does.
std::string ResultLine(const Circuit& circuit, const PartsSheetNumbers& numbers) {
    std::string name = numbers.loaded ? "带负载 " : "";
    name += numbers.resultName;
    if (numbers.result) return SpreadLine(name, numbers.resultUnit, *numbers.result) + "\n";
    // The blank before the name separates it from the Chinese words it is appended to.
    return SheetProblemText(circuit, numbers.resultProblem, " " + name) + "\n";
}

// The name stays without the load remark that ResultLine adds. For a divider, a program sees the
// load from the separate members in PartsJson.
Json ResultJson(const PartsSheetNumbers& numbers) {
    if (!numbers.result) return Json::Null();
    return Json::Object()
        .Add("name", Json::String(ResultKey(numbers.resultName)))
        .Add("min", Json::Number(numbers.result->minimum))
        .Add("typical", Json::Number(numbers.result->typical))
        .Add("max", Json::Number(numbers.result->maximum));
}

// How far the load moves the result from the unloaded divider's.
std::string LoadShiftLine(const PartsSheetNumbers& numbers) {
    // Needs both the loaded result and the unloaded figure to compare. With 12 V, 10 kΩ over 3.3
    // kΩ and a 100 kΩ load, the output falls from about 2.977 V to 2.905 V, so moved is about -72
    // mV, or -2.4%.
    if (!numbers.loaded || !numbers.result || !numbers.unloadedTypical) return {};
    const double unloaded = *numbers.unloadedTypical;
    const double moved = numbers.result->typical - unloaded;
    const std::string percent =
        unloaded != 0 ? PercentText(moved / std::abs(unloaded), 1) : std::string();
    // When the output was given, the result is the input voltage needed for it, and a load raises
    // that. When the input was given, the result is the output, and a load lowers it. The words
    // carry the direction, so the amount is written without its sign while the percentage keeps
    // it.
    const bool goalGiven = numbers.given == Role::Goal;
    return (goalGiven ? "空载所需 " : "空载 ") + std::string(numbers.resultName) + " " +
           PrefixedText(unloaded, numbers.resultUnit) +
           (goalGiven ? "，负载使其升高 " : "，负载使其下降 ") +
           PrefixedText(std::abs(moved), numbers.resultUnit) + "（" + percent + "）\n";
}

// Shown in the text only when there is a load for it to work against; for 10 kΩ and 3.3 kΩ it is
// typically 2.481 kΩ. PartsJson does not make this condition and writes the figure whenever there
// is one.
std::string SourceLine(const PartsSheetNumbers& numbers) {
    if (!numbers.loaded || !numbers.sourceResistance) return {};
    const Spread& source = *numbers.sourceResistance;
    return "输出源电阻 R1∥R2（不含负载）：最小 " + PrefixedText(source.minimum, kOhm) + "，典型 " +
           PrefixedText(source.typical, kOhm) + "，最大 " + PrefixedText(source.maximum, kOhm) +
           "\n";
}

// Without figures a single line gives the reason for both resistors.
std::string LoadsLines(const Circuit& circuit, const PartsSheetNumbers& numbers) {
    if (!numbers.loads) return SheetProblemText(circuit, numbers.loadsProblem, "电流与功率") + "\n";
    std::string text;
    for (std::size_t i = 0; i < 2; ++i) {
        // LoadOf cannot return null here, since numbers.loads was tested above.
        const ResistorLoad& load = *LoadOf(numbers, i);
        text += RoleName(numbers.parts[i].role) + "：电流 " + PrefixedText(load.amperes, "A", 3) +
                "，功率 " + PrefixedText(load.watts, "W", 3) + "，" +
                (load.rating ? "额定 " + RatingText(*load.rating) : "超过 1 W，无常用额定功率") +
                "\n";
    }
    return text;
}

// The load gets a current and a power but no rating, as it is not one of the two parts being
// picked.
std::string LoadItselfLine(const PartsSheetNumbers& numbers) {
    if (!numbers.loadItself) return {};
    return std::string(kLoadName) + "：电流 " + PrefixedText(numbers.loadItself->amperes, "A", 3) +
           "，功率 " + PrefixedText(numbers.loadItself->watts, "W", 3) + "\n";
}

// Whether R1 carries too little is already decided in numbers; this only words it. The limit
// quoted is the chosen device's own where there is one, and otherwise the common
// kRegulatorMinimumLoad.
std::string UnderloadLine(const PartsSheetNumbers& numbers) {
    if (!numbers.underloadedR1) return {};
    const std::string least =
        numbers.devicesMinimumLoad
            ? "，低于所选器件的最小负载电流 " + PrefixedText(*numbers.devicesMinimumLoad, "A", 3)
            : "，低于常见最小负载电流 " + PrefixedText(kRegulatorMinimumLoad, "A", 3);
    return "提示：R1 电流 " + PrefixedText(*numbers.underloadedR1, "A", 3) + least + "\n";
}

// Silent when no device was named or described. The second line explains the wiring for devices
// that do not fit the calculator's fields: there the reference lies across the lower resistor R2,
// so R1 and R2 cannot be read in the same way.
std::string DeviceLines(const DeviceRead& device) {
    if (!device.figures) return {};
    std::string text = "器件：" + device.word + "\n";
    if (!FitsCalculatorsFields(*device.figures))
        text += "反馈型：上电阻 R1 接输出与反馈端，下电阻 R2 接反馈端与地，基准电压在 R2 两端\n";
    return text;
}

// What the calculator, with its own figures, shows for the same two parts.
std::string CalculatorLine(const Circuit& circuit, const PartsSheetNumbers& numbers,
                           const DeviceRead& device) {
    // The comparison appears only for devices where ShowsCalculatorsResult asks for it. It uses
    // the values of the picked parts, not those typed in, so both Vout figures refer to the same
    // two resistors.
    if (!ShowsCalculatorsResult(device)) return {};
    const std::optional<Effect> calculator =
        circuit.PairEffect(numbers.parts[0].value, numbers.parts[1].value);
    if (!calculator) return {};
    return "计算器按 " + CalculatorsFiguresText() + " 计算，对这两个电阻给出 Vout " +
           PrefixedText(calculator->value, calculator->unit) + "\n";
}

// Helpers that do not apply return an empty text and those that do end their own lines, so the
// pieces can be appended without any tests here. Only the order matters: parts, result, load
// effects, currents and powers, then the device.
std::string PartsText(const Circuit& circuit, const PartsSheetNumbers& numbers,
                      const DeviceRead& device) {
    std::string text;
    for (const PartPick& pick : numbers.parts) text += PartLine(pick);
    text += ResultLine(circuit, numbers);
    text += LoadShiftLine(numbers);
    text += SourceLine(numbers);
    text += LoadsLines(circuit, numbers);
    text += LoadItselfLine(numbers);
    text += UnderloadLine(numbers);
    text += DeviceLines(device);
    text += CalculatorLine(circuit, numbers, device);
    return text;
}

Json SpreadJson(const std::optional<Spread>& spread) {
    if (!spread) return Json::Null();
    return Json::Object()
        .Add("min", Json::Number(spread->minimum))
        .Add("typical", Json::Number(spread->typical))
        .Add("max", Json::Number(spread->maximum));
}

Json LoadItselfJson(const PartsSheetNumbers& numbers) {
    if (!numbers.loadItself) return Json::Null();
    return Json::Object()
        .Add("current", Json::Number(numbers.loadItself->amperes))
        .Add("power", Json::Number(numbers.loadItself->watts));
}

// "parts" and "result" are common to all circuits and the rest depends on the circuit. A divider
// always gets its three extra members, null when there is no load or figure, and a regulator
// always gets "device", which reads "default" when none was chosen.
Json PartsJson(CircuitName name, const PartsSheetNumbers& numbers, const DeviceRead& device) {
    std::vector<Json> parts;
    for (std::size_t i = 0; i < numbers.parts.size(); ++i)
        parts.push_back(PartJson(numbers.parts[i], LoadOf(numbers, i)));
    Json json = Json::Object().Add("parts", Json::Array(parts)).Add("result", ResultJson(numbers));
    if (name == CircuitName::kRegulator)
        json.Add("device", Json::String(device.figures ? device.word : "default"));
    if (name == CircuitName::kDivider) {
        json.Add("source_resistance", SpreadJson(numbers.sourceResistance));
        json.Add("unloaded_typical", Json::Number(numbers.unloadedTypical));
        json.Add("load", LoadItselfJson(numbers));
    }
    return json;
}

// The circuit's name comes first because it decides which options are foreign, and those are
// refused before any value is read. Mistakes up to that point and in the values are usage errors.
// A device problem or a refused resistor is an answer without parts.
int RunParts(const Arguments& arguments, Streams& streams) {
    const CircuitName name = ReadCircuitName(arguments, "parts");
    const std::string word = arguments.Positionals().front();
    RefuseForeignOptions(arguments, name, word);
    const Circuit circuit = ReadPartsCircuit(arguments, name, word);
    PartsChoice choice = ReadPartsChoice(arguments);
    const DeviceRead device = ReadDevice(arguments);
    if (!device.problem.empty()) return NoParts(arguments, streams, device.problem);
    // A device that matches the calculator's own is not passed on, so the calculation stays on the
    // circuit's built-in figures. The output still names it, through device.
    if (device.figures && !device.calculatorsOwn) choice.chosenDevice = device.figures;
    const PartsSheetNumbers numbers = circuit.Parts(choice);
    // Has to come before the output is built, since CalculatorLine and LoadsLines index the two
    // parts directly.
    if (!numbers.problems.empty())
        return NoParts(arguments, streams, ResistorProblemsText(numbers));
    return Answer(arguments, streams, kAnswered, PartsJson(name, numbers, device),
                  PartsText(circuit, numbers, device));
}

// Adjacent literals join with nothing between them, so each printed line needs its own \n; a break
// without one is only wrapping in the source. The keys listed under --json are written by PartJson
// and PartsJson, and a change there has to be repeated here by hand.
constexpr std::string_view kHelp =
    "用法：\n"
    "  ohmira-cli parts divider   --r1 R --r2 R [--vin V] [--vout V] [--load R] [--series S | "
    "--tolerance P]\n"
    "  ohmira-cli parts parallel  --r1 R --r2 R [--total R] [--across V] [--series S | --tolerance "
    "P]\n"
    "  ohmira-cli parts regulator --r1 R --r2 R [--vout V] [--device NAME | 自定义器件] "
    "[--series S | --tolerance P]\n"
    "\n"
    "R1、R2 "
    "对应的实际元件，与“元件与公差”窗口相同：系列中最近的标准值（或给定值本身按所给公差），\n"
    "色环与 SMD 代码，元件公差下结果的最小、典型、最大值，每个电阻的电流、功率与额定功率。\n"
    "\n"
    "  --r1 R         电阻 R1，例：--r1 4k7\n"
    "  --r2 R         电阻 R2，例：--r2 10k\n"
    "  --vin V        分压器的输入电压，例：--vin 12\n"
    "  --vout V       输出电压（分压器无 Vin 时由它反推 Vin），例：--vout 5\n"
    "  --total R      并联的总电阻，例：--total 500\n"
    "  --across V     并联两端的电压，用于电流与功率，例：--across 5\n"
    "  --series S     元件取该系列最近的标准值：E3 … E192，默认 E24，例：--series E96\n"
    "  --tolerance P  元件取给定值本身，公差 P%，例：--tolerance 1\n"
    "  --load R       分压器：R2 两端的负载，可带公差（无公差按精确计），例：--load \"10k 1%\"\n"
    "  --device NAME  稳压器的器件，名称见 ohmira-cli devices，例：--device LM317；\n"
    "                 三端器件的典型值或正负与计算器的不同时，另写出计算器对这两个电阻给出的 Vout\n"
    "自定义器件（不给 --device；未给的参数取计算器自带器件的数值）：\n"
    "  --kind K           three-terminal 或 feedback，例：--kind feedback\n"
    "  --vref MIN/TYP/MAX 基准电压，例：--vref 1.2/1.25/1.3\n"
    "  --pin-current T/M  引脚电流的典型值/最大值，例：--pin-current 50u/100u\n"
    "  --min-load I       最小负载电流，例：--min-load 10m\n"
    "  --negative         负压器件，例：--negative\n"
    "  --json         输出 JSON：{\"parts\": [{\"role\", \"ohms\", \"series\", "
    "\"tolerance_percent\", "
    "\"bands\", \"codes\", \"current\", \"power\", \"rating\"}], \"result\", "
    "\"source_resistance\"（分压器）, \"device\"（稳压器）}\n"
    "\n"
    "示例：\n"
    "  ohmira-cli parts divider --vin 12 --r1 4k7 --r2 3k3\n"
    "  ohmira-cli parts regulator --r1 240 --r2 720 --series E96\n"
    "  ohmira-cli parts divider --vin 12 --r1 10k --r2 3k3 --load 100k\n"
    "  ohmira-cli parts regulator --r1 240 --r2 750 --device LM1117-ADJ\n";

}  // namespace

// The only name defined here outside the unnamed namespace. kHelp and kOptions live as long as the
// program, so this entry may refer to them without copying.
const Subcommand kPartsCommand = {"parts", "R1、R2 的实际元件：标准值、色环、公差范围与功率", kHelp,
                                  kOptions, RunParts};

}  // namespace ohmira::cli
