// ohmira-cli's commands run in one process: a table of command lines with
// their standard output, standard error and status; the JSON read back;
// and solve against the core's solve commands on the differential set.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "JsonReader.h"
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "core/Circuit.h"
#include "core/ErrorBoxTexts.h"
#include "core/ParallelCalc.h"
#include "core/RegulatorCalc.h"
#include "core/SeriesDividerCalc.h"
#include "core/number/NumberRules.h"
#include "number/AcceptedTexts.h"

namespace ohmira::cli {
namespace {

using test::JsonReader;
using test::JsonValue;

// The files the commands may read, by name; any other cannot be read.
const std::map<std::string, std::string> kFiles = {
    {"stock.txt", "# 手头的电阻\n750\n15k\n1N4148\n4k7\n"},
    {"junk.txt", "1N4148\nLED\n"},
    {"gbk.txt", std::string("4.7 k\xA6\xB8\n")},  // GBK's Ω after the prefix
    {"utf16.txt", std::string("\xFF\xFE"
                              "4\0"
                              "7\0",
                              6)},
    {"-", "10k 22k\n"},
};

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

Ran RunCli(const std::vector<std::string>& args) {
    Streams streams;
    streams.readFile = [](const std::string& path) -> FileBytes {
        const auto found = kFiles.find(path);
        if (found == kFiles.end()) return {std::nullopt, "No such file or directory"};
        return {found->second, {}};
    };
    Ran ran;
    ran.status = Run(args, streams);
    ran.out = streams.out;
    ran.err = streams.err;
    return ran;
}

// ------------------------------------------------------------ the table

struct CliCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

void PrintTo(const CliCase& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<CliCase> {};

TEST_P(CommandLine, WritesItsAnswerAndStatus) {
    const CliCase& c = GetParam();
    const Ran ran = RunCli(c.args);
    EXPECT_EQ(ran.out, c.out);
    EXPECT_EQ(ran.err, c.err);
    EXPECT_EQ(ran.status, c.status);
}

const std::string kSolveUsage = "用法见 ohmira-cli solve --help\n";

const CliCase kCases[] = {
    // solve: the calculator's answer, its refusals and faults
    {"SolveVout",
     {"solve", "divider", "--vin", "12", "--r1", "1000", "--r2", "2000"},
     0,
     "Vout 8\n12 V \n8 V \n1000 Ω\n2000 Ω\n",
     ""},
    {"SolveTakesAValueWithAMinus",
     {"solve", "divider", "--vin", "12", "--vout", "-5", "--r1", "1000"},
     0,
     "R2 -294.12\n12 V \n-5 V \n1000 Ω\n-294.12 Ω\n",
     ""},
    {"SolveTakesTheOptionWithItsValueAfterAnEqualsSign",
     {"solve", "divider", "--vin=12", "--r1=1000", "--r2=2000"},
     0,
     "Vout 8\n12 V \n8 V \n1000 Ω\n2000 Ω\n",
     ""},
    {"SolveParallelNamesItsTotalRtotal",
     {"solve", "parallel", "--r1", "1000", "--r2", "1000"},
     0,
     "Rtotal 500\n1000 Ω\n1000 Ω\n500 Ω\n",
     ""},
    {"SolveRegulatorHasNoMarkers",
     {"solve", "regulator", "--vout", "5", "--r1", "240"},
     0,
     "R2 713.15\n",
     ""},
    {"SolveKeepsTheTextAsTyped",
     {"solve", "divider", "--vin", "12", "--r1", "0100", "--r2", "0200"},
     0,
     "Vout 8\n12 V \n8 V \n0100 Ω\n0200 Ω\n",
     ""},
    {"SolveRefusesVoutAboveVin",
     {"solve", "divider", "--vin", "12", "--vout", "15", "--r1", "1000"},
     1,
     "",
     "输出电压不能大于输出电压！\n"},
    {"SolveRefusesAGivenEmptyField",
     {"solve", "divider", "--vin", "12", "--vout", "5", "--r1", ""},
     1,
     "",
     "请输入R1阻值！\n"},
    {"SolveRefusesATotalAboveAResistor",
     {"solve", "parallel", "--total", "2000", "--r1", "1000"},
     1,
     "",
     "总电阻不能大于R1\n"},
    {"SolveRefusesVoutBelowTheReference",
     {"solve", "regulator", "--vout", "1", "--r1", "240"},
     1,
     "",
     "输出电压不能小于1.25V\n"},
    {"SolveUnreadableTextIsTheCalculatorsFault",
     {"solve", "divider", "--vin", "abc", "--r1", "1", "--r2", "2"},
     1,
     "",
     "'abc' is not a valid floating point value.\n"},
    {"SolveDoesNotTrimAPastedText",
     {"solve", "divider", "--vin", "12 V", "--r1", "1", "--r2", "2"},
     1,
     "",
     "'12 V' is not a valid floating point value.\n"},
    {"SolveArithmeticFaultShowsTheErrorBoxText",
     {"solve", "divider", "--vin", "12", "--r1", "0", "--r2", "0"},
     1,
     "",
     "Floating point division by zero.\n"},
    {"SolveWithTwoLeftOutIsAUsageError",
     {"solve", "divider", "--vin", "12", "--r1", "1"},
     2,
     "",
     "ohmira-cli：只能留空一个量，--vout 与 --r2 都未给出\n" + kSolveUsage},
    {"SolveWithNoneLeftOutIsAUsageError",
     {"solve", "parallel", "--total", "1", "--r1", "2", "--r2", "3"},
     2,
     "",
     "ohmira-cli：须留空一个量作为所求：各量都已给出\n" + kSolveUsage},
    {"SolveRefusesAnotherCircuitsOption",
     {"solve", "parallel", "--vin", "1", "--r1", "2"},
     2,
     "",
     "ohmira-cli：选项 --vin 不属于 parallel\n" + kSolveUsage},
    {"UnknownOption",
     {"solve", "divider", "--volts", "1"},
     2,
     "",
     "ohmira-cli：未知选项 --volts\n" + kSolveUsage},
    {"MissingValue",
     {"solve", "divider", "--vin"},
     2,
     "",
     "ohmira-cli：选项 --vin 缺少值\n" + kSolveUsage},
    {"OptionTwice",
     {"solve", "divider", "--vin", "1", "--vin", "2"},
     2,
     "",
     "ohmira-cli：选项 --vin 只能给一次\n" + kSolveUsage},
    {"UnknownCircuit",
     {"solve", "bridge"},
     2,
     "",
     "ohmira-cli：未知电路“bridge”：应为 divider、parallel 或 regulator\n" + kSolveUsage},
    {"UnknownSubcommand",
     {"bridge"},
     2,
     "",
     "ohmira-cli：未知子命令“bridge”\n用法见 ohmira-cli --help\n"},
    {"NoSubcommand", {}, 2, "", "ohmira-cli：缺少子命令\n用法见 ohmira-cli --help\n"},
    {"Version", {"--version"}, 0, "ohmira-cli " OHMIRA_VERSION "\n", ""},

    // nearest
    {"NearestInTwoSeries",
     {"nearest", "4k6", "--series", "E24", "--series", "e96"},
     0,
     "4.6 kΩ 的相邻标准阻值\n"
     "系列     下邻    误差     上邻    误差\n"
     "E24    4.3 kΩ  -6.52%   4.7 kΩ  +2.17%\n"
     "E96   4.53 kΩ  -1.52%  4.64 kΩ  +0.87%\n",
     ""},
    {"NearestOfAStandardValueIsItself",
     {"nearest", "4.7 kΩ"},
     0,
     "4.7 kΩ 的相邻标准阻值\n"
     "系列    下邻   误差    上邻   误差\n"
     "E24   4.7 kΩ  0.00%  4.7 kΩ  0.00%\n",
     ""},
    {"NearestUnreadableValueIsAUsageError",
     {"nearest", "4k7k"},
     2,
     "",
     "ohmira-cli：阻值“4k7k”不是阻值写法\n用法见 ohmira-cli nearest --help\n"},
    {"NearestValueOutsideTheParts",
     {"nearest", "0"},
     2,
     "",
     "ohmira-cli：阻值“0”超出 1 mΩ 至 1 TΩ\n用法见 ohmira-cli nearest --help\n"},
    {"NearestTakesOneValue",
     {"nearest", "1k", "2k"},
     2,
     "",
     "ohmira-cli：多余的参数“2k”\n用法见 ohmira-cli nearest --help\n"},
    {"ASingleDashIsNoOption",
     {"nearest", "-5"},
     2,
     "",
     "ohmira-cli：未知选项 -5\n用法见 ohmira-cli nearest --help\n"},
    {"NearestUnknownSeries",
     {"nearest", "1k", "--series", "E7"},
     2,
     "",
     "ohmira-cli：--series 的值“E7”不是系列名（E3、E6、E12、E24、E48、E96、E192）\n"
     "用法见 ohmira-cli nearest --help\n"},

    // network
    {"NetworkOfTwoFindsTheParallelPair",
     {"network", "714.29", "--parts", "2", "--count", "3"},
     0,
     "目标：714.29 Ω（E24，最多 2 个）\n"
     "组合             阻值      误差  电阻数\n"
     "750 ∥ 15k   714.286 Ω  -0.0006%       2\n"
     "820 ∥ 5.6k  715.265 Ω  +0.1365%       2\n"
     "680             680 Ω  -4.8006%       1\n",
     ""},
    {"NetworkFromStockNamesItsUnreadableLines",
     {"network", "714.29", "--stock", "stock.txt", "--count", "1"},
     0,
     "目标：714.29 Ω（库存，最多 2 个）\n"
     "组合            阻值      误差  电阻数\n"
     "750 ∥ 15k  714.286 Ω  -0.0006%       2\n"
     "750            750 Ω  +4.9994%       1\n",
     "stock.txt：第 4 行“1N4148”不是阻值写法\n"},
    {"NetworkFromStandardInput",
     {"network", "6k875", "--stock", "-", "--count", "1"},
     0,
     "目标：6.875 kΩ（库存，最多 2 个）\n"
     "组合           阻值       误差  电阻数\n"
     "10k ∥ 22k  6.875 kΩ    0.0000%       2\n"
     "10k           10 kΩ  +45.4545%       1\n",
     ""},
    {"NetworkFromAGbkFile",
     {"network", "4k7", "--stock", "gbk.txt", "--count", "1"},
     0,
     "目标：4.7 kΩ（库存，最多 2 个）\n"
     "组合            阻值       误差  电阻数\n"
     "4.7k          4.7 kΩ    0.0000%       1\n"
     "4.7k ∥ 4.7k  2.35 kΩ  -50.0000%       2\n",
     ""},
    {"NetworkStockWithoutAValueHasNoAnswer",
     {"network", "1k", "--stock", "junk.txt"},
     1,
     "",
     "junk.txt：第 1 行“1N4148”不是阻值写法\njunk.txt：第 2 行“LED”不是阻值写法\n"
     "库存为空：junk.txt 中没有可读的阻值\n"},
    {"NetworkMissingFileIsAUsageError",
     {"network", "1k", "--stock", "none.txt"},
     2,
     "",
     "ohmira-cli：无法读取 none.txt：No such file or directory\n用法见 ohmira-cli network "
     "--help\n"},
    {"NetworkUtf16FileIsAUsageError",
     {"network", "1k", "--stock", "utf16.txt"},
     2,
     "",
     "ohmira-cli：无法读取 utf16.txt：是 UTF-16 编码或含空字节，不是 UTF-8 或 GBK 文本\n"
     "用法见 ohmira-cli network --help\n"},
    {"NetworkSeriesAndStockTogether",
     {"network", "1k", "--series", "E12", "--stock", "stock.txt"},
     2,
     "",
     "ohmira-cli：--series 与 --stock 只能选一个\n用法见 ohmira-cli network --help\n"},
    {"NetworkOfFiveParts",
     {"network", "1k", "--parts", "5"},
     2,
     "",
     "ohmira-cli：--parts 的值“5”须是 1 至 4 的整数\n用法见 ohmira-cli network --help\n"},

    // pairs
    {"PairsForADivider",
     {"pairs", "divider", "--vin", "12", "--vout", "5", "--count", "2"},
     0,
     "目标：Vout 5 V（Vin 12 V），E24\n"
     "    R1      R2     Vout    误差           公差范围    功率\n"
     "1.8 kΩ  1.3 kΩ  5.032 V  +0.65%  4.742 V – 5.327 V   27 mW\n"
     " 18 kΩ   13 kΩ  5.032 V  +0.65%  4.742 V – 5.327 V  2.7 mW\n",
     ""},
    {"PairsForAParallelTotalHaveNoPower",
     {"pairs", "parallel", "--total", "714.29", "--count", "1"},
     0,
     "目标：R总 714.29 Ω，E24\n"
     "   R1     R2      R总   误差         公差范围\n"
     "750 Ω  15 kΩ  714.3 Ω  0.00%  678.6 Ω – 750 Ω\n",
     ""},
    {"PairsGoalOutOfReach",
     {"pairs", "divider", "--vin", "12", "--vout", "11.99", "--range", "1k..2k"},
     1,
     "",
     "此 R1+R2 范围内 Vout 只能在 66.3 mV 至 11.93 V 之间，请调整目标或范围\n"},
    {"PairsRangeReversed",
     {"pairs", "parallel", "--total", "1k", "--range", "10k..1k"},
     1,
     "",
     "R1+R2 范围的下限超过上限，请调整范围\n"},
    {"PairsNoGoal", {"pairs", "regulator", "--vout", "1"}, 1, "", "请先输入大于1.25V的输出电压\n"},
    {"PairsNeedTheirGoal",
     {"pairs", "divider", "--vin", "12"},
     2,
     "",
     "ohmira-cli：pairs divider 需要 --vout\n用法见 ohmira-cli pairs --help\n"},
    {"PairsMinimumLoadIsTheRegulators",
     {"pairs", "divider", "--vin", "12", "--vout", "5", "--no-min-load"},
     2,
     "",
     "ohmira-cli：选项 --no-min-load 不属于 divider\n用法见 ohmira-cli pairs --help\n"},
    {"PairsLegsOfThree",
     {"pairs", "parallel", "--total", "1k", "--legs", "3"},
     2,
     "",
     "ohmira-cli：--legs 的值“3”须是 1 至 2 的整数\n用法见 ohmira-cli pairs --help\n"},
    {"PairsUnreadableRange",
     {"pairs", "divider", "--vin", "12", "--vout", "5", "--range", "1k-2k"},
     2,
     "",
     "ohmira-cli：--range 的值“1k-2k”须写成 下限..上限\n用法见 ohmira-cli pairs --help\n"},

    // parts
    {"PartsOfADivider",
     {"parts", "divider", "--vin", "12", "--r1", "4k7", "--r2", "3k3"},
     0,
     "R1  4.7 kΩ  E24 ±5%（给定 4.7 kΩ，0.0%）  色环 黄 紫 红 金    SMD 472\n"
     "R2  3.3 kΩ  E24 ±5%（给定 3.3 kΩ，0.0%）  色环 橙 橙 红 金    SMD 332\n"
     "Vout：最小 4.662 V（-5.8%），典型 4.95 V，最大 5.243 V（+5.9%）\n"
     "R1：电流 1.5 mA，功率 10.6 mW，额定 1/16 W\n"
     "R2：电流 1.5 mA，功率 7.42 mW，额定 1/16 W\n",
     ""},
    {"PartsAtTheirOwnValue",
     {"parts", "parallel", "--r1", "1k", "--r2", "1k", "--tolerance", "1"},
     0,
     "R1  1 kΩ  ±1%（给定值）  色环 棕 黑 黑 棕 棕    SMD 01B / 1001\n"
     "R2  1 kΩ  ±1%（给定值）  色环 棕 黑 黑 棕 棕    SMD 01B / 1001\n"
     "R总：最小 495 Ω（-1.0%），典型 500 Ω，最大 505 Ω（+1.0%）\n"
     "给出并联两端电压（--across）后显示电流与功率\n",
     ""},
    {"PartsNeedBothResistors",
     {"parts", "divider", "--r1", "1k"},
     2,
     "",
     "ohmira-cli：parts divider 需要 --r2\n用法见 ohmira-cli parts --help\n"},
    {"PartsToleranceOutsideAPerCent",
     {"parts", "divider", "--r1", "1k", "--r2", "1k", "--tolerance", "150%"},
     2,
     "",
     "ohmira-cli：--tolerance 的值“150%”须是 0 至 100 之间的百分数\n用法见 ohmira-cli parts "
     "--help\n"},
    {"PartsSeriesAndToleranceTogether",
     {"parts", "divider", "--r1", "1k", "--r2", "1k", "--series", "E96", "--tolerance", "1"},
     2,
     "",
     "ohmira-cli：--series 与 --tolerance 只能选一个\n用法见 ohmira-cli parts --help\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ help

TEST(CommandLineHelp, ListsEverySubcommandOfTheTableAndNoOther) {
    const Ran ran = RunCli({"--help"});
    EXPECT_EQ(ran.status, 0);
    for (const Subcommand& command : Subcommands()) {
        EXPECT_NE(ran.out.find("  " + std::string(command.name) + "  "), std::string::npos)
            << command.name;
        const Ran own = RunCli({std::string(command.name), "--help"});
        EXPECT_EQ(own.status, 0);
        EXPECT_EQ(own.out, command.help);
        // Every option it takes is said, with an example.
        for (const OptionSpec& option : command.options)
            EXPECT_NE(own.out.find("--" + std::string(option.name)), std::string::npos)
                << command.name << " --" << option.name;
        EXPECT_NE(own.out.find("示例"), std::string::npos) << command.name;
    }
}

// ------------------------------------------------------------ JSON

JsonValue JsonOf(const Ran& ran) {
    const auto value = JsonReader::Read(ran.out);
    EXPECT_TRUE(value) << "not JSON: " << ran.out;
    return value.value_or(JsonValue{});
}

TEST(CommandLineJson, SolveGivesTheSolutionRefusalOrFault) {
    const JsonValue solved = JsonOf(
        RunCli({"solve", "divider", "--vin", "12", "--r1", "1000", "--r2", "2000", "--json"}));
    EXPECT_EQ(solved["quantity"].text, "Vout");
    EXPECT_EQ(solved["field"].text, "Edit2");
    EXPECT_EQ(solved["text"].text, "8");
    ASSERT_EQ(solved["markers"].items.size(), 4u);
    EXPECT_EQ(solved["markers"].items[3].text, "2000 Ω");

    const Ran refused =
        RunCli({"solve", "divider", "--vin", "12", "--vout", "15", "--r1", "1", "--json"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(JsonOf(refused)["refusal"].text, "输出电压不能大于输出电压！");
    EXPECT_EQ(JsonOf(refused)["focus"].text, "Edit1");

    const Ran fault =
        RunCli({"solve", "divider", "--vin", "a\"b", "--r1", "1", "--r2", "2", "--json"});
    EXPECT_EQ(fault.status, 1);
    EXPECT_EQ(JsonOf(fault)["fault"].text, "'a\"b' is not a valid floating point value");

    const Ran usage = RunCli({"solve", "divider", "--json"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_TRUE(JsonOf(usage).HasKey("usage_error"));
}

TEST(CommandLineJson, NearestGivesEachSeriesNeighbours) {
    const JsonValue json = JsonOf(RunCli({"nearest", "4k6", "--series", "E96", "--json"}));
    EXPECT_EQ(json["value"].number, 4600);
    const JsonValue& e96 = json["series"]["E96"];
    EXPECT_EQ(e96["below"]["ohms"].number, 4530);
    EXPECT_EQ(e96["above"]["ohms"].number, 4640);
    EXPECT_DOUBLE_EQ(e96["above"]["relative_error"].number, (4640.0 - 4600) / 4600);
}

TEST(CommandLineJson, NetworkRowsAreTheCoresNetworks) {
    const JsonValue json = JsonOf(RunCli({"network", "714.29", "--parts", "2", "--json"}));
    ASSERT_FALSE(json["rows"].items.empty());
    const JsonValue& best = json["rows"].items.front();
    EXPECT_EQ(best["text"].text, "750 ∥ 15k");
    ASSERT_EQ(best["parts"].items.size(), 2u);
    EXPECT_EQ(best["parts"].items[0].number, 750);
    EXPECT_EQ(best["parts"].items[1].number, 15000);
    EXPECT_DOUBLE_EQ(best["ohms"].number, 1 / (1 / 750.0 + 1 / 15000.0));
    EXPECT_DOUBLE_EQ(best["relative_error"].number, (best["ohms"].number - 714.29) / 714.29);
    EXPECT_TRUE(json["problem"].IsNull());

    const Ran empty = RunCli({"network", "1k", "--stock", "junk.txt", "--json"});
    EXPECT_EQ(empty.status, 1);
    EXPECT_TRUE(JsonOf(empty)["rows"].items.empty());
    EXPECT_EQ(JsonOf(empty)["problem"].text, "库存为空：junk.txt 中没有可读的阻值");
}

TEST(CommandLineJson, PairRowsAgreeWithTheCircuitsPairs) {
    struct PairsCase {
        std::vector<std::string> args;
        CircuitKind kind;
        double vin;
        const char* vinText;
        const char* goalText;
    };
    const PairsCase cases[] = {
        {{"pairs", "divider", "--vin", "12", "--vout", "5"}, CircuitKind::Divider, 12, "12", "5"},
        {{"pairs", "parallel", "--total", "714.29", "--legs", "2"},
         CircuitKind::Parallel,
         0,
         "",
         "714.29"},
        {{"pairs", "regulator", "--vout", "3.3", "--series", "E96"},
         CircuitKind::Regulator,
         0,
         "",
         "3.3"},
    };
    for (const PairsCase& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--json");
        const Ran ran = RunCli(args);
        ASSERT_EQ(ran.status, 0) << ran.err;
        const JsonValue json = JsonOf(ran);
        Circuit circuit(c.kind);
        circuit.Read(Role::Goal, c.goalText, kFullStopFormat);
        if (c.kind == CircuitKind::Divider) circuit.Read(Role::Vin, c.vinText, kFullStopFormat);
        PairSearch search = circuit.DefaultPairSearch();
        if (c.kind == CircuitKind::Parallel) search.partsPerLeg = 2;
        if (c.kind == CircuitKind::Regulator) search.series = ESeries::E96;
        const PairAnswer answer = circuit.FindPairs(search);
        ASSERT_EQ(json["rows"].items.size(), answer.rows.size());
        for (std::size_t i = 0; i < answer.rows.size(); ++i) {
            const JsonValue& row = json["rows"].items[i];
            const PairRow& expected = answer.rows[i];
            EXPECT_EQ(row["r1"]["ohms"].number, expected.pair.r1);
            EXPECT_EQ(row["r2"]["ohms"].number, expected.pair.r2);
            EXPECT_EQ(row["result"].number, expected.pair.result);
            EXPECT_EQ(row["relative_error"].number, expected.pair.relativeError);
            ASSERT_EQ(row["spread"].items.size(), 2u);
            EXPECT_EQ(row["spread"].items[0].number, expected.spread->minimum);
            EXPECT_EQ(row["spread"].items[1].number, expected.spread->maximum);
            if (c.kind == CircuitKind::Parallel) {
                EXPECT_TRUE(row["r1_current"].IsNull());
                EXPECT_TRUE(row["power"].IsNull());
            } else {
                EXPECT_EQ(row["power"].number, LargerWatts(*expected.loads));
                const double current = c.kind == CircuitKind::Divider
                                           ? c.vin / (expected.pair.r1 + expected.pair.r2)
                                           : formulas::kReferenceVolts / expected.pair.r1;
                EXPECT_DOUBLE_EQ(row["r1_current"].number, current);
            }
        }
        EXPECT_TRUE(json["problem"].IsNull());
    }
}

TEST(CommandLineJson, PartsGiveEachPartAndTheResult) {
    const JsonValue json =
        JsonOf(RunCli({"parts", "divider", "--vin", "12", "--r1", "4k7", "--r2", "3k3", "--json"}));
    ASSERT_EQ(json["parts"].items.size(), 2u);
    const JsonValue& r1 = json["parts"].items[0];
    EXPECT_EQ(r1["role"].text, "R1");
    EXPECT_EQ(r1["ohms"].number, 4700);
    EXPECT_EQ(r1["series"].text, "E24");
    EXPECT_EQ(r1["tolerance_percent"].number, 5);
    ASSERT_EQ(r1["bands"].items.size(), 4u);
    EXPECT_EQ(r1["bands"].items[0].text, "黄");
    EXPECT_EQ(r1["codes"].items[0].text, "472");
    EXPECT_DOUBLE_EQ(r1["current"].number, 12 / 8000.0);
    EXPECT_DOUBLE_EQ(r1["power"].number, 12 / 8000.0 * 12 / 8000.0 * 4700);
    EXPECT_EQ(r1["rating"].number, 0.0625);
    EXPECT_EQ(json["result"]["name"].text, "Vout");
    EXPECT_DOUBLE_EQ(json["result"]["typical"].number, 12 * 3300 / 8000.0);
    EXPECT_LT(json["result"]["min"].number, json["result"]["typical"].number);
    EXPECT_GT(json["result"]["max"].number, json["result"]["typical"].number);
}

// ------------------------------------------------------------ the differential set

struct SolveCircuit {
    const char* name;
    std::vector<const char*> options;  // by field
    std::vector<const char*> quantities;
    std::vector<SolveOutcome (*)(FieldTexts, NumberFormat)> solves;
};

TEST(CommandLineSolve, AgreesWithTheCoreOnTheDifferentialSet) {
    const SolveCircuit circuits[] = {
        {"divider",
         {"--vin", "--vout", "--r1", "--r2"},
         {"Vin", "Vout", "R1", "R2"},
         {divider::SolveVin, divider::SolveVout, divider::SolveR1, divider::SolveR2}},
        {"parallel",
         {"--total", "--r1", "--r2"},
         {"Rtotal", "R1", "R2"},
         {parallel::SolveRTotal, parallel::SolveR1, parallel::SolveR2}},
        {"regulator",
         {"--vout", "--r1", "--r2"},
         {"Vout", "R1", "R2"},
         {regulator::SolveVout, regulator::SolveR1, regulator::SolveR2}},
    };
    std::mt19937_64 rng(ohmira::test::kDifferentialSeed);
    int solved = 0, refused = 0, faulted = 0;
    for (int i = 0; i < 20000; ++i) {
        const SolveCircuit& circuit = circuits[i % 3];
        const std::size_t fields = circuit.options.size();
        const std::size_t target = std::size_t(i / 3) % fields;
        std::vector<std::string> texts(fields);
        std::vector<std::string> args = {"solve", circuit.name};
        for (std::size_t f = 0; f < fields; ++f) {
            if (f == target) continue;
            texts[f] = ohmira::test::RandomAcceptedText(rng).text;
            args.push_back(circuit.options[f]);
            args.push_back(texts[f]);
        }
        const Ran ran = RunCli(args);
        std::string out, err;
        int status = 0;
        try {
            const SolveOutcome outcome = circuit.solves[target](texts, kFullStopFormat);
            if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
                err = refusal->message + "\n";
                status = 1;
                ++refused;
            } else {
                const auto& solution = std::get<Solution>(outcome);
                out = std::string(circuit.quantities[target]) + " " + solution.text + "\n";
                for (const std::string& marker : solution.markers) out += marker + "\n";
                ++solved;
            }
        } catch (const CalcFault& fault) {
            err = ErrorBoxText(fault.message()) + "\n";
            status = 1;
            ++faulted;
        }
        ASSERT_EQ(ran.out, out) << "seed " << ohmira::test::kDifferentialSeed << " case " << i;
        ASSERT_EQ(ran.err, err) << "case " << i;
        ASSERT_EQ(ran.status, status) << "case " << i;
    }
    // The set reaches every kind of answer.
    EXPECT_GT(solved, 0);
    EXPECT_GT(refused, 0);
    EXPECT_GT(faulted, 0);
}

}  // namespace
}  // namespace ohmira::cli
