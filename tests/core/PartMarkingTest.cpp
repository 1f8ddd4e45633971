#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/PartMarking.h"
#include "core/StandardValues.h"

namespace ohmira {

// Failures name the colours.
static void PrintTo(BandColour colour, std::ostream* os) {
    static const char* const kNames[] = {"black", "brown",  "red",    "orange", "yellow",
                                         "green", "blue",   "violet", "grey",   "white",
                                         "gold",  "silver", "pink"};
    *os << kNames[int(colour)];
}

namespace {

using enum BandColour;
using Bands = std::vector<BandColour>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Values no marking may accept: not positive, not finite, beyond every code.
const double kInvalidValues[] = {0, -4700, kNaN, kInf, -kInf, 1e300, 4.9e-324};

// ------------------------------------------------------------ the colours

// IEC 60062's table: each colour's digit and multiplier.
TEST(BandColours, DigitAndMultiplierOfEachColour) {
    struct Row {
        BandColour colour;
        std::optional<int> digit;
        int exponent;
    };
    const Row rows[] = {
        {Black, 0, 0},  {Brown, 1, 1}, {Red, 2, 2},    {Orange, 3, 3},
        {Yellow, 4, 4}, {Green, 5, 5}, {Blue, 6, 6},   {Violet, 7, 7},
        {Grey, 8, 8},   {White, 9, 9}, {Gold, {}, -1}, {Silver, {}, -2},
    };
    for (const Row& row : rows) {
        if (row.digit) {
            EXPECT_EQ(DigitColour(*row.digit), row.colour) << *row.digit;
        }
        EXPECT_EQ(MultiplierColour(row.exponent), row.colour) << row.exponent;
    }
    EXPECT_EQ(MultiplierColour(-3), std::nullopt);
    EXPECT_EQ(MultiplierColour(10), std::nullopt);
}

TEST(BandColours, ToleranceColours) {
    struct Row {
        double percent;
        std::optional<BandColour> colour;
    };
    const Row markable[] = {
        {20, {}},     {10, Silver}, {5, Gold},     {2, Red},         {1, Brown},
        {0.5, Green}, {0.25, Blue}, {0.1, Violet}, {0.3 / 3, Violet}};  // 0.09999999999999999 is
                                                                        // still 0.1 %
    for (const Row& row : markable) {
        EXPECT_TRUE(IsMarkableTolerance(row.percent)) << row.percent;
        EXPECT_EQ(ToleranceColour(row.percent), row.colour) << row.percent;
    }
    for (const double percent : {0.0, 3.0, 0.05, 15.0, -5.0, 100.0, kNaN, kInf}) {
        EXPECT_FALSE(IsMarkableTolerance(percent)) << percent;
        EXPECT_EQ(ToleranceColour(percent), std::nullopt) << percent;
    }
}

TEST(BandColours, DigitsPerSeries) {
    using enum ESeries;
    for (const ESeries series : {E3, E6, E12, E24}) EXPECT_EQ(MarkingDigits(series), 2);
    for (const ESeries series : {E48, E96, E192}) EXPECT_EQ(MarkingDigits(series), 3);
}

// ------------------------------------------------------------ colour bands

struct BandsCase {
    double ohms;
    int digits;
    double percent;
    std::optional<Bands> bands;
};

TEST(ColourBands, HandMarkedValues) {
    const BandsCase cases[] = {
        {4700, 2, 5, Bands{Yellow, Violet, Red, Gold}},           // 47 x 10^2, 5 %
        {0.47, 2, 10, Bands{Yellow, Violet, Silver, Silver}},     // 47 x 10^-2, 10 %
        {0.47 * 10, 2, 5, Bands{Yellow, Violet, Gold, Gold}},     // 4.699999999999999: 47 x 10^-1
        {0.1 * 3, 2, 5, Bands{Orange, Black, Silver, Gold}},      // 0.30000000000000004: 30 x 10^-2
        {1, 2, 5, Bands{Brown, Black, Gold, Gold}},               // 10 x 10^-1
        {0.1, 2, 20, Bands{Brown, Black, Silver}},                // 10 x 10^-2, no band at 20 %
        {9.1, 2, 2, Bands{White, Brown, Gold, Red}},              // 91 x 10^-1, 2 %
        {10, 2, 5, Bands{Brown, Black, Black, Gold}},             // 10 x 10^0
        {4.7e9, 2, 5, Bands{Yellow, Violet, Grey, Gold}},         // 47 x 10^8
        {4.7e10, 2, 5, Bands{Yellow, Violet, White, Gold}},       // 47 x 10^9, the last multiplier
        {715, 3, 1, Bands{Violet, Brown, Green, Black, Brown}},   // 715 x 10^0, 1 %
        {1e4, 3, 0.5, Bands{Brown, Black, Black, Red, Green}},    // 100 x 10^2, 0.5 %
        {1, 3, 0.1, Bands{Brown, Black, Black, Silver, Violet}},  // 100 x 10^-2, 0.1 %
        {4.7e9, 3, 0.25, Bands{Yellow, Violet, Black, Violet, Blue}},  // 470 x 10^7
        {4.7e11, 2, 5, {}},                                            // 47 x 10^10: beyond white
        {0.01, 2, 5, {}},                                              // 10 x 10^-3: below silver
        {1e-3, 2, 5, {}},                                              // 10 x 10^-4
        {0.1, 3, 1, {}},                                               // 100 x 10^-3
        {715, 3, 20, {}},               // violet brown green black would read as 71 x 10^5
        {715, 2, 5, {}},                // three significant digits
        {4.75, 2, 5, {}},               // three significant digits
        {4700 * (1 + 1e-7), 2, 5, {}},  // not a two-digit value, only near one
        {4700, 2, 3, {}},               // 3 % has no colour
        {4700, 1, 5, {}},               // bands carry two or three digits
        {4700, 4, 5, {}},
    };
    for (const BandsCase& c : cases)
        EXPECT_EQ(ColourBands(c.ohms, c.digits, c.percent), c.bands)
            << c.ohms << " with " << c.digits << " digits at " << c.percent << " %";
}

// Every value of every series with a multiplier from silver to white, as
// NearestStandardValue gives it, carries its significand's digits and the
// decade's multiplier.
TEST(ColourBands, EveryStandardValueInTheMultipliersRange) {
    using enum ESeries;
    for (const ESeries series : {E3, E6, E12, E24, E48, E96, E192}) {
        const int digits = MarkingDigits(series);
        for (const int significand : SeriesSignificands(series)) {
            Bands expectedDigits;
            for (const char d : std::to_string(significand))
                expectedDigits.push_back(DigitColour(d - '0'));
            for (int exponent = -2; exponent <= 9; ++exponent) {
                const double value =
                    NearestStandardValue(series, significand * std::pow(10.0, exponent)).value;
                Bands expected = expectedDigits;
                expected.push_back(*MultiplierColour(exponent));
                expected.push_back(Brown);
                EXPECT_EQ(ColourBands(value, digits, 1), expected) << value;
            }
        }
    }
}

TEST(ColourBands, InvalidValuesGetNone) {
    for (const double ohms : kInvalidValues) {
        EXPECT_EQ(ColourBands(ohms, 2, 5), std::nullopt) << ohms;
        EXPECT_EQ(ColourBands(ohms, 3, 1), std::nullopt) << ohms;
    }
}

// ------------------------------------------------------------ SMD codes

struct CodeCase {
    double ohms;
    std::optional<std::string> code;
};

TEST(SmdThreeDigitCode, HandCodedValues) {
    const CodeCase cases[] = {
        {4700, "472"},   // 47 x 10^2
        {10, "100"},     // 10 x 10^0
        {1e4, "103"},    // 10 x 10^3
        {4.7e9, "478"},  // 47 x 10^8
        {99e9, "999"},   // 99 x 10^9, the last multiplier digit
        {9.1, "9R1"},    // below 10 ohms the point is an R
        {4.7, "4R7"},
        {0.47 * 10, "4R7"},  // 4.699999999999999
        {1, "1R0"},
        {0.47, "R47"},
        {0.1, "R10"},
        {0.01, "R01"},  // the leading zero takes the place of the trailing one
        {1e11, {}},     // 10 x 10^10: no multiplier digit
        {1e-3, {}},     // R001 needs three digits
        {0.011, {}},    // R011 needs three digits
        {715, {}},      // three significant digits
        {4700 * (1 + 1e-7), {}},
    };
    for (const CodeCase& c : cases) EXPECT_EQ(SmdThreeDigitCode(c.ohms), c.code) << c.ohms;
}

// The standard's table for one decade: every E24 value from 1 k to 9.1 k.
TEST(SmdThreeDigitCode, EveryE24ValueOfADecade) {
    for (const int significand : SeriesSignificands(ESeries::E24))
        EXPECT_EQ(SmdThreeDigitCode(significand * 100.0), std::to_string(significand) + "2");
}

TEST(SmdFourDigitCode, HandCodedValues) {
    const CodeCase cases[] = {
        {715, "7150"},    // 715 x 10^0
        {100, "1000"},    // 100 x 10^0
        {1e4, "1002"},    // 100 x 10^2
        {4.7e9, "4707"},  // 470 x 10^7
        {97.6, "97R6"},   // below 100 ohms the point is an R
        {10, "10R0"},    {1, "1R00"},    {0.1, "R100"},
        {0.01, "R010"},  {1e-3, "R001"}, {1e-4, {}},  // R0001 needs four digits
        {0.0115, {}},    {1e12, {}},                  // 100 x 10^10
        {7153, {}},                                   // four significant digits
    };
    for (const CodeCase& c : cases) EXPECT_EQ(SmdFourDigitCode(c.ohms), c.code) << c.ohms;
}

// Every E96 value from 1 k to 9.76 k.
TEST(SmdFourDigitCode, EveryE96ValueOfADecade) {
    for (const int significand : SeriesSignificands(ESeries::E96))
        EXPECT_EQ(SmdFourDigitCode(significand * 10.0), std::to_string(significand) + "1");
}

// The EIA-96 table: the E96 significands take the indices 01..96 in order.
TEST(Eia96Code, IndexOfEveryE96Significand) {
    const auto e96 = SeriesSignificands(ESeries::E96);
    for (std::size_t i = 0; i < e96.size(); ++i) {
        const std::string index = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        EXPECT_EQ(Eia96Code(e96[i] * 100.0), index + "C") << e96[i];
    }
}

TEST(Eia96Code, MultiplierLetters) {
    const CodeCase cases[] = {
        {0.1, "01Z"},  // 100 x 0.001
        {1, "01Y"},    // 100 x 0.01
        {10, "01X"},   // 100 x 0.1
        {100, "01A"},
        {1e3, "01B"},
        {1e4, "01C"},
        {1e5, "01D"},
        {1e6, "01E"},
        {1e7, "01F"},     // 100 x 10^5
        {97.6e6, "96F"},  // 976 x 10^5, the highest
        {715, "83A"},     // an E48 value is an E96 one
        {0.01, {}},       // 100 x 10^-4
        {1e8, {}},        // 100 x 10^6
        {101, {}},        // E192 only
        {470, {}},        // E24 only
        {4.75, "66Y"},    // 475 x 0.01
        // Further rows from the EIA-96 table itself, not from the E96 list.
        {49.9, "68X"},
        {1.02e3, "02B"},
        {2.49e3, "39B"},
        {3.32e4, "51C"},
        {8.45e5, "90D"},
        {1.5e2, "18A"},
    };
    for (const CodeCase& c : cases) EXPECT_EQ(Eia96Code(c.ohms), c.code) << c.ohms;
}

TEST(SmdCodes, InvalidValuesGetNone) {
    for (const double ohms : kInvalidValues) {
        EXPECT_EQ(SmdThreeDigitCode(ohms), std::nullopt) << ohms;
        EXPECT_EQ(SmdFourDigitCode(ohms), std::nullopt) << ohms;
        EXPECT_EQ(Eia96Code(ohms), std::nullopt) << ohms;
    }
}

// ------------------------------------------------------------ a part's marks

// The bands in the form asked for: five for an E24 value, a sixth for a
// temperature coefficient; the plain bands where the fuller form cannot
// mark the value; the SMD codes keep the series' digits throughout.
TEST(MarksOf, FullerBandsWhereAsked) {
    struct Row {
        double ohms;
        std::optional<ESeries> series;
        double tolerance;
        MarkingStyle style;
        std::optional<Bands> bands;
        bool toleranceBand;
        std::vector<std::string> codes;
    };
    const Row rows[] = {
        {4700, ESeries::E24, 5, {}, Bands{Yellow, Violet, Red, Gold}, true, {"472"}},
        {4700,
         ESeries::E24,
         5,
         {.threeDigitBands = true},
         Bands{Yellow, Violet, Black, Brown, Gold},
         true,
         {"472"}},
        {4700,
         ESeries::E24,
         5,
         {.temperatureCoefficientPpmK = 50},
         Bands{Yellow, Violet, Black, Brown, Gold, Red},
         true,
         {"472"}},
        {4750,
         ESeries::E96,
         1,
         {.temperatureCoefficientPpmK = 15},
         Bands{Yellow, Violet, Green, Brown, Brown, Orange},
         true,
         {"66B", "4751"}},
        {1,
         ESeries::E24,
         5,
         {.temperatureCoefficientPpmK = 100},
         Bands{Brown, Black, Black, Silver, Gold, Brown},
         true,
         {"1R0"}},
        // 0.1 Ω in three digits needs x0.001: the plain bands stand.
        {0.1,
         ESeries::E24,
         5,
         {.threeDigitBands = true},
         Bands{Brown, Black, Silver, Gold},
         true,
         {"R10"}},
        // At 20 % there is no tolerance band for a sixth to follow.
        {4700,
         std::nullopt,
         20,
         {.temperatureCoefficientPpmK = 25},
         Bands{Yellow, Violet, Red},
         false,
         {"472"}},
        // A coefficient the standard gives no colour changes nothing.
        {4700,
         ESeries::E24,
         5,
         {.temperatureCoefficientPpmK = 30},
         Bands{Yellow, Violet, Red, Gold},
         true,
         {"472"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.ohms << " tempco " << row.style.temperatureCoefficientPpmK.value_or(0));
        const PartMarks marks = MarksOf(row.ohms, row.series, row.tolerance, row.style);
        EXPECT_EQ(marks.bands, row.bands);
        EXPECT_EQ(marks.toleranceBand, row.toleranceBand);
        EXPECT_EQ(marks.smdCodes, row.codes);
    }
}

TEST(MarksOf, TemperatureCoefficientColours) {
    const std::pair<int, BandColour> rows[] = {{250, Black}, {100, Brown}, {50, Red},
                                               {25, Yellow}, {20, Green},  {15, Orange},
                                               {10, Blue},   {5, Violet},  {1, Grey}};
    ASSERT_EQ(std::size(rows), std::size(kTemperatureCoefficients));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(kTemperatureCoefficients[i], rows[i].first);
        EXPECT_EQ(TemperatureCoefficientColour(rows[i].first), rows[i].second);
    }
    EXPECT_EQ(TemperatureCoefficientColour(0), std::nullopt);
    EXPECT_EQ(TemperatureCoefficientColour(200), std::nullopt);
}

}  // namespace
}  // namespace ohmira
