// nearest, pairs and network: the standard values beside a resistance, the
// pairs for a circuit's goal and the networks for a value, as the tool
// windows find them, each option left out taking the window's first setting.

#include <array>
#include <optional>
#include <vector>

#include "cli/Commands.h"
#include "cli/Reading.h"
#include "core/Circuit.h"
#include "core/NetworkSearch.h"
#include "core/ResistanceText.h"
#include "core/circuits/Divider.h"
#include "core/circuits/Regulator.h"

namespace ohmira::cli {
namespace {

// Seven entries for the widest pairs table: five fixed columns, the power and the calculator's
// Vout. Another column in PairsHeader needs another entry here.
constexpr std::array kRight = {Align::kRight, Align::kRight, Align::kRight, Align::kRight,
                               Align::kRight, Align::kRight, Align::kRight};

// The shape nearest uses for both neighbours; the error is a fraction here, not a percentage.
Json OhmsAndError(const Candidate& candidate) {
    return Json::Object()
        .Add("ohms", Json::Number(candidate.value))
        .Add("relative_error", Json::Number(candidate.relativeError));
}

// The one source of values a finder draws from: a series or a stock file.
struct Source {
    // Exactly one of `series` and `stock` is set once ReadSource returns, so callers may test
    // either. A stock file without values is still a set, empty `stock`.
    std::optional<ESeries> series;
    std::optional<std::vector<double>> stock;
    // Kept for the message about an empty stock; it stays empty for a series.
    std::string stockPath;
    std::string Name() const { return series ? std::string(SeriesName(*series)) : "库存"; }
};

// `first` is the series used when neither option is given. Giving both is refused before the stock
// file is read.
Source ReadSource(const Arguments& arguments, ESeries first, Streams& streams) {
    if (arguments.Has("series") && arguments.Has("stock"))
        throw UsageError("--series 与 --stock 只能选一个");
    Source source;
    if (const auto path = arguments.Value("stock")) {
        source.stockPath = *path;
        source.stock = ReadStock(*path, streams);
    } else {
        source.series = arguments.Value("series") ? ReadSeries(*arguments.Value("series")) : first;
    }
    return source;
}

// The single positional word of nearest and network. Surplus words are refused by name, so a value
// typed with a blank, such as "4.7 kΩ" without quotes, is reported and not cut to 4.7.
std::string OnlyValue(const Arguments& arguments, std::string_view command) {
    const auto& words = arguments.Positionals();
    if (words.empty()) throw UsageError(std::string(command) + " 需要一个阻值");
    if (words.size() > 1) throw UsageError("多余的参数“" + words[1] + "”");
    return words[0];
}

// ------------------------------------------------------------ nearest

const std::array<KnownOption, 1> kNearestOptions = {{{"series", true, true}}};

// Looks up the neighbours once for each series asked for and fills the table row and the JSON
// entry from the same result.
int RunNearest(const Arguments& arguments, Streams& streams) {
    const double value = ReadOhms(OnlyValue(arguments, "nearest"), "阻值");
    std::vector<ESeries> series;
    for (const std::string& name : arguments.Values("series")) series.push_back(ReadSeries(name));
    // E24 is used just when no --series is given; it is not added to the ones named.
    if (series.empty()) series.push_back(ESeries::E24);

    std::vector<std::vector<std::string>> rows = {{"系列", "下邻", "误差", "上邻", "误差"}};
    Json bySeries = Json::Object();
    for (const ESeries s : series) {
        // For 4k6 in E24 the neighbours are 4.3 kΩ and 4.7 kΩ, with errors of −300/4600, about
        // −6.5 %, and +100/4600, about +2.2 %.
        const Neighbours n = NearestStandardValues(s, value);
        rows.push_back({std::string(SeriesName(s)), OhmsText(n.below.value),
                        PercentText(n.below.relativeError), OhmsText(n.above.value),
                        PercentText(n.above.relativeError)});
        bySeries.Add(
            SeriesName(s),
            Json::Object().Add("below", OhmsAndError(n.below)).Add("above", OhmsAndError(n.above)));
    }
    constexpr std::array kAligns = {Align::kLeft, Align::kRight, Align::kRight, Align::kRight,
                                    Align::kRight};
    const std::string text = OhmsText(value) + " 的相邻标准阻值\n" + AlignedTable(rows, kAligns);
    const Json json = Json::Object().Add("value", Json::Number(value)).Add("series", bySeries);
    return Answer(arguments, streams, kAnswered, json, text);
}

constexpr std::string_view kNearestHelp =
    "用法：ohmira-cli nearest 阻值 [--series S]...\n"
    "\n"
    "阻值下方与上方最近的标准阻值及其误差（误差 = (标准值 − 阻值) / 阻值）。\n"
    "阻值可写成 4k7、4.7 kΩ、2M2、R47、1e3 等，单位可省略。\n"
    "\n"
    "  --series S  系列：E3、E6、E12、E24、E48、E96 或 E192，可给多次；默认 E24。例：--series E96\n"
    "  --json      输出 JSON：{\"value\", \"series\": {\"E24\": {\"below\", \"above\"}}}\n"
    "\n"
    "示例：\n"
    "  ohmira-cli nearest 4k6 --series E24 --series E96\n";

// ------------------------------------------------------------ pairs

const std::array<KnownOption, 17> kPairsOptions = {{{"vin"},
                                                    {"vout"},
                                                    {"total"},
                                                    {"series"},
                                                    {"stock"},
                                                    {"range"},
                                                    {"legs"},
                                                    {"count"},
                                                    {"load"},
                                                    {"max-source"},
                                                    {"no-min-load", false},
                                                    {"device"},
                                                    {"kind"},
                                                    {"vref"},
                                                    {"pin-current"},
                                                    {"min-load"},
                                                    {"negative", false}}};

// The upper bound of --count for pairs and network alike; the help texts state it as well and must
// be changed with it.
constexpr int kMostRows = 100;

// For options the circuit cannot do without. The message names circuit and option, since each
// circuit needs different ones.
std::string RequiredValue(const Arguments& arguments, std::string_view option,
                          std::string_view circuit) {
    const auto value = arguments.Value(option);
    if (!value)
        throw UsageError("pairs " + std::string(circuit) + " 需要 --" + std::string(option));
    return *value;
}

// Throws at the first listed option that is present, whatever its value; the value itself is not
// read.
void RefuseOptions(const Arguments& arguments, std::initializer_list<std::string_view> options,
                   std::string_view circuit) {
    for (const std::string_view option : options) {
        if (arguments.Has(option))
            throw UsageError("选项 --" + std::string(option) + " 不属于 " + std::string(circuit));
    }
}

// Joined by 至 where an end is negative: never a dash before a minus.
std::string SpreadText(const Spread& spread, std::string_view unit) {
    // One negative end is enough to switch the joint: −5.2 V and −4.8 V are joined by "至", 4.8 V
    // and 5.2 V by a dash.
    const bool negative = spread.minimum < 0 || spread.maximum < 0;
    return PrefixedText(spread.minimum, unit) + (negative ? " 至 " : " – ") +
           PrefixedText(spread.maximum, unit);
}

// A leg of one resistor is shown by its value, a leg of two by the text that tells how they are
// joined.
std::string LegText(const PairLeg& leg, double ohms) {
    return leg.parts.size() < 2 ? OhmsText(ohms) : leg.text;
}

// Joined by "至" whatever the signs, since it stands inside a sentence.
std::string ReachWords(const ResultReach& reach, std::string_view unit) {
    return PrefixedText(reach.lowest, unit) + " 至 " + PrefixedText(reach.highest, unit);
}

// The options each circuit does not take, refused by name.
void RefuseForeignOptions(const Arguments& arguments, CircuitName name, std::string_view word) {
    // Together these lines leave the divider --vin, --vout, --load and --max-source, the parallel
    // pair --total, and the regulator --vout, --no-min-load and the device options. The search
    // options such as --series and --range are open to all three.
    if (name != CircuitName::kRegulator)
        RefuseOptions(arguments, {"device", "kind", "vref", "pin-current", "min-load", "negative"},
                      word);
    if (name != CircuitName::kDivider) RefuseOptions(arguments, {"load", "max-source"}, word);
    if (name == CircuitName::kDivider) RefuseOptions(arguments, {"total", "no-min-load"}, word);
    if (name == CircuitName::kParallel)
        RefuseOptions(arguments, {"vin", "vout", "no-min-load"}, word);
    if (name == CircuitName::kRegulator) RefuseOptions(arguments, {"vin", "total"}, word);
}

// The circuit, its goal and (a divider's) Vin as the command gives them.
struct PairsGoal {
    // The name is kept beside the circuit because later steps choose by it, for instance whether
    // the JSON names a device.
    CircuitName name;
    Circuit circuit;
    // Set for a divider and empty otherwise; R1Current and GoalLine take its presence as the sign
    // of a divider.
    std::optional<double> vin;
    // In volts, or in ohms for the parallel pair, with the sign as typed.
    double goal = 0;
};

PairsGoal ReadPairsGoal(const Arguments& arguments) {
    // Throws unless there is exactly one known circuit word, which is what makes front() below
    // good to call.
    const CircuitName name = ReadCircuitName(arguments, "pairs");
    const std::string word = arguments.Positionals().front();
    // Done before any value is read, so "pairs parallel --vout 5" is told that --vout does not
    // belong, not that --total is missing.
    RefuseForeignOptions(arguments, name, word);
    PairsGoal read{name, Circuit(KindOf(name)), std::nullopt, 0};
    if (name == CircuitName::kDivider) {
        read.vin = ReadVolts(RequiredValue(arguments, "vin", word), "--vin");
        // The circuit takes its inputs as field text, as the window's fields do. The number is
        // therefore written out again and read with the full-stop format, which does not depend on
        // the system's decimal sign.
        read.circuit.Read(Role::Vin, FieldTextOf(*read.vin), kFullStopFormat);
    }
    // Evaluates just the branch for this circuit, so the required option that is missing is the
    // one the message names.
    read.goal = name == CircuitName::kParallel
                    ? ReadOhms(RequiredValue(arguments, "total", word), "--total")
                    : ReadVolts(RequiredValue(arguments, "vout", word), "--vout");
    read.circuit.Read(Role::Goal, FieldTextOf(read.goal), kFullStopFormat);
    return read;
}

// The window's first settings, each given option in its place.
PairSearch ReadPairSearch(const Arguments& arguments, const Circuit& circuit) {
    // The defaults come from the circuit, so it must already carry the chosen device: Ask replaces
    // the device before calling this.
    PairSearch search = circuit.DefaultPairSearch();
    if (const auto range = arguments.Value("range")) {
        // Bounds R1+R2, not each resistor: "10k..200k" sets 10000 and 200000.
        const OhmsRange totals = ReadOhmsRange(*range, "--range");
        search.minTotal = totals.low;
        search.maxTotal = totals.high;
    }
    if (const auto legs = arguments.Value("legs"))
        search.partsPerLeg = ReadWhole(*legs, "--legs", 1, 2);
    if (const auto count = arguments.Value("count"))
        search.count = std::size_t(ReadWhole(*count, "--count", 1, kMostRows));
    // Zero drops the demand that R1 carry the minimum load. The option reaches here for the
    // regulator alone, as RefuseForeignOptions has turned it away elsewhere.
    if (arguments.Has("no-min-load")) search.regulatorMinimumLoad = 0;
    // Stays empty without the option, and its presence later changes the column names, the goal
    // line and the way R1's current is worked out.
    if (const auto load = arguments.Value("load")) search.dividerLoad = ReadOhms(*load, "--load");
    // The help's bound on R1∥R2. The texts below take a value above zero as "a bound was given".
    if (const auto bound = arguments.Value("max-source"))
        search.highestSourceResistance = ReadOhms(*bound, "--max-source");
    return search;
}

// What the search asked for and the device it follows, for the words and rows.
struct PairsAsked {
    // Its circuit has the chosen device fitted and is the one searched, in contrast to
    // `calculator`.
    PairsGoal goal;
    Circuit calculator;  // as the calculator stands, its own device
    // As read from the options: without figures when none was given, which the texts and the JSON
    // tell apart from a named default.
    DeviceRead device;
    // The figures the search really follows, filled even when no device option was given.
    DeviceFigures figures;
    PairSearch search;
    Source source;
    std::string goalName;  // a figure that includes the load says so
    std::string_view unit;
    bool calculatorColumn = false;  // ShowsCalculatorsResult
};

// With --load the goal is called "带负载 Vout", so that the header and the messages do not pass it
// off as the unloaded voltage.
std::string GoalNameOf(const Circuit& circuit, const PairSearch& search) {
    std::string name = search.dividerLoad ? "带负载 " : "";
    name += circuit.RoleName(Role::Goal);
    return name;
}

// The cli's words for each case the finder gives no rows for.
std::string ProblemWords(const PairAnswer& answer, const PairsAsked& asked) {
    // An empty string means there are rows to show, and RunPairs decides its exit status by that.
    // Each other case names the option or range the user can change. Cases that quote `reach` or
    // the stock's size dereference optionals, so they count on the finder to report those problems
    // just when the values exist.
    const PairSearch& search = asked.search;
    const std::string& goalName = asked.goalName;
    switch (answer.problem) {
        case PairsProblem::None: return {};
        // The circuit has its own words for a goal it cannot use, so they are asked for here and
        // not repeated.
        case PairsProblem::NoGoal: return asked.goal.circuit.NoGoalMessage(kFullStopFormat);
        case PairsProblem::NoPartsAtHand: return EmptyStockMessage(asked.source.stockPath);
        case PairsProblem::TooManyPartsAtHand:
            return "库存中不同阻值太多（" + std::to_string(asked.source.stock->size()) +
                   " 个）：每臂两个电阻时最多用 " + std::to_string(kMostLegOfTwoValues) + " 个";
        case PairsProblem::RangeReversed: return "R1+R2 范围的下限超过上限，请调整范围";
        case PairsProblem::NoPairInRange: return "此 R1+R2 范围内没有电阻组合，请放宽范围";
        // Tells the reachable ends within the range, so the user sees whether to move the goal or
        // the range.
        case PairsProblem::GoalOutOfReach:
            return "此 R1+R2 范围内 " + goalName + " 只能在 " +
                   ReachWords(*answer.reach, asked.unit) + " 之间，请调整目标或范围";
        case PairsProblem::NoPairUnderSourceBound:
            return "此 R1+R2 范围内没有 R1∥R2 不超过 " + OhmsText(search.highestSourceResistance) +
                   " 的组合，请放宽上限或范围";
        case PairsProblem::GoalOutOfReachUnderBound:
            // Two reasons can stand behind this problem. If the least R1∥R2 for the goal is known,
            // it is quoted against the bound together with the lower end of the range that causes
            // it.
            if (answer.leastSourceResistance) {
                return "R1+R2 不低于 " + OhmsText(search.minTotal) + " 时此 " + goalName +
                       " 需 R1∥R2 至少 " + PrefixedText(*answer.leastSourceResistance, kOhm) +
                       "，超过上限 " + OhmsText(search.highestSourceResistance) +
                       "；请放宽上限或降低范围下限";
            }
            // Otherwise the bound itself limits the result, and the ends it allows are given
            // instead.
            return "R1∥R2 不超过 " + OhmsText(search.highestSourceResistance) + " 时 " + goalName +
                   " 只能在 " + ReachWords(*answer.reach, asked.unit) + " 之间，请放宽上限";
    }
    return {};
}

// A divider's Vin, load and source bound, in brackets after the goal.
std::string DividerBeside(double vin, const PairSearch& search) {
    // Vin is part of the goal line because the same Vout needs another ratio at another Vin; the
    // load and the bound join it just when they were given.
    std::string beside = "Vin " + PrefixedText(vin, kVolt, 15);
    if (search.dividerLoad) beside += "，负载 R_L " + OhmsText(*search.dividerLoad);
    if (search.highestSourceResistance > 0)
        beside += "，R1∥R2 ≤ " + OhmsText(search.highestSourceResistance);
    return "（" + beside + "）";
}

// Repeats what was searched for, so that a copied answer can be read without its command line.
std::string GoalLine(const PairsAsked& asked) {
    const double goal = asked.goal.goal;
    std::string text = "目标：" + asked.goalName + " " + PrefixedText(goal, asked.unit, 15);
    if (asked.goal.vin) text += DividerBeside(*asked.goal.vin, asked.search);
    // A negative device's goal given without its minus is taken with it.
    if (asked.figures.sign < 0 && goal > 0)
        text += "（负压器件：按 " + PrefixedText(-goal, asked.unit, 15) + "）";
    text += "，" + asked.source.Name();
    // Names the device just when an option asked for one.
    if (asked.device.figures) text += "，器件 " + asked.device.word;
    text += "\n";
    // A feedback device has its reference across R2, the reverse of the calculator's regulator, so
    // the roles of R1 and R2 are spelled out before the table.
    if (!FitsCalculatorsFields(asked.figures))
        text += "反馈型：上电阻 R1 接输出与反馈端，下电阻 R2 接反馈端与地，基准电压在 R2 两端\n";
    return text;
}

// Shows the larger power of the two resistors, since that one decides the rating; "▲" marks a pair
// that needs more than a quarter watt.
std::string PowerCell(const PairRow& row) {
    if (!row.loads) return "—";
    return PrefixedText(LargerWatts(*row.loads), "W", 3) +
           (NeedsMoreThanQuarterWatt(*row.loads) ? " ▲" : "");
}

// Columns and their conditions must match PairCells one for one, or the figures would slide under
// the wrong headings.
std::vector<std::string> PairsHeader(const PairsAsked& asked) {
    // Range and power also count the load when there is one, so their headings say it as the
    // goal's does.
    const std::string loadedWord = asked.search.dividerLoad ? "带负载" : "";
    std::vector<std::string> header = {"R1", "R2", asked.goalName, "误差", loadedWord + "公差范围"};
    if (asked.goal.circuit.PairsHavePower()) header.push_back(loadedWord + "功率");
    if (asked.calculatorColumn) header.push_back("计算器 Vout");
    return header;
}

// One row of the table, in the order of PairsHeader. The power and calculator cells are added
// under the same two tests.
std::vector<std::string> PairCells(const PairRow& row, const PairsAsked& asked) {
    const StandardPair& pair = row.pair;
    std::vector<std::string> cells = {LegText(pair.leg1, pair.r1), LegText(pair.leg2, pair.r2),
                                      PrefixedText(pair.result, asked.unit),
                                      PercentText(pair.relativeError),
                                      row.spread ? SpreadText(*row.spread, asked.unit) : "—"};
    if (asked.goal.circuit.PairsHavePower()) cells.push_back(PowerCell(row));
    if (asked.calculatorColumn) {
        // Works out the same two resistors with the untouched circuit, which shows what the
        // calculator would say for the pair chosen for another device.
        const std::optional<Effect> calculator = asked.calculator.PairEffect(pair.r1, pair.r2);
        cells.push_back(calculator ? PrefixedText(calculator->value, calculator->unit) : "—");
    }
    return cells;
}

// The header is the first row of the table, so it is measured with the rest when the columns are
// aligned.
std::string PairsTable(const PairAnswer& answer, const PairsAsked& asked) {
    std::vector<std::vector<std::string>> table = {PairsHeader(asked)};
    for (const PairRow& row : answer.rows) table.push_back(PairCells(row, asked));
    return AlignedTable(table, kRight);
}

// At typical values; a feedback device's is its upper resistor's.
std::optional<double> R1Current(const StandardPair& pair, const PairsAsked& asked) {
    // The divider is recognised by its Vin, the regulator by its name. The parallel pair falls
    // through to no value, which the JSON writes as null.
    const std::optional<double>& vin = asked.goal.vin;
    const std::optional<double>& load = asked.search.dividerLoad;
    // With a load, R1 carries the load's current besides that of R2: 12 V on two 1 kΩ resistors
    // gives 6 mA, but 8 mA with another 1 kΩ across R2. The loaded case must therefore be tested
    // before the plain one.
    if (vin && load) {
        const auto loads = LoadedDividerLoads(*vin, pair.r1, pair.r2, *load);
        return loads ? std::optional(loads->parts.r1.amperes) : std::nullopt;
    }
    if (vin) {
        const auto loads = DividerLoads(*vin, pair.r1, pair.r2);
        return loads ? std::optional(loads->r1.amperes) : std::nullopt;
    }
    if (asked.goal.name == CircuitName::kRegulator)
        return UpperResistorCurrent(asked.figures, pair.r1, pair.r2);
    return std::nullopt;
}

// "ohms" is the value of the whole leg even for two resistors; "text" tells how it is made up.
Json LegJson(const PairLeg& leg, double ohms) {
    return Json::Object()
        .Add("ohms", Json::Number(ohms))
        .Add("text", Json::String(leg.parts.size() < 2 ? CompactResistanceText(ohms) : leg.text));
}

// Holds the figures as numbers, so a script need not read the table's prefixed texts. What cannot
// be worked out is null.
Json PairJson(const PairRow& row, const PairsAsked& asked) {
    const StandardPair& pair = row.pair;
    Json json =
        Json::Object()
            .Add("r1", LegJson(pair.leg1, pair.r1))
            .Add("r2", LegJson(pair.leg2, pair.r2))
            .Add("result", Json::Number(pair.result))
            .Add("relative_error", Json::Number(pair.relativeError))
            .Add("spread", row.spread
                               ? Json::Numbers(std::array{row.spread->minimum, row.spread->maximum})
                               : Json::Null())
            .Add("r1_current", Json::Number(R1Current(pair, asked)))
            .Add("power", row.loads ? Json::Number(LargerWatts(*row.loads)) : Json::Null());
    // This key is left out altogether, not set to null, when the calculator's result is not shown
    // beside.
    if (asked.calculatorColumn) {
        const std::optional<Effect> calculator = asked.calculator.PairEffect(pair.r1, pair.r2);
        json.Add("calculator_result",
                 Json::Number(calculator ? std::optional(calculator->value) : std::nullopt));
    }
    return json;
}

// Used for success and refusal alike: "problem" is null in the first case and holds the words of
// standard error in the second.
Json PairsJson(const PairAnswer& answer, const PairsAsked& asked, const std::string& problem) {
    std::vector<Json> rows;
    for (const PairRow& row : answer.rows) rows.push_back(PairJson(row, asked));
    Json json = Json::Object()
                    .Add("rows", Json::Array(rows))
                    .Add("problem", problem.empty() ? Json::Null() : Json::String(problem));
    // Without a device option the regulator is worked for the calculator's own device, so
    // "default" is written, the name `devices` lists it by.
    if (asked.goal.name == CircuitName::kRegulator)
        json.Add("device", Json::String(asked.device.figures ? asked.device.word : "default"));
    return json;
}

// Answers for an own device whose figures are out of order, before any search. The JSON keeps
// "rows" and "problem", so a reader finds the same keys as after a failed search.
int DeviceRefused(const Arguments& arguments, Streams& streams, const std::string& problem) {
    const Json json =
        Json::Object().Add("rows", Json::Array({})).Add("problem", Json::String(problem));
    return Answer(arguments, streams, kNoAnswer, json, {}, problem);
}

// The series or the stock the search draws from, set into it.
Source ReadPairsSource(const Arguments& arguments, PairSearch& search, Streams& streams) {
    // The search's own series is handed over as the default, so leaving out both options keeps the
    // circuit's first setting.
    Source source = ReadSource(arguments, search.series, streams);
    if (source.series) search.series = *source.series;
    // The series stays set in the search beside the stock; it is the filled `partsAtHand` that
    // carries the stock's values.
    if (source.stock) search.partsAtHand = *source.stock;
    return source;
}

// The search around the chosen device and the names its rows are given.
PairsAsked Ask(const Arguments& arguments, Streams& streams, PairsGoal goal, DeviceRead device) {
    // Copied before the device is replaced, since this is the circuit the calculator column must
    // be worked with.
    const Circuit calculator = goal.circuit;
    // The calculator's own device is the circuit as it stands, as the finder takes it.
    if (device.figures && !device.calculatorsOwn)
        goal.circuit = goal.circuit.WithDevice(*device.figures);
    // Falls back to the calculator's device where the circuit has none, so the texts can read sign
    // and kind without a test.
    const DeviceFigures figures = goal.circuit.Device().value_or(CalculatorsOwnDevice());
    // Must come after WithDevice, because the default range and minimum load are asked of this
    // circuit.
    PairSearch search = ReadPairSearch(arguments, goal.circuit);
    Source source = ReadPairsSource(arguments, search, streams);
    const std::string goalName = GoalNameOf(goal.circuit, search);
    // A view that is kept while the circuit is moved below, so it relies on the unit's text not
    // being owned by the circuit.
    const std::string_view unit = goal.circuit.RoleUnit(Role::Goal);
    // Worked out here because `device` is moved from in the return.
    const bool calculatorColumn = ShowsCalculatorsResult(device);
    return {.goal = std::move(goal),
            .calculator = calculator,
            .device = std::move(device),
            .figures = figures,
            .search = search,
            .source = std::move(source),
            .goalName = goalName,
            .unit = unit,
            .calculatorColumn = calculatorColumn};
}

// Reads goal and device, searches, and turns the finder's problem into words that decide the
// status. The JSON is ready before that decision, as both outcomes print it.
int RunPairs(const Arguments& arguments, Streams& streams) {
    PairsGoal goal = ReadPairsGoal(arguments);
    DeviceRead device = ReadDevice(arguments);
    // Must stand before Ask: a refused device has no figures, and Ask would take that for "none
    // given" and search with the calculator's device.
    if (!device.problem.empty()) return DeviceRefused(arguments, streams, device.problem);
    const PairsAsked asked = Ask(arguments, streams, std::move(goal), std::move(device));
    // Searches the circuit that carries the chosen device, not `asked.calculator`.
    const PairAnswer answer = asked.goal.circuit.FindPairs(asked.search);
    const std::string problem = ProblemWords(answer, asked);
    const Json json = PairsJson(answer, asked, problem);
    if (!problem.empty()) return Answer(arguments, streams, kNoAnswer, json, {}, problem);
    return Answer(arguments, streams, kAnswered, json, GoalLine(asked) + PairsTable(answer, asked));
}

constexpr std::string_view kPairsHelp =
    "用法：\n"
    "  ohmira-cli pairs divider   --vin V --vout V [选项]\n"
    "  ohmira-cli pairs parallel  --total R [选项]\n"
    "  ohmira-cli pairs regulator --vout V [--device NAME | 自定义器件] [--no-min-load] [选项]\n"
    "\n"
    "凑出目标的标准阻值组合（R1、R2），排列与“标准阻值组合”窗口相同。\n"
    "\n"
    "  --vin V        分压器的输入电压，例：--vin 12\n"
    "  --vout V       目标输出电压，例：--vout 5\n"
    "  --total R      并联的目标总电阻，例：--total 714.29\n"
    "  --series S     系列 E3 … E192，默认 E24，例：--series E96\n"
    "  --stock FILE   改用库存文件中的阻值（- 为标准输入），公差按 ±5% 计，例：--stock "
    "我的库存.txt\n"
    "  --range L..H   R1+R2 的范围，默认 1k..1M（稳压器 10..1M），例：--range 10k..200k\n"
    "  --legs 1|2     每臂最多几个电阻（2：两个串联或并联），默认 1，例：--legs 2\n"
    "  --count N      最多列出几组（1 至 100），默认 8，例：--count 3\n"
    "  --load R       分压器：R2 两端（输出对地）的负载，目标按带负载的 Vout 计，例：--load 10k\n"
    "  --max-source R 分压器：输出源电阻 R1∥R2 的上限（不含负载），例：--max-source 2k\n"
    "  --device NAME  稳压器的器件，名称见 ohmira-cli devices（不区分大小写），默认 default，\n"
    "                 例：--device LM1117-ADJ；三端器件的典型值或正负与计算器的不同时，\n"
    "                 最后一列“计算器 Vout”（JSON：calculator_result）是计算器对同一对电阻的结果\n"
    "  --no-min-load  稳压器：不要求 R1 电流不低于器件的最小负载（默认器件 5 mA；\n"
    "                 反馈型器件：分压电流不低于引脚电流最大值的 100 倍）\n"
    "自定义器件（不给 --device；未给的参数取计算器自带器件的数值）：\n"
    "  --kind K           three-terminal（基准在 R1 两端）或 feedback（基准在 R2 两端），\n"
    "                     例：--kind feedback\n"
    "  --vref MIN/TYP/MAX 基准电压，例：--vref 0.788/0.8/0.812\n"
    "  --pin-current T/M  调整端或反馈端电流的典型值/最大值，例：--pin-current 50u/100u\n"
    "  --min-load I       三端可调器件的最小负载电流，例：--min-load 5m\n"
    "  --negative         负压器件（数值按绝对值给出），例：--negative\n"
    "  --json         输出 JSON：{\"rows\": [{\"r1\", \"r2\", \"result\", \"relative_error\", "
    "\"spread\", \"r1_current\", \"power\"}], \"problem\", \"device\"（稳压器）}\n"
    "\n"
    "找不到组合时退出状态为 1，原因写在标准错误。\n"
    "\n"
    "示例：\n"
    "  ohmira-cli pairs divider --vin 12 --vout 5\n"
    "  ohmira-cli pairs regulator --vout 5 --series E96 --count 3\n"
    "  ohmira-cli pairs parallel --total 714.29 --legs 2\n"
    "  ohmira-cli pairs divider --vin 12 --vout 3.3 --load 100k --max-source 10k\n"
    "  ohmira-cli pairs regulator --vout 5 --device LM1117-ADJ\n"
    "  ohmira-cli pairs regulator --vout 3.3 --kind feedback --vref 0.788/0.8/0.812 "
    "--pin-current 0/0.1u\n";

// ------------------------------------------------------------ network

const std::array<KnownOption, 4> kNetworkOptions = {{{"series"}, {"stock"}, {"parts"}, {"count"}}};

// Starts from the search's own defaults and replaces just what was given; the order of the results
// is fixed here and has no option.
NetworkSearch ReadNetworkSearch(const Arguments& arguments) {
    NetworkSearch search;
    search.order = NetworkOrder::Technician;
    if (const auto parts = arguments.Value("parts"))
        search.maxParts = ReadWhole(*parts, "--parts", 1, kMostNetworkParts);
    if (const auto count = arguments.Value("count"))
        search.count = std::size_t(ReadWhole(*count, "--count", 1, kMostRows));
    return search;
}

// The cli's words for each case the search refuses.
std::string NetworkProblemWords(const NetworkAnswer& answer, const NetworkSearch& search,
                                const Source& source) {
    // No refusal gives an empty string, which RunNetwork takes for success.
    if (!answer.refusal) return {};
    switch (*answer.refusal) {
        case NetworkRefusal::NoValues: return EmptyStockMessage(source.stockPath);
        case NetworkRefusal::TooManyValues:
            // Quotes the number of stock values beside the number of parts, as the two together
            // make the search too large; fewer parts allow more values. It reads the stock's size,
            // so it expects a stock search.
            return TooManyNetworkValuesText(source.stock->size(), search.maxParts);
        default: return "这些阻值凑不出组合";
    }
}

// Names the source and the limit on parts above the table, since the same value gives other
// networks under other limits.
std::string NetworksText(double value, const NetworkAnswer& answer, const NetworkSearch& search,
                         const Source& source) {
    std::string text = "目标：" + OhmsText(value) + "（" + source.Name() + "，最多 " +
                       std::to_string(search.maxParts) + " 个）\n";
    std::vector<std::vector<std::string>> table = {{"组合", "阻值", "误差", "电阻数"}};
    for (const Network& network : answer.networks) {
        // The last cell counts the resistors really used, which may be fewer than --parts allows.
        table.push_back({network.text, PrefixedText(network.ohms, kOhm, 6),
                         PercentText(network.relativeError, 4),
                         std::to_string(network.parts.size())});
    }
    constexpr std::array kAligns = {Align::kLeft, Align::kRight, Align::kRight, Align::kRight};
    return text + AlignedTable(table, kAligns);
}

// "parts" lists the single resistances of a network, so its length is the number of resistors;
// "text" tells how they are joined.
Json NetworksJson(const NetworkAnswer& answer, const std::string& problem) {
    std::vector<Json> rows;
    for (const Network& network : answer.networks) {
        rows.push_back(Json::Object()
                           .Add("text", Json::String(network.text))
                           .Add("ohms", Json::Number(network.ohms))
                           .Add("relative_error", Json::Number(network.relativeError))
                           .Add("parts", Json::Numbers(network.parts)));
    }
    return Json::Object()
        .Add("rows", Json::Array(rows))
        .Add("problem", problem.empty() ? Json::Null() : Json::String(problem));
}

// The same course as RunPairs without a circuit: value, search, source, then one answer whose
// status depends on the problem's words.
int RunNetwork(const Arguments& arguments, Streams& streams) {
    const double value = ReadOhms(OnlyValue(arguments, "network"), "阻值");
    NetworkSearch search = ReadNetworkSearch(arguments);
    // Dereferences the default series, so a NetworkSearch must start out with one set.
    const Source source = ReadSource(arguments, *search.series, streams);
    // Assigned as an optional: with --stock this clears the series, and the search is left with
    // the stock alone. ReadPairsSource differs, as it leaves its series in place.
    search.series = source.series;
    if (source.stock) search.partsAtHand = *source.stock;
    // The finder takes a field as the window holds it, so the number already read is wrapped as a
    // field that reads as a number.
    FieldValue field;
    field.reading = Reading::Number;
    field.value = value;
    const NetworkAnswer answer = FindNetworks(field, search);
    const std::string problem = NetworkProblemWords(answer, search, source);
    const Json json = NetworksJson(answer, problem);
    // A refusal sends nothing to the text output; with --json the object is still printed, its
    // "problem" filled.
    if (!problem.empty()) return Answer(arguments, streams, kNoAnswer, json, {}, problem);
    return Answer(arguments, streams, kAnswered, json, NetworksText(value, answer, search, source));
}

constexpr std::string_view kNetworkHelp =
    "用法：ohmira-cli network 阻值 [--series S | --stock FILE] [--parts N] [--count N]\n"
    "\n"
    "用 1 至 4 个标准阻值的电阻串并联凑出一个阻值，排列与“电阻组合凑值”窗口相同：\n"
    "误差在元件公差十分之一以内的组合在前，电阻少的优先。“+”为串联，“∥”为并联。\n"
    "\n"
    "  --series S    系列 E3 … E192，默认 E24，例：--series E96\n"
    "  --stock FILE  改用库存文件中的阻值（- 为标准输入），例：--stock 我的库存.txt\n"
    "  --parts N     最多几个电阻（1 至 4），默认 2，例：--parts 3\n"
    "  --count N     最多列出几个组合（1 至 100），默认 12，例：--count 5\n"
    "  --json        输出 JSON：{\"rows\": [{\"text\", \"ohms\", \"relative_error\", \"parts\"}], "
    "\"problem\"}\n"
    "\n"
    "示例：\n"
    "  ohmira-cli network 714.29 --parts 2\n"
    "  ohmira-cli network 715.26 --series E192 --parts 4\n";

}  // namespace

// The one option list here that lets --series be given more than once, which RunNearest gathers
// through Values.
const Subcommand kNearestCommand = {"nearest", "阻值上下最近的标准阻值及误差", kNearestHelp,
                                    kNearestOptions, RunNearest};
// The option list is the union for all three circuits, as the circuit is not known until its word
// is read; RefuseForeignOptions then narrows it. An option added here needs a place there if just
// some circuits take it.
const Subcommand kPairsCommand = {"pairs", "凑出分压、并联或稳压器目标的标准阻值组合", kPairsHelp,
                                  kPairsOptions, RunPairs};
// The summary's limit of 4 resistors is written out, while the check in ReadNetworkSearch uses
// kMostNetworkParts; the two must be changed together.
const Subcommand kNetworkCommand = {"network", "用至多 4 个电阻串并联凑出一个阻值", kNetworkHelp,
                                    kNetworkOptions, RunNetwork};

}  // namespace ohmira::cli
