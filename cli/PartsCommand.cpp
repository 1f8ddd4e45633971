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
#include "core/ResistorRange.h"
#include "core/circuits/Regulator.h"

namespace ohmira::cli {
namespace {

const std::array<OptionSpec, 8> kOptions = {
    {{"vin"}, {"vout"}, {"r1"}, {"r2"}, {"total"}, {"series"}, {"tolerance"}, {"across"}}};

// The band colours as the parts view names them.
std::string_view ColourName(BandColour colour) {
    static constexpr std::array<std::string_view, 12> kNames = {"黑", "棕", "红", "橙", "黄", "绿",
                                                                "蓝", "紫", "灰", "白", "金", "银"};
    return kNames[std::size_t(colour)];
}

// The common ratings by the names a technician orders them by, as kPowerRatings lists them.
std::string RatingText(double rating) {
    static constexpr std::array<std::string_view, 7> kNames = {"1/16 W", "1/10 W", "1/8 W", "1/4 W",
                                                               "1/2 W",  "1 W",    "2 W"};
    static_assert(kNames.size() == kPowerRatings.size());
    for (std::size_t i = 0; i < kPowerRatings.size(); ++i)
        if (kPowerRatings[i] == rating) return std::string(kNames[i]);
    return PrefixedText(rating, "W");
}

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
    }
    return {};
}

std::string SpreadLine(std::string_view name, std::string_view unit, const Spread& spread) {
    const auto offTypical = [&](double value) {
        if (!(spread.typical != 0) || !std::isfinite(spread.typical)) return std::string();
        return "（" + PercentText((value - spread.typical) / std::abs(spread.typical), 1) + "）";
    };
    return std::string(name) + "：最小 " + PrefixedText(spread.minimum, unit) +
           offTypical(spread.minimum) + "，典型 " + PrefixedText(spread.typical, unit) + "，最大 " +
           PrefixedText(spread.maximum, unit) + offTypical(spread.maximum);
}

int RunParts(const Arguments& arguments, Streams& streams) {
    const CircuitName name = ReadCircuitName(arguments, "parts");
    const std::string circuitWord = arguments.Positionals().front();
    CircuitKind kind = CircuitKind::Divider;
    std::vector<std::string_view> foreign;
    switch (name) {
        case CircuitName::kDivider:
            kind = CircuitKind::Divider;
            foreign = {"total", "across"};
            break;
        case CircuitName::kParallel:
            kind = CircuitKind::Parallel;
            foreign = {"vin", "vout"};
            break;
        case CircuitName::kRegulator:
            kind = CircuitKind::Regulator;
            foreign = {"vin", "total", "across"};
            break;
    }
    for (const std::string_view option : foreign) {
        if (arguments.Has(option))
            throw UsageError("选项 --" + std::string(option) + " 不属于 " + circuitWord);
    }
    if (arguments.Has("series") && arguments.Has("tolerance"))
        throw UsageError("--series 与 --tolerance 只能选一个");
    Circuit circuit(kind);
    for (const auto& [option, role] : {std::pair{"r1", Role::R1}, std::pair{"r2", Role::R2}}) {
        const auto text = arguments.Value(option);
        if (!text) throw UsageError("parts " + circuitWord + " 需要 --" + option);
        circuit.Read(role, FieldTextOf(ReadOhms(*text, std::string("--") + option)),
                     kFullStopFormat);
    }
    if (const auto vin = arguments.Value("vin"))
        circuit.Read(Role::Vin, FieldTextOf(ReadVolts(*vin, "--vin")), kFullStopFormat);
    if (const auto vout = arguments.Value("vout"))
        circuit.Read(Role::Goal, FieldTextOf(ReadVolts(*vout, "--vout")), kFullStopFormat);
    if (const auto total = arguments.Value("total"))
        circuit.Read(Role::Goal, FieldTextOf(ReadOhms(*total, "--total")), kFullStopFormat);

    PartsChoice choice;
    if (const auto series = arguments.Value("series")) choice.series = ReadSeries(*series);
    if (const auto tolerance = arguments.Value("tolerance")) {
        choice.series = std::nullopt;
        choice.ownValueTolerancePercent = ReadPercent(*tolerance, "--tolerance");
    }
    if (const auto across = arguments.Value("across"))
        choice.parallelVolts =
            ReadField(FieldTextOf(ReadVolts(*across, "--across")), kFullStopFormat);

    const PartsSheetNumbers numbers = circuit.Parts(choice);
    if (!numbers.problems.empty()) {
        std::string reason;
        for (const auto& [role, problem] : numbers.problems) {
            if (!reason.empty()) reason += '\n';
            reason += RoleName(role);
            reason += ' ';
            reason += ResistorProblemWords(problem);
        }
        return Answer(
            arguments, streams, kNoAnswer,
            Json::Object().Add("parts", Json::Array({})).Add("problem", Json::String(reason)), {},
            reason);
    }

    std::string text;
    std::vector<Json> parts;
    for (std::size_t i = 0; i < numbers.parts.size(); ++i) {
        const PartPick& pick = numbers.parts[i];
        const ResistorLoad* load =
            numbers.loads ? (i == 0 ? &numbers.loads->r1 : &numbers.loads->r2) : nullptr;
        std::vector<std::string> bands;
        if (pick.marks.bands)
            for (const BandColour colour : *pick.marks.bands)
                bands.emplace_back(ColourName(colour));
        std::string bandText, codeText;
        for (const std::string& band : bands) bandText += (bandText.empty() ? "" : " ") + band;
        for (const std::string& code : pick.marks.smdCodes)
            codeText += (codeText.empty() ? "" : " / ") + code;
        const std::string kindText = pick.series ? std::string(SeriesName(*pick.series)) + " " +
                                                       ToleranceText(pick.tolerancePercent)
                                                 : ToleranceText(pick.tolerancePercent);
        const std::string origin = pick.series ? "（给定 " + OhmsText(pick.fieldValue) + "，" +
                                                     PercentText(pick.offField, 1) + "）"
                                               : "（给定值）";
        text += RoleName(pick.role) + "  " + OhmsText(pick.value) + "  " + kindText + origin +
                "  色环 " + (bandText.empty() ? "无" : bandText) + "    SMD " +
                (codeText.empty() ? "—" : codeText) + "\n";
        parts.push_back(
            Json::Object()
                .Add("role", Json::String(RoleName(pick.role)))
                .Add("ohms", Json::Number(pick.value))
                .Add("series", pick.series ? Json::String(SeriesName(*pick.series)) : Json::Null())
                .Add("tolerance_percent", Json::Number(pick.tolerancePercent))
                .Add("bands", pick.marks.bands ? Json::Strings(bands) : Json::Null())
                .Add("codes", Json::Strings(pick.marks.smdCodes))
                .Add("current", load ? Json::Number(load->amperes) : Json::Null())
                .Add("power", load ? Json::Number(load->watts) : Json::Null())
                .Add("rating", load ? Json::Number(load->rating) : Json::Null()));
    }
    Json result = Json::Null();
    if (numbers.result) {
        text += SpreadLine(numbers.resultName, numbers.resultUnit, *numbers.result) + "\n";
        result = Json::Object()
                     .Add("name", Json::String(ResultKey(numbers.resultName)))
                     .Add("min", Json::Number(numbers.result->minimum))
                     .Add("typical", Json::Number(numbers.result->typical))
                     .Add("max", Json::Number(numbers.result->maximum));
    } else {
        text += SheetProblemText(circuit, numbers.resultProblem,
                                 std::string(" ").append(numbers.resultName)) +
                "\n";
    }
    if (numbers.loads) {
        for (std::size_t i = 0; i < 2; ++i) {
            const ResistorLoad& load = i == 0 ? numbers.loads->r1 : numbers.loads->r2;
            text +=
                RoleName(numbers.parts[i].role) + "：电流 " + PrefixedText(load.amperes, "A", 3) +
                "，功率 " + PrefixedText(load.watts, "W", 3) + "，" +
                (load.rating ? "额定 " + RatingText(*load.rating) : "超过 1 W，无常用额定功率") +
                "\n";
        }
    } else {
        text += SheetProblemText(circuit, numbers.loadsProblem, "电流与功率") + "\n";
    }
    if (numbers.underloadedR1) {
        text += "提示：R1 电流 " + PrefixedText(*numbers.underloadedR1, "A", 3) +
                "，低于常见最小负载电流 " + PrefixedText(kRegulatorMinimumLoad, "A", 3) + "\n";
    }
    const Json json = Json::Object().Add("parts", Json::Array(parts)).Add("result", result);
    return Answer(arguments, streams, kAnswered, json, text);
}

constexpr std::string_view kHelp =
    "用法：\n"
    "  ohmira-cli parts divider   --r1 R --r2 R [--vin V] [--vout V] [--series S | --tolerance P]\n"
    "  ohmira-cli parts parallel  --r1 R --r2 R [--total R] [--across V] [--series S | --tolerance "
    "P]\n"
    "  ohmira-cli parts regulator --r1 R --r2 R [--vout V] [--series S | --tolerance P]\n"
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
    "  --json         输出 JSON：{\"parts\": [{\"role\", \"ohms\", \"series\", "
    "\"tolerance_percent\", "
    "\"bands\", \"codes\", \"current\", \"power\", \"rating\"}], \"result\"}\n"
    "\n"
    "示例：\n"
    "  ohmira-cli parts divider --vin 12 --r1 4k7 --r2 3k3\n"
    "  ohmira-cli parts regulator --r1 240 --r2 720 --series E96\n";

}  // namespace

const Subcommand kPartsCommand = {"parts", "R1、R2 的实际元件：标准值、色环、公差范围与功率", kHelp,
                                  kOptions, RunParts};

}  // namespace ohmira::cli
