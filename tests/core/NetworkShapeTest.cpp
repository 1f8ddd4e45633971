/*
 * Checks that a network's text reads back to the tree it was written from, and that searches draw
 * on the right values. ShapeOf turns text into nested groups whose leaves are indices into the
 * network's parts; Written and Ohms walk that tree recursively, one giving comparable text and the
 * other a value. The remaining tests cover the window of series values around a target, the
 * neighbours of a value in a drawer, and searches in which parts at hand replace a series.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/NetworkSearch.h"
#include "core/NetworkShape.h"
#include "core/SmallNetworks.h"  // JoinSign
#include "core/StandardValues.h"
#include "core/circuits/Divider.h"
#include "core/circuits/Parallel.h"
#include "core/circuits/Regulator.h"

namespace ohmira {
namespace {

// The shape written back the way it was read: parts as "p0", "p1", ...
std::string Written(const NetworkShape& shape, bool inner = false) {
    if (shape.IsPart()) return "p" + std::to_string(shape.part);
    std::string text;
    for (const NetworkShape& member : shape.members) {
        if (!text.empty()) text += JoinSign(shape.join);
        // Members are marked inner, but a part returns before the parentheses are added, so only
        // nested groups get them: "p0 + (p1 ∥ p2)".
        text += Written(member, true);
    }
    return inner ? "(" + text + ")" : text;
}

// The value the shape gives, in written order as networks are valued: a
// series group's members summed, a parallel group's reciprocals summed.
double Ohms(const NetworkShape& shape, const Network& network) {
    if (shape.IsPart()) return network.parts[shape.part];
    double sum = 0;
    for (const NetworkShape& member : shape.members) {
        const double ohms = Ohms(member, network);
        // Keep this arithmetic and its order: the result is compared to the last bit with the
        // search's own, and a product-over-sum formula could round differently.
        sum += shape.join == Join::Series ? ohms : 1 / ohms;
    }
    return shape.join == Join::Series ? sum : 1 / sum;
}

TEST(NetworkShape, ReadsHowNetworksAreWritten) {
    struct Row {
        std::string text;
        std::size_t parts;
        std::string shape;  // empty: not a network's text
    };
    const Row rows[] = {
        {"4.7k", 1, "p0"},
        {"1k + 2.2k", 2, "p0 + p1"},
        {"1k ∥ 2.2k", 2, "p0 ∥ p1"},
        {"4.7k + (1k ∥ 2.2k)", 3, "p0 + (p1 ∥ p2)"},
        {"1k + 1k + 2.2k + 4.7k", 4, "p0 + p1 + p2 + p3"},
        {"(1k + 2.2k) ∥ (4.7k + 10k)", 4, "(p0 + p1) ∥ (p2 + p3)"},
        {"100 ∥ (1k + (2.2k ∥ 4.7k))", 4, "p0 ∥ (p1 + (p2 ∥ p3))"},
        {"1k + 2.2k ∥ 4.7k", 3, ""},  // two signs at one level
        {"(1k + 2.2k", 2, ""},
        {"1k + ", 1, ""},
        {"1k + 2.2k", 3, ""},  // the parts do not match
    };
    for (const Row& row : rows) {
        // Each part is 1.0 whatever the text's figures say, so the rows test structure and the
        // number of parts, not values.
        const Network network{0, 0, std::vector<double>(row.parts, 1.0), row.text};
        const auto shape = ShapeOf(network);
        // A refused text compares as "", which is how the rows with an empty shape pass.
        EXPECT_EQ(shape ? Written(*shape) : "", row.shape) << row.text;
    }
}

// Every network the search gives reads back to its parts and its value.
TEST(NetworkShape, EveryNetworkFoundReadsBack) {
    const auto values = SeriesValuesAround(ESeries::E12, 714.29);
    // 0.47 lies below the window's lowest value, as 714.29 / 1000 is about 0.71, so only parallel
    // parts can come near it.
    for (const double target : {714.29, 1.0, 33333.0, 0.47}) {
        for (const Network& network : BestNetworks(target, values, 4, 40)) {
            const auto shape = ShapeOf(network);
            ASSERT_TRUE(shape) << network.text;
            EXPECT_EQ(Ohms(*shape, network), network.ohms) << network.text;
        }
    }
}

TEST(SeriesValuesAround, AThousandfoldEitherWayWithinTheRange) {
    const auto around = SeriesValuesAround(ESeries::E12, 1000);
    ASSERT_FALSE(around.empty());
    EXPECT_EQ(around.front(), 1.0);
    EXPECT_EQ(around.back(), 1e6);
    // Six decades of twelve values from 1 to 1e6, plus the closing 1e6 itself: 73.
    EXPECT_EQ(around.size(), 12u * 6 + 1);
    // A thousandth of 0.002 would be 2e-6, but the window stops at a milliohm; likewise 5e11 stops
    // at a teraohm below.
    EXPECT_EQ(SeriesValuesAround(ESeries::E24, 0.002).front(), 1e-3);
    EXPECT_EQ(SeriesValuesAround(ESeries::E24, 5e11).back(), 1e12);
    EXPECT_TRUE(SeriesValuesAround(ESeries::E24, -1).empty());
}

TEST(NearestValueIn, ThePartsAtHand) {
    const std::vector<double> drawer = {100, 470, 1000, 4700};
    struct Row {
        double wanted, below, above, nearest;
    };
    // Nearest goes by difference, not ratio: 714.29 is 244.29 from 470 and 285.71 from 1000. Ties
    // go to the lower value, as at 285 and 735, the exact midpoints. Beyond either end of the
    // drawer, below and above are both the end value.
    const Row rows[] = {
        {714.29, 470, 1000, 470}, {470, 470, 470, 470}, {50, 100, 100, 100},
        {9000, 4700, 4700, 4700}, {285, 100, 470, 100}, {735, 470, 1000, 470},
        {1000, 1000, 1000, 1000},
    };
    for (const Row& row : rows) {
        const auto n = NearestValuesIn(drawer, row.wanted);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->below.value, row.below) << row.wanted;
        EXPECT_EQ(n->above.value, row.above) << row.wanted;
        EXPECT_EQ(NearestValueIn(drawer, row.wanted)->value, row.nearest) << row.wanted;
    }
    EXPECT_FALSE(NearestValuesIn({}, 100));
}

// A search over the parts at hand takes them in place of the series, in
// their own tolerance; with none at hand it finds nothing.
TEST(PartsAtHand, TakeThePlaceOfTheSeries) {
    PairSearch search{ESeries::E96, 10, 1e6};
    search.partsAtHand = std::vector<double>{1000, 2200, 4700};
    search.partsAtHandTolerancePercent = 2;
    EXPECT_EQ(PairValues(search), *search.partsAtHand);
    EXPECT_EQ(PartsTolerancePercent(search), 2);
    const auto pairs = BestDividerPairs(12, 8, search);
    ASSERT_FALSE(pairs.empty());
    for (const StandardPair& pair : pairs) {
        for (const double r : {pair.r1, pair.r2})
            EXPECT_TRUE(r == 1000 || r == 2200 || r == 4700) << r;
    }
    // An empty list is not the same as none set: it means no parts, and the search does not fall
    // back to E96.
    search.partsAtHand = std::vector<double>{};
    EXPECT_FALSE(SearchableLegs(search));
    EXPECT_TRUE(BestDividerPairs(12, 8, search).empty());
    // One entry past the limit for legs of two parts is refused, even though the entries are all
    // equal.
    search.partsAtHand = std::vector<double>(kMostLegOfTwoValues + 1, 1.0);
    search.partsPerLeg = 2;
    EXPECT_FALSE(SearchableLegs(search));
}

// What a resistor field's value asks of the networks, and why nothing.
TEST(FindNetworks, FromTheFieldsValue) {
    NetworkSearch e24;
    const NetworkAnswer found = FindNetworks(ReadField("714.29", kFullStopFormat), e24);
    EXPECT_EQ(found.fieldProblem, ResistorProblem::None);
    EXPECT_FALSE(found.refusal);
    ASSERT_FALSE(found.networks.empty());
    // Two E24 parts are enough: 750 ∥ 15k is 714.2857, about 6 parts in a million low.
    EXPECT_LE(found.networks.front().parts.size(), 2u);
    EXPECT_LT(std::abs(found.networks.front().relativeError), 0.01);

    EXPECT_EQ(FindNetworks(ReadField("", kFullStopFormat), e24).fieldProblem,
              ResistorProblem::Empty);
    // Too small for a double, yet reported as out of range rather than as an empty field.
    EXPECT_EQ(FindNetworks(ReadField("1e-400", kFullStopFormat), e24).fieldProblem,
              ResistorProblem::OutOfRange);
    NetworkSearch drawer;
    // With neither series nor drawer the field itself is fine, so the answer carries a refusal
    // instead.
    drawer.series = std::nullopt;
    EXPECT_EQ(FindNetworks(ReadField("1000", kFullStopFormat), drawer).refusal,
              NetworkRefusal::NoValues);
    drawer.partsAtHand = {470, 2200};
    const NetworkAnswer fromDrawer = FindNetworks(ReadField("1000", kFullStopFormat), drawer);
    ASSERT_FALSE(fromDrawer.networks.empty());
    for (const double part : fromDrawer.networks.front().parts)
        EXPECT_TRUE(part == 470 || part == 2200) << part;
}

}  // namespace
}  // namespace ohmira
