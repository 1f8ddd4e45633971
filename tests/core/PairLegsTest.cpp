#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/ResistanceText.h"
#include "core/StandardValues.h"
#include "core/circuits/Divider.h"
#include "core/circuits/Parallel.h"
#include "core/circuits/Regulator.h"

namespace ohmira {
namespace {

using enum ESeries;

// ------------------------------------------------------------ the brute force

// A leg as the header defines it, built here without the search: a value of
// the series, or two of them (the lower first) in series or in parallel.
struct Leg {
    double ohms;
    std::vector<double> parts;
};

std::vector<Leg> AllLegs(ESeries series, int partsPerLeg) {
    const std::vector<double> values = PairValues(series);
    std::vector<Leg> legs;
    for (const double v : values) legs.push_back({v, {v}});
    if (partsPerLeg == 2)
        for (std::size_t i = 0; i < values.size(); ++i)
            for (std::size_t j = i; j < values.size(); ++j) {
                const double a = values[i], b = values[j];
                legs.push_back({a + b, {a, b}});
                legs.push_back({1 / (1 / a + 1 / b), {a, b}});
            }
    std::stable_sort(legs.begin(), legs.end(),
                     [](const Leg& x, const Leg& y) { return x.ohms < y.ohms; });
    return legs;
}

using Result = std::function<std::optional<double>(double, double)>;

enum class Rule { AnyPair, R1NotAboveR2 };

struct Exhaustive {
    std::vector<StandardPair> best;
    std::optional<ResultReach> reach;
};

// Every pair of legs within the search's range (and the regulator's load),
// its result as the solvers compute it, ranked by RanksBefore (a loaded
// regulator by RegulatorRanksBefore, and the simpler first by
// SimplerRanksBefore). Only pairs whose error lies within a part in 10^9 of
// the count-th smallest, or on target, can rank among the first `count`, so
// only those are ranked. A loaded regulator's R1 draws the load at 1.20 V
// and its upper tolerance.
Exhaustive Everything(double wanted, const PairSearch& search, Rule rule, const Result& result,
                      bool simplerFirst = false) {
    const std::vector<Leg> legs = AllLegs(search.series, search.partsPerLeg);
    const double tolerance = SeriesTolerancePercent(search.series) / 100;
    const auto forEachPair = [&](auto visit) {
        for (std::size_t i = 0; i < legs.size(); ++i) {
            if (search.regulatorMinimumLoad > 0 &&
                1.20 / (legs[i].ohms * (1 + tolerance)) < search.regulatorMinimumLoad)
                continue;
            for (std::size_t j = rule == Rule::R1NotAboveR2 ? i : 0; j < legs.size(); ++j) {
                const double total = legs[i].ohms + legs[j].ohms;
                if (total >= search.minTotal && total <= search.maxTotal) visit(legs[i], legs[j]);
            }
        }
    };
    Exhaustive all;
    std::vector<double> values, errors;
    forEachPair([&](const Leg& leg1, const Leg& leg2) {
        const std::optional<double> value = result(leg1.ohms, leg2.ohms);
        if (value) {
            if (!all.reach) all.reach = ResultReach{*value, *value};
            all.reach->lowest = std::min(all.reach->lowest, *value);
            all.reach->highest = std::max(all.reach->highest, *value);
        }
        values.push_back(value.value_or(std::numeric_limits<double>::infinity()));
        errors.push_back(std::abs((values.back() - wanted) / wanted));
    });
    const std::size_t count = std::min(search.count, values.size());
    if (count == 0) return all;
    std::vector<double> sorted = errors;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(count - 1), sorted.end());
    // A loaded regulator lists every pair on target before the others.
    const bool loaded = search.regulatorMinimumLoad > 0;
    const double onTarget = RegulatorOnTargetError(search);
    const double bound = std::max(sorted[count - 1] + 2 * kEqualErrorsWithin,
                                  loaded || simplerFirst ? onTarget : 0.0);
    std::size_t k = 0;
    std::vector<StandardPair> pairs;
    forEachPair([&](const Leg& leg1, const Leg& leg2) {
        if (errors[k] <= bound)
            pairs.push_back({leg1.ohms,
                             leg2.ohms,
                             values[k],
                             (values[k] - wanted) / wanted,
                             {leg1.parts, ""},
                             {leg2.parts, ""}});
        ++k;
    });
    const auto order = [&](const StandardPair& a, const StandardPair& b) {
        if (simplerFirst) return SimplerRanksBefore(a, b, onTarget);
        return loaded ? RegulatorRanksBefore(a, b, onTarget) : RanksBefore(a, b);
    };
    std::partial_sort(pairs.begin(), pairs.begin() + std::ptrdiff_t(count), pairs.end(), order);
    pairs.resize(count);
    all.best = std::move(pairs);
    return all;
}

double PartsTotal(const StandardPair& pair) {
    double total = 0;
    for (const double p : pair.leg1.parts) total += p;
    for (const double p : pair.leg2.parts) total += p;
    return total;
}

// The same pairs in the same places; pairs alike in every ranked respect
// (the same values from other parts of the same total) may trade places.
void ExpectSamePairs(const std::vector<StandardPair>& found,
                     const std::vector<StandardPair>& reference, const std::string& label) {
    ASSERT_EQ(found.size(), reference.size()) << label;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].r1, reference[i].r1) << label << " #" << i;
        EXPECT_EQ(found[i].r2, reference[i].r2) << label << " #" << i;
        EXPECT_EQ(found[i].result, reference[i].result) << label << " #" << i;
        EXPECT_EQ(PartsTotal(found[i]), PartsTotal(reference[i])) << label << " #" << i;
        EXPECT_EQ(found[i].leg1.parts.size() + found[i].leg2.parts.size(),
                  reference[i].leg1.parts.size() + reference[i].leg2.parts.size())
            << label << " #" << i;
    }
}

// Each leg says what it is: its text read back gives its parts, and its
// parts joined the header's way give the value the circuit used.
void ExpectLegsAsBuilt(const StandardPair& pair, int partsPerLeg) {
    for (const auto& [leg, value] : {std::pair{&pair.leg1, pair.r1}, {&pair.leg2, pair.r2}}) {
        ASSERT_GE(leg->parts.size(), 1u);
        ASSERT_LE(leg->parts.size(), std::size_t(partsPerLeg)) << leg->text;
        const std::string a = CompactResistanceText(leg->parts.front());
        if (leg->parts.size() == 1) {
            EXPECT_EQ(leg->text, a);
            EXPECT_EQ(value, leg->parts[0]);
            continue;
        }
        const double x = leg->parts[0], y = leg->parts[1];
        EXPECT_LE(x, y) << leg->text;
        const std::string b = CompactResistanceText(y);
        if (leg->text == a + " + " + b) {
            EXPECT_EQ(value, x + y) << leg->text;
        } else {
            EXPECT_EQ(leg->text, a + " ∥ " + b);
            EXPECT_EQ(value, 1 / (1 / x + 1 / y)) << leg->text;
        }
    }
}

struct LegCase {
    const char* label;
    double wanted;
    PairSearch search;
};

PairSearch LegsOfTwo(double minTotal, double maxTotal, std::size_t count, double load = 0) {
    PairSearch search{E6, minTotal, maxTotal, count, load};
    search.partsPerLeg = 2;
    return search;
}

// E6 from 10 ohms to 1 megohm: 31 values, 1,023 legs, about a million pairs.
TEST(PairLegs, DividerAgreesWithEveryPairOfLegs) {
    const double vin = 12;
    const Result vout = [vin](double r1, double r2) { return DividerVout(vin, r1, r2); };
    const LegCase cases[] = {
        {"5 V", 5, LegsOfTwo(1e3, 1e6, 8)},
        {"3.3 V", 3.3, LegsOfTwo(1e3, 1e6, 12)},
        {"0.1 V in a narrow range", 0.1, LegsOfTwo(2e4, 3e4, 8)},
        // R1 = R2 / 2 at every size, each a part in 10^9 off by its own
        // roundings: the order goes by the total of the parts.
        {"just off 8 V", 7.999999996, LegsOfTwo(10, 2e6, 20)},
    };
    for (const LegCase& c : cases) {
        const Exhaustive all = Everything(c.wanted, c.search, Rule::AnyPair, vout);
        const auto found = BestDividerPairs(vin, c.wanted, c.search);
        ExpectSamePairs(found, all.best, c.label);
        for (const StandardPair& pair : found) ExpectLegsAsBuilt(pair, 2);
        const auto reach = DividerPairReach(vin, c.search);
        ASSERT_TRUE(reach && all.reach) << c.label;
        EXPECT_EQ(reach->lowest, all.reach->lowest) << c.label;
        EXPECT_EQ(reach->highest, all.reach->highest) << c.label;
    }
}

TEST(PairLegs, ParallelAgreesWithEveryPairOfLegs) {
    const Result total = [](double r1, double r2) { return ParallelTotal(r1, r2); };
    const LegCase cases[] = {
        {"714.29", 714.29, LegsOfTwo(1e3, 1e6, 8)},
        {"33 k", 33e3, LegsOfTwo(1e3, 1e6, 8)},
        {"3.3 below the range", 3.3, LegsOfTwo(20, 1e6, 5)},
    };
    for (const LegCase& c : cases) {
        const Exhaustive all = Everything(c.wanted, c.search, Rule::R1NotAboveR2, total);
        const auto found = BestParallelPairs(c.wanted, c.search);
        ExpectSamePairs(found, all.best, c.label);
        for (const StandardPair& pair : found) {
            ExpectLegsAsBuilt(pair, 2);
            EXPECT_LE(pair.r1, pair.r2) << c.label;
        }
        const auto reach = ParallelPairReach(c.search);
        ASSERT_TRUE(reach && all.reach) << c.label;
        EXPECT_EQ(reach->lowest, all.reach->lowest) << c.label;
        EXPECT_EQ(reach->highest, all.reach->highest) << c.label;
    }
}

TEST(PairLegs, RegulatorAgreesWithEveryPairOfLegs) {
    const Result vout = [](double r1, double r2) { return RegulatorVout(r1, r2); };
    const LegCase cases[] = {
        {"5 V", 5, LegsOfTwo(1e3, 1e6, 8)},
        {"12 V drawing the minimum load", 12, LegsOfTwo(100, 1e6, 8, kRegulatorMinimumLoad)},
    };
    for (const LegCase& c : cases) {
        const Exhaustive all = Everything(c.wanted, c.search, Rule::AnyPair, vout);
        const auto found = BestRegulatorPairs(c.wanted, c.search);
        ExpectSamePairs(found, all.best, c.label);
        for (const StandardPair& pair : found) {
            ExpectLegsAsBuilt(pair, 2);
            if (c.search.regulatorMinimumLoad > 0) {
                EXPECT_GE(RegulatorR1Current(pair.r1), c.search.regulatorMinimumLoad);
            }
        }
        // No regulator gives more than 37 V, whatever its resistors.
        const auto reach = RegulatorPairReach(c.search);
        ASSERT_TRUE(reach && all.reach) << c.label;
        EXPECT_EQ(reach->lowest, all.reach->lowest) << c.label;
        EXPECT_EQ(reach->highest, std::min(all.reach->highest, kRegulatorHighestOutput)) << c.label;
    }
}

// The simpler pair first: on target (within a tenth of the tolerance), fewer
// parts before a smaller error; every pair of legs is the reference.
TEST(PairLegs, SimplerPairsOnTargetComeFirst) {
    const double vin = 12;
    const Result vout = [vin](double r1, double r2) { return DividerVout(vin, r1, r2); };
    const Result total = [](double r1, double r2) { return ParallelTotal(r1, r2); };
    struct Case {
        const char* label;
        bool parallel;
        double wanted;
        PairSearch search;
    };
    const Case cases[] = {
        {"divider 5 V", false, 5, LegsOfTwo(1e3, 1e6, 8)},
        {"divider 8 V", false, 8, LegsOfTwo(1e3, 1e6, 12)},
        {"divider 0.1 V in a narrow range", false, 0.1, LegsOfTwo(2e4, 3e4, 8)},
        {"parallel 714.29", true, 714.29, LegsOfTwo(1e3, 1e6, 8)},
        {"parallel 33 k", true, 33e3, LegsOfTwo(1e3, 1e6, 8)},
        {"parallel 3.3 below the range", true, 3.3, LegsOfTwo(20, 1e6, 5)},
    };
    for (const Case& c : cases) {
        const Exhaustive all =
            Everything(c.wanted, c.search, c.parallel ? Rule::R1NotAboveR2 : Rule::AnyPair,
                       c.parallel ? total : vout, true);
        const auto found = c.parallel ? SimplestParallelPairs(c.wanted, c.search)
                                      : SimplestDividerPairs(vin, c.wanted, c.search);
        ExpectSamePairs(found, all.best, c.label);
        for (const StandardPair& pair : found) ExpectLegsAsBuilt(pair, 2);
    }
    // At E24, 750 ∥ 15k (-0.0006 %) leads, though pairs of three and four parts lie nearer.
    PairSearch e24{E24};
    e24.partsPerLeg = 2;
    const auto parallel = SimplestParallelPairs(714.29, e24);
    ASSERT_FALSE(parallel.empty());
    EXPECT_EQ(parallel.front().leg1.text, "750");
    EXPECT_EQ(parallel.front().leg2.text, "15k");
    EXPECT_GT(std::abs(parallel.front().relativeError),
              std::abs(BestParallelPairs(714.29, e24).front().relativeError));
    // With single resistors the simpler order is the order by error.
    ExpectSamePairs(SimplestDividerPairs(vin, 5, {E24}), BestDividerPairs(vin, 5, {E24}), "single");
}

// ------------------------------------------------------------ one part or two

// More parts allowed never give a worse first pair, on whole series too
// large for the brute force.
TEST(PairLegs, LegsOfTwoNeverWorseThanSingleResistors) {
    for (const ESeries series : {E6, E24, E96}) {
        PairSearch one{series};
        PairSearch two = one;
        two.partsPerLeg = 2;
        const auto expectNotWorse = [&](const auto& find, const char* circuit) {
            const std::vector<StandardPair> single = find(one), legs = find(two);
            ASSERT_FALSE(single.empty() || legs.empty()) << circuit;
            EXPECT_FALSE(RanksBefore(single.front(), legs.front()))
                << circuit << " " << SeriesName(series);
            EXPECT_LE(std::abs(legs.front().relativeError),
                      std::abs(single.front().relativeError) + kEqualErrorsWithin);
            for (const StandardPair& pair : legs) ExpectLegsAsBuilt(pair, 2);
        };
        expectNotWorse([](const PairSearch& s) { return BestDividerPairs(12, 5, s); }, "divider");
        expectNotWorse([](const PairSearch& s) { return BestParallelPairs(714.29, s); },
                       "parallel");
        expectNotWorse([](const PairSearch& s) { return BestRegulatorPairs(3.3, s); }, "regulator");
    }
}

// With single resistors each leg is its one part.
TEST(PairLegs, SingleResistorsAreLegsOfOnePart) {
    const auto pairs = BestDividerPairs(12, 5, {E24});
    ASSERT_FALSE(pairs.empty());
    for (const StandardPair& pair : pairs) {
        EXPECT_EQ(pair.leg1.parts, std::vector<double>{pair.r1});
        EXPECT_EQ(pair.leg2.parts, std::vector<double>{pair.r2});
        EXPECT_EQ(pair.leg1.text, CompactResistanceText(pair.r1));
        EXPECT_EQ(pair.leg2.text, CompactResistanceText(pair.r2));
    }
}

// Equal errors: the lower total of all parts first, then fewer parts, so a
// leg of one resistor goes before two of the same value and total.
TEST(PairLegs, OrderCountsEveryPart) {
    const auto pair = [](double r1, double r2, double error, std::vector<double> parts1,
                         std::vector<double> parts2) {
        return StandardPair{r1, r2, 0, error, {std::move(parts1), ""}, {std::move(parts2), ""}};
    };
    const StandardPair single = pair(2000, 1000, 0, {2000}, {1000});
    const StandardPair split = pair(2000, 1000, 0, {1000, 1000}, {1000});
    const StandardPair parallel = pair(2000, 1000, 0, {4000, 4000}, {1000});
    EXPECT_TRUE(RanksBefore(single, split));    // the same total, fewer parts
    EXPECT_TRUE(RanksBefore(split, parallel));  // a lower total of parts
    EXPECT_TRUE(RanksBefore(parallel, pair(1000, 10, 1e-3, {1000}, {10})));  // error first
    // A pair given without parts counts as its two resistors.
    EXPECT_FALSE(RanksBefore(single, StandardPair{2000, 1000, 0, 0}));
    EXPECT_FALSE(RanksBefore(StandardPair{2000, 1000, 0, 0}, single));
}

TEST(PairLegs, OnlyOneOrTwoPartsPerLeg) {
    for (const int parts : {0, 3, -1}) {
        PairSearch search;
        search.partsPerLeg = parts;
        EXPECT_TRUE(BestDividerPairs(12, 5, search).empty()) << parts;
        EXPECT_TRUE(BestParallelPairs(714.29, search).empty()) << parts;
        EXPECT_TRUE(BestRegulatorPairs(5, search).empty()) << parts;
        EXPECT_FALSE(DividerPairReach(12, search).has_value()) << parts;
        EXPECT_FALSE(ParallelPairReach(search).has_value()) << parts;
        EXPECT_FALSE(RegulatorPairReach(search).has_value()) << parts;
    }
}

}  // namespace
}  // namespace ohmira
