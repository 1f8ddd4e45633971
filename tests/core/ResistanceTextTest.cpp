#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/ResistanceText.h"
#include "core/StandardValues.h"

namespace ohmira {
namespace {

struct TextCase {
    double ohms;
    const char* text;
};

// 1 teraohm, the top of the range, takes tera to stay below a thousand.
TEST(CompactResistanceText, PrefixKeepsTheFigureFromOneToBelowAThousand) {
    const TextCase cases[] = {
        {470, "470"},      {4700, "4.7k"}, {2.2e6, "2.2M"},  {1e9, "1G"},  {0.1, "100m"},
        {1, "1"},          {999, "999"},   {999.5, "999.5"}, {1000, "1k"}, {10e3, "10k"},
        {100e3, "100k"},   {0.47, "470m"}, {1e-3, "1m"},     {1e12, "1T"}, {0.0015, "1.5m"},
        {4.99e9, "4.99G"}, {12.5, "12.5"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(CompactResistanceText(c.ohms), c.text) << c.ohms;
}

// A measured part keeps every digit that tells it from its neighbours, and
// no more digits than that.
TEST(CompactResistanceText, ShortestFigureThatReadsBackToTheSameValue) {
    const TextCase cases[] = {
        {4712.3, "4.7123k"},
        {1.0 / 3, "333.3333333333333m"},
        {1000.0000000000001, "1.0000000000000001k"},
        {0.1 + 0.2, "300.00000000000004m"},
        {123456789, "123.456789M"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(CompactResistanceText(c.ohms), c.text) << c.ohms;
}

TEST(CompactResistanceText, BeyondTheMilliohmToTeraohmRangeTheFigureLeavesItsRange) {
    EXPECT_EQ(CompactResistanceText(5e-4), "0.5m");
    EXPECT_EQ(CompactResistanceText(1e-6), "0.001m");
    EXPECT_EQ(CompactResistanceText(2e15), "2000T");
    EXPECT_EQ(CompactResistanceText(2.5e16), "25000T");
}

TEST(CompactResistanceText, NothingForValuesThatAreNoResistance) {
    for (const double v : {0.0, -0.0, -4700.0, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(CompactResistanceText(v), "") << v;
}

// The prefix read as a power of ten, the figure and power read as one
// decimal number: the value must come back bit for bit.
double ReadBack(const std::string& text) {
    std::string number = text;
    const std::string prefixes = "mkMGT";
    const int powers[] = {-3, 3, 6, 9, 12};
    if (const auto p = prefixes.find(number.back()); p != std::string::npos) {
        number.pop_back();
        number += "e" + std::to_string(powers[p]);
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    EXPECT_EQ(result.ptr, number.data() + number.size()) << text;
    return value;
}

TEST(CompactResistanceText, EveryStandardValueAndItsNeighbourDoublesReadBack) {
    std::vector<double> values;
    for (int decade = -3; decade <= 11; ++decade)
        for (const int significand : SeriesSignificands(ESeries::E192))
            values.push_back(significand * std::pow(10.0, decade - 2));
    for (const double v : values)
        for (const double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)}) {
            const std::string text = CompactResistanceText(w);
            EXPECT_EQ(ReadBack(text), w) << text;
            EXPECT_EQ(text.find_first_not_of("0123456789.mkMGT"), std::string::npos) << text;
        }
}

}  // namespace
}  // namespace ohmira
