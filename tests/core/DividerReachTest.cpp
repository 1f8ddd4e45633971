// The divider's reach, the lowest and highest Vout its pairs give, against
// every pair tried: with and without a load, legs of one and two, inputs
// of either sign and of any size.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/Circuit.h"
#include "core/circuits/Divider.h"

namespace ohmira {
namespace {

// A double's shortest text that reads back to it.
std::string ToText(double x) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, x).ptr);
}

// Every leg the search's values make: single parts and, with legs of two,
// each series and parallel pair of them, valued as the legs are.
std::vector<double> EveryLeg(const PairSearch& search) {
    const std::vector<double> values = PairValues(search);
    std::vector<double> legs = values;
    if (search.partsPerLeg == 2)
        for (std::size_t a = 0; a < values.size(); ++a)
            for (std::size_t b = a; b < values.size(); ++b) {
                legs.push_back(values[a] + values[b]);
                legs.push_back(1 / (1 / values[a] + 1 / values[b]));
            }
    return legs;
}

// The reach as its definition says: every pair within the range (and the
// bound on R1 ∥ R2), its Vout as the solve command computes it.
std::optional<ResultReach> EveryPairsReach(double vin, const PairSearch& search) {
    const std::vector<double> legs = EveryLeg(search);
    std::optional<ResultReach> reach;
    for (const double r1 : legs)
        for (const double r2 : legs) {
            if (r1 + r2 < search.minTotal || r1 + r2 > search.maxTotal) continue;
            const double bound = search.highestSourceResistance;
            if (bound > 0 && r1 > bound && r2 > r1 * bound / (r1 - bound) * (1 + 1e-12)) continue;
            const std::optional<double> v =
                search.dividerLoad ? LoadedDividerVout(vin, r1, r2, *search.dividerLoad)
                                   : DividerVout(vin, r1, r2);
            if (!v) continue;
            if (!reach) reach = ResultReach{*v, *v};
            reach->lowest = std::min(reach->lowest, *v);
            reach->highest = std::max(reach->highest, *v);
        }
    return reach;
}

TEST(DividerReach, IsTheReachOfEveryPair) {
    using enum ESeries;
    const struct {
        const char* label;
        double vin, vout;  // the goal, for the finder's answer where it is reachable
        ESeries series;
        int partsPerLeg;
        double minTotal = 1e3, maxTotal = 1e6;
        std::optional<double> load{};
        double bound = 0;
        std::optional<std::vector<double>> partsAtHand{};
    } rows[] = {
        {"12 V, E6 legs of two", 12, 5, E6, 2},
        {"12 V, E12 legs of two, 20k to 30k", 12, 5, E12, 2, 2e4, 3e4},
        {"12 V, E12 legs of two, 10 to 2M", 12, 0.01, E12, 2, 10, 2e6},
        {"3.3 V, E24", 3.3, 1.1, E24, 1},
        {"12 V, E96", 12, 5, E96, 1},
        {"12 V, E192, 10 to 2M", 12, 5, E192, 1, 10, 2e6},
        {"5 V, E12 legs of two, R1 ∥ R2 at most 2k", 5, 3.3, E12, 2, 1e3, 1e6, {}, 2e3},
        {"-12 V, E6 legs of two", -12, 0, E6, 2},
        {"a subnormal input, E12", 1e-310, 4e-311, E12, 1},
        {"the least input there is, E6 legs of two", 4.9e-324, 0, E6, 2},
        {"the largest input there is, E6 legs of two", 1.7976931348623157e308, 1e308, E6, 2},
        {"0 V, E6", 0, 0, E6, 1},
        {"parts at hand, legs of two",
         9,
         2,
         E24,
         2,
         1e3,
         1e6,
         {},
         0,
         std::vector<double>{10, 47, 100, 220, 4700, 1e5, 470e3}},
        // Under a load the shape of the pair is the loaded one.
        {"12 V under 10k, E6 legs of two", 12, 4, E6, 2, 1e3, 1e6, 1e4},
        {"-12 V under 10k, E6 legs of two", -12, 0, E6, 2, 1e3, 1e6, 1e4},
        {"a subnormal input under 10k, E24", 1e-319, 4e-320, E24, 1, 1e3, 1e6, 1e4},
        {"12 V under 10k, E12, R1 ∥ R2 at most 1k", 12, 4, E12, 1, 1e3, 1e6, 1e4, 1e3},
    };
    for (const auto& row : rows) {
        PairSearch search;
        search.series = row.series;
        search.partsPerLeg = row.partsPerLeg;
        search.minTotal = row.minTotal;
        search.maxTotal = row.maxTotal;
        search.dividerLoad = row.load;
        search.highestSourceResistance = row.bound;
        search.partsAtHand = row.partsAtHand;
        const std::optional<ResultReach> all = EveryPairsReach(row.vin, search);
        const std::optional<ResultReach> reach = DividerPairReach(row.vin, search);
        ASSERT_TRUE(all && reach) << row.label;
        EXPECT_EQ(reach->lowest, all->lowest) << row.label;
        EXPECT_EQ(reach->highest, all->highest) << row.label;
        EXPECT_EQ(std::signbit(reach->lowest), std::signbit(all->lowest)) << row.label;
        if (!DividerGoalReachable(row.vin, row.vout)) continue;
        // The finder's answer carries the same reach.
        Circuit circuit(CircuitKind::Divider);
        circuit.Read(Role::Vin, ToText(row.vin), kFullStopFormat);
        circuit.Read(Role::Goal, ToText(row.vout), kFullStopFormat);
        const PairAnswer answer = circuit.FindPairs(search);
        ASSERT_TRUE(answer.reach) << row.label;
        EXPECT_EQ(answer.reach->lowest, all->lowest) << row.label;
        EXPECT_EQ(answer.reach->highest, all->highest) << row.label;
    }
}

}  // namespace
}  // namespace ohmira
