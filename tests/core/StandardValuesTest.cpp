#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/FieldReading.h"
#include "core/ParallelCalc.h"
#include "core/PartPower.h"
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

using enum ESeries;

const ESeries kAllSeries[] = {E3, E6, E12, E24, E48, E96, E192};

// ------------------------------------------------------------ the tables

TEST(SeriesTable, SizesAndOrder) {
    const std::size_t sizes[] = {3, 6, 12, 24, 48, 96, 192};
    for (std::size_t i = 0; i < std::size(kAllSeries); ++i) {
        const auto significands = SeriesSignificands(kAllSeries[i]);
        EXPECT_EQ(significands.size(), sizes[i]) << SeriesName(kAllSeries[i]);
        EXPECT_TRUE(std::is_sorted(significands.begin(), significands.end()));
        EXPECT_EQ(SeriesName(kAllSeries[i]), "E" + std::to_string(sizes[i]));
    }
}

// Each smaller series takes every second (or fourth) value of a larger one.
TEST(SeriesTable, SmallerSeriesAreSubsets) {
    struct Subset {
        ESeries small, large;
        std::size_t step;
    };
    for (const Subset s : {Subset{E3, E6, 2}, Subset{E6, E24, 4}, Subset{E12, E24, 2},
                           Subset{E48, E96, 2}, Subset{E48, E192, 4}, Subset{E96, E192, 2}}) {
        const auto small = SeriesSignificands(s.small);
        const auto large = SeriesSignificands(s.large);
        for (std::size_t i = 0; i < small.size(); ++i)
            EXPECT_EQ(small[i], large[i * s.step]) << SeriesName(s.small) << " #" << i;
    }
}

// The standard's table, not the formula: where they part is fixed.
TEST(SeriesTable, DepartsFromTheFormulaOnlyWhereTheStandardDoes) {
    struct Departures {
        ESeries series;
        int scale;
        std::vector<int> values;
    };
    const Departures cases[] = {
        {E3, 10, {47}}, {E6, 10, {33, 47}}, {E24, 10, {27, 30, 33, 36, 39, 43, 47, 82}},
        {E48, 100, {}}, {E96, 100, {}},     {E192, 100, {920}},
    };
    for (const auto& c : cases) {
        const auto significands = SeriesSignificands(c.series);
        std::vector<int> departures;
        for (std::size_t i = 0; i < significands.size(); ++i) {
            const double formula =
                std::pow(10.0, double(i) / double(significands.size())) * c.scale;
            if (significands[i] != int(std::lround(formula))) departures.push_back(significands[i]);
        }
        EXPECT_EQ(departures, c.values) << SeriesName(c.series);
    }
}

// ------------------------------------------------------------ neighbours

struct NeighbourCase {
    ESeries series;
    double resistance;
    double below;
    double above;
};

// The instantiation below passes no name generator, so its tests are merely numbered; this text
// tells which row failed.
void PrintTo(const NeighbourCase& c, std::ostream* os) {
    *os << SeriesName(c.series) << " " << c.resistance;
}

class Neighbour : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(Neighbour, AtOrBelowAndAtOrAbove) {
    const NeighbourCase& c = GetParam();
    const Neighbours n = NearestStandardValues(c.series, c.resistance);
    // Compared exactly, so a neighbour has to be the very double that the literal stands for, not
    // a product of significand and power of ten that is one bit off.
    EXPECT_EQ(n.below.value, c.below);
    EXPECT_EQ(n.above.value, c.above);
    // The error is signed and relative to the wanted resistance: for 4000 in E6, 3300 gives -0.175
    // and 4700 gives +0.175. Being quotients, the errors are allowed a few last-bit steps.
    EXPECT_DOUBLE_EQ(n.below.relativeError, (c.below - c.resistance) / c.resistance);
    EXPECT_DOUBLE_EQ(n.above.relativeError, (c.above - c.resistance) / c.resistance);
}

INSTANTIATE_TEST_SUITE_P(
    AcrossDecades, Neighbour,
    ::testing::Values(NeighbourCase{E6, 4000, 3300, 4700}, NeighbourCase{E6, 0.5, 0.47, 0.68},
                      NeighbourCase{E6, 700, 680, 1000},  // up into the next decade
                      NeighbourCase{E6, 1000.1, 1000, 1500},
                      NeighbourCase{E6, 9.9e-3, 6.8e-3, 1e-2}, NeighbourCase{E12, 714.29, 680, 820},
                      NeighbourCase{E12, 85, 82, 100}, NeighbourCase{E12, 1.1, 1.0, 1.2},
                      NeighbourCase{E24, 714.29, 680, 750}, NeighbourCase{E24, 95, 91, 100},
                      NeighbourCase{E24, 0.999, 0.91, 1.0},  // below from the previous decade
                      NeighbourCase{E24, 2.8e6, 2.7e6, 3.0e6}, NeighbourCase{E48, 714.29, 681, 715},
                      NeighbourCase{E48, 960, 953, 1000}, NeighbourCase{E96, 714.29, 698, 715},
                      NeighbourCase{E96, 9.8, 9.76, 10}, NeighbourCase{E96, 100100, 100000, 102000},
                      NeighbourCase{E96, 0.0333, 0.0332, 0.034},
                      NeighbourCase{E192, 9190, 9090, 9200}, NeighbourCase{E192, 99, 98.8, 100},
                      NeighbourCase{E192, 1.505e9, 1.5e9, 1.52e9}));

// Every standard value, in decades from milliohms to gigaohms, is its own
// neighbour on both sides with no error.
TEST(Neighbour, ExactStandardValuesOfEverySeries) {
    for (const ESeries series : kAllSeries) {
        const auto significands = SeriesSignificands(series);
        // The first significand tells the width of the table: 10 in the two-digit series, 100 in
        // the three-digit ones.
        const int digits = significands.front() < 100 ? 2 : 3;
        for (int decade = -3; decade <= 9; ++decade) {
            for (const int significand : significands) {
                // The exponent is lowered by the digits after the first, so that decade is the
                // power of ten of the leading digit: 47 in decade 3 becomes "47e2", which is 4700.
                // Parsing a decimal text gives the double nearest to the value, where multiplying
                // by a computed power of ten could miss it by a bit.
                const std::string text =
                    std::to_string(significand) + "e" + std::to_string(decade - digits + 1);
                const double value = std::stod(text);
                const Neighbours n = NearestStandardValues(series, value);
                EXPECT_EQ(n.below.value, value) << SeriesName(series) << " " << text;
                EXPECT_EQ(n.above.value, value) << SeriesName(series) << " " << text;
                EXPECT_EQ(n.below.relativeError, 0);
                EXPECT_EQ(NearestStandardValue(series, value).value, value);
            }
        }
    }
}

// For 730 the choice is 680 at -6.8% or 750 at +2.7%. For 1.25 in E6 it is 1.0 or 1.5, both
// exactly 0.25 away, so the tie rule decides.
TEST(Neighbour, NearestIsTheSmallerRelativeErrorAndTheLowerOnATie) {
    EXPECT_EQ(NearestStandardValue(E24, 714.29).value, 680);  // -4.8% against +5.0%
    EXPECT_EQ(NearestStandardValue(E24, 730).value, 750);
    EXPECT_EQ(NearestStandardValue(E96, 714.29).value, 715);
    EXPECT_EQ(NearestStandardValue(E6, 1.25).value, 1.0);  // -20% against +20%
}

// A value typed exactly halfway is a tie in decimal, taken by the lower
// value, whichever way its binary neighbours happen to round; a hair above
// the midpoint the upper value wins.
TEST(Neighbour, TiesAsTypedGoToTheLower) {
    struct Row {
        ESeries series;
        const char* typed;
        double nearest;
    };
    const Row rows[] = {
        {E24, "1050", 1000},
        {E24, "5.9", 5.6},
        {E24, "5.9000000001", 6.2},
        {E24, "0.059", 0.056},
        {E24, "95.5", 91},
        {E12, "9.1", 8.2},
        {E96, "101", 100},
        {E96, "0.00101", 0.001},
        {E192, "4.095", 4.07},
        {E24, "0.0285", 0.027},
        {E24, "450000000000", 4.3e11},
        {E6, "0.0575", 0.047},
    };
    for (const Row& row : rows)
        EXPECT_EQ(
            NearestStandardValue(row.series, ReadNumber(row.typed, kFullStopFormat).value()).value,
            row.nearest)
            << SeriesName(row.series) << " " << row.typed;
}

// E3's parts are only said to be wider than 20 %.
TEST(SeriesTable, TheTolerancePartsAreMadeIn) {
    const double tolerances[] = {20, 20, 10, 5, 2, 1, 0.5};
    for (std::size_t i = 0; i < std::size(kAllSeries); ++i) {
        EXPECT_EQ(SeriesTolerancePercent(kAllSeries[i]), tolerances[i])
            << SeriesName(kAllSeries[i]);
        EXPECT_EQ(RowOf(kAllSeries[i]).toleranceAbove, kAllSeries[i] == E3)
            << SeriesName(kAllSeries[i]);
    }
}

// The table holds every series once, in order, each row under its own name.
TEST(SeriesTable, EveryRowAtItsPlace) {
    ASSERT_EQ(std::size(kSeriesTable), std::size(kAllSeries));
    for (std::size_t i = 0; i < std::size(kAllSeries); ++i) {
        EXPECT_EQ(kSeriesTable[i].series, kAllSeries[i]);
        EXPECT_EQ(&RowOf(kAllSeries[i]), &kSeriesTable[i]);
    }
}

// A filter keeps the rows it names, in the table's order.
TEST(SeriesTable, FiltersKeepTheTablesOrder) {
    struct Case {
        SeriesList list;
        std::vector<ESeries> series;
    };
    const Case cases[] = {
        {SeriesFromTo(E12, E96), {E12, E24, E48, E96}},
        {SeriesFromTo(E3, E192), {E3, E6, E12, E24, E48, E96, E192}},
        {SeriesFromTo(E24, E24), {E24}},
        {SeriesFromTo(E96, E12), {}},
        {SeriesWhere([](const SeriesRow& row) { return row.markingDigits == 3; }),
         {E48, E96, E192}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::vector<ESeries>(c.list.begin(), c.list.end()), c.series);
        for (std::size_t i = 0; i < c.series.size(); ++i)
            EXPECT_EQ(c.list.IndexOf(c.series[i]), int(i));
    }
    EXPECT_EQ(SeriesFromTo(E12, E96).IndexOf(E192), -1);
}

// ------------------------------------------------------------ field texts

TEST(ReadField, PositiveNumbersOnly) {
    EXPECT_EQ(ReadPositive("714.29", kFullStopFormat), 714.29);
    EXPECT_EQ(ReadPositive("1e3", kFullStopFormat), 1000.0);
    for (const char* text : {"", "abc", "1-2", "0", "-5", "1e400"})
        EXPECT_EQ(ReadPositive(text, kFullStopFormat), std::nullopt) << '"' << text << '"';
    EXPECT_EQ(ReadNumber("-5", kFullStopFormat), -5.0);
    EXPECT_EQ(ReadNumber("0", kFullStopFormat), 0.0);
    EXPECT_EQ(ReadNumber("1-2", kFullStopFormat), std::nullopt);
}

// ------------------------------------------------------------ resulting quantities

struct QuantityCase {
    const char* name;
    // Computed while the tests are being registered, before the test body runs; keeping the
    // optional lets a formula that yields nothing fail its own test.
    std::optional<double> computed;
    double byHand;
};

void PrintTo(const QuantityCase& c, std::ostream* os) { *os << c.name; }

class Quantity : public ::testing::TestWithParam<QuantityCase> {};

TEST_P(Quantity, AgreesWithTheHandComputedValue) {
    // Has to be a fatal check, since the next statement dereferences the optional.
    ASSERT_TRUE(GetParam().computed.has_value());
    EXPECT_NEAR(*GetParam().computed, GetParam().byHand, std::abs(GetParam().byHand) * 1e-12);
}

// The last digits of RegulatorClassic come from the adjust current: 1.25 * 4 = 5, plus 0.00005 *
// 720 = 0.036. The two Beyond rows have modest answers but steps that overflow a double: 1e306 *
// 1000 is 1e309, and 1.7e308 + 1.7e308 is 3.4e308, against a limit of about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    PerCircuit, Quantity,
    ::testing::Values(
        QuantityCase{"DividerVout", DividerVout(12, 1000, 2000), 8},
        QuantityCase{"DividerVoutWithE24Below", DividerVout(12, 1000, 680), 12.0 * 680 / 1680},
        QuantityCase{"DividerVoutWithE24Above", DividerVout(12, 1000, 750), 12.0 * 750 / 1750},
        QuantityCase{"DividerVoutNegativeVin", DividerVout(-12, 1000, 2000), -8},
        QuantityCase{"DividerVin", DividerVin(5, 1000, 2000), 7.5},
        QuantityCase{"DividerVinWithE96", DividerVin(5, 1000, 715), 5.0 * 1715 / 715},
        QuantityCase{"ParallelEqual", ParallelTotal(1000, 1000), 500},
        QuantityCase{"ParallelThird", ParallelTotal(100, 200), 200.0 / 3},
        QuantityCase{"RegulatorClassic", RegulatorVout(240, 720), 5.036},
        QuantityCase{"RegulatorEqual", RegulatorVout(240, 240), 2.512},
        QuantityCase{"RegulatorNoR2", RegulatorVout(1000, 0), 1.25},
        QuantityCase{"ParallelBeyondTheDoubleProduct", ParallelTotal(1e306, 1000), 1000},
        QuantityCase{"DividerVoutBeyondTheDoubleSum", DividerVout(12, 1.7e308, 1.7e308), 6},
        QuantityCase{"RegulatorR1Current240", RegulatorR1Current(240), 1.25 / 240},
        QuantityCase{"RegulatorR1Current500", RegulatorR1Current(500), 0.0025}));

// What the help predicts from the fields is what the solve command writes
// for the same texts, to the last digit and beyond the double range; where
// the command reports a fault the help predicts nothing.
std::optional<std::string> Shown(std::optional<double> predicted) {
    if (!predicted) return std::nullopt;
    return FormatResult(*predicted, kFullStopFormat);
}

// Turns a command's outcome into what Shown returns: the text of a solution, or nothing when a
// CalcFault is thrown. A refusal becomes a text with a prefix that no formatted number has, so it
// cannot pass for agreement and its message shows up in the failure.
template <class Texts>
std::optional<std::string> Solved(SolveOutcome (*solve)(const Texts&), const Texts& texts) {
    try {
        const SolveOutcome outcome = solve(texts);
        const auto* solution = std::get_if<Solution>(&outcome);
        return solution ? solution->text : "refused: " + std::get<Refusal>(outcome).message;
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

double Read(const std::string& text) { return ReadNumber(text, kFullStopFormat).value(); }

struct TextsCase {
    std::string a, b, c;  // as each circuit's row below names them
};

// The rows mix ordinary values with ones near both ends of a double's range. In the third, the
// parallel product 1e306 * 1000 overflows although the total is about 1000. In the sixth, the
// divider's Vin is itself far too large, so both sides must come out empty. In the last, the
// divider's Vout is too small for a double and becomes zero.
const TextsCase kExtremeTexts[] = {
    {"12", "1000", "2000"},         {"5", "1400", "1000"},         {"1e306", "1000", "1e306"},
    {"1e308", "1000", "1e308"},     {"1000", "1e306", "1.7e308"},  {"1.7e308", "1.7e308", "1e-300"},
    {"4.9e-324", "1000", "1e-310"}, {"1e-300", "1e300", "1e-300"}, {"0.001", "1e12", "4.9e-324"},
};

TEST(HelpAgreesWithSolvers, OnTheSameTexts) {
    for (const TextsCase& t : kExtremeTexts) {
        const std::string label = t.a + " / " + t.b + " / " + t.c;
        // Parallel: R1 a, R2 b.
        EXPECT_EQ(Shown(ParallelTotal(Read(t.a), Read(t.b))),
                  Solved(&ParallelCalc::SolveRTotal, ParallelCalc::Texts{"", t.a, t.b}))
            << "parallel " << label;
        // Regulator: R1 a, R2 b.
        EXPECT_EQ(Shown(RegulatorVout(Read(t.a), Read(t.b))),
                  Solved(&RegulatorCalc::SolveVout, RegulatorCalc::Texts{"", t.a, t.b}))
            << "regulator " << label;
        // Divider: Vin (or Vout) a, R1 b, R2 c.
        EXPECT_EQ(
            Shown(DividerVout(Read(t.a), Read(t.b), Read(t.c))),
            Solved(&SeriesDividerCalc::SolveVout, SeriesDividerCalc::Texts{t.a, "", t.b, t.c}))
            << "divider Vout " << label;
        // The first text now serves as Vout: 12, 1000 and 2000 give 12 * 3000 / 2000 = 18, where
        // the check above gives 8.
        EXPECT_EQ(Shown(DividerVin(Read(t.a), Read(t.b), Read(t.c))),
                  Solved(&SeriesDividerCalc::SolveVin, SeriesDividerCalc::Texts{"", t.a, t.b, t.c}))
            << "divider Vin " << label;
    }
}

TEST(StandardRange, MilliohmToTeraohm) {
    // Both ends belong to the range: 1e-3 and 1e12 pass, while 0.00099 and 1.01e12 do not.
    EXPECT_TRUE(HasStandardValues(1e-3));
    EXPECT_TRUE(HasStandardValues(714.29));
    EXPECT_TRUE(HasStandardValues(1e12));
    EXPECT_FALSE(HasStandardValues(0.00099));
    EXPECT_FALSE(HasStandardValues(1.01e12));
    EXPECT_FALSE(HasStandardValues(4.9e-324));
    EXPECT_FALSE(HasStandardValues(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(HasStandardValues(std::numeric_limits<double>::quiet_NaN()));
    // The ends have neighbours of their own within the range.
    for (const ESeries series : kAllSeries) {
        // The ends are powers of ten, which every series contains, so the search must return them
        // unchanged instead of stepping to a value outside the range.
        EXPECT_EQ(NearestStandardValue(series, 1e-3).value, 1e-3);
        EXPECT_EQ(NearestStandardValue(series, 1e12).value, 1e12);
    }
}

// ------------------------------------------------------------ best pairs

StandardPair Pair(double r1, double r2, double error) { return {r1, r2, 0, error}; }

// The first line has the smaller error win although its total is 200000 against 200. With errors
// of 0.001 and -0.001 the totals 200 and 2000 decide, and with both totals at 300 the lower R1
// does.
TEST(PairOrder, ErrorFirstThenLowerTotalThenLowerR1) {
    EXPECT_TRUE(RanksBefore(Pair(1e5, 1e5, 0.001), Pair(100, 100, 0.002)));
    EXPECT_TRUE(RanksBefore(Pair(100, 100, -0.001), Pair(10, 10, 0.002)));  // by size of error
    EXPECT_TRUE(RanksBefore(Pair(100, 100, 0.001), Pair(1000, 1000, -0.001)));
    EXPECT_TRUE(RanksBefore(Pair(100, 200, 0.001), Pair(200, 100, 0.001)));
    // A last-bit difference in the error is a tie, decided by size.
    EXPECT_TRUE(RanksBefore(Pair(100, 100, 1e-16), Pair(1000, 1000, 0)));
    // A pair must not rank before itself: std::partial_sort needs a strict order, and its
    // behaviour is undefined without one.
    EXPECT_FALSE(RanksBefore(Pair(100, 100, 0.001), Pair(100, 100, 0.001)));
    // Near a whole part in 10^9 no rounding step may split a tie.
    EXPECT_TRUE(RanksBefore(Pair(59, 118, 5.0000000001e-10), Pair(187, 374, 4.9999999999e-10)));
    // Errors far beyond every reachable result still rank by their size.
    EXPECT_TRUE(RanksBefore(Pair(1e6, 10, 1.2e8), Pair(10, 10, 6e11)));
    // The same two pairs the other way round; an order that said yes both ways would be no use for
    // sorting.
    EXPECT_FALSE(RanksBefore(Pair(10, 10, 6e11), Pair(1e6, 10, 1.2e8)));
}

using Circuit = std::vector<StandardPair> (*)(double, const PairSearch&);

// Every pair of the series within the range, ranked: the reference the
// ideal-partner search must agree with.
bool AnyR1(double) { return true; }
using R1Rule = std::function<bool(double)>;

template <class Result>
std::vector<StandardPair> AllPairs(double wanted, const PairSearch& search, bool r1NotAboveR2,
                                   Result result, const R1Rule& r1Allowed = AnyR1) {
    const std::vector<double> values = PairValues(search.series);
    std::vector<StandardPair> all;
    for (const double r1 : values)
        for (const double r2 : values) {
            if (r1 + r2 < search.minTotal || r1 + r2 > search.maxTotal) continue;
            if ((r1NotAboveR2 && r1 > r2) || !r1Allowed(r1)) continue;
            const double value = result(r1, r2).value_or(std::numeric_limits<double>::infinity());
            all.push_back({r1, r2, value, (value - wanted) / wanted});
        }
    return all;
}

template <class Result, class Order = decltype(&RanksBefore)>
std::vector<StandardPair> BruteForce(double wanted, const PairSearch& search, bool r1NotAboveR2,
                                     Result result, const R1Rule& r1Allowed = AnyR1,
                                     Order order = RanksBefore) {
    std::vector<StandardPair> all = AllPairs(wanted, search, r1NotAboveR2, result, r1Allowed);
    const std::size_t count = std::min(search.count, all.size());
    std::partial_sort(all.begin(), all.begin() + std::ptrdiff_t(count), all.end(), order);
    all.resize(count);
    return all;
}

void ExpectSamePairs(const std::vector<StandardPair>& found,
                     const std::vector<StandardPair>& reference, const std::string& label) {
    // A fatal check, because the loop indexes both lists by the length of the first. It leaves
    // this function, not the calling test, so the remaining searches still run.
    ASSERT_EQ(found.size(), reference.size()) << label;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].r1, reference[i].r1) << label << " #" << i;
        EXPECT_EQ(found[i].r2, reference[i].r2) << label << " #" << i;
        // Exact comparison works as long as the search computes a result with the same function as
        // the reference, to the last bit.
        EXPECT_EQ(found[i].result, reference[i].result) << label << " #" << i;
    }
}

// One set of limits for a search: the totals bound R1 + R2, and count is the most pairs wanted.
// The series tests below copy these fields into a PairSearch and add their own goals.
struct SearchCase {
    ESeries series;
    double minTotal;
    double maxTotal;
    std::size_t count;
};

// The fourth row has a narrow window of totals, and the fifth starts at 20, the least total two
// values of 10 can make. The last asks for 1000 of the 61 * 61 = 3721 pairs of E12, which checks
// the ranking far beyond the best few, where many ties must fall the same way.
const SearchCase kSearches[] = {
    {E12, 1e3, 1e6, 8},  {E24, 1e3, 1e6, 8}, {E96, 1e3, 1e6, 8},
    {E24, 1e4, 2e4, 12}, {E96, 20, 500, 5},  {E12, 1e3, 1e6, 1000},
};

// Gives for example "divider 5.000000 E12 [1000.000000, 1000000.000000] x8". std::to_string prints
// six decimals, so the goal 1e-12 appears as 0.000000.
std::string Label(const char* circuit, double wanted, const SearchCase& s) {
    return std::string(circuit) + " " + std::to_string(wanted) + " " +
           std::string(SeriesName(s.series)) + " [" + std::to_string(s.minTotal) + ", " +
           std::to_string(s.maxTotal) + "] x" + std::to_string(s.count);
}

TEST(BestPairs, DividerAgreesWithBruteForce) {
    const double vin = 12;
    // The goal 6.0 is met by every equal pair and so tests ties; 0.1 and 11.9 need very unequal
    // resistors; 1e-12 lies below anything these values can give and must still yield the nearest
    // pairs.
    for (const SearchCase& s : kSearches)
        for (const double vout : {5.0, 3.3, 0.1, 11.9, 6.0, 1e-12}) {
            const PairSearch search{s.series, s.minTotal, s.maxTotal, s.count};
            ExpectSamePairs(
                BestDividerPairs(vin, vout, search),
                BruteForce(vout, search, false,
                           [&](double r1, double r2) { return DividerVout(vin, r1, r2); }),
                Label("divider", vout, s));
        }
}

TEST(BestPairs, ParallelAgreesWithBruteForce) {
    // Some goals cannot be met in some ranges: with R1 + R2 at most 500, the total cannot exceed
    // 125, far from 33000. The search has to agree with the reference there as well.
    for (const SearchCase& s : kSearches)
        for (const double total : {714.29, 50.0, 5.0, 33000.0, 2e6}) {
            const PairSearch search{s.series, s.minTotal, s.maxTotal, s.count};
            ExpectSamePairs(BestParallelPairs(total, search),
                            BruteForce(total, search, true, ParallelTotal),
                            Label("parallel", total, s));
        }
}

TEST(BestPairs, RegulatorAgreesWithBruteForce) {
    // The goals reach from 1.3, just above the 1.25 V reference, where R2 is a small fraction of
    // R1, up to 40, where it is about 31 times R1.
    for (const SearchCase& s : kSearches)
        for (const double vout : {5.0, 3.3, 12.0, 1.3, 40.0}) {
            const PairSearch search{s.series, s.minTotal, s.maxTotal, s.count};
            ExpectSamePairs(BestRegulatorPairs(vout, search),
                            BruteForce(vout, search, false, RegulatorVout),
                            Label("regulator", vout, s));
        }
}

// 1.20 V / (R1 (1 + tolerance)) >= 5 mA: at E24's 5 % R1 up to 228.57 ohms.
R1Rule DrawsFiveMilliamperes(ESeries series) {
    const double highest =
        1.20 / (kRegulatorMinimumLoad * (1 + SeriesTolerancePercent(series) / 100));
    return [highest](double r1) { return r1 <= highest; };
}

TEST(BestPairs, RegulatorWithItsMinimumLoadAgreesWithBruteForce) {
    for (const SearchCase& s : kSearches)
        for (const double vout : {5.0, 3.3, 12.0, 1.3, 40.0}) {
            PairSearch search{s.series, 10, s.maxTotal, s.count};
            search.regulatorMinimumLoad = kRegulatorMinimumLoad;
            const double onTarget = RegulatorOnTargetError(search);
            const auto order = [onTarget](const StandardPair& a, const StandardPair& b) {
                return RegulatorRanksBefore(a, b, onTarget);
            };
            ExpectSamePairs(BestRegulatorPairs(vout, search),
                            BruteForce(vout, search, false, RegulatorVout,
                                       DrawsFiveMilliamperes(s.series), order),
                            Label("regulator loaded", vout, s));
        }
    // Pairs below a total of 1 kOhm, where a loaded regulator's pairs are, are found again;
    // 240 ohms draws 5.2 mA at 1.25 V, but 4.76 mA at 1.20 V and +5 %.
    PairSearch search{E24, 10, 1e6, 8};
    search.regulatorMinimumLoad = kRegulatorMinimumLoad;
    const auto near240 = BestRegulatorPairs(RegulatorVout(240, 750).value(), search);
    EXPECT_TRUE(std::none_of(near240.begin(), near240.end(),
                             [](const StandardPair& pair) { return pair.r1 > 228.57; }));
    for (const auto& [r1, r2] : {std::pair{220.0, 680.0}, std::pair{120.0, 360.0}}) {
        const auto pairs = BestRegulatorPairs(RegulatorVout(r1, r2).value(), search);
        EXPECT_TRUE(std::any_of(pairs.begin(), pairs.end(),
                                [&](const StandardPair& pair) {
                                    return pair.r1 == r1 && pair.r2 == r2 &&
                                           pair.relativeError == 0;
                                }))
            << r1 << " / " << r2;
    }
}

// Pairs within a tenth of the tolerance of the goal all regulate it well
// enough for their parts; the one wasting the least current comes first.
TEST(PairOrder, LoadedRegulatorOnTargetByLeastCurrent) {
    const double onTarget = RegulatorOnTargetError(PairSearch{E24});  // 0.5 %
    EXPECT_EQ(onTarget, 0.005);
    EXPECT_TRUE(RegulatorRanksBefore(Pair(130, 390, 0.0039), Pair(10, 30, 0.0003), onTarget));
    EXPECT_TRUE(RegulatorRanksBefore(Pair(10, 30, 0.0003), Pair(240, 750, 0.03), onTarget));
    EXPECT_TRUE(RegulatorRanksBefore(Pair(240, 750, 0.03), Pair(10, 36, 0.04), onTarget));
    EXPECT_TRUE(RegulatorRanksBefore(Pair(120, 360, 0.001), Pair(120, 390, 0.002), onTarget));
    EXPECT_FALSE(RegulatorRanksBefore(Pair(120, 360, 0.001), Pair(120, 360, 0.001), onTarget));
}

// The technician's order, worked out here from every pair of the series and
// the device's spread over each (core/WorstCase.h): row by row the nearest
// pair left and those whose error lies within a quarter of the smaller
// half-width of its error (a pair 3 % low is told from one 3 % high), of
// which the one of fewest parts, then drawing the least current; pairs whose spread is mostly the
// adjust current's last.
std::vector<StandardPair> TechnicianBruteForce(double vout, const PairSearch& search) {
    const double tolerance = SeriesTolerancePercent(search.series) / 100;
    const R1Rule allowed =
        search.regulatorMinimumLoad > 0 ? DrawsFiveMilliamperes(search.series) : R1Rule(AnyR1);
    struct Weighed {
        StandardPair pair;
        double halfWidth;
        bool adjustBound;
    };
    std::vector<Weighed> all;
    RegulatorDevice fixedAdjust;
    fixedAdjust.adjustCurrentMaximum = fixedAdjust.adjustCurrentMinimum;
    for (const StandardPair& pair : AllPairs(vout, search, false, RegulatorVout, allowed)) {
        const TolerancedResistor r1{pair.r1, tolerance}, r2{pair.r2, tolerance};
        const Spread spread = RegulatorVoutSpread(r1, r2, RegulatorDevice{}).value();
        const Spread without = RegulatorVoutSpread(r1, r2, fixedAdjust).value();
        const double width = spread.maximum - spread.minimum;
        const double widthWithout = without.maximum - without.minimum;
        all.push_back({pair, width / 2 / vout, width - widthWithout > width / 2});
    }
    std::vector<StandardPair> rows;
    for (const bool adjustBound : {false, true}) {
        std::vector<Weighed> left;
        for (const Weighed& w : all)
            if (w.adjustBound == adjustBound) left.push_back(w);
        while (rows.size() < search.count && !left.empty()) {
            const auto nearest = std::min_element(
                left.begin(), left.end(),
                [](const Weighed& a, const Weighed& b) { return RanksBefore(a.pair, b.pair); });
            auto pick = nearest;
            for (auto w = left.begin(); w != left.end(); ++w) {
                const bool alike = std::abs(w->pair.relativeError - nearest->pair.relativeError) <
                                   std::min(w->halfWidth, nearest->halfWidth) / 4;
                const std::size_t parts = PartsOf(w->pair), pickParts = PartsOf(pick->pair);
                const bool drawsLess =
                    w->pair.r1 > pick->pair.r1 ||
                    (w->pair.r1 == pick->pair.r1 && RanksBefore(w->pair, pick->pair));
                if (alike && (parts < pickParts || (parts == pickParts && drawsLess))) pick = w;
            }
            rows.push_back(pick->pair);
            left.erase(pick);
        }
    }
    return rows;
}

TEST(TechnicianOrder, RegulatorAgreesWithBruteForce) {
    for (const SearchCase& s : kSearches)
        for (const double vout : {5.0, 3.3, 12.0, 1.4, 37.0})
            for (const double load : {kRegulatorMinimumLoad, 0.0}) {
                PairSearch search{s.series, load > 0 ? 10 : s.minTotal, s.maxTotal,
                                  std::min<std::size_t>(s.count, 12), load};
                ExpectSamePairs(TechnicianRegulatorPairs(vout, search),
                                TechnicianBruteForce(vout, search),
                                Label(load > 0 ? "loaded" : "unloaded", vout, s));
            }
}

// At E24 within 10 ohms to 1 megohm the first rows for 5 V and 12 V draw
// no more than 20 mA and no resistor of theirs dissipates more than 1/4 W;
// with the minimum load off, a pair whose output is mostly the adjust
// current's (330k / 200k for 12 V) follows every other.
TEST(TechnicianOrder, RegulatorFirstRowsSpareCurrentAndWatts) {
    for (const double vout : {5.0, 12.0}) {
        PairSearch search{E24, 10, 1e6, 8, kRegulatorMinimumLoad};
        for (const int legs : {1, 2}) {
            search.partsPerLeg = legs;
            const auto rows = TechnicianRegulatorPairs(vout, search);
            ASSERT_EQ(rows.size(), 8u);
            for (std::size_t i = 0; i < 3; ++i) {
                const PairLoads loads = RegulatorLoads(rows[i].r1, rows[i].r2).value();
                EXPECT_LE(loads.r1.amperes, 0.020) << vout << " V #" << i;
                EXPECT_LE(std::max(loads.r1.watts, loads.r2.watts), 0.25) << vout << " V #" << i;
                EXPECT_GE(RegulatorWorstR1Current(rows[i].r1, 0.05), kRegulatorMinimumLoad);
                // With legs of two as well, two resistors where networks of
                // three or four cannot be told from them.
                EXPECT_EQ(PartsOf(rows[i]), 2u) << vout << " V #" << i << " legs " << legs;
            }
        }
    }
    PairSearch unloaded{E24, 1e3, 1e6, 200};
    const auto rows = TechnicianRegulatorPairs(12, unloaded);
    const auto at = [&](double r1, double r2) {
        return std::find_if(rows.begin(), rows.end(),
                            [&](const StandardPair& p) { return p.r1 == r1 && p.r2 == r2; }) -
               rows.begin();
    };
    EXPECT_LT(at(390, 3300), at(330e3, 200e3));
}

// The reach of a search is the lowest and highest result over all its pairs.
TEST(PairReach, SpansEveryPairOfTheSearch) {
    const auto extremes = [](const std::vector<StandardPair>& pairs) {
        std::optional<ResultReach> reach;
        for (const StandardPair& pair : pairs) {
            if (!reach) reach = ResultReach{pair.result, pair.result};
            reach->lowest = std::min(reach->lowest, pair.result);
            reach->highest = std::max(reach->highest, pair.result);
        }
        return reach;
    };
    const auto expectSame = [](std::optional<ResultReach> found, std::optional<ResultReach> all,
                               const std::string& label) {
        ASSERT_EQ(found.has_value(), all.has_value()) << label;
        if (!found) return;
        EXPECT_EQ(found->lowest, all->lowest) << label;
        EXPECT_EQ(found->highest, all->highest) << label;
    };
    const SearchCase searches[] = {
        {E24, 1e3, 1e6, 8}, {E96, 20, 500, 5}, {E12, 10, 10, 8}, {E12, 2e6, 1e3, 8}};
    for (const SearchCase& s : searches) {
        PairSearch search{s.series, s.minTotal, s.maxTotal, s.count};
        const auto divider = [](double r1, double r2) { return DividerVout(12, r1, r2); };
        expectSame(DividerPairReach(12, search), extremes(AllPairs(1, search, false, divider)),
                   Label("divider", 12, s));
        expectSame(ParallelPairReach(search), extremes(AllPairs(1, search, true, ParallelTotal)),
                   Label("parallel", 0, s));
        search.regulatorMinimumLoad = kRegulatorMinimumLoad;
        // No regulator gives more than 37 V, whatever its resistors.
        auto regulator =
            extremes(AllPairs(1, search, false, RegulatorVout, DrawsFiveMilliamperes(s.series)));
        if (regulator) regulator->highest = std::min(regulator->highest, kRegulatorHighestOutput);
        expectSame(RegulatorPairReach(search), regulator, Label("regulator", 0, s));
    }
    // No parallel pair beats two halves of the largest total; E24's best is 470k || 510k.
    EXPECT_EQ(ParallelPairReach({E24, 1e3, 1e6}).value().highest, 470e3 * 510e3 / 980e3);
    EXPECT_FALSE(ParallelPairReach({E24, 10, 10}));  // 10 + 10 is already above the range
}

// Half of 12 V is hit exactly by every R1 = R2; the smallest such pair
// inside the range comes first, then the next sizes up.
TEST(BestPairs, ExactRatiosComeSmallestFirst) {
    // Two of 560 total 1120 and fit the lower limit of 1000, while two of 470 total 940 and do
    // not.
    const auto pairs = BestDividerPairs(12, 6, {E12, 1e3, 1e6, 4});
    ASSERT_EQ(pairs.size(), 4u);
    const double sizes[] = {560, 680, 820, 1000};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(pairs[i].r1, sizes[i]);
        EXPECT_EQ(pairs[i].r2, sizes[i]);
        EXPECT_NEAR(pairs[i].relativeError, 0, 1e-15);
    }
}

// The same ratio at several sizes: the errors differ only in their last bits,
// so the pairs come by size, whichever way those bits fall.
TEST(BestPairs, SameRatioJustOffTheGoalComesBySize) {
    // A ratio of 1 to 2 gives 8 V, which is 4e-9 V above the goal or about 5e-10 of it. Totals
    // start at 100, so 59 with 118 at 177 is the smallest such pair of E96, followed by 66.5 with
    // 133.
    const auto pairs = BestDividerPairs(12, 7.999999996, {E96, 100, 2e6, 4});
    ASSERT_EQ(pairs.size(), 4u);
    const double r1s[] = {59, 66.5, 71.5, 75};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(pairs[i].r1, r1s[i]) << "#" << i;
        EXPECT_EQ(pairs[i].r2, 2 * r1s[i]) << "#" << i;
    }
}

// A goal far below every result the values reach: the nearest result first.
TEST(BestPairs, GoalFarOutOfReachRanksByError) {
    // 1M with 10 gives 12 * 10 / 1000010, about 0.00012 V, or 1.2e8 times the goal. 910k with 10
    // gives 0.00013187 V and 1M with 11 gives 0.00013200 V, so second and third place are barely
    // 0.1% apart.
    const auto pairs = BestDividerPairs(12, 1e-12, {E24, 10, 2e6, 3});
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].r1, 1e6);
    EXPECT_EQ(pairs[0].r2, 10);
    EXPECT_EQ(pairs[1].r1, 910e3);
    EXPECT_EQ(pairs[1].r2, 10);
    EXPECT_LT(pairs[1].result, pairs[2].result);
}

// A pair of the series is found again from the output it gives.
TEST(BestPairs, FindsThePairBehindAnOutput) {
    // The goal is 1.25 * (1 + 750 / 240) + 0.00005 * 750 = 5.19375 V. The pair totals 990, hence
    // the lower limit of 900. Goal and result come from the same function, so the error can be
    // expected to be exactly 0.
    const double vout = RegulatorVout(240, 750).value();
    const auto pairs = BestRegulatorPairs(vout, {E24, 900, 1e6, 3});
    ASSERT_FALSE(pairs.empty());
    EXPECT_EQ(pairs.front().r1, 240);
    EXPECT_EQ(pairs.front().r2, 750);
    EXPECT_EQ(pairs.front().result, vout);
    EXPECT_EQ(pairs.front().relativeError, 0);
}

TEST(BestPairs, UnreachableResultsGiveNoPairs) {
    const PairSearch search;
    // Two positive resistors divide to something strictly between 0 and Vin, so the ends
    // themselves are out of reach. A negative input gives nothing even though -5 lies between 0
    // and -12. The regulator's output stays above 1.25 for any R2 above zero, so a goal of 1.25 is
    // refused too.
    EXPECT_TRUE(BestDividerPairs(12, 12, search).empty());
    EXPECT_TRUE(BestDividerPairs(12, 0, search).empty());
    EXPECT_TRUE(BestDividerPairs(12, 13, search).empty());
    EXPECT_TRUE(BestDividerPairs(-12, -5, search).empty());
    EXPECT_TRUE(BestParallelPairs(0, search).empty());
    EXPECT_TRUE(BestRegulatorPairs(1.25, search).empty());
    EXPECT_TRUE(BestRegulatorPairs(1.0, search).empty());
    EXPECT_TRUE(BestDividerPairs(12, 5, {E96, 1e6, 1e3, 8}).empty());  // an empty range
}

TEST(BestPairs, ValuesSpanTenOhmsToOneMegohm) {
    for (const ESeries series : {E12, E24, E96}) {
        const auto values = PairValues(series);
        EXPECT_EQ(values.front(), 10);
        EXPECT_EQ(values.back(), 1e6);
        // Five decades, from 10 ohms up to 1 megohm, plus the closing 1 megohm itself: 12 * 5 + 1
        // = 61 values for E12, 121 for E24 and 481 for E96.
        EXPECT_EQ(values.size(), SeriesSignificands(series).size() * 5 + 1);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    }
}

}  // namespace
}  // namespace ohmira
