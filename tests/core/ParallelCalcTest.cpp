/*
 * Drives the three parallel-resistor solvers, for the total, R1 and R2, through one table of input
 * texts and expected outcomes. A case ends in a solution, a refusal that names a field, or a fault
 * with a message. Together the rows pin the order of work: ask for empty inputs, read the texts,
 * compare the total with the known resistor when solving for a branch, round to double, then
 * calculate. A separate test covers the state after a reset.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestSupport.h"
#include "core/ParallelCalc.h"

namespace ohmira {
namespace {

using namespace test;
using Calc = ParallelCalc;
using Solve = std::function<SolveOutcome(const Calc::Texts&)>;
using namespace parallel;  // the fields by their quantities

struct ParallelCase {
    const char* name;
    // The solvers share one signature, so a single test body can run whichever of them the row
    // names.
    Solve solve;
    // The entry being solved for is normally empty; the row with "junk" there shows that its
    // content is not read.
    Calc::Texts texts;  // total, R1, R2
    Expected expected;
};

// Failure messages show the row's name instead of a dump of the struct's contents.
void PrintTo(const ParallelCase& c, std::ostream* os) { *os << c.name; }

class Parallel : public ::testing::TestWithParam<ParallelCase> {};

TEST_P(Parallel, Outcome) {
    ExpectOutcome(GetParam().solve, GetParam().texts, GetParam().expected);
}

// Solved results follow Rt = R1*R2/(R1+R2) and its inverse: a total of 60 with R1 = 100 gives
// 60*100/(100-60) = 150. Row pairs fix the precedence. A total of 1e400 against 100 is refused by
// the comparison, while 100 against a resistor of 1e400 passes it and overflows on rounding. Equal
// nonzero values leave a zero divisor and report division by zero; equal zeros make 0/0, which is
// reported as invalid.
const ParallelCase kCases[] = {
    {"Total",
     Calc::SolveRTotal,
     {"", "1000", "1000"},
     Solved(Total, "500", {"1000 Ω", "1000 Ω", "500 Ω"})},
    {"TotalTwoDecimals", Calc::SolveRTotal, {"", "100", "200"}, Solved(Total, "66.67")},
    {"R1", Calc::SolveR1, {"50", "", "100"}, Solved(R1, "100")},
    {"R2", Calc::SolveR2, {"60", "100", ""}, Solved(R2, "150", {"100 Ω", "150 Ω", "60 Ω"})},
    {"DisplayLooksAtTheValueOnly", Calc::SolveR2, {"37.5", "100", ""}, Solved(R2, "60")},
    {"R2TwoDecimals", Calc::SolveR2, {"40", "100", ""}, Solved(R2, "66.67")},
    {"ZeroTotal", Calc::SolveR1, {"0", "", "100"}, Solved(R1, "0")},
    {"ZeroResistor", Calc::SolveRTotal, {"", "0", "100"}, Solved(Total, "0")},
    {"MarkersKeepTextsAsTyped",
     Calc::SolveRTotal,
     {"junk", "0100", "100"},
     Solved(Total, "50", {"0100 Ω", "100 Ω", "50 Ω"})},
    // refusals
    {"AllEmptyR1AsksR2First", Calc::SolveR1, {"", "", ""}, Refused("请输入R2阻值！", R2)},
    {"R1AsksTotal", Calc::SolveR1, {"", "", "1"}, Refused("请输入总阻值！", Total)},
    {"R2AsksR1", Calc::SolveR2, {"", "", ""}, Refused("请输入R1阻值！", R1)},
    {"R2AsksTotal", Calc::SolveR2, {"", "1", ""}, Refused("请输入总阻值！", Total)},
    {"TotalAsksR1", Calc::SolveRTotal, {"", "", ""}, Refused("请输入R1阻值！", R1)},
    {"TotalAsksR2", Calc::SolveRTotal, {"", "1", ""}, Refused("请输入R2阻值！", R2)},
    {"TotalAboveR2", Calc::SolveR1, {"150", "", "100"}, Refused("总电阻不能大于R2", Total)},
    {"TotalAboveR1", Calc::SolveR2, {"150", "100", ""}, Refused("总电阻不能大于R1", Total)},
    // Both round to the same double, but the check sees the full precision.
    {"CheckBeforeRounding",
     Calc::SolveR1,
     {"1.0000000000000001", "", "1"},
     Refused("总电阻不能大于R2", Total)},
    {"HugeTotalRefusedByTheCheck",
     Calc::SolveR1,
     {"1e400", "", "100"},
     Refused("总电阻不能大于R2", Total)},
    // faults
    {"UnreadableBeatsTheCheck",
     Calc::SolveR1,
     {"150", "", "1-2"},
     Faulted("'1-2' is not a valid floating point value")},
    {"TotalReadFirst",
     Calc::SolveR1,
     {"1-2", "", "3-4"},
     Faulted("'1-2' is not a valid floating point value")},
    {"EqualValuesDivideByZero", Calc::SolveR1, {"100", "", "100"}, Faulted(kDivByZero)},
    {"EqualZerosInvalid", Calc::SolveR1, {"0", "", "0"}, Faulted(kInvalid)},
    {"R2EqualValues", Calc::SolveR2, {"100", "100", ""}, Faulted(kDivByZero)},
    {"R2EqualZeros", Calc::SolveR2, {"0", "0", ""}, Faulted(kInvalid)},
    {"TotalOfZeros", Calc::SolveRTotal, {"", "0", "0"}, Faulted(kInvalid)},
    {"PastedMinusSumsToZero", Calc::SolveRTotal, {"", "-5", "5"}, Faulted(kDivByZero)},
    {"HugeResistorOverflows", Calc::SolveR1, {"100", "", "1e400"}, Faulted(kOverflow)},
    // Every text is read before any value is rounded to double.
    {"TotalReadsBothBeforeRounding",
     Calc::SolveRTotal,
     {"", "1e400", "1-2"},
     Faulted("'1-2' is not a valid floating point value")},
    {"TotalHugeR1Overflows", Calc::SolveRTotal, {"", "1e400", "1"}, Faulted(kOverflow)},
    {"BranchReadsBothBeforeRounding",
     Calc::SolveR2,
     {"1e400", "1-2", ""},
     Faulted("'1-2' is not a valid floating point value")},
};

// Row names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Parallel, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After a reset the markers hold a single space, not an empty string, unlike the input texts.
TEST(Parallel, ResetEmptiesFieldsAndFocusesR1) {
    EXPECT_EQ(Calc::ResetTexts(), (Calc::Texts{"", "", ""}));
    EXPECT_EQ(Calc::ResetMarkers(), (std::array<std::string, 3>{" ", " ", " "}));
    EXPECT_EQ(Calc::kResetFocus, R1);
}

}  // namespace
}  // namespace ohmira
