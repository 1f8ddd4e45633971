/*
 * Checks the series divider's four solve commands against a table of field texts and expected
 * outcomes, plus the reset state and a round trip between two commands. A row runs through one
 * parameterized test, which passes the command, its texts and the expected outcome to
 * ExpectOutcome. Some rows also state the four marker texts that go with a solution. Rows with two
 * problems at once fix which is reported: emptiness comes before reading, and reading comes before
 * the comparison of Vout with Vin.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestSupport.h"
#include "core/SeriesDividerCalc.h"

namespace ohmira {
namespace {

using namespace test;
using Calc = SeriesDividerCalc;
using Solve = std::function<SolveOutcome(const Calc::Texts&)>;
using namespace divider;  // the fields by their quantities

// Expected from both resistor commands, with the focus on Vin. The comparison is signed: -8 V
// counts as above -12 V, although its magnitude is smaller.
const std::string kVoutAboveVin = "输出电压不能大于输出电压！";

struct SeriesCase {
    const char* name;
    Solve solve;
    Calc::Texts texts;  // Vin, Vout, R1, R2
    Expected expected;
};

// Found by argument-dependent lookup, so it has to share the case type's namespace.
void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.name; }

class SeriesDivider : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesDivider, Outcome) {
    ExpectOutcome(GetParam().solve, GetParam().texts, GetParam().expected);
}

// The results follow Vout = Vin * R2 / (R1 + R2): 12 * 2000 / 3000 = 8. Turned round, R2 = R1 *
// Vout / (Vin - Vout) = 5000 / 7 = 714.29 and R1 = R2 * (Vin - Vout) / Vout = 1000 * 7 / 5 = 1400.
// A zero divisor therefore arises for R2 when the voltages are equal, and for R1 when Vout is 0;
// if the numerator is 0 as well, the fault is kInvalid instead of kDivByZero.
const SeriesCase kCases[] = {
    {"VoutFromTheOthers",
     Calc::SolveVout,
     {"12", "", "1000", "2000"},
     Solved(Vout, "8", {"12 V ", "8 V ", "1000 Ω", "2000 Ω"})},
    {"VinShowsTwoDecimals",
     Calc::SolveVin,
     {"", "5", "1000", "2000"},
     Solved(Vin, "7.50", {"7.50 V ", "5 V ", "1000 Ω", "2000 Ω"})},
    {"R2",
     Calc::SolveR2,
     {"12", "5", "1000", ""},
     Solved(R2, "714.29", {"12 V ", "5 V ", "1000 Ω", "714.29 Ω"})},
    {"R1", Calc::SolveR1, {"12", "5", "", "1000"}, Solved(R1, "1400")},
    {"R1ZeroWhenVoltagesEqual", Calc::SolveR1, {"5", "5", "", "1000"}, Solved(R1, "0")},
    {"MarkersKeepTextsAsTyped",
     Calc::SolveVout,
     {"12", "", "0100", "0200"},
     Solved(Vout, "8", {"12 V ", "8 V ", "0100 Ω", "0200 Ω"})},
    {"NegativeInput", Calc::SolveVout, {"-12", "", "1000", "2000"}, Solved(Vout, "-8")},
    {"TargetJunkIsNotRead", Calc::SolveVout, {"12", "1.2.3", "1000", "2000"}, Solved(Vout, "8")},
    {"NegativeZeroShownAsZero", Calc::SolveVout, {"-0", "", "1000", "2000"}, Solved(Vout, "0")},
    {"TinyResultUnderflowsSilently",
     Calc::SolveVout,
     {"1e-300", "", "1e300", "1e-300"},
     Solved(Vout, "0")},
    // refusals: emptiness in each command's own order, before any reading
    {"AllEmptyVinAsksR1First", Calc::SolveVin, {"", "", "", ""}, Refused("请输R1阻值！", R1)},
    {"VinAsksR2", Calc::SolveVin, {"", "", "1", ""}, Refused("请输入R2阻值！", R2)},
    {"VinAsksVout", Calc::SolveVin, {"", "", "1", "1"}, Refused("请输入输出电压！", Vout)},
    {"VoutAsksVin", Calc::SolveVout, {"", "", "", ""}, Refused("请输入输入电压！", Vin)},
    {"VoutAsksR1", Calc::SolveVout, {"1", "", "", ""}, Refused("请输入R1阻值！", R1)},
    {"EmptyBeatsUnreadable",
     Calc::SolveVout,
     {"1-2", "", "1000", ""},
     Refused("请输入R2阻值！", R2)},
    {"R1AsksR2BeforeVout", Calc::SolveR1, {"1", "", "", ""}, Refused("请输入R2阻值！", R2)},
    {"R2AsksR1BeforeVout", Calc::SolveR2, {"1", "", "", ""}, Refused("请输入R1阻值！", R1)},
    {"BlanksAreNotEmpty",
     Calc::SolveVout,
     {" ", "", "1", "1"},
     Faulted("' ' is not a valid floating point value")},
    {"VoutAboveVin", Calc::SolveR1, {"5", "12", "", "1000"}, Refused(kVoutAboveVin, Vin)},
    {"NegativeVoutAboveVin", Calc::SolveR1, {"-12", "-8", "", "1"}, Refused(kVoutAboveVin, Vin)},
    {"R2VoutAboveVin", Calc::SolveR2, {"5", "12", "1000", ""}, Refused(kVoutAboveVin, Vin)},
    // faults
    {"UnreadableBeatsTheCheck",
     Calc::SolveR1,
     {"5", "12", "", "1-2"},
     Faulted("'1-2' is not a valid floating point value")},
    {"FirstReadIsNamed",
     Calc::SolveVin,
     {"", "1-2", "3-4", "1"},
     Faulted("'1-2' is not a valid floating point value")},
    {"R2DivByZero", Calc::SolveR2, {"5", "5", "1000", ""}, Faulted(kDivByZero)},
    {"R2ZeroOverZero", Calc::SolveR2, {"5", "5", "0", ""}, Faulted(kInvalid)},
    {"R1VoutZero", Calc::SolveR1, {"12", "0", "", "1000"}, Faulted(kDivByZero)},
    {"R1AllZero", Calc::SolveR1, {"0", "0", "", "0"}, Faulted(kInvalid)},
    {"VinR2Zero", Calc::SolveVin, {"", "5", "1000", "0"}, Faulted(kDivByZero)},
    {"VoutAllZero", Calc::SolveVout, {"0", "", "0", "0"}, Faulted(kInvalid)},
    {"PointReadsAsZero", Calc::SolveVin, {"", "5", "1000", "."}, Faulted(kDivByZero)},
    {"ValueBeyondDouble", Calc::SolveVout, {"1e400", "", "1", "1"}, Faulted(kOverflow)},
    // Here each value is rounded as it is read, so the overflow comes first.
    {"RoundedAsRead", Calc::SolveVout, {"1e400", "", "1-2", "1"}, Faulted(kOverflow)},
    {"ResultBeyondDouble", Calc::SolveVin, {"", "1e300", "1e300", "1e-300"}, Faulted(kOverflow)},
};

// A row's name ends up in the test's name, so a new row needs a unique one made of ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SeriesDivider, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeriesDivider, ResetEmptiesFieldsAndLeavesOneBlankMarkers) {
    EXPECT_EQ(Calc::ResetTexts(), (Calc::Texts{"", "", "", ""}));
    EXPECT_EQ(Calc::ResetMarkers(), (std::array<std::string, 4>{" ", " ", " ", " "}));
    EXPECT_EQ(Calc::kResetFocus, Vin);
}

// Solving R2 and then Vout from the displayed R2 must give the voltage back
// to within what two decimals can carry.
TEST(SeriesDivider, RoundTripThroughTheDisplayRule) {
    for (const char* vout : {"1", "2.5", "3.3", "5", "7.25", "9"}) {
        const Calc::Texts forR2{"12", vout, "1000", ""};
        // For 5 V this is "714.29", already rounded; feeding the text rather than the exact
        // resistance into SolveVout is what brings the display rule into the test.
        const auto r2 = std::get<Solution>(Calc::SolveR2(forR2)).text;
        const auto back = std::get<Solution>(Calc::SolveVout({"12", "", "1000", r2})).text;
        // Showing two decimals can move the voltage by 0.005. R2 is off by at most 0.005 ohm, and
        // the output changes by less than 12 * 1000 / 1000^2 = 0.012 V per ohm, so that adds under
        // 0.0001; 0.006 covers both.
        EXPECT_NEAR(std::stod(back), std::stod(vout), 0.006) << "Vout " << vout << " via R2 " << r2;
    }
}

}  // namespace
}  // namespace ohmira
