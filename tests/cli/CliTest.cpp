// ohmira-cli's commands run in one process: a table of command lines with
// their standard output, standard error and status; the JSON read back;
// and solve against the core's solve commands on the differential set.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "JsonReader.h"
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "core/Circuit.h"
#include "core/CircuitFormulas.h"
#include "core/ErrorBoxTexts.h"
#include "core/MarkingReader.h"
#include "core/ParallelCalc.h"
#include "core/RegulatorCalc.h"
#include "core/SeriesDividerCalc.h"
#include "core/circuits/Divider.h"
#include "core/circuits/RegulatorDevices.h"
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

// What one run left behind. The status starts at -1, which no test expects, so an unset status
// cannot pass for an answer.
struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs one command line inside the test process. The arguments begin with the subcommand, without
// a program name, and the output is collected in strings instead of being written to a terminal.
Ran RunCli(const std::vector<std::string>& args) {
    Streams streams;
    // Stands in for the file system: a path is merely a key of kFiles, and "-" is the key that
    // serves as standard input. No test reads a real file.
    streams.readFile = [](const std::string& path) -> FileBytes {
        const auto found = kFiles.find(path);
        // The second member is the reason for the failure. It comes back word for word in the
        // message that NetworkMissingFileIsAUsageError expects.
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
    // Also becomes the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    std::vector<std::string> args;
    // 0 for an answer, 1 where the input was understood but refused, faulted or has no answer, and
    // 2 for a usage error.
    int status;
    // Expected whole and byte for byte, padding and final line break included. A command that
    // fails is expected to leave this empty and to write to err.
    std::string out;
    std::string err;
};

// GoogleTest finds this overload through the namespace of CliCase, so the two must stay together.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const CliCase& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<CliCase> {};

// The checks are EXPECT, so one run reports a wrong text and a wrong status together.
TEST_P(CommandLine, WritesItsAnswerAndStatus) {
    const CliCase& c = GetParam();
    const Ran ran = RunCli(c.args);
    EXPECT_EQ(ran.out, c.out);
    EXPECT_EQ(ran.err, c.err);
    EXPECT_EQ(ran.status, c.status);
}

// The last line of each solve usage error. It is defined ahead of kCases because the table's
// strings are built from it when the program starts, and objects within one source file are
// initialised in the order they are written.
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
    // A goal whose figures fall below a double's range is written, not thrown on.
    {"PairsGoalBelowEveryPrefixSaysItsReach",
     {"pairs", "divider", "--vin", "12", "--vout", "3e-301"},
     1,
     "",
     "此 R1+R2 范围内 Vout 只能在 131.9 µV 至 12 V 之间，请调整目标或范围\n"},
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

    // pairs for a device, under a load
    {"PairsForTheLm1117",
     {"pairs", "regulator", "--vout", "5", "--device", "lm1117-ADJ", "--count", "2"},
     0,
     "目标：Vout 5 V，E24，器件 LM1117-ADJ\n"
     "   R1     R2     Vout    误差           公差范围     功率  计算器 Vout\n"
     "160 Ω  470 Ω   4.95 V  -1.00%  4.416 V – 5.537 V  29.1 mW      4.945 V\n"
     "130 Ω  390 Ω  5.023 V  +0.47%  4.479 V – 5.617 V  36.5 mW      5.019 V\n",
     ""},
    {"PairsForANegativeDevice",
     {"pairs", "regulator", "--vout", "5", "--device", "LM337", "--count", "2"},
     0,
     "目标：Vout 5 V（负压器件：按 -5 V），E24，器件 LM337\n"
     "   R1     R2      Vout    误差              公差范围     功率  计算器 Vout\n"
     "110 Ω  330 Ω  -5.021 V  +0.43%  -5.645 V 至 -4.478 V  43.1 mW      5.016 V\n"
     "100 Ω  300 Ω  -5.019 V  +0.39%  -5.642 V 至 -4.476 V  47.4 mW      5.015 V\n",
     ""},
    {"PairsForAnOwnFeedbackDevice",
     {"pairs", "regulator", "--vout", "3.3", "--kind", "feedback", "--vref", "0.788/0.8/0.812",
      "--pin-current", "0/0.1u", "--count", "2"},
     0,
     "目标：Vout 3.3 V，E24，器件 自定义器件\n"
     "反馈型：上电阻 R1 接输出与反馈端，下电阻 R2 接反馈端与地，基准电压在 R2 两端\n"
     "    R1     R2     Vout    误差           公差范围     功率\n"
     "240 kΩ  75 kΩ   3.36 V  +1.82%  3.069 V – 3.709 V  27.3 µW\n"
     "180 kΩ  56 kΩ  3.371 V  +2.16%   3.08 V – 3.716 V  36.7 µW\n",
     ""},
    {"PairsOwnReferenceOutOfOrder",
     {"pairs", "regulator", "--vout", "5", "--vref", "1.3/1.25/1.2"},
     1,
     "",
     "自定义器件的基准电压须为 0 < 最小值 ≤ 典型值 ≤ 最大值，请更正\n"},
    {"PairsOwnPinCurrentOutOfOrder",
     {"pairs", "regulator", "--vout", "5", "--pin-current", "100µA/50µA"},
     1,
     "",
     "自定义器件的引脚电流典型值超过最大值，请更正\n"},
    {"PairsOwnReferenceOfTwoFigures",
     {"pairs", "regulator", "--vout", "5", "--vref", "1.2/1.3"},
     2,
     "",
     "ohmira-cli：--vref 的值“1.2/1.3”须写成 最小/典型/最大，例：1.2/1.25/1.3\n"
     "用法见 ohmira-cli pairs --help\n"},
    {"PairsUnreadablePinCurrent",
     {"pairs", "regulator", "--vout", "5", "--pin-current", "50x/100u"},
     2,
     "",
     "ohmira-cli：--pin-current 的值“50x”不是电流写法\n"
     "用法见 ohmira-cli pairs --help\n"},
    {"PairsUnknownKind",
     {"pairs", "regulator", "--vout", "5", "--kind", "ldo"},
     2,
     "",
     "ohmira-cli：--kind 的值“ldo”应为 three-terminal 或 feedback\n"
     "用法见 ohmira-cli pairs --help\n"},
    {"PairsUnknownDevice",
     {"pairs", "regulator", "--vout", "5", "--device", "LM7805"},
     2,
     "",
     "ohmira-cli：未知器件“LM7805”：应为 "
     "default、LM317、LM350、LM338、LM1117-ADJ、LM337、TL431、FB-0.6、FB-0.8（见 ohmira-cli "
     "devices）\n"
     "用法见 ohmira-cli pairs --help\n"},
    {"PairsDeviceAndOwnFiguresTogether",
     {"pairs", "regulator", "--vout", "5", "--device", "LM317", "--min-load", "1m"},
     2,
     "",
     "ohmira-cli：--device 与 --min-load 只能选一个：自定义器件不给 --device\n"
     "用法见 ohmira-cli pairs --help\n"},
    {"PairsDeviceIsTheRegulators",
     {"pairs", "divider", "--vin", "12", "--vout", "5", "--device", "LM317"},
     2,
     "",
     "ohmira-cli：选项 --device 不属于 divider\n"
     "用法见 ohmira-cli pairs --help\n"},
    {"PairsUnderALoadAndABound",
     {"pairs", "divider", "--vin", "12", "--vout", "3.3", "--load", "100k", "--max-source", "10k",
      "--count", "2"},
     0,
     "目标：带负载 Vout 3.3 V（Vin 12 V，负载 R_L 100 kΩ，R1∥R2 ≤ 10 kΩ），E24\n"
     "    R1      R2  带负载 Vout    误差     带负载公差范围  带负载功率\n"
     " 22 kΩ  9.1 kΩ      3.299 V  -0.03%  3.075 V – 3.533 V     3.44 mW\n"
     "3.9 kΩ  1.5 kΩ      3.298 V  -0.07%   3.065 V – 3.54 V     19.4 mW\n",
     ""},
    {"PairsBoundOutOfReach",
     {"pairs", "divider", "--vin", "12", "--vout", "3.3", "--max-source", "100", "--count", "2"},
     1,
     "",
     "R1+R2 不低于 1 kΩ 时此 Vout 需 R1∥R2 至少 199.4 Ω，超过上限 100 "
     "Ω；请放宽上限或降低范围下限\n"},
    {"PairsLoadIsTheDividers",
     {"pairs", "parallel", "--total", "1k", "--load", "10k"},
     2,
     "",
     "ohmira-cli：选项 --load 不属于 parallel\n"
     "用法见 ohmira-cli pairs --help\n"},
    {"PairsUnreadableLoad",
     {"pairs", "divider", "--vin", "12", "--vout", "5", "--load", "10q"},
     2,
     "",
     "ohmira-cli：--load 的值“10q”不是阻值写法\n"
     "用法见 ohmira-cli pairs --help\n"},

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

    // parts for a device, under a load
    {"PartsOfADividerUnderALoad",
     {"parts", "divider", "--vin", "12", "--r1", "10k", "--r2", "3k3", "--load", "100k 1%"},
     0,
     "R1  10 kΩ  E24 ±5%（给定 10 kΩ，0.0%）  色环 棕 黑 橙 金    SMD 103\n"
     "R2  3.3 kΩ  E24 ±5%（给定 3.3 kΩ，0.0%）  色环 橙 橙 红 金    SMD 332\n"
     "带负载 Vout：最小 2.693 V（-7.3%），典型 2.905 V，最大 3.128 V（+7.7%）\n"
     "空载 Vout 2.977 V，负载使其下降 72.09 mV（-2.4%）\n"
     "输出源电阻 R1∥R2（不含负载）：最小 2.357 kΩ，典型 2.481 kΩ，最大 2.605 kΩ\n"
     "R1：电流 909 µA，功率 8.27 mW，额定 1/16 W\n"
     "R2：电流 880 µA，功率 2.56 mW，额定 1/16 W\n"
     "负载 R_L：电流 29.1 µA，功率 84.4 µW\n",
     ""},
    {"PartsForADeviceSayWhatItNeeds",
     {"parts", "regulator", "--r1", "470", "--r2", "750", "--device", "LM317"},
     0,
     "R1  470 Ω  E24 ±5%（给定 470 Ω，0.0%）  色环 黄 紫 棕 金    SMD 471\n"
     "R2  750 Ω  E24 ±5%（给定 750 Ω，0.0%）  色环 紫 绿 棕 金    SMD 751\n"
     "Vout：最小 2.968 V（-9.6%），典型 3.282 V，最大 3.672 V（+11.9%）\n"
     "R1：电流 2.66 mA，功率 3.32 mW，额定 1/16 W\n"
     "R2：电流 2.71 mA，功率 5.51 mW，额定 1/16 W\n"
     "提示：R1 电流 2.66 mA，低于所选器件的最小负载电流 10 mA\n"
     "器件：LM317\n",
     ""},
    {"PartsForADeviceOffTheCalculatorsFiguresSayWhatTheCalculatorShows",
     {"parts", "regulator", "--r1", "240", "--r2", "750", "--device", "LM1117-ADJ"},
     0,
     "R1  240 Ω  E24 ±5%（给定 240 Ω，0.0%）  色环 红 黄 棕 金    SMD 241\n"
     "R2  750 Ω  E24 ±5%（给定 750 Ω，0.0%）  色环 紫 绿 棕 金    SMD 751\n"
     "Vout：最小 4.636 V（-10.9%），典型 5.201 V，最大 5.84 V（+12.3%）\n"
     "R1：电流 5.21 mA，功率 6.51 mW，额定 1/16 W\n"
     "R2：电流 5.27 mA，功率 20.8 mW，额定 1/16 W\n"
     "器件：LM1117-ADJ\n"
     "计算器按 1.25 V、50 µA 计算，对这两个电阻给出 Vout 5.194 V\n",
     ""},
    {"PartsForANegativeDeviceSayWhatTheCalculatorShows",
     {"parts", "regulator", "--r1", "240", "--r2", "750", "--device", "LM337"},
     0,
     "R1  240 Ω  E24 ±5%（给定 240 Ω，0.0%）  色环 红 黄 棕 金    SMD 241\n"
     "R2  750 Ω  E24 ±5%（给定 750 Ω，0.0%）  色环 紫 绿 棕 金    SMD 751\n"
     "Vout：最小 -5.869 V（-12.8%），典型 -5.205 V，最大 -4.639 V（+10.9%）\n"
     "R1：电流 -5.21 mA，功率 6.51 mW，额定 1/16 W\n"
     "R2：电流 -5.27 mA，功率 20.9 mW，额定 1/16 W\n"
     "提示：R1 电流 5.21 mA，低于所选器件的最小负载电流 10 mA\n"
     "器件：LM337\n"
     "计算器按 1.25 V、50 µA 计算，对这两个电阻给出 Vout 5.194 V\n",
     ""},
    {"PartsForAFeedbackDeviceSayWhichResistorGoesWhere",
     {"parts", "regulator", "--r1", "240k", "--r2", "75k", "--device", "FB-0.8"},
     0,
     "R1  240 kΩ  E24 ±5%（给定 240 kΩ，0.0%）  色环 红 黄 黄 金    SMD 244\n"
     "R2  75 kΩ  E24 ±5%（给定 75 kΩ，0.0%）  色环 紫 绿 橙 金    SMD 753\n"
     "Vout：最小 3.085 V（-8.2%），典型 3.36 V，最大 3.691 V（+9.9%）\n"
     "R1：电流 10.7 µA，功率 27.3 µW，额定 1/16 W\n"
     "R2：电流 10.7 µA，功率 8.53 µW，额定 1/16 W\n"
     "器件：FB-0.8\n"
     "反馈型：上电阻 R1 接输出与反馈端，下电阻 R2 接反馈端与地，基准电压在 R2 两端\n",
     ""},
    {"PartsOwnReferenceOutOfOrder",
     {"parts", "regulator", "--r1", "240", "--r2", "750", "--vref", "1.3/1.25/1.2"},
     1,
     "",
     "自定义器件的基准电压须为 0 < 最小值 ≤ 典型值 ≤ 最大值，请更正\n"},
    {"PartsLoadIsTheDividers",
     {"parts", "regulator", "--r1", "240", "--r2", "750", "--load", "1k"},
     2,
     "",
     "ohmira-cli：选项 --load 不属于 regulator\n"
     "用法见 ohmira-cli parts --help\n"},
    {"PartsUnreadableLoad",
     {"parts", "divider", "--r1", "1k", "--r2", "1k", "--load", "1N4148"},
     2,
     "",
     "ohmira-cli：--load 的值“1N4148”不是阻值写法\n"
     "用法见 ohmira-cli parts --help\n"},

    // decode: bands by name, printed codes, the marking reader's refusals
    {"DecodeFourBands",
     {"decode", "黄", "紫", "红", "金"},
     0,
     "阻值：4.7 kΩ（色环）\n"
     "公差：±5%    温度系数：未标\n"
     "系列：E24\n",
     ""},
    {"DecodeBandsWrittenTogether",
     {"decode", "黄紫红金"},
     0,
     "阻值：4.7 kΩ（色环）\n"
     "公差：±5%    温度系数：未标\n"
     "系列：E24\n",
     ""},
    {"DecodeEnglishBandsThatReadBothWays",
     {"decode", "brown", "black", "black", "red", "Brown"},
     0,
     "阻值：10 kΩ（色环）\n"
     "公差：±1%    温度系数：未标\n"
     "系列：E96\n"
     "反向读作 棕 红 黑 黑 棕：120 Ω ±1% E12\n",
     ""},
    {"DecodeSixBandsGiveTheTemperatureCoefficient",
     {"decode", "棕", "黑", "黑", "红", "棕", "棕"},
     0,
     "阻值：10 kΩ（色环）\n"
     "公差：±1%    温度系数：100 ppm/K\n"
     "系列：E96\n",
     ""},
    {"DecodeThreeBandsMarkNoTolerance",
     {"decode", "红", "红", "红"},
     0,
     "阻值：2.2 kΩ（色环）\n"
     "公差：±20%（三环不标公差）    温度系数：未标\n"
     "系列：E6\n",
     ""},
    {"DecodeBandsOutsideTheSeries",
     {"decode", "黄", "黄", "红", "金"},
     0,
     "阻值：4.4 kΩ（色环）\n"
     "公差：±5%    温度系数：未标\n"
     "不在标准系列中（常因读错一环）；最接近的标准值：E24 4.3 kΩ / 4.7 kΩ；E96 4.32 kΩ / 4.42 kΩ\n",
     ""},
    {"DecodeACodeOfTwoMarkings",
     {"decode", "10R"},
     0,
     "可读作两种标记，不作猜测：EIA-96 代码 1.24 Ω；R 作小数点的代码 10 Ω\n"
     "请看元件的种类或改用色环、另一种写法确认\n",
     ""},
    {"DecodeAnEia96Code",
     {"decode", "01C"},
     0,
     "阻值：10 kΩ（EIA-96 代码）\n"
     "公差：代码未标    温度系数：未标\n"
     "系列：E96\n",
     ""},
    {"DecodeTheZeroOhmLink",
     {"decode", "0"},
     0,
     "零欧姆跳线（0 Ω）：一段导线，不是电路里的电阻\n",
     ""},
    {"DecodeRefusesGoldAsTheFirstDigit",
     {"decode", "金", "红", "紫", "黄"},
     1,
     "",
     "第 1 环“金”不能作数字环\n"},
    {"DecodeRefusesAWordThatIsNoColour",
     {"decode", "黄", "紫", "lime", "金"},
     1,
     "",
     "“lime”不是色环颜色（可用：黑 棕 红 橙 黄 绿 蓝 紫 灰 白 金 银 粉（black brown red orange "
     "yellow green blue violet grey white gold silver pink））\n"},
    {"DecodeRefusesTwoBands", {"decode", "red", "red"}, 1, "", "色环须为 3 到 6 环\n"},
    {"DecodeRefusesAnUnreadableCode",
     {"decode", "ABC"},
     1,
     "",
     "读不出“ABC”：可输入 472、4701、4R7、4K7、01C，或色环颜色 黑 棕 红 橙 黄 绿 蓝 紫 灰 白 金 银 "
     "粉（black brown red orange yellow green blue violet grey white gold silver pink）\n"},
    {"DecodeReadsOneCode",
     {"decode", "472", "103"},
     2,
     "",
     "ohmira-cli：decode 只读一个印字代码，多余的参数“103”\n"
     "用法见 ohmira-cli decode --help\n"},
    {"DecodeNeedsAMarking",
     {"decode"},
     2,
     "",
     "ohmira-cli：decode 需要色环颜色或一个印字代码\n"
     "用法见 ohmira-cli decode --help\n"},

    // devices
    {"DevicesListsThePresets",
     {"devices"},
     0,
     "名称        窗口中的名称        类型              基准电压 最小/典型/最大  引脚电流 "
     "典型/最大  最小负载  资料来源\n"
     "default     计算器自带          三端可调           1.2 V / 1.25 V / 1.3 V      50 µA / 100 "
     "µA      5 mA  计算器自带（1.25 V、50 µA），公差范围同“元件与公差”窗口\n"
     "LM317       LM317               三端可调           1.2 V / 1.25 V / 1.3 V      50 µA / 100 "
     "µA     10 mA  Texas Instruments, LM317 3-Pin Adjustable Regulator, SLVS044\n"
     "LM350       LM350               三端可调           1.2 V / 1.25 V / 1.3 V      50 µA / 100 "
     "µA      5 mA  Texas Instruments, LM150/LM350A/LM350 3-Amp Adjustable Regulators, SNVS772\n"
     "LM338       LM338               三端可调         1.19 V / 1.24 V / 1.29 V      45 µA / 100 "
     "µA     10 mA  Texas Instruments, LM138 and LM338 5-Amp Adjustable Regulators, SNVS771\n"
     "LM1117-ADJ  LM1117-ADJ          三端可调          1.2 V / 1.25 V / 1.29 V      60 µA / 120 "
     "µA      5 mA  Texas Instruments, LM1117 800-mA Low-Dropout Linear Regulator, SNOS412\n"
     "LM337       LM337               三端可调，负压     1.2 V / 1.25 V / 1.3 V      65 µA / 100 "
     "µA     10 mA  Texas Instruments, LM337 3-Terminal Adjustable Negative Regulators, SLVS047\n"
     "TL431       TL431               反馈型          2.44 V / 2.495 V / 2.55 V         2 µA / 4 "
     "µA         —  Texas Instruments, TL431, TL432 Precision Programmable Reference, SLVS543\n"
     "FB-0.6      0.6 V 反馈（通用）  反馈型           594 mV / 600 mV / 606 mV        0 A / 100 "
     "nA         —  通用占位（±1%）：请换成所用转换器数据手册的数值\n"
     "FB-0.8      0.8 V 反馈（通用）  反馈型           792 mV / 800 mV / 808 mV        0 A / 100 "
     "nA         —  通用占位（±1%）：请换成所用转换器数据手册的数值\n"
     "三端可调：基准电压在 R1 两端，R1 电流不低于最小负载；反馈型：基准电压在下电阻 R2 "
     "两端，分压电流不低于引脚电流最大值的 100 倍。\n",
     ""},
    {"DevicesTakeNoWord",
     {"devices", "LM317"},
     2,
     "",
     "ohmira-cli：多余的参数“LM317”\n"
     "用法见 ohmira-cli devices --help\n"},
};

// Makes one test of each row and names it after the row, so that a failure or a test filter speaks
// of SolveVout instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ help

TEST(CommandLineHelp, ListsEverySubcommandOfTheTableAndNoOther) {
    // Walks the same table of subcommands that the tool exposes, so a new subcommand is covered
    // here without a change to this test.
    const Ran ran = RunCli({"--help"});
    EXPECT_EQ(ran.status, 0);
    for (const Subcommand& command : Subcommands()) {
        // The two blanks on each side tie the match to the name's own column in the list; a bare
        // name could be found inside some other word or sentence.
        EXPECT_NE(ran.out.find("  " + std::string(command.name) + "  "), std::string::npos)
            << command.name;
        const Ran own = RunCli({std::string(command.name), "--help"});
        EXPECT_EQ(own.status, 0);
        // The subcommand's help must be the table's text and nothing else. The searches below
        // therefore test that text: each option the command takes has to be mentioned in it.
        EXPECT_EQ(own.out, command.help);
        // Every option it takes is said, with an example.
        for (const KnownOption& option : command.options)
            EXPECT_NE(own.out.find("--" + std::string(option.name)), std::string::npos)
                << command.name << " --" << option.name;
        // The help has to contain the word for an example as well.
        EXPECT_NE(own.out.find("示例"), std::string::npos) << command.name;
    }
}

// ------------------------------------------------------------ JSON

JsonValue JsonOf(const Ran& ran) {
    // Read gives an empty optional when the output is not JSON.
    const auto value = JsonReader::Read(ran.out);
    // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and so cannot
    // stand in a function that returns one.
    EXPECT_TRUE(value) << "not JSON: " << ran.out;
    // After a failed reading the caller gets an empty value and goes on, with the failure already
    // recorded.
    return value.value_or(JsonValue{});
}

// One command with four endings: a solution, a refusal, a fault and a usage error. With --json
// each of them is written to standard output as JSON, and the status still tells them apart.
TEST(CommandLineJson, SolveGivesTheSolutionRefusalOrFault) {
    const JsonValue solved = JsonOf(
        RunCli({"solve", "divider", "--vin", "12", "--r1", "1000", "--r2", "2000", "--json"}));
    EXPECT_EQ(solved["quantity"].text, "Vout");
    // The JSON names the calculator's own edit field for the result, besides the quantity.
    EXPECT_EQ(solved["field"].text, "Edit2");
    // The bare text of the result, without a unit; the units stand in the markers.
    EXPECT_EQ(solved["text"].text, "8");
    // A divider has four markers, in the order Vin, Vout, R1, R2. The count is an ASSERT because
    // the next line reads the fourth.
    ASSERT_EQ(solved["markers"].items.size(), 4u);
    EXPECT_EQ(solved["markers"].items[3].text, "2000 Ω");

    const Ran refused =
        RunCli({"solve", "divider", "--vin", "12", "--vout", "15", "--r1", "1", "--json"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(JsonOf(refused)["refusal"].text, "输出电压不能大于输出电压！");
    // The field the calculator would send the user back to.
    EXPECT_EQ(JsonOf(refused)["focus"].text, "Edit1");

    // The quotation mark in the value has to be escaped on its way into the JSON. Reading it back
    // unchanged shows that the escape was right.
    const Ran fault =
        RunCli({"solve", "divider", "--vin", "a\"b", "--r1", "1", "--r2", "2", "--json"});
    EXPECT_EQ(fault.status, 1);
    // The bare message of the fault. The plain output of the same fault ends in a full stop, as
    // SolveUnreadableTextIsTheCalculatorsFault shows.
    EXPECT_EQ(JsonOf(fault)["fault"].text, "'a\"b' is not a valid floating point value");

    // With no quantity given there are too many unknowns. The status is 2, as without --json, but
    // the message now stands in the JSON.
    const Ran usage = RunCli({"solve", "divider", "--json"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_TRUE(JsonOf(usage).HasKey("usage_error"));
}

// 4k6 is 4600 Ω and lies between the E96 values 4530 and 4640.
TEST(CommandLineJson, NearestGivesEachSeriesNeighbours) {
    const JsonValue json = JsonOf(RunCli({"nearest", "4k6", "--series", "E96", "--json"}));
    EXPECT_EQ(json["value"].number, 4600);
    // The series are keyed by name, so a caller finds one without knowing the order in which they
    // were asked for.
    const JsonValue& e96 = json["series"]["E96"];
    EXPECT_EQ(e96["below"]["ohms"].number, 4530);
    EXPECT_EQ(e96["above"]["ohms"].number, 4640);
    // A fraction and not a percentage: 40 / 4600 is about 0.0087, which the plain table prints as
    // +0.87%.
    EXPECT_DOUBLE_EQ(e96["above"]["relative_error"].number, (4640.0 - 4600) / 4600);
}

TEST(CommandLineJson, NetworkRowsAreTheCoresNetworks) {
    const JsonValue json = JsonOf(RunCli({"network", "714.29", "--parts", "2", "--json"}));
    // front() below needs at least one row, so an empty answer has to stop the test here.
    ASSERT_FALSE(json["rows"].items.empty());
    const JsonValue& best = json["rows"].items.front();
    EXPECT_EQ(best["text"].text, "750 ∥ 15k");
    ASSERT_EQ(best["parts"].items.size(), 2u);
    EXPECT_EQ(best["parts"].items[0].number, 750);
    EXPECT_EQ(best["parts"].items[1].number, 15000);
    // The resistance comes at full precision, 714.2857..., and not as the rounded 714.286 of the
    // plain table. The error is again a fraction of the goal.
    EXPECT_DOUBLE_EQ(best["ohms"].number, 1 / (1 / 750.0 + 1 / 15000.0));
    EXPECT_DOUBLE_EQ(best["relative_error"].number, (best["ohms"].number - 714.29) / 714.29);
    EXPECT_TRUE(json["problem"].IsNull());

    // A stock without one readable value still gives valid JSON: the list of rows is empty and the
    // reason stands under "problem". The status is 1, since the command line itself was in order.
    const Ran empty = RunCli({"network", "1k", "--stock", "junk.txt", "--json"});
    EXPECT_EQ(empty.status, 1);
    EXPECT_TRUE(JsonOf(empty)["rows"].items.empty());
    EXPECT_EQ(JsonOf(empty)["problem"].text, "库存为空：junk.txt 中没有可读的阻值");
}

// Runs each pair search twice, once through the command line and once on a Circuit set up by hand,
// and compares the rows one by one. It catches an option that does not reach the search, a default
// that differs, and a figure put under the wrong key.
TEST(CommandLineJson, PairRowsAgreeWithTheCircuitsPairs) {
    struct PairsCase {
        std::vector<std::string> args;
        CircuitKind kind;
        // The input voltage appears as a number for the current worked out below and as text for
        // Circuit::Read. Both must be the same value; the circuits without an input voltage have 0
        // and an empty text.
        double vin;
        const char* vinText;
        const char* goalText;
    };
    // Two of the cases carry an option, --legs and --series. The same settings are made by hand on
    // the search further down, so a change here needs one there too.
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
        // A failed run has no rows to compare, so the test stops here and shows the error text.
        ASSERT_EQ(ran.status, 0) << ran.err;
        const JsonValue json = JsonOf(ran);
        Circuit circuit(c.kind);
        circuit.Read(Role::Goal, c.goalText, kFullStopFormat);
        if (c.kind == CircuitKind::Divider) circuit.Read(Role::Vin, c.vinText, kFullStopFormat);
        // Starts from the core's defaults, and the command line is expected to do the same for
        // options it was not given.
        PairSearch search = circuit.DefaultPairSearch();
        if (c.kind == CircuitKind::Parallel) search.partsPerLeg = 2;
        if (c.kind == CircuitKind::Regulator) search.series = ESeries::E96;
        const PairAnswer answer = circuit.FindPairs(search);
        // The loop uses one index for both lists, so their lengths have to agree first.
        ASSERT_EQ(json["rows"].items.size(), answer.rows.size());
        for (std::size_t i = 0; i < answer.rows.size(); ++i) {
            const JsonValue& row = json["rows"].items[i];
            const PairRow& expected = answer.rows[i];
            // Exact equality on purpose: the JSON must write a double with enough digits to be
            // read back as the same double.
            EXPECT_EQ(row["r1"]["ohms"].number, expected.pair.r1);
            EXPECT_EQ(row["r2"]["ohms"].number, expected.pair.r2);
            EXPECT_EQ(row["result"].number, expected.pair.result);
            EXPECT_EQ(row["relative_error"].number, expected.pair.relativeError);
            ASSERT_EQ(row["spread"].items.size(), 2u);
            EXPECT_EQ(row["spread"].items[0].number, expected.spread->minimum);
            EXPECT_EQ(row["spread"].items[1].number, expected.spread->maximum);
            // The parallel pairs are searched without a voltage across them, so there is neither
            // current nor power to give. The keys read as null instead of a misleading 0.
            if (c.kind == CircuitKind::Parallel) {
                EXPECT_TRUE(row["r1_current"].IsNull());
                EXPECT_TRUE(row["power"].IsNull());
            } else {
                // The row has a single power for two resistors, the larger of the two.
                EXPECT_EQ(row["power"].number, LargerWatts(*expected.loads));
                // Works out the current through R1 independently of the search. In a divider it is
                // Vin over both resistors: 1.8 kΩ and 1.3 kΩ at 12 V give 12 / 3100 = 3.87 mA. In
                // the regulator the reference voltage stands across R1, so R1 alone sets it.
                const double current = c.kind == CircuitKind::Divider
                                           ? c.vin / (expected.pair.r1 + expected.pair.r2)
                                           : formulas::kReferenceVolts / expected.pair.r1;
                // Compared within a few units in the last place, since the same formula evaluated
                // in another order may round differently.
                EXPECT_DOUBLE_EQ(row["r1_current"].number, current);
            }
        }
        EXPECT_TRUE(json["problem"].IsNull());
    }
}

// A divider of 4.7 kΩ and 3.3 kΩ at 12 V, 8 kΩ together, which keeps the expected figures easy to
// check.
TEST(CommandLineJson, PartsGiveEachPartAndTheResult) {
    const JsonValue json =
        JsonOf(RunCli({"parts", "divider", "--vin", "12", "--r1", "4k7", "--r2", "3k3", "--json"}));
    ASSERT_EQ(json["parts"].items.size(), 2u);
    const JsonValue& r1 = json["parts"].items[0];
    EXPECT_EQ(r1["role"].text, "R1");
    EXPECT_EQ(r1["ohms"].number, 4700);
    EXPECT_EQ(r1["series"].text, "E24");
    EXPECT_EQ(r1["tolerance_percent"].number, 5);
    // Bands and codes are lists, and the bands are read below by position, so their number is
    // settled first.
    ASSERT_EQ(r1["bands"].items.size(), 4u);
    EXPECT_EQ(r1["bands"].items[0].text, "黄");
    EXPECT_EQ(r1["codes"].items[0].text, "472");
    // 12 / 8000 = 1.5 mA flows through both resistors, and in R1 it turns into 1.5 mA squared
    // times 4700 Ω, or 10.6 mW.
    EXPECT_DOUBLE_EQ(r1["current"].number, 12 / 8000.0);
    EXPECT_DOUBLE_EQ(r1["power"].number, 12 / 8000.0 * 12 / 8000.0 * 4700);
    // The rating in watts, 1/16 W, as a plain number.
    EXPECT_EQ(r1["rating"].number, 0.0625);
    EXPECT_EQ(json["result"]["name"].text, "Vout");
    // 12 * 3300 / 8000 = 4.95 V. The two checks after it ask that the tolerances of the resistors
    // widen this to both sides.
    EXPECT_DOUBLE_EQ(json["result"]["typical"].number, 12 * 3300 / 8000.0);
    EXPECT_LT(json["result"]["min"].number, json["result"]["typical"].number);
    EXPECT_GT(json["result"]["max"].number, json["result"]["typical"].number);
}

// Covers the shapes an answer of decode can take: one reading, two directions of the same bands,
// two kinds of marking, a part with a temperature coefficient, and a refusal.
TEST(CommandLineJson, DecodeGivesEachReading) {
    const Ran four = RunCli({"decode", "黄", "紫", "红", "金", "--json"});
    EXPECT_EQ(four.status, 0);
    const JsonValue part = JsonOf(four);
    EXPECT_EQ(part["ohms"].number, 4700);
    EXPECT_EQ(part["tolerance_percent"].number, 5);
    // Four bands say nothing about the temperature coefficient. The key then reads as null, so
    // that it cannot be taken for 0 ppm/K.
    EXPECT_TRUE(part["tempco_ppm_per_k"].IsNull());
    EXPECT_EQ(part["series"].text, "E24");
    ASSERT_EQ(part["readings"].items.size(), 1u);
    EXPECT_EQ(part["readings"].items[0]["kind"].text, "bands");
    EXPECT_TRUE(part["problem"].IsNull());

    // The bands read from the other end are a second reading.
    const JsonValue both =
        JsonOf(RunCli({"decode", "brown", "black", "black", "red", "brown", "--json"}));
    // The forward reading supplies the value at the top, unlike the case of two kinds of marking
    // below.
    EXPECT_EQ(both["ohms"].number, 10000);
    ASSERT_EQ(both["readings"].items.size(), 2u);
    EXPECT_FALSE(both["readings"].items[0]["reversed"].boolean);
    EXPECT_TRUE(both["readings"].items[1]["reversed"].boolean);
    EXPECT_EQ(both["readings"].items[1]["ohms"].number, 120);

    // A text that is two markings gives no one value.
    const JsonValue two = JsonOf(RunCli({"decode", "10R", "--json"}));
    // 10R can be an EIA-96 code for 1.24 Ω or a 10 Ω code with R as the decimal point. The tool
    // does not choose, so the single value stays null and the caller has to look at the readings.
    EXPECT_TRUE(two["ohms"].IsNull());
    ASSERT_EQ(two["readings"].items.size(), 2u);
    // The core's reader sets the expected values and their order.
    const MarkingReading core = ReadCode("10R");
    for (std::size_t i = 0; i < core.parts.size(); ++i)
        EXPECT_EQ(two["readings"].items[i]["ohms"].number, core.parts[i].ohms);

    const JsonValue tempco =
        JsonOf(RunCli({"decode", "棕", "黑", "黑", "红", "棕", "棕", "--json"}));
    // The sixth band, brown, stands for 100 ppm/K; the fifth, also brown, for 1%.
    EXPECT_EQ(tempco["tempco_ppm_per_k"].number, 100);
    EXPECT_EQ(tempco["tolerance_percent"].number, 1);

    // Gold cannot be a digit, so the bands are refused as marked. The refusal has the usual shape,
    // with an empty list and a problem.
    const Ran refused = RunCli({"decode", "金", "红", "紫", "黄", "--json"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(JsonOf(refused)["readings"].items.empty());
    EXPECT_EQ(JsonOf(refused)["problem"].text, "第 1 环“金”不能作数字环");
}

// Compares the listing with the core's presets field by field, then tries each listed name as a
// value of --device.
TEST(CommandLineJson, DevicesAreTheCoresPresetsByTheirNames) {
    const JsonValue json = JsonOf(RunCli({"devices", "--json"}));
    const std::span<const DeviceFigures> presets = RegulatorDevicePresets();
    // The names typed on the command line, in the order of the presets. They are written out
    // because some differ from the name shown in the window, such as "default" and "FB-0.6". A new
    // preset needs its name added at the matching place.
    const std::vector<std::string> names = {"default", "LM317", "LM350",  "LM338", "LM1117-ADJ",
                                            "LM337",   "TL431", "FB-0.6", "FB-0.8"};
    ASSERT_EQ(json["devices"].items.size(), presets.size());
    // Both lists are read with the same index, so a preset added without a name has to stop the
    // test before the loop.
    ASSERT_EQ(names.size(), presets.size());
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const JsonValue& device = json["devices"].items[i];
        const DeviceFigures& preset = presets[i];
        EXPECT_EQ(device["name"].text, names[i]);
        EXPECT_EQ(device["window_name"].text, preset.name);
        EXPECT_EQ(device["kind"].text,
                  preset.kind == DeviceKind::Feedback ? "feedback" : "three-terminal");
        // The sign of the output voltage; the test of device currents further down multiplies by
        // it.
        EXPECT_EQ(device["sign"].number, preset.sign);
        ASSERT_EQ(device["vref"].items.size(), 3u);
        EXPECT_EQ(device["vref"].items[0].number, preset.reference.minimum);
        EXPECT_EQ(device["vref"].items[1].number, preset.reference.typical);
        EXPECT_EQ(device["vref"].items[2].number, preset.reference.maximum);
        ASSERT_EQ(device["pin_current"].items.size(), 2u);
        EXPECT_EQ(device["pin_current"].items[0].number, preset.pinTypical);
        EXPECT_EQ(device["pin_current"].items[1].number, preset.pinMaximum);
        EXPECT_EQ(device["min_load"].number, preset.minimumLoad);
        // The figures are data from a source, and a caller must be able to see which one.
        EXPECT_FALSE(device["source"].text.empty());
        // Each is chosen by that name, in any case.
        std::string lower = names[i];
        // The cast matters because std::tolower is undefined for a negative value, which a plain
        // char may hold.
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        // A status of 0 needs both a recognised name and at least one pair for 12 V. One row is
        // enough to show that.
        EXPECT_EQ(RunCli({"pairs", "regulator", "--vout", "12", "--device", lower, "--count", "1"})
                      .status,
                  0)
            << names[i];
    }
}

// The pairs for a device are the regulator pair finder's around it, each R1
// drawing what the device needs.
TEST(CommandLineJson, PairsForADeviceDrawItsLeastCurrent) {
    struct DeviceCase {
        std::vector<std::string> options;
        DeviceFigures device;
    };
    // Begins with the calculator's own figures and replaces those given as options below. Whatever
    // is not replaced must be the same as what the command line assumes for a device of one's own.
    DeviceFigures own = CalculatorsOwnDevice();
    own.name = "自定义器件";
    own.kind = DeviceKind::Feedback;
    own.reference = {0.788, 0.8, 0.812};
    own.pinTypical = 1e-6;
    own.pinMaximum = 2e-6;
    // The presets are picked by index: 4, 5 and 6 are LM1117-ADJ, LM337 and TL431, in the order of
    // the listing. The last case describes its device in mixed spellings, 788m beside 0.8 and a
    // unit after the last figure, which must arrive as 0.788, 0.8 and 0.812 V.
    const DeviceCase cases[] = {
        {{"--device", "LM1117-ADJ"}, RegulatorDevicePresets()[4]},
        {{"--device", "LM337"}, RegulatorDevicePresets()[5]},
        {{"--device", "TL431"}, RegulatorDevicePresets()[6]},
        {{"--kind", "feedback", "--vref", "788m/0.8/0.812 V", "--pin-current", "1u/2 µA"}, own},
    };
    for (const DeviceCase& c : cases) {
        std::vector<std::string> args = {"pairs", "regulator", "--vout", "5"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back("--json");
        const Ran ran = RunCli(args);
        ASSERT_EQ(ran.status, 0) << c.device.name << ": " << ran.err;
        const JsonValue json = JsonOf(ran);
        Circuit circuit(CircuitKind::Regulator);
        circuit.Read(Role::Goal, "5", kFullStopFormat);
        circuit = circuit.WithDevice(c.device);
        // The search's defaults are taken from the circuit that already holds the device, so they
        // can follow its needs.
        const PairAnswer answer = circuit.FindPairs(circuit.DefaultPairSearch());
        ASSERT_EQ(json["rows"].items.size(), answer.rows.size()) << c.device.name;
        // With no rows the loop below would pass without having checked anything.
        ASSERT_FALSE(answer.rows.empty());
        // The smallest current the divider may carry for this device. The listing of the devices
        // command states the rule for a feedback device as 100 times the highest pin current, so 4
        // µA for the TL431 asks for 400 µA.
        const double least = LeastDividerCurrent(c.device);
        for (std::size_t i = 0; i < answer.rows.size(); ++i) {
            const JsonValue& row = json["rows"].items[i];
            const StandardPair& pair = answer.rows[i].pair;
            EXPECT_EQ(row["r1"]["ohms"].number, pair.r1);
            EXPECT_EQ(row["r2"]["ohms"].number, pair.r2);
            EXPECT_EQ(row["result"].number, pair.result);
            const double vref = c.device.reference.typical;
            // The current in R1, the upper resistor of a feedback device. With three terminals the
            // reference stands across R1 and sets it directly. With feedback the reference stands
            // across R2, and R1 carries the current of R2 plus what the pin draws.
            const double upper = c.device.kind == DeviceKind::ThreeTerminal
                                     ? vref / pair.r1
                                     : vref / pair.r2 + c.device.pinTypical;
            // A negative device has its currents reversed: the LM337 with 110 Ω gives -1.25 / 110,
            // about -11.4 mA.
            EXPECT_DOUBLE_EQ(row["r1_current"].number, c.device.sign * upper);
            // Compared by size, since a negative current would lie below any limit.
            EXPECT_GE(std::abs(row["r1_current"].number), least) << c.device.name;
        }
    }
    // The done-when: every R1 the LM1117-ADJ is offered draws 5 mA or more.
    const JsonValue lm1117 =
        JsonOf(RunCli({"pairs", "regulator", "--vout", "5", "--device", "LM1117-ADJ", "--json"}));
    EXPECT_EQ(lm1117["device"].text, "LM1117-ADJ");
    // 5 mA at 1.25 V allows R1 up to 250 Ω.
    for (const JsonValue& row : lm1117["rows"].items) EXPECT_GE(row["r1_current"].number, 5e-3);
    // Without the limit an R1 that draws less is offered too.
    const JsonValue free =
        JsonOf(RunCli({"pairs", "regulator", "--vout", "5", "--device", "LM1117-ADJ",
                       "--no-min-load", "--count", "100", "--json"}));
    // Looks for one row whose R1 draws less than 5 mA. The count of 100 gives such pairs room to
    // appear behind the better ones. If none did, the limit checked above might not have been what
    // kept them out.
    bool less = false;
    for (const JsonValue& row : free["rows"].items) less = less || row["r1_current"].number < 5e-3;
    EXPECT_TRUE(less);

    // A typical pin current above the maximum is readable but contradictory. It is therefore
    // answered with status 1 and a problem, and not treated as a usage error.
    const Ran refused =
        RunCli({"pairs", "regulator", "--vout", "5", "--pin-current", "2u/1u", "--json"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(JsonOf(refused)["rows"].items.empty());
    EXPECT_EQ(JsonOf(refused)["problem"].text, "自定义器件的引脚电流典型值超过最大值，请更正");
}

// Where the device is three-terminal but its typical figures or sign are not
// the calculator's, each row says what the calculator shows for the pair.
TEST(CommandLineJson, PairsSayTheCalculatorsResultWhereTheDevicePartsFromIt) {
    // The options that describe a device, and whether its rows must carry the key
    // calculator_result.
    struct Case {
        std::vector<std::string> device;
        bool said;
    };
    // The calculator reckons with 1.25 V and 50 µA. The LM317 has the same typical figures, so
    // nothing is said. The LM1117-ADJ differs by its 60 µA, the next to last case by its 1.24 V,
    // and the LM337 and --negative by their sign. The FB-0.8 is a feedback device, for which the
    // calculator's formula does not hold.
    const std::vector<Case> cases = {
        {{"--device", "default"}, false},
        {{"--device", "LM317"}, false},
        {{"--device", "LM1117-ADJ"}, true},
        {{"--device", "LM337"}, true},
        {{"--device", "FB-0.8"}, false},
        {{"--kind", "three-terminal"}, false},
        {{"--kind", "three-terminal", "--vref", "1.2/1.24/1.3"}, true},
        {{"--negative"}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> command = {"pairs", "regulator", "--vout", "5", "--json"};
        command.insert(command.end(), c.device.begin(), c.device.end());
        const JsonValue json = JsonOf(RunCli(command));
        ASSERT_FALSE(json["rows"].items.empty()) << c.device.back();
        for (const JsonValue& row : json["rows"].items) {
            // The key itself must be absent where the results agree, not present with a null. The
            // last option word names the case in the message.
            ASSERT_EQ(row.HasKey("calculator_result"), c.said) << c.device.back();
            if (!c.said) continue;
            const double r1 = row["r1"]["ohms"].number, r2 = row["r2"]["ohms"].number;
            // The calculator's formula, written out. For 240 Ω and 750 Ω it gives 1.25 * 4.125 +
            // 50 µA * 750 = 5.156 + 0.0375 = 5.194 V, the figure the parts cases in the table show
            // for this pair.
            const double calculator =
                formulas::kReferenceVolts * (1 + r2 / r1) + formulas::kAdjustAmperes * r2;
            // A tolerance relative to the value, as the terms may be added in another order than
            // here.
            EXPECT_NEAR(row["calculator_result"].number, calculator, 1e-12 * calculator)
                << c.device.back();
        }
    }
}

// Sets the load and the bound directly on the core's search and expects the command line to find
// the same pairs. 47k and 4k7 have to arrive as 47000 and 4700.
TEST(CommandLineJson, PairsUnderALoadAreTheDividerFindersUnderIt) {
    const JsonValue json = JsonOf(RunCli({"pairs", "divider", "--vin", "12", "--vout", "3.3",
                                          "--load", "47k", "--max-source", "4k7", "--json"}));
    Circuit circuit(CircuitKind::Divider);
    circuit.Read(Role::Vin, "12", kFullStopFormat);
    circuit.Read(Role::Goal, "3.3", kFullStopFormat);
    PairSearch search = circuit.DefaultPairSearch();
    // The resistance that draws current from the divider's output, in parallel with R2.
    search.dividerLoad = 47e3;
    search.highestSourceResistance = 4.7e3;
    const PairAnswer answer = circuit.FindPairs(search);
    ASSERT_FALSE(answer.rows.empty());
    ASSERT_EQ(json["rows"].items.size(), answer.rows.size());
    for (std::size_t i = 0; i < answer.rows.size(); ++i) {
        const JsonValue& row = json["rows"].items[i];
        const StandardPair& pair = answer.rows[i].pair;
        EXPECT_EQ(row["r1"]["ohms"].number, pair.r1);
        EXPECT_EQ(row["r2"]["ohms"].number, pair.r2);
        // The result is the voltage with the load connected. For example, 22 kΩ over 9.1 kΩ with a
        // load of 100 kΩ makes the lower leg 8.34 kΩ, so 12 V gives 3.299 V.
        EXPECT_DOUBLE_EQ(row["result"].number, *LoadedDividerVout(12, pair.r1, pair.r2, 47e3));
        // --max-source limits R1 ∥ R2, the resistance the load sees looking back into the divider.
        // The load itself is not counted in it.
        EXPECT_LE(pair.r1 * pair.r2 / (pair.r1 + pair.r2), 4.7e3);
        // R1 also carries the load's current, so 12 / (R1 + R2) would be too small. The voltage
        // left across R1 gives the right value.
        EXPECT_DOUBLE_EQ(row["r1_current"].number, (12 - row["result"].number) / pair.r1);
    }
}

// With 10 kΩ, 3.3 kΩ and a load of 100 kΩ the output falls from 2.977 V to 2.905 V. The JSON gives
// both, and with them the source resistance that explains the drop.
TEST(CommandLineJson, PartsUnderALoadGiveTheSourceResistance) {
    const JsonValue json = JsonOf(RunCli({"parts", "divider", "--vin", "12", "--r1", "10k", "--r2",
                                          "3k3", "--load", "100k", "--json"}));
    EXPECT_DOUBLE_EQ(json["result"]["typical"].number, *LoadedDividerVout(12, 10e3, 3.3e3, 100e3));
    EXPECT_DOUBLE_EQ(json["unloaded_typical"].number, 12 * 3.3e3 / 13.3e3);
    // 10 kΩ ∥ 3.3 kΩ = 2481 Ω, without the load.
    EXPECT_DOUBLE_EQ(json["source_resistance"]["typical"].number, 10e3 * 3.3e3 / 13.3e3);
    EXPECT_LT(json["source_resistance"]["min"].number, json["source_resistance"]["typical"].number);
    // The current follows from the loaded voltage: 2.905 V over 100 kΩ is 29.1 µA.
    EXPECT_DOUBLE_EQ(json["load"]["current"].number, json["result"]["typical"].number / 100e3);

    // Without a load the divider's source resistance is still said; the regulator has none.
    const JsonValue bare =
        JsonOf(RunCli({"parts", "divider", "--vin", "12", "--r1", "10k", "--r2", "3k3", "--json"}));
    // The source resistance belongs to the divider alone, so it does not wait for a load, while
    // the load's own entry reads as null.
    EXPECT_TRUE(bare.HasKey("source_resistance"));
    EXPECT_TRUE(bare["load"].IsNull());
    const JsonValue regulator = JsonOf(RunCli(
        {"parts", "regulator", "--r1", "240", "--r2", "750", "--device", "LM1117-ADJ", "--json"}));
    // For the regulator the key is left out altogether.
    EXPECT_FALSE(regulator.HasKey("source_resistance"));
    EXPECT_EQ(regulator["device"].text, "LM1117-ADJ");
    Circuit circuit(CircuitKind::Regulator);
    circuit.Read(Role::R1, "240", kFullStopFormat);
    circuit.Read(Role::R2, "750", kFullStopFormat);
    // Sets nothing but the device, so the remaining choices are the core's defaults, which the
    // command line must share.
    PartsChoice choice;
    choice.chosenDevice = RegulatorDevicePresets()[4];
    const PartsSheetNumbers numbers = circuit.Parts(choice);
    // Equal to the last bit, because both sides should come from the same calculation in the core.
    EXPECT_EQ(regulator["result"]["typical"].number, numbers.result->typical);
    EXPECT_EQ(regulator["result"]["min"].number, numbers.result->minimum);
}

// ------------------------------------------------------------ the differential set

struct SolveCircuit {
    // Three lists that run in step: one index means the same field in the options, in the names of
    // the results and in the functions that solve for it.
    const char* name;
    std::vector<const char*> options;  // by field
    std::vector<const char*> quantities;
    std::vector<SolveOutcome (*)(FieldTexts, NumberFormat)> solves;
};

// Gives the command line and the core's solve functions the same random texts and compares output,
// error text and status. The core sets the expected result, so this test finds differences between
// the two, not errors that they share.
TEST(CommandLineSolve, AgreesWithTheCoreOnTheDifferentialSet) {
    // The order of the entries follows the order in which each solve function takes its texts.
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
    // A fixed seed, and an engine whose sequence the C++ standard lays down, so a failing case
    // number means the same case on the next run.
    std::mt19937_64 rng(ohmira::test::kDifferentialSeed);
    int solved = 0, refused = 0, faulted = 0;
    for (int i = 0; i < 20000; ++i) {
        // The circuit changes with each case and the unknown after each round of three, so all
        // pairings of circuit and unknown come up. Case 7, for example, takes circuit 7 % 3 = 1,
        // the parallel one, and unknown 7 / 3 = 2, which is R2.
        const SolveCircuit& circuit = circuits[i % 3];
        const std::size_t fields = circuit.options.size();
        const std::size_t target = std::size_t(i / 3) % fields;
        // The unknown's text stays empty for the core, while the command line is told of it by
        // leaving its option out.
        std::vector<std::string> texts(fields);
        std::vector<std::string> args = {"solve", circuit.name};
        for (std::size_t f = 0; f < fields; ++f) {
            if (f == target) continue;
            // Each value is an argument of its own right after its option. It is passed on exactly
            // as drawn, since the solution's markers repeat the text as typed.
            texts[f] = ohmira::test::RandomAcceptedText(rng).text;
            args.push_back(circuit.options[f]);
            args.push_back(texts[f]);
        }
        const Ran ran = RunCli(args);
        std::string out, err;
        int status = 0;
        try {
            // Ends in one of three ways: a solution, a refusal, or a CalcFault thrown for
            // unreadable text or failing arithmetic. Each way fills out, err and status as the
            // command line should.
            const SolveOutcome outcome = circuit.solves[target](texts, kFullStopFormat);
            if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
                err = refusal->message + "\n";
                status = 1;
                ++refused;
            } else {
                const auto& solution = std::get<Solution>(outcome);
                // The plain output is the quantity and its value, followed by one marker to a
                // line. The regulator has no markers and ends after the first line.
                out = std::string(circuit.quantities[target]) + " " + solution.text + "\n";
                for (const std::string& marker : solution.markers) out += marker + "\n";
                ++solved;
            }
        } catch (const CalcFault& fault) {
            // The fault's bare message goes through the function that makes the text of the error
            // box, the same wording the command line is expected to print.
            err = ErrorBoxText(fault.message()) + "\n";
            status = 1;
            ++faulted;
        }
        // An ASSERT stops at the first difference, as one mistake could otherwise fill the log
        // with thousands of cases. The seed and the case number are enough to find it again.
        ASSERT_EQ(ran.out, out) << "seed " << ohmira::test::kDifferentialSeed << " case " << i;
        ASSERT_EQ(ran.err, err) << "case " << i;
        ASSERT_EQ(ran.status, status) << "case " << i;
    }
    // The set reaches every kind of answer.
    EXPECT_GT(solved, 0);
    // Without these counts a generator that had drifted to one kind of input would let the test
    // pass while two of the three branches went unused.
    EXPECT_GT(refused, 0);
    EXPECT_GT(faulted, 0);
}

}  // namespace
}  // namespace ohmira::cli
