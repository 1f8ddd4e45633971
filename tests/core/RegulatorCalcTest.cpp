/*
 * Drives the regulator calculator's solve commands from a table of field texts and expected
 * outcomes, then checks its reset state. A row of kCases pairs one command with the texts for
 * Vout, R1 and R2, and a single parameterized test hands it to ExpectOutcome. The rows cover
 * results, refusals that name a field, and faults. Several rows are wrong in two ways at once, so
 * that they pin the order in which a command checks and reads its fields.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestSupport.h"
#include "core/RegulatorCalc.h"

namespace ohmira {
namespace {

using namespace test;
using Calc = RegulatorCalc;
using Solve = std::function<SolveOutcome(const Calc::Texts&)>;
using namespace regulator;  // the fields by their quantities

const std::string kBelow = "输出电压不能小于1.25V";

struct RegulatorCase {
    const char* name;
    Solve solve;
    Calc::Texts texts;  // Vout, R1, R2
    Expected expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type; a failure then prints the row's name.
void PrintTo(const RegulatorCase& c, std::ostream* os) { *os << c.name; }

class Regulator : public ::testing::TestWithParam<RegulatorCase> {};

TEST_P(Regulator, Outcome) {
    ExpectOutcome(GetParam().solve, GetParam().texts, GetParam().expected);
}

// The results follow Vout = 1.25 * (1 + R2 / R1) + 0.00005 * R2: 240 and 720 give 5 + 0.036 =
// 5.036, shown as 5.04. Solved for R1, 5 V and 720 give 900 / (3.75 - 0.036) = 242.33. At 1.25 V
// the divisor is -0.036 alone, hence -25000.
const RegulatorCase kCases[] = {
    {"Vout", Calc::SolveVout, {"", "240", "720"}, Solved(Vout, "5.04")},
    {"VoutEqualResistors", Calc::SolveVout, {"", "240", "240"}, Solved(Vout, "2.51")},
    {"VoutNoR2", Calc::SolveVout, {"", "1000", "0"}, Solved(Vout, "1.25")},
    {"R1", Calc::SolveR1, {"5", "", "720"}, Solved(R1, "242.33")},
    {"R2", Calc::SolveR2, {"5", "240", ""}, Solved(R2, "713.15")},
    {"EqualityPassesTheCheck", Calc::SolveR2, {"1.25", "240", ""}, Solved(R2, "0")},
    {"AdjustCurrentAloneGivesNegativeR1", Calc::SolveR1, {"1.25", "", "720"}, Solved(R1, "-25000")},
    {"NegativeR1", Calc::SolveR1, {"2", "", "20000"}, Solved(R1, "-100000")},
    {"TargetJunkIsNotRead", Calc::SolveVout, {"x", "240", "720"}, Solved(Vout, "5.04")},
    // refusals
    {"AllEmptyVoutAsksR1", Calc::SolveVout, {"", "", ""}, Refused("请输入R1阻值！", R1)},
    {"VoutAsksR2", Calc::SolveVout, {"", "1", ""}, Refused("请输入R2阻值！", R2)},
    {"AllEmptyR1AsksR2", Calc::SolveR1, {"", "", ""}, Refused("请输入R2阻值！", R2)},
    {"R1AsksVout", Calc::SolveR1, {"", "", "1"}, Refused("请输入输出电压！", Vout)},
    {"R2AsksR1", Calc::SolveR2, {"", "", ""}, Refused("请输入R1阻值！", R1)},
    {"R2AsksVout", Calc::SolveR2, {"", "1", ""}, Refused("请输入输出电压！", Vout)},
    {"VoutBelowReference", Calc::SolveR1, {"1.2", "", "720"}, Refused(kBelow, Vout)},
    {"CheckComesBeforeReadingTheResistor",
     Calc::SolveR1,
     {"1.2", "", "1-2"},
     Refused(kBelow, Vout)},
    // Rounds to 1.25 as a double, yet lies below it at full precision.
    {"CheckAtFullPrecision", Calc::SolveR2, {"1.2499999999999999", "1", ""}, Refused(kBelow, Vout)},
    // faults
    {"UnreadableResistorAfterTheCheck",
     Calc::SolveR1,
     {"5", "", "1-2"},
     Faulted("'1-2' is not a valid floating point value")},
    {"UnreadableVout",
     Calc::SolveR2,
     {"abc", "1", ""},
     Faulted("'abc' is not a valid floating point value")},
    {"ZeroOverZero", Calc::SolveR1, {"1.25", "", "0"}, Faulted(kInvalid)},
    // 0.00005 x 20000 is exactly 1 at extended precision
    {"AdjustCurrentCancelsExactly", Calc::SolveR1, {"2.25", "", "20000"}, Faulted(kDivByZero)},
    {"VoutR1Zero", Calc::SolveVout, {"", "0", "720"}, Faulted(kDivByZero)},
    {"VoutBothZero", Calc::SolveVout, {"", "0", "0"}, Faulted(kInvalid)},
    {"R2PastedNegativeR1", Calc::SolveR2, {"5", "-25000", ""}, Faulted(kDivByZero)},
    {"HugeVoutOverflowsWhenRounded", Calc::SolveR2, {"1e400", "1", ""}, Faulted(kOverflow)},
    // Each value is rounded as it is read, so the overflow comes first.
    {"VoutRoundedBeforeR1Read", Calc::SolveR2, {"1e400", "1-2", ""}, Faulted(kOverflow)},
    {"R1RoundedBeforeR2Read", Calc::SolveVout, {"", "1e400", "1-2"}, Faulted(kOverflow)},
};

// The row's name becomes the end of the test's name, so names must be unique and hold nothing but
// ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Regulator, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Regulator, SolutionCarriesNoMarkers) {
    // std::get throws if the command refuses, which fails the test before markers is looked at.
    const auto solution = std::get<Solution>(Calc::SolveVout({"", "240", "720"}));
    EXPECT_TRUE(solution.markers.empty());
}

TEST(Regulator, ResetFocusesR1) {
    EXPECT_EQ(Calc::ResetTexts(), (Calc::Texts{"", "", ""}));
    EXPECT_EQ(Calc::kResetFocus, R1);
}

}  // namespace
}  // namespace ohmira
