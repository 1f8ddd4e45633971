/*
 * Checks the minimum, typical and maximum worked out for a voltage divider, a parallel pair and a
 * regulator whose parts have tolerances. The expected values come from hand calculation, from the
 * solve commands' own text, and from random parts drawn inside the tolerance limits. Further tests
 * pass unsound resistors, voltages and devices and expect an empty optional instead of a spread.
 * The last test covers how the typical device is fitted into a device's limits. The random
 * generators have fixed seeds, so a failure can be repeated with the same standard library.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>

#include "core/FieldReading.h"
#include "core/ParallelCalc.h"
#include "core/RegulatorCalc.h"
#include "core/SeriesDividerCalc.h"
#include "core/StandardValues.h"
#include "core/WorstCase.h"
#include "core/circuits/Divider.h"
#include "core/circuits/Parallel.h"
#include "core/circuits/Regulator.h"
#include "core/number/NumberRules.h"

namespace ohmira {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using Resistor = TolerancedResistor;
// The hand-computed regulator rows take the limits of this device as 1.20 to 1.30 V and 50 to 100
// uA, so a change to the defaults of RegulatorDevice changes their expected values.
const RegulatorDevice kDefaultDevice{};

TEST(SpreadOf, NominalLessAndMoreItsTolerance) {
    const Spread spread = SpreadOf({1000, 0.05});
    EXPECT_DOUBLE_EQ(spread.minimum, 950);
    // The typical value must be the nominal exactly, while the two limits are products and may
    // differ by a few units in the last place.
    EXPECT_EQ(spread.typical, 1000);
    EXPECT_DOUBLE_EQ(spread.maximum, 1050);
}

// ------------------------------------------------------------ hand-computed spreads

struct SpreadCase {
    std::string name;
    // Held as a callable so that circuits with different arguments fit in one table; nothing is
    // computed until the loop calls it.
    std::function<std::optional<Spread>()> spread;
    double minimum, typical, maximum;
};

TEST(Spreads, HandComputed) {
    const SpreadCase cases[] = {
        // 10 V, 1k / 1k at 5 %: least with R1 1050, R2 950: 10 * 950 / 2000 = 4.75;
        // most with R1 950, R2 1050: 10 * 1050 / 2000 = 5.25.
        {"divider Vout",
         [] {
             return DividerVoutSpread(10, {1000, 0.05}, {1000, 0.05});
         },
         4.75, 5, 5.25},
        // As the calculator takes any voltage: -10 V gives -5.25 .. -4.75, 0 V gives 0.
        {"divider Vout from a negative Vin",
         [] {
             return DividerVoutSpread(-10, {1000, 0.05}, {1000, 0.05});
         },
         -5.25, -5, -4.75},
        {"divider Vout from 0 V",
         [] {
             return DividerVoutSpread(0, {1000, 0.05}, {1000, 0.05});
         },
         0, 0, 0},
        // 5 V out, 1k / 1k at 5 %: Vin = 5 (R1 + R2) / R2; least with R1 950, R2 1050:
        // 5 * 2000 / 1050 = 9.523809523809524; most with R1 1050, R2 950: 5 * 2000 / 950.
        {"divider Vin",
         [] {
             return DividerVinSpread(5, {1000, 0.05}, {1000, 0.05});
         },
         9.523809523809524, 10, 10.526315789473685},
        // 1k / 1k at 5 %: 950 * 950 / 1900 = 475 .. 1050 * 1050 / 2100 = 525.
        {"parallel equal",
         [] {
             return ParallelTotalSpread({1000, 0.05}, {1000, 0.05});
         },
         475, 500, 525},
        // 1k at 1 % with an exact 4k: 990 * 4000 / 4990 .. 1010 * 4000 / 5010; typical 800.
        {"parallel one exact",
         [] {
             return ParallelTotalSpread({1000, 0.01}, {4000, 0});
         },
         793.5871743486974, 800, 806.3872255489022},
        // Exact 240 / 720 (R2 / R1 = 3): 1.20 * 4 + 50 uA * 720 = 4.836; typical
        // 1.25 * 4 + 50 uA * 720 = 5.036; 1.30 * 4 + 100 uA * 720 = 5.272.
        {"regulator exact resistors",
         [] {
             return RegulatorVoutSpread({240, 0}, {720, 0}, kDefaultDevice);
         },
         4.836, 5.036, 5.272},
        // 240 / 720 at 1 %: least with R1 242.4, R2 712.8, 1.20 V, 50 uA:
        // 1.2 * (1 + 712.8 / 242.4) + 50e-6 * 712.8 = 4.728712871287129 + 0.03564;
        // most with R1 237.6, R2 727.2, 1.30 V, 100 uA:
        // 1.3 * (1 + 727.2 / 237.6) + 100e-6 * 727.2 = 5.278787878787879 + 0.07272.
        {"regulator 1 %",
         [] {
             return RegulatorVoutSpread({240, 0.01}, {720, 0.01}, kDefaultDevice);
         },
         4.764352871287129, 5.036, 5.351507878787879},
        // Limits moved above the typical reference: it is taken as 1.30 V.
        // 1.30 * 4 + 50 uA * 720 = 5.236 .. 1.40 * 4 + 100 uA * 720 = 5.672.
        {"regulator reference above 1.25 V",
         [] {
             return RegulatorVoutSpread({240, 0}, {720, 0}, {1.30, 1.40, 50e-6, 100e-6});
         },
         5.236, 5.236, 5.672},
        // Limits below: least 1.00 * 4 + 20 uA * 720 = 4.0144; typical and most, both
        // taken down to their maxima: 1.20 * 4 + 40 uA * 720 = 4.8288.
        {"regulator limits below the typical device",
         [] {
             return RegulatorVoutSpread({240, 0}, {720, 0}, {1.00, 1.20, 20e-6, 40e-6});
         },
         4.0144, 4.8288, 4.8288},
    };
    for (const SpreadCase& c : cases) {
        const std::optional<Spread> spread = c.spread();
        // Stops the whole test at the first empty spread, since the lines below dereference it.
        ASSERT_TRUE(spread) << c.name;
        // The margin is relative: for 475 it is about 5e-10. The abs keeps it positive for the -10
        // V row, and for the 0 V row it becomes 0, so those results must be exactly zero.
        EXPECT_NEAR(spread->minimum, c.minimum, 1e-12 * std::abs(c.minimum)) << c.name;
        EXPECT_NEAR(spread->typical, c.typical, 1e-12 * std::abs(c.typical)) << c.name;
        EXPECT_NEAR(spread->maximum, c.maximum, 1e-12 * std::abs(c.maximum)) << c.name;
    }
}

// ------------------------------------------------------------ the typical value

std::string Solved(const SolveOutcome& outcome) {
    // A refusal becomes a word that cannot equal a formatted number, so the comparison fails with
    // a readable text instead of a null dereference.
    const auto* solution = std::get_if<Solution>(&outcome);
    return solution ? solution->text : "refused";
}

// The typical value is the solve command's own result for the nominal
// values, to the last digit it shows.
TEST(Spreads, TypicalIsWhatTheSolveCommandGives) {
    struct Texts {
        std::string a, b, c;
    };
    // The first text is a voltage, used as Vin for one divider solve and as Vout for the other;
    // the parallel and regulator checks use only the two resistors. The last row has a voltage
    // near the top of the double range whose results still fit.
    for (const Texts& t : {Texts{"12", "1000", "2000"}, Texts{"5", "1400", "1000"},
                           Texts{"3.3", "4990", "1e6"}, Texts{"1e300", "1e-3", "7.7"}}) {
        // Dereferenced unchecked, so each text in the rows must read as a number in the full stop
        // format.
        const double a = *ReadNumber(t.a, kFullStopFormat), b = *ReadNumber(t.b, kFullStopFormat),
                     c = *ReadNumber(t.c, kFullStopFormat);
        // The tolerances are unequal and not zero, yet the solve commands know nothing of them:
        // the typical value must not depend on them.
        const Resistor rb{b, 0.05}, rc{c, 0.01};
        const std::string label = t.a + " / " + t.b + " / " + t.c;
        EXPECT_EQ(FormatResult(DividerVoutSpread(a, rb, rc)->typical, kFullStopFormat),
                  Solved(SeriesDividerCalc::SolveVout({t.a, "", t.b, t.c})))
            << label;
        EXPECT_EQ(FormatResult(DividerVinSpread(a, rb, rc)->typical, kFullStopFormat),
                  Solved(SeriesDividerCalc::SolveVin({"", t.a, t.b, t.c})))
            << label;
        EXPECT_EQ(FormatResult(ParallelTotalSpread(rb, rc)->typical, kFullStopFormat),
                  Solved(ParallelCalc::SolveRTotal({"", t.b, t.c})))
            << label;
        EXPECT_EQ(
            FormatResult(RegulatorVoutSpread(rb, rc, kDefaultDevice)->typical, kFullStopFormat),
            Solved(RegulatorCalc::SolveVout({"", t.b, t.c})))
            << label;
        // Compares the doubles themselves, because formatted text could hide a difference in the
        // last bits.
        EXPECT_EQ(DividerVoutSpread(a, rb, rc)->typical, DividerVout(a, b, c)) << label;
        EXPECT_EQ(RegulatorVoutSpread(rb, rc, kDefaultDevice)->typical, RegulatorVout(b, c))
            << label;
    }
}

// ------------------------------------------------------------ the corners bound

// Uniform in [nominal (1 - t), nominal (1 + t)].
double Draw(std::mt19937_64& random, double low, double high) {
    // The distribution requires low to be no greater than high.
    return std::uniform_real_distribution<double>(low, high)(random);
}
double Draw(std::mt19937_64& random, const Resistor& r) {
    // The ends come from SpreadOf, so the samples fill the same range that the test above checks
    // by hand.
    const Spread s = SpreadOf(r);
    return Draw(random, s.minimum, s.maximum);
}

// Inside the bounds, allowing the sample's own rounding.
void ExpectWithin(double value, const Spread& spread, const std::string& label) {
    // Relative, and it widens the range only for bounds that are not negative: -5 * (1 - slack)
    // would lie above -5. The boxes therefore use positive voltages.
    constexpr double slack = 1e-13;
    EXPECT_GE(value, spread.minimum * (1 - slack)) << label;
    EXPECT_LE(value, spread.maximum * (1 + slack)) << label;
}

struct BoxCase {
    Resistor r1, r2;
    // Taken as Vin when checking Vout and as Vout when checking Vin.
    double volts;
    RegulatorDevice device;
};

// Tolerances run from 0.1 % to 50 %. In the last box R1 stays within 999000 to 1001000 while R2
// ranges from 5 to 15, so nearly all the relative variation comes from the small resistor.
const BoxCase kBoxes[] = {
    {{1000, 0.05}, {1000, 0.05}, 10, {}},
    {{4700, 0.2}, {150, 0.01}, 24, {1.20, 1.30, 50e-6, 100e-6}},
    {{240, 0.01}, {5600, 0.1}, 0.5, {1.0, 1.5, 0, 1e-3}},
    {{1e6, 0.001}, {10, 0.5}, 1e3, {1.24, 1.26, 10e-6, 200e-6}},
};

// Every circuit the parts can make lies within the corners' bounds.
TEST(Spreads, RandomPartsStayWithinTheCorners) {
    // One generator serves all boxes in turn, so adding or moving a box changes the draws of those
    // after it.
    std::mt19937_64 random(20240611);
    for (const BoxCase& box : kBoxes) {
        // The spreads are dereferenced unchecked, so each box must hold sound parts and a finite
        // voltage. They are worked out once and shared by the box's 2000 samples.
        const Spread vout = *DividerVoutSpread(box.volts, box.r1, box.r2);
        const Spread vin = *DividerVinSpread(box.volts, box.r1, box.r2);
        const Spread total = *ParallelTotalSpread(box.r1, box.r2);
        const Spread regulated = *RegulatorVoutSpread(box.r1, box.r2, box.device);
        for (int i = 0; i < 2000; ++i) {
            // The two declarators are evaluated in order, so R1 is always drawn before R2; as
            // arguments of one call their order would be unspecified.
            const double r1 = Draw(random, box.r1), r2 = Draw(random, box.r2);
            const double reference =
                Draw(random, box.device.referenceMinimum, box.device.referenceMaximum);
            const double adjust =
                Draw(random, box.device.adjustCurrentMinimum, box.device.adjustCurrentMaximum);
            const std::string label = "R1 " + std::to_string(r1) + " R2 " + std::to_string(r2);
            // The formulas are written out here so that the samples do not go through the
            // functions under test. With positive parts each result moves in one direction as any
            // single part grows, which is why the extremes lie at corners. For the first box, 1000
            // with 1050 in parallel gives about 512.2, inside 475 to 525.
            ExpectWithin(box.volts * r2 / (r1 + r2), vout, "divider Vout " + label);
            ExpectWithin(box.volts * (r1 + r2) / r2, vin, "divider Vin " + label);
            ExpectWithin(r1 * r2 / (r1 + r2), total, "parallel " + label);
            ExpectWithin(reference * (1 + r2 / r1) + adjust * r2, regulated, "regulator " + label);
        }
    }
}

// The corners and the typical value round differently; the order holds even
// where the box is a point and only the rounding tells them apart.
TEST(Spreads, TypicalLiesBetweenTheBoundsDespiteRounding) {
    std::mt19937_64 random(7);
    // Equal limits give the device no width, leaving the resistors' tolerance as the only possible
    // one.
    const RegulatorDevice pointDevice{1.25, 1.25, 50e-6, 50e-6};
    // An empty spread counts as not ordered, and the test for it comes before the dereferences.
    const auto ordered = [](const std::optional<Spread>& s) {
        return s && s->minimum <= s->typical && s->typical <= s->maximum;
    };
    for (int i = 0; i < 2000; ++i) {
        // Odd passes use no tolerance at all. Even ones use one so small that 1 + 1e-16 rounds
        // back to 1 in a double, while 1 - 1e-16 becomes the next value below 1.
        const double tolerance = i % 2 ? 0 : 1e-16;
        // Drawing the exponent spreads the values evenly over the decades, from 1 to about 7.2e10
        // ohms; the voltages below run from about 0.0067 to 22026.
        const Resistor r1{std::exp(Draw(random, 0, 25)), tolerance};
        const Resistor r2{std::exp(Draw(random, 0, 25)), tolerance};
        const double volts = std::exp(Draw(random, -5, 10));
        EXPECT_TRUE(ordered(DividerVoutSpread(volts, r1, r2))) << r1.nominal << " " << r2.nominal;
        EXPECT_TRUE(ordered(DividerVinSpread(volts, r1, r2))) << r1.nominal << " " << r2.nominal;
        EXPECT_TRUE(ordered(ParallelTotalSpread(r1, r2))) << r1.nominal << " " << r2.nominal;
        EXPECT_TRUE(ordered(RegulatorVoutSpread(r1, r2, pointDevice)))
            << r1.nominal << " " << r2.nominal;
    }
}

// ------------------------------------------------------------ what gets nothing

TEST(Spreads, UnsoundInputsGiveNothing) {
    // Paired with each bad resistor in both positions, so an empty result can only come from the
    // bad one.
    const Resistor good{1000, 0.05};
    // The nominal must be positive and finite, and the tolerance at least 0 and below 1: at 1 the
    // minimum would fall to 0 ohms. For 1.7e308 at 50 % the maximum would be 2.55e308, above the
    // largest double of about 1.8e308.
    const Resistor badResistors[] = {
        {0, 0.05},      {-1000, 0.05}, {kNaN, 0.05}, {kInf, 0.05},
        {1.7e308, 0.5},  // its maximum is beyond a double
        {1000, -0.01},  {1000, 1},     {1000, kNaN}, {1000, kInf},
    };
    for (const Resistor& bad : badResistors) {
        // A stream writes 1.7e308 briefly, where std::to_string would print over 300 digits.
        std::ostringstream label;
        label << bad.nominal << " at " << bad.tolerance;
        EXPECT_FALSE(IsSoundResistor(bad)) << label.str();
        EXPECT_FALSE(DividerVoutSpread(10, bad, good)) << label.str();
        EXPECT_FALSE(DividerVoutSpread(10, good, bad)) << label.str();
        EXPECT_FALSE(DividerVinSpread(5, bad, good)) << label.str();
        EXPECT_FALSE(DividerVinSpread(5, good, bad)) << label.str();
        EXPECT_FALSE(ParallelTotalSpread(bad, good)) << label.str();
        EXPECT_FALSE(ParallelTotalSpread(good, bad)) << label.str();
        EXPECT_FALSE(RegulatorVoutSpread(bad, good, kDefaultDevice)) << label.str();
        EXPECT_FALSE(RegulatorVoutSpread(good, bad, kDefaultDevice)) << label.str();
    }
    // Only voltages that are not finite are turned down; negative ones and zero have spreads in
    // the table of hand-computed cases.
    for (const double volts : {kNaN, kInf, -kInf}) {
        EXPECT_FALSE(DividerVoutSpread(volts, good, good)) << volts;
        EXPECT_FALSE(DividerVinSpread(volts, good, good)) << volts;
    }
    // Results beyond a double, where the solve command reports an overflow.
    EXPECT_FALSE(DividerVinSpread(1e308, {1e3, 0.01}, {1, 0.01}));
    // Each resistance is finite, but R2 / R1 is about 1e600. In the line above, 1e308 is
    // multiplied by about 1001.
    EXPECT_FALSE(RegulatorVoutSpread({1e-300, 0.01}, {1e300, 0.01}, kDefaultDevice));
}

TEST(Spreads, UnsoundDevicesGiveNothing) {
    // Each row breaks one rule in one pair of limits: the minimum must not exceed the maximum, and
    // both must be finite and not negative.
    const RegulatorDevice badDevices[] = {
        {1.30, 1.20, 50e-6, 100e-6},  // minimum above maximum
        {1.20, 1.30, 100e-6, 50e-6}, {-1.20, 1.30, 50e-6, 100e-6}, {1.20, 1.30, -50e-6, 100e-6},
        {kNaN, 1.30, 50e-6, 100e-6}, {1.20, kInf, 50e-6, 100e-6},  {1.20, 1.30, 50e-6, kNaN},
    };
    EXPECT_TRUE(IsSoundDevice(kDefaultDevice));
    // Equal limits and a zero adjust current are still sound.
    EXPECT_TRUE(IsSoundDevice({1.25, 1.25, 0, 0}));
    for (const RegulatorDevice& bad : badDevices) {
        EXPECT_FALSE(IsSoundDevice(bad)) << bad.referenceMinimum << " " << bad.referenceMaximum;
        // These resistors give a spread with the default device, so the bad device alone accounts
        // for the empty result.
        EXPECT_FALSE(RegulatorVoutSpread({240, 0.01}, {720, 0.01}, bad));
    }
}

// The loads are worked out at the same typical device as the typical Vout.
TEST(TypicalDevice, CalculatorsOwnTakenIntoTheLimits) {
    struct Row {
        RegulatorDevice device;
        double reference;
        double adjust;
    };
    // The typical 1.25 V and 50 uA are moved to the nearest limit when they lie outside. In the
    // second row 1.25 is above 1.24 and becomes 1.24, while 50 uA is below 60 uA and becomes 60
    // uA.
    const Row rows[] = {
        {kDefaultDevice, 1.25, 50e-6},
        {{1.20, 1.24, 60e-6, 80e-6}, 1.24, 60e-6},  // both limits moved below, above
        {{1.26, 1.30, 10e-6, 40e-6}, 1.26, 40e-6},
        {{1.30, 1.20, 100e-6, 50e-6}, 1.25, 50e-6},  // unsound: the calculators' own
        {{kNaN, 1.30, 50e-6, kInf}, 1.25, 50e-6},
    };
    for (const Row& row : rows) {
        // Exact comparison works because the result is one of the given numbers, not the product
        // of arithmetic.
        EXPECT_EQ(TypicalReference(row.device), row.reference) << row.device.referenceMinimum;
        EXPECT_EQ(TypicalAdjustCurrent(row.device), row.adjust) << row.device.adjustCurrentMinimum;
    }
    // 1.24 V (1 + 720/240) + 60 uA 720 = 4.96 + 0.0432 V.
    const auto moved = RegulatorVoutSpread({240, 0}, {720, 0}, rows[1].device);
    // The device is picked by its index, so a row inserted before it would change what is checked
    // here.
    ASSERT_TRUE(moved);
    // With the reference left at 1.25 V and 50 uA the result would be 5.036, as in the
    // hand-computed table, so this shows that the spread uses the moved values.
    EXPECT_NEAR(moved->typical, 5.0032, 1e-12);
}

}  // namespace
}  // namespace ohmira
