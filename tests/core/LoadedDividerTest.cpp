// The divider under a load across R2: its figures, their spread, its pairs
// and the parts sheet with the load.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/Circuit.h"
#include "core/circuits/Divider.h"

namespace ohmira {
namespace {

using enum CircuitKind;

// The loaded output in closed form, as a technician writes it out:
// Vout = Vin R2 RL / (R1 R2 + R1 RL + R2 RL).
double ClosedFormVout(double vin, double r1, double r2, double rl) {
    return vin * r2 * rl / (r1 * r2 + r1 * rl + r2 * rl);
}

void ExpectRelativelyNear(double actual, double expected, double within, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * within) << what;
}

// Hand-checked cases.
//   Vin 12 V, R1 = R2 = RL = 10 kOhm: R2 ∥ RL = 10k 10k / 20k = 5 kOhm, so
//   Vout = 12 V 5k / (10k + 5k) = 4 V (6 V unloaded); R1 ∥ R2 = 5 kOhm.
//   Vin 10 V, R1 = R2 = 1 kOhm, RL = 1 MOhm: Vout = 10 1k 1M / (1k 1k + 1k 1M
//   + 1k 1M) = 10^10 / 2.001e9 = 4.99750124937531 V, a quarter per mille
//   below 5 V; R1 ∥ R2 = 500 Ohm.
//   Vin 5 V, R1 = 4.7k, R2 = 10k, RL = 4.7k: 5 10k 4.7k / (47e6 + 22.09e6 +
//   47e6) = 235e6 / 116.09e6 = 2.02429149797571 V; R1 ∥ R2 = 47e6 / 14.7e3
//   = 3197.27891156463 Ohm.
//   Vin worked back: Vout 4 V over R1 = 10k and R2 ∥ RL = 5k needs
//   4 V 15k / 5k = 12 V.
TEST(LoadedDivider, FiguresAsCheckedByHand) {
    const struct {
        double vin, r1, r2, rl;
        double vout;
        double source;
    } rows[] = {
        {12, 1e4, 1e4, 1e4, 4, 5e3},
        {10, 1e3, 1e3, 1e6, 4.99750124937531, 500},
        {5, 4.7e3, 1e4, 4.7e3, 2.02429149797571, 3197.27891156463},
    };
    for (const auto& row : rows) {
        const std::string what = std::to_string(row.vin) + " V, RL " + std::to_string(row.rl);
        ExpectRelativelyNear(*LoadedDividerVout(row.vin, row.r1, row.r2, row.rl), row.vout, 1e-13,
                             what);
        ExpectRelativelyNear(*LoadedDividerVin(row.vout, row.r1, row.r2, row.rl), row.vin, 1e-13,
                             what);
        ExpectRelativelyNear(*DividerSourceResistance(row.r1, row.r2), row.source, 1e-13, what);
        // A load never raises the output; the larger it is, the nearer the unloaded one.
        EXPECT_LT(*LoadedDividerVout(row.vin, row.r1, row.r2, row.rl),
                  *DividerVout(row.vin, row.r1, row.r2));
        EXPECT_LT(*LoadedDividerVout(row.vin, row.r1, row.r2, row.rl),
                  *LoadedDividerVout(row.vin, row.r1, row.r2, row.rl * 10));
    }
    EXPECT_EQ(*LoadedDividerVout(12, 1e4, 1e4, 1e4), 4);
    // What the solve commands would refuse gives nothing.
    EXPECT_EQ(LoadedDividerVout(12, 0, 0, 1e4), std::nullopt);
    EXPECT_EQ(LoadedDividerVin(4, 1e4, 0, 0), std::nullopt);
}

// The spread over every corner of the three ranges, and a grid inside them
// that no corner's extremes may miss: the formula is monotonic in each.
TEST(LoadedDivider, SpreadIsTheBruteForceOverEveryCorner) {
    const struct {
        double vin;
        TolerancedResistor r1, r2, rl;
    } rows[] = {
        {12, {1e4, 0.05}, {1e4, 0.05}, {1e4, 0}},
        {12, {1e4, 0.05}, {1e4, 0.05}, {1e4, 0.1}},
        {3.3, {4.7e3, 0.01}, {1e3, 0.02}, {2.2e3, 0.2}},
        {-5, {1e6, 0.1}, {100, 0.001}, {1e5, 0.05}},
    };
    for (const auto& row : rows) {
        const auto spread = LoadedDividerVoutSpread(row.vin, row.r1, row.r2, row.rl);
        ASSERT_TRUE(spread);
        double low = INFINITY, high = -INFINITY;
        constexpr int kSteps = 6;
        for (int i = 0; i <= kSteps; ++i)
            for (int j = 0; j <= kSteps; ++j)
                for (int k = 0; k <= kSteps; ++k) {
                    const auto at = [](const TolerancedResistor& r, int step) {
                        return r.nominal * (1 - r.tolerance + 2 * r.tolerance * step / kSteps);
                    };
                    const double v =
                        ClosedFormVout(row.vin, at(row.r1, i), at(row.r2, j), at(row.rl, k));
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
        const std::string what = std::to_string(row.vin) + " V";
        ExpectRelativelyNear(spread->minimum, low, 1e-12, what);
        ExpectRelativelyNear(spread->maximum, high, 1e-12, what);
        EXPECT_EQ(spread->typical,
                  *LoadedDividerVout(row.vin, row.r1.nominal, row.r2.nominal, row.rl.nominal));
    }
    // 12 V over 10k and 10k at ±5 % into an exact 10k, by hand:
    //   lowest with R1 10.5k, R2 9.5k: R2 ∥ RL = 95e6 / 19.5e3 = 4871.79 Ohm,
    //   12 V 4871.79 / 15371.79 = 3.80317 V;
    //   highest with R1 9.5k, R2 10.5k: R2 ∥ RL = 105e6 / 20.5e3 = 5121.95 Ohm,
    //   12 V 5121.95 / 14621.95 = 4.20350 V.
    const auto e24 = LoadedDividerVoutSpread(12, {1e4, 0.05}, {1e4, 0.05}, {1e4, 0});
    EXPECT_NEAR(e24->minimum, 3.80317, 5e-6);
    EXPECT_NEAR(e24->maximum, 4.20350, 5e-6);
    // The source resistance's corners: 9.5k ∥ 9.5k and 10.5k ∥ 10.5k.
    const auto source = DividerSourceResistanceSpread({1e4, 0.05}, {1e4, 0.05});
    EXPECT_DOUBLE_EQ(source->minimum, 4750);
    EXPECT_DOUBLE_EQ(source->typical, 5000);
    EXPECT_DOUBLE_EQ(source->maximum, 5250);
    // A load that is no sound resistor gives no spread.
    EXPECT_EQ(LoadedDividerVoutSpread(12, {1e4, 0.05}, {1e4, 0.05}, {0, 0}), std::nullopt);
}

// R1 carries everything; R2 and the load share it by their conductances.
//   12 V, 10k, 10k, RL 10k: 4 V out, R1 8 V / 10k = 0.8 mA (6.4 mW), R2 and
//   the load 4 V / 10k = 0.4 mA each (1.6 mW).
TEST(LoadedDivider, CurrentsAndPowersWithTheLoad) {
    const auto currents = LoadedDividerLoads(12, 1e4, 1e4, 1e4);
    ASSERT_TRUE(currents);
    EXPECT_DOUBLE_EQ(currents->parts.r1.amperes, 0.8e-3);
    EXPECT_DOUBLE_EQ(currents->parts.r1.watts, 6.4e-3);
    EXPECT_DOUBLE_EQ(currents->parts.r2.amperes, 0.4e-3);
    EXPECT_DOUBLE_EQ(currents->load.amperes, 0.4e-3);
    EXPECT_DOUBLE_EQ(currents->load.watts, 1.6e-3);
    EXPECT_EQ(currents->parts.r1.rating, 0.0625);
    EXPECT_EQ(LoadedDividerLoads(12, 1e4, 1e4, 0), std::nullopt);
    EXPECT_EQ(LoadedDividerLoads(INFINITY, 1e4, 1e4, 1e4), std::nullopt);
}

// Every pair of a small series tried, under the load and within the bound,
// in RanksBefore order: the walk's best pairs and reach are theirs.
TEST(LoadedDivider, PairsAreTheBestOfEveryPairTried) {
    const struct {
        double vin, vout;
        std::optional<double> load;
        double bound;
        ESeries series;
        int partsPerLeg;
    } rows[] = {
        {12, 4, 1e4, 0, ESeries::E12, 1},
        {12, 4, 1e4, 2e3, ESeries::E12, 1},
        {5, 3.3, 4.7e3, 0, ESeries::E24, 1},
        {3.3, 1.1, 1e6, 1e4, ESeries::E24, 1},
        {12, 5, std::nullopt, 3e3, ESeries::E24, 1},
        {12, 4, 2.2e3, 1e3, ESeries::E6, 2},
    };
    for (const auto& row : rows) {
        PairSearch search;
        search.series = row.series;
        search.count = 8;
        search.dividerLoad = row.load;
        search.highestSourceResistance = row.bound;
        search.partsPerLeg = row.partsPerLeg;
        const std::string what =
            std::to_string(row.vout) + " V, bound " + std::to_string(row.bound);
        // Every leg the search's values make: single parts, and with legs of
        // two each series and parallel pair of them.
        const std::vector<double> values = PairValues(search);
        std::vector<double> legs = values;
        if (row.partsPerLeg == 2)
            for (std::size_t a = 0; a < values.size(); ++a)
                for (std::size_t b = a; b < values.size(); ++b) {
                    legs.push_back(values[a] + values[b]);
                    legs.push_back(values[a] * values[b] / (values[a] + values[b]));
                }
        std::vector<StandardPair> tried;
        double lowest = INFINITY, highest = -INFINITY;
        for (const double r1 : legs)
            for (const double r2 : legs) {
                if (r1 + r2 < search.minTotal || r1 + r2 > search.maxTotal) continue;
                if (row.bound > 0 && r1 * r2 / (r1 + r2) > row.bound * (1 + 1e-12)) continue;
                const double v = row.load ? *LoadedDividerVout(row.vin, r1, r2, *row.load)
                                          : *DividerVout(row.vin, r1, r2);
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
                tried.push_back({r1, r2, v, (v - row.vout) / row.vout});
            }
        const auto reach = DividerPairReach(row.vin, search);
        ASSERT_TRUE(reach) << what;
        EXPECT_EQ(reach->lowest, lowest) << what;
        EXPECT_EQ(reach->highest, highest) << what;
        if (row.partsPerLeg != 1) continue;  // legs of two rank by their parts, not tried here
        std::stable_sort(tried.begin(), tried.end(), RanksBefore);
        const std::vector<StandardPair> found = BestDividerPairs(row.vin, row.vout, search);
        ASSERT_EQ(found.size(), search.count) << what;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].r1, tried[i].r1) << what << " row " << i;
            EXPECT_EQ(found[i].r2, tried[i].r2) << what << " row " << i;
            EXPECT_EQ(found[i].result, tried[i].result) << what << " row " << i;
            if (row.bound > 0) {
                EXPECT_LE(*DividerSourceResistance(found[i].r1, found[i].r2),
                          row.bound * (1 + 1e-12));
            }
        }
    }
}

// The least R1 ∥ R2 on the goal from the range's lower end.
//   Unloaded, 4 V of 12 (k = 1/3) from 1 kOhm: 1k (1/3) (2/3) = 222.2 Ohm.
//   Under 10 kOhm: R2 ∥ 10k = R1 / 2 with R1 + R2 = 1 kOhm; R1 = 659.2,
//   R2 ∥ 10k = 329.6 gives R2 = 10k 329.6 / 9670.4 = 340.8 Ohm (total
//   1000.0), so R1 ∥ R2 = 659.2 340.8 / 1000 = 224.7 Ohm: the load asks a
//   larger R2, and so a larger source resistance, for the same output.
TEST(LoadedDivider, LeastSourceResistanceOnTheGoal) {
    EXPECT_NEAR(*LeastDividerSourceResistance(12, 4, std::nullopt, 1e3), 2000.0 / 9, 1e-9);
    EXPECT_NEAR(*LeastDividerSourceResistance(12, 4, 1e4, 1e3), 224.7, 0.1);
    EXPECT_EQ(LeastDividerSourceResistance(12, 13, 1e4, 1e3), std::nullopt);
}

// ------------------------------------------------------------ the circuit

Circuit DividerOf(const std::string& r1, const std::string& r2, const std::string& vout,
                  const std::string& vin) {
    Circuit circuit(Divider);
    circuit.Read(Role::R1, r1, kFullStopFormat);
    circuit.Read(Role::R2, r2, kFullStopFormat);
    circuit.Read(Role::Goal, vout, kFullStopFormat);
    circuit.Read(Role::Vin, vin, kFullStopFormat);
    return circuit;
}

// The goal is the loaded Vout; a goal or bound no pair meets says which.
TEST(LoadedDivider, PairFinderSaysWhyUnderALoad) {
    const struct {
        std::string vout;
        std::optional<double> load;
        double bound;
        double minTotal, maxTotal;
        PairsProblem problem;
    } rows[] = {
        {"4", 1e4, 0, 1e3, 1e6, PairsProblem::None},
        {"4", 1e4, 2e3, 1e3, 1e6, PairsProblem::None},
        // 100 Ohm across R2 keeps the output below 12 V 100 / 110 = 10.9 V.
        {"11.5", 100, 0, 1e3, 1e6, PairsProblem::GoalOutOfReach},
        // With R1 + R2 of 1 kOhm and more from parts of 10 Ohm and more,
        // R1 ∥ R2 is 9.9 Ohm at the least: none within 5 Ohm.
        {"4", 1e4, 5, 1e3, 1e6, PairsProblem::NoPairUnderSourceBound},
        // Pairs within 100 Ohm there are (10 over 990), but 4 V of 12 from
        // 1 kOhm on wants R1 ∥ R2 of 1k (1/3) (2/3) = 222 Ohm at the least.
        {"4", std::nullopt, 100, 1e3, 1e6, PairsProblem::GoalOutOfReachUnderBound},
        {"4", 1e4, 100, 1e3, 1e6, PairsProblem::GoalOutOfReachUnderBound},
        // R1 + R2 from 100k: 11.5 V wants R1 ∥ R2 of about 4 kOhm and
        // more, which a 300 Ohm bound forbids while the range alone allows it.
        {"11.5", std::nullopt, 300, 1e5, 1e6, PairsProblem::GoalOutOfReachUnderBound},
        {"4", 1e4, 0, 10, 10, PairsProblem::NoPairInRange},
    };
    for (const auto& row : rows) {
        PairSearch search = Circuit(Divider).DefaultPairSearch();
        search.dividerLoad = row.load;
        search.highestSourceResistance = row.bound;
        search.minTotal = row.minTotal;
        search.maxTotal = row.maxTotal;
        const PairAnswer answer = DividerOf("", "", row.vout, "12").FindPairs(search);
        EXPECT_EQ(answer.problem, row.problem) << row.vout << " bound " << row.bound;
        for (const PairRow& found : answer.rows) {
            // Each row's figures include the load: its spread around its
            // result, its R2's current the loaded Vout's.
            ASSERT_TRUE(found.spread && found.loads);
            EXPECT_LE(found.spread->minimum, found.pair.result);
            EXPECT_GE(found.spread->maximum, found.pair.result);
            EXPECT_NEAR(found.loads->r2.amperes * found.pair.r2, found.pair.result, 1e-9);
            if (row.bound > 0) {
                EXPECT_LE(*DividerSourceResistance(found.pair.r1, found.pair.r2), row.bound);
            }
        }
    }
    // The first row hits 4 V under 10k exactly: 10k over 10k.
    PairSearch search = Circuit(Divider).DefaultPairSearch();
    search.dividerLoad = 1e4;
    const PairAnswer answer = DividerOf("", "", "4", "12").FindPairs(search);
    ASSERT_FALSE(answer.rows.empty());
    EXPECT_EQ(answer.rows[0].pair.result, 4);
    EXPECT_EQ(answer.rows[0].pair.r1, answer.rows[0].pair.r2);
    EXPECT_NEAR(answer.rows[0].spread->typical, 4, 1e-12);
}

PartsChoice LoadOf(const std::string& text) {
    PartsChoice choice;
    choice.dividerLoad = ReadResistanceNotation(text);
    return choice;
}

// The parts view under 10k: 4 V typical, 6 V without it, a 5 kOhm source.
TEST(LoadedDivider, PartsSheetWithTheLoad) {
    const Circuit fromVout = DividerOf("10000", "10000", "4", "");
    const Circuit plain = DividerOf("10000", "10000", "", "12");
    const PartsSheetNumbers sheet = plain.Parts(LoadOf("10k"));
    ASSERT_TRUE(sheet.result && sheet.loads && sheet.sourceResistance && sheet.loadItself);
    EXPECT_TRUE(sheet.loaded);
    EXPECT_EQ(sheet.result->typical, 4);
    EXPECT_NEAR(sheet.result->minimum, 3.80317, 5e-6);
    EXPECT_NEAR(sheet.result->maximum, 4.20350, 5e-6);
    EXPECT_EQ(sheet.unloadedTypical, 6);
    EXPECT_DOUBLE_EQ(sheet.sourceResistance->typical, 5000);
    EXPECT_DOUBLE_EQ(sheet.loads->r1.amperes, 0.8e-3);
    EXPECT_DOUBLE_EQ(sheet.loadItself->amperes, 0.4e-3);
    EXPECT_EQ(sheet.inputs, (std::vector{SheetInput::GivenVoltage, SheetInput::Load}));
    // A tolerance written with the load widens the spread.
    const PartsSheetNumbers toleranced = plain.Parts(LoadOf("10k ±10%"));
    EXPECT_LT(toleranced.result->minimum, sheet.result->minimum);
    EXPECT_GT(toleranced.result->maximum, sheet.result->maximum);
    // Worked back from Vout: 12 V in under the load, 8 V without it.
    const PartsSheetNumbers back = fromVout.Parts(LoadOf("10k"));
    EXPECT_NEAR(back.result->typical, 12, 1e-12);
    EXPECT_EQ(back.unloadedTypical, 8);
    // A load that is no part says why, in the result and the loads alike.
    const struct {
        std::string text;
        SheetProblem problem;
    } bad[] = {{"10 kx", SheetProblem::LoadUnreadable},
               {"0", SheetProblem::LoadOutOfRange},
               {"2T", SheetProblem::LoadOutOfRange}};
    for (const auto& row : bad) {
        const PartsSheetNumbers refused = plain.Parts(LoadOf(row.text));
        EXPECT_FALSE(refused.result || refused.loads || refused.loaded) << row.text;
        EXPECT_EQ(refused.resultProblem.problem, row.problem) << row.text;
        EXPECT_EQ(refused.loadsProblem.problem, row.problem) << row.text;
    }
    // No load: the sheet is the unloaded one.
    const PartsSheetNumbers none = plain.Parts({});
    EXPECT_FALSE(none.loaded || none.sourceResistance || none.unloadedTypical);
    EXPECT_EQ(none.result->typical, 6);
}

}  // namespace
}  // namespace ohmira
