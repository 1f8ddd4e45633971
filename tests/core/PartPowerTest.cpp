#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/CircuitFormulas.h"
#include "core/PartPower.h"
#include "core/circuits/Divider.h"
#include "core/circuits/Parallel.h"
#include "core/circuits/Regulator.h"
#include "core/number/CheckedMath.h"

namespace ohmira {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::optional<double> kNone;

TEST(SmallestRating, HalfTheRatingAtMost) {
    struct Row {
        double watts;
        std::optional<double> rating;
    };
    const Row rows[] = {
        {0, 0.0625},   {0.03125, 0.0625},  // exactly half of 1/16 W
        {0.0313, 0.1}, {0.05, 0.1},       {0.0500001, 0.125}, {0.0625, 0.125},
        {0.125, 0.25}, {0.2, 0.5},        {0.5, 1.0},         {0.75, 2.0},
        {1.0, 2.0},    {1.0001, kNone},  // above 1 W no common rating will do
        {-0.1, kNone}, {kNaN, kNone},     {kInf, kNone},
    };
    for (const Row& row : rows) EXPECT_EQ(SmallestRating(row.watts), row.rating) << row.watts;
}

// At each rating's half, give or take a rounding, the rating still serves;
// a part in 10^6 above it the next one does.
TEST(SmallestRating, EachRatingsEdge) {
    for (std::size_t i = 0; i < kPowerRatings.size(); ++i) {
        const double half = kPowerRatings[i] / 2;
        const std::optional<double> next =
            i + 1 < kPowerRatings.size() ? std::optional(kPowerRatings[i + 1]) : kNone;
        EXPECT_EQ(SmallestRating(half), kPowerRatings[i]);
        EXPECT_EQ(SmallestRating(half * (1 + 1e-12)), kPowerRatings[i]);
        EXPECT_EQ(SmallestRating(half * (1 + 1e-6)), next) << kPowerRatings[i];
    }
}

struct LoadCase {
    std::string name;
    std::optional<PairLoads> loads;
    ResistorLoad r1, r2;
};

void ExpectLoad(const ResistorLoad& actual, const ResistorLoad& expected,
                const std::string& label) {
    EXPECT_NEAR(actual.amperes, expected.amperes, 1e-12 * std::abs(expected.amperes)) << label;
    EXPECT_NEAR(actual.watts, expected.watts, 1e-12 * expected.watts) << label;
    EXPECT_EQ(actual.rating, expected.rating) << label;
}

TEST(PairLoads, HandComputed) {
    const LoadCase cases[] = {
        // 12 V over 1k + 2k: 4 mA; 0.004^2 * 1000 = 0.016 W (1/16 W holds up to
        // 0.03125 W); 0.004^2 * 2000 = 0.032 W (just over: 1/10 W).
        {"divider 12 V", DividerLoads(12, 1000, 2000), {0.004, 0.016, 0.0625}, {0.004, 0.032, 0.1}},
        {"divider 0 V", DividerLoads(0, 1000, 1000), {0, 0, 0.0625}, {0, 0, 0.0625}},
        // The same heat, with the current the other way round.
        {"divider -12 V",
         DividerLoads(-12, 1000, 2000),
         {-0.004, 0.016, 0.0625},
         {-0.004, 0.032, 0.1}},
        {"parallel -5 V", ParallelLoads(-5, 100, 50), {-0.05, 0.25, 0.5}, {-0.1, 0.5, 1.0}},
        // 230 V over 100 + 100: 1.15 A, 1.15^2 * 100 = 132.25 W each: no rating.
        {"divider mains",
         DividerLoads(230, 100, 100),
         {1.15, 132.25, kNone},
         {1.15, 132.25, kNone}},
        // 5 V across 100 and 50: 50 mA and 0.25 W (1/2 W); 100 mA and 0.5 W (1 W).
        // 0.05^2 * 100 rounds to 0.25000000000000006: still half of 1/2 W.
        {"parallel 5 V", ParallelLoads(5, 100, 50), {0.05, 0.25, 0.5}, {0.1, 0.5, 1.0}},
        // 10 V across 50 and 1M: 0.2 A and 2 W (none); 10 uA and 100 uW (1/16 W).
        {"parallel 10 V", ParallelLoads(10, 50, 1e6), {0.2, 2, kNone}, {1e-5, 1e-4, 0.0625}},
        // 1.25 V across 240: 1.25 / 240 = 5.208333 mA, 1.25^2 / 240 = 6.510417 mW;
        // R2 5.258333 mA, 5.258333 mA^2 * 720 = 19.90805 mW.
        {"regulator 240 / 720",
         RegulatorLoads(240, 720),
         {0.005208333333333333, 0.006510416666666667, 0.0625},
         {0.005258333333333333, 0.01990805, 0.0625}},
        // 1.25 V across 100: 12.5 mA, 15.625 mW; R2 12.6 mA, 0.0126^2 * 1000 = 0.15876 W
        // (over 1/8 W, 1/2 W rating).
        {"regulator 100 uA",
         RegulatorLoads(100, 1000, 1.25, 100e-6),
         {0.0125, 0.015625, 0.0625},
         {0.0126, 0.15876, 0.5}},
    };
    for (const LoadCase& c : cases) {
        ASSERT_TRUE(c.loads) << c.name;
        ExpectLoad(c.loads->r1, c.r1, c.name + " R1");
        ExpectLoad(c.loads->r2, c.r2, c.name + " R2");
    }
}

// The regulator's defaults are the calculator's device, named once in the formulas.
TEST(PairLoads, RegulatorDefaultsAreTheCalculatorsDevice) {
    EXPECT_EQ(formulas::kAdjustAmperes, ToDouble(formulas::kAdjustCurrent));
    const PairLoads byDefault = *RegulatorLoads(240, 720);
    const PairLoads named =
        *RegulatorLoads(240, 720, formulas::kReferenceVolts, formulas::kAdjustAmperes);
    EXPECT_EQ(byDefault.r1.watts, named.r1.watts);
    EXPECT_EQ(byDefault.r2.watts, named.r2.watts);
}

TEST(PairLoads, InvalidInputsGiveNothing) {
    struct Row {
        double volts, r1, r2;
    };
    const Row rows[] = {
        {kNaN, 1000, 1000}, {kInf, 1000, 1000}, {-kInf, 1000, 1000}, {5, 0, 1000},
        {5, 1000, 0},       {5, -1000, 1000},   {5, 1000, kNaN},     {5, kInf, 1000},
        {1e300, 1e-300, 1},  // the current is beyond a double
    };
    for (const Row& row : rows) {
        const std::string label =
            std::to_string(row.volts) + " " + std::to_string(row.r1) + " " + std::to_string(row.r2);
        EXPECT_FALSE(DividerLoads(row.volts, row.r1, row.r2)) << label;
        EXPECT_FALSE(ParallelLoads(row.volts, row.r1, row.r2)) << label;
    }
    EXPECT_FALSE(DividerLoads(1, 1.7e308, 1.7e308));  // R1 + R2 is beyond a double
    EXPECT_FALSE(RegulatorLoads(0, 720));
    EXPECT_FALSE(RegulatorLoads(240, kNaN));
    EXPECT_FALSE(RegulatorLoads(1e-320, 720));  // 1.25 V / 1e-320 ohm is beyond a double
    EXPECT_FALSE(RegulatorLoads(240, 720, -1.25));
    EXPECT_FALSE(RegulatorLoads(240, 720, 1.25, -50e-6));
    EXPECT_FALSE(RegulatorLoads(240, 720, kInf));
}

}  // namespace
}  // namespace ohmira
