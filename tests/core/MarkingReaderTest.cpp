/*
 * Checks that resistor markings read back to the right part, colour bands through ReadBands and
 * printed codes through ReadCode. The first two tests are round trips: they generate values, let
 * the marking writer turn them into bands and codes, and feed those to the reader, so a
 * disagreement between writer and reader shows up without a hand-made table. The later tests hold
 * hand-worked tables for accepted and refused markings, for bands read backwards and for the
 * meaning of each colour. The tests share no state; what they have in common is the value
 * generator, the failure text and the printers for colours and series.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/MarkingReader.h"
#include "core/PartMarking.h"
#include "core/Series.h"

namespace ohmira {

// Failures name the colours and the series.
static void PrintTo(BandColour colour, std::ostream* os) {
    // Indexed by the enumerator's integer value, so the names must stay in the order of
    // BandColour: the ten digit colours at 0 to 9, then gold, silver and pink at 10 to 12. A
    // colour added to the enum needs a name here, or the lookup runs past the end.
    static const char* const kNames[] = {"black", "brown",  "red",    "orange", "yellow",
                                         "green", "blue",   "violet", "grey",   "white",
                                         "gold",  "silver", "pink"};
    *os << kNames[int(colour)];
}
// Both PrintTo overloads stand in ohmira itself and not in the unnamed namespace below, because
// GoogleTest finds them by argument-dependent lookup, which does not look into an unnamed
// namespace. Moved there, failures would fall back to bare numbers.
static void PrintTo(ESeries series, std::ostream* os) { *os << SeriesName(series); }

namespace {

using enum BandColour;
using Bands = std::vector<BandColour>;

// Every value of a series from 1 ohm to 10 megohms: its significands in
// each decade, and 10 MOhm itself.
std::vector<double> ValuesOneOhmToTenMegohms(ESeries series) {
    std::vector<double> values;
    // The number of figures in one significand of the series, which sets how far each one must be
    // shifted: with two figures, 47 in decade 0 has exponent -1 and gives 4.7, and in decade 3
    // exponent 2 and gives 4700.
    const int digits = MarkingDigits(series);
    for (int decade = 0; decade < 7; ++decade) {
        // A significand of `digits` figures times 10^(decade - digits + 1).
        const int exponent = decade - digits + 1;
        // A negative exponent divides by a positive power of ten instead of multiplying by 0.1 or
        // 0.01, which a double cannot hold exactly. 47 / 10 is rounded once, to the double nearest
        // 4.7, the same one the literal gives.
        for (const int significand : SeriesSignificands(series))
            values.push_back(exponent >= 0 ? significand * std::pow(10.0, exponent)
                                           : significand / std::pow(10.0, -exponent));
    }
    // The seven decades end just below 10 MOhm, so the closing value is added by hand. This is the
    // + 1 in the count the first round trip asserts.
    values.push_back(1e7);
    return values;
}

// Failure text for a reading with the wrong number of parts: the ohms of each part found, then the
// problem as its enumerator's number.
std::string Described(const MarkingReading& reading) {
    std::string text;
    for (const MarkedPart& part : reading.parts) text += std::to_string(part.ohms) + " ";
    return text + "problem " + std::to_string(int(reading.problem));
}

// ------------------------------------------------------------ round trips

// Every E24 value through its four bands, its five bands at 1 % and its
// three-digit code; every E96 value through its five bands, its four-digit
// code and its EIA-96 code: each reads back to itself and its series.
TEST(MarkingReader, EveryE24AndE96ValueReadsBackThroughBandsAndCodes) {
    // One way of writing a value: the series to draw values from, the digit bands and tolerance in
    // percent for its colour bands, and the function that writes its printed code.
    struct Way {
        ESeries series;
        int digits;
        double tolerance;
        std::optional<std::string> (*code)(double);
        ESeries bandsSeries;  // what the bands say (5-band E24 values are precision parts)
    };
    // E24 appears twice because its values fit both band forms. 4700 Ohm is yellow violet red with
    // two digit bands (47 x 100) and yellow violet black brown with three (470 x 10).
    const Way ways[] = {
        {ESeries::E24, 2, 5, &SmdThreeDigitCode, ESeries::E24},
        {ESeries::E24, 3, 1, &SmdThreeDigitCode, ESeries::E3},
        {ESeries::E96, 3, 1, &SmdFourDigitCode, ESeries::E96},
        {ESeries::E96, 3, 1, &Eia96Code, ESeries::E96},
    };
    for (const Way& way : ways) {
        const std::vector<double> values = ValuesOneOhmToTenMegohms(way.series);
        // Guards against a generator that returns too little, which would let the loop below pass
        // without testing much. E24 gives 7 x 24 + 1 = 169 values, E96 gives 7 x 96 + 1 = 673.
        ASSERT_EQ(values.size(), 7 * SeriesSignificands(way.series).size() + 1);
        for (const double value : values) {
            SCOPED_TRACE(value);
            const auto bands = ColourBands(value, way.digits, way.tolerance);
            ASSERT_TRUE(bands.has_value());
            const MarkingReading fromBands = ReadBands(*bands);
            ASSERT_EQ(fromBands.parts.size(), 1u) << Described(fromBands);
            const MarkedPart& part = fromBands.parts.front();
            // The ohms are compared within a few units in the last place, since writer and reader
            // may scale by powers of ten in different steps. The tolerance is looked up, not
            // computed, so it must match exactly.
            EXPECT_DOUBLE_EQ(part.ohms, value);
            EXPECT_EQ(part.tolerancePercent, way.tolerance);
            EXPECT_TRUE(part.series && SeriesHolds(*part.series, value));
            // Five bands at 1 % do not say E24, so for that way the check above asks just for some
            // series that holds the value. By the table further down, 10 Ohm at 1 % reads as E96,
            // but 120 Ohm, which E96 lacks, as E12.
            if (way.series == ESeries::E96 || way.digits == 2) {
                EXPECT_EQ(part.series, way.series);
            }

            const auto code = way.code(value);
            ASSERT_TRUE(code.has_value());
            const MarkingReading fromCode = ReadCode(*code);
            ASSERT_EQ(fromCode.parts.size(), 1u) << *code << ": " << Described(fromCode);
            EXPECT_DOUBLE_EQ(fromCode.parts.front().ohms, value) << *code;
            // Unlike the bands, the code's form settles the series here: three digits stand for
            // E24, and four digits or an EIA-96 code for E96 when the value is one of its own.
            EXPECT_EQ(fromCode.parts.front().series, way.series) << *code;
        }
    }
}

// The marking the parts view shows for a part of any series, and for a part
// of the field's own value at every tolerance, reads back to its value.
TEST(MarkingReader, EveryMarkingThePartsViewShowsReadsBackToItsValue) {
    const double tolerances[] = {20, 10, 5, 2, 1, 0.5, 0.25, 0.1};
    // Values as a user may type them, tied to no series. 1234 has four figures, more than three
    // digit bands can show.
    const double ownValues[] = {1, 4.7, 47.5, 680, 1234, 33000, 2.2e6, 0.47, 0.1};
    // The plain bands, five for a two-digit value, and six with each coefficient.
    std::vector<MarkingStyle> styles{{}, {.threeDigitBands = true}};
    for (const int tempco : kTemperatureCoefficients)
        styles.push_back({.temperatureCoefficientPpmK = tempco});
    // A failed ASSERT inside the lambda returns from the lambda alone, so the loops below still go
    // on to the next value. SCOPED_TRACE puts the value and tolerance on each failure.
    const auto check = [&](double value, std::optional<ESeries> series, double tolerance) {
        SCOPED_TRACE(testing::Message() << value << " at " << tolerance << "%");
        for (const MarkingStyle& style : styles) {
            const PartMarks marks = MarksOf(value, series, tolerance, style);
            // Not each value can be shown in each style; where the writer gives no bands there is
            // nothing to read back.
            if (!marks.bands) continue;
            const MarkingReading reading = ReadBands(*marks.bands);
            ASSERT_EQ(reading.parts.size(), 1u) << Described(reading);
            EXPECT_DOUBLE_EQ(reading.parts.front().ohms, value);
            EXPECT_EQ(reading.parts.front().tolerancePercent, tolerance);
            // The sixth band carries the temperature coefficient. With fewer bands the marking
            // cannot hold one, so there is nothing to compare.
            if (marks.bands->size() == 6) {
                EXPECT_EQ(reading.parts.front().temperatureCoefficientPpmK,
                          style.temperatureCoefficientPpmK);
            }
        }
        // The codes are taken from the default style, once per value, outside the loop over the
        // band styles. They carry no tolerance, so the value alone is compared.
        const PartMarks marks = MarksOf(value, series, tolerance);
        for (const std::string& code : marks.smdCodes) {
            const MarkingReading reading = ReadCode(code);
            ASSERT_EQ(reading.parts.size(), 1u) << code << ": " << Described(reading);
            EXPECT_DOUBLE_EQ(reading.parts.front().ohms, value) << code;
        }
    };
    // Each series is tried at the tolerance its own table row gives.
    for (const SeriesRow& row : kSeriesTable)
        for (const double value : ValuesOneOhmToTenMegohms(row.series))
            check(value, row.series, row.tolerancePercent);
    // Nine values at eight tolerances, 72 combinations, passed without a series so that the writer
    // has the value and tolerance alone to go by.
    for (const double value : ownValues)
        for (const double tolerance : tolerances) check(value, std::nullopt, tolerance);
}

// ------------------------------------------------------------ bands by hand

TEST(MarkingReader, BandsReadByTheStandard) {
    struct Row {
        Bands bands;
        double ohms;
        double tolerance;
        std::optional<int> tempco;
        std::optional<ESeries> series;
    };
    // Yellow violet red gold is 47 x 10^2 = 4700 Ohm at 5 %; without a fourth band the tolerance
    // is 20 %. The expected series is the one that goes with the tolerance if it holds the value,
    // otherwise the smallest that does: 220 Ohm at 0.1 % is no E192 value (221 is), so E3. 999 is
    // in none, so that row expects no series.
    const Row rows[] = {
        {{Yellow, Violet, Red, Gold}, 4700, 5, {}, ESeries::E24},
        {{Yellow, Violet, Red}, 4700, 20, {}, ESeries::E6},
        {{Brown, Black, Black, Gold, Brown}, 10, 1, {}, ESeries::E96},
        {{Yellow, Violet, Green, Brown, Brown}, 4750, 1, {}, ESeries::E96},
        {{Brown, Black, Black, Brown, Brown, Brown}, 1000, 1, 100, ESeries::E96},
        {{Red, Red, Black, Black, Violet, Yellow},
         220,
         0.1,
         25,
         ESeries::E3},  // no E192 value: smallest
        {{Orange, Orange, Silver, Silver}, 0.33, 10, {}, ESeries::E12},
        {{Brown, Black, Pink, Gold}, 0.01, 5, {}, ESeries::E24},  // pink x0.001
        {{Brown, Black, Black, Pink, Brown}, 0.1, 1, {}, ESeries::E96},
        {{Red, Violet, Black, Red, Red}, 27000, 2, {}, ESeries::E12},  // not E48's: smallest
        {{Brown, Brown, Orange, Gold}, 11000, 5, {}, ESeries::E24},
        {{Green, Blue, Red, Orange}, 5600, 0.05, {}, ESeries::E12},  // IEC 60062:2016 orange
        {{Green, Blue, Red, Yellow}, 5600, 0.02, {}, ESeries::E12},
        {{Green, Blue, Red, Grey}, 5600, 0.01, {}, ESeries::E12},
        {{Brown, Black, Black, Red, Blue, Grey}, 10000, 0.25, 1, ESeries::E192},
        {{White, White, White, White, Violet, Black}, 999e9, 0.1, 250, std::nullopt},
        {{Brown, Red, Black, Black, Brown, Orange}, 120, 1, 15, ESeries::E12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.bands));
        const MarkingReading reading = ReadBands(row.bands);
        ASSERT_EQ(reading.problem, MarkingProblem::None);
        ASSERT_EQ(reading.parts.size(), 1u);
        const MarkedPart& part = reading.parts.front();
        EXPECT_EQ(part.kind, MarkingKind::Bands);
        EXPECT_DOUBLE_EQ(part.ohms, row.ohms);
        EXPECT_EQ(part.tolerancePercent, row.tolerance);
        EXPECT_EQ(part.temperatureCoefficientPpmK, row.tempco);
        EXPECT_EQ(part.series, row.series);
    }
}

// A band where it cannot stand is refused, the band and its place named.
TEST(MarkingReader, BandsRefusedWithTheBandNamed) {
    // The place counts bands from 1. It is 0, with no colour, when the fault lies in the number of
    // bands and not in one of them.
    struct Row {
        Bands bands;
        MarkingProblem problem;
        int place;
        std::optional<BandColour> colour;
    };
    // What a band may be depends on how many there are. Pink is refused as the third of five,
    // where a digit belongs, yet the table above accepts it as the third of four, where it is the
    // multiplier.
    const Row rows[] = {
        {{}, MarkingProblem::Empty, 0, {}},
        {{Red, Red}, MarkingProblem::BandCount, 0, {}},
        {{Red, Red, Red, Red, Red, Red, Red}, MarkingProblem::BandCount, 0, {}},
        {{Gold, Violet, Red, Yellow}, MarkingProblem::NotADigit, 1, Gold},
        {{Yellow, Silver, Red, Gold}, MarkingProblem::NotADigit, 2, Silver},
        {{Yellow, Violet, Pink, Red, Brown}, MarkingProblem::NotADigit, 3, Pink},
        {{Black, Violet, Red, Gold}, MarkingProblem::LeadingZero, 1, Black},
        {{Yellow, Violet, Red, Black}, MarkingProblem::NotATolerance, 4, Black},
        {{Yellow, Violet, Red, White}, MarkingProblem::NotATolerance, 4, White},
        {{Yellow, Violet, Red, Brown, Pink}, MarkingProblem::NotATolerance, 5, Pink},
        {{Brown, Black, Black, Brown, Brown, Gold},
         MarkingProblem::NotATemperatureCoefficient,
         6,
         Gold},
        {{Brown, Black, Black, Brown, Brown, White},
         MarkingProblem::NotATemperatureCoefficient,
         6,
         White},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.bands));
        const MarkingReading reading = ReadBands(row.bands);
        EXPECT_TRUE(reading.parts.empty());
        EXPECT_EQ(reading.problem, row.problem);
        EXPECT_EQ(reading.place, row.place);
        EXPECT_EQ(reading.colour, row.colour);
    }
}

// From the other end: said where it is a valid marking of a standard value.
TEST(MarkingReader, BandsReadFromTheOtherEnd) {
    // An empty reversedOhms means that the reader must offer no reversed reading.
    struct Row {
        Bands bands;
        std::optional<double> reversedOhms;
    };
    const Row rows[] = {
        {{Yellow, Violet, Red, Gold}, {}},           // gold is no first digit
        {{Yellow, Violet, Red}, 270000},             // red violet yellow: E12's 27
        {{Brown, Black, Red, Black, Brown}, {}},     // the same either way
        {{Brown, Black, Black, Brown, Brown}, 110},  // brown brown black black brown: E96's 110
        {{Brown, Green, Black, Black, Red}, 20e6},   // red black black green brown: E96's 200
        {{Red, Black, Black, Brown, Brown}, 110},    // brown brown black black red: E48's 110
        {{Green, Blue, Orange, Yellow}, 43e6},       // yellow orange blue green: E24's 43
        {{Brown, Red, Blue, Brown, Violet}, {}},     // violet brown brown blue red: 711 MΩ, none
        {{Yellow, Violet, Red, Brown, Brown, Black}, {}},  // black as a first digit
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.bands));
        const MarkingReading reading = ReadBands(row.bands);
        // The forward reading stays the single part; a reversed one is reported beside it and not
        // as a second part. Brown black black brown brown is 100 x 10 = 1000 Ohm, with 110 x 1 =
        // 110 Ohm as its reverse.
        ASSERT_EQ(reading.parts.size(), 1u);
        ASSERT_EQ(reading.reversed.has_value(), row.reversedOhms.has_value());
        if (row.reversedOhms) {
            EXPECT_DOUBLE_EQ(reading.reversed->ohms, *row.reversedOhms);
        }
    }
}

// ------------------------------------------------------------ codes by hand

TEST(MarkingReader, CodesReadByTheirKind) {
    struct Reading {
        MarkingKind kind;
        double ohms;
        std::optional<ESeries> series;
    };
    struct Row {
        const char* code;
        std::vector<Reading> readings;
    };
    using enum MarkingKind;
    // Inside this test Eia96Code is the MarkingKind enumerator, which hides the function of that
    // name used in the first round trip. The order within a row counts, as readings are compared
    // by index: for 10R the EIA-96 reading comes first, index 10 meaning 124 and R x0.01, so 1.24
    // Ohm, then 10 Ohm. Likewise 68X is 499 x 0.1 = 49.9 Ohm.
    const Row rows[] = {
        {"472", {{ThreeDigitCode, 4700, ESeries::E24}}},
        {"100", {{ThreeDigitCode, 10, ESeries::E24}}},
        {"105", {{ThreeDigitCode, 1e6, ESeries::E24}}},
        {"4701", {{FourDigitCode, 4700, ESeries::E192}}},  // 470 is E192's, not E96's
        {"4751", {{FourDigitCode, 4750, ESeries::E96}}},
        {"1002", {{FourDigitCode, 10000, ESeries::E96}}},
        {"4R7", {{RCode, 4.7, ESeries::E24}}},
        {"R47", {{RCode, 0.47, ESeries::E24}}},
        {"0R1", {{RCode, 0.1, ESeries::E24}}},
        // A leading zero holds the place of the point: two figures, E24's.
        {"0R47", {{RCode, 0.47, ESeries::E24}}},
        {"0R22", {{RCode, 0.22, ESeries::E24}}},
        {"10R0", {{RCode, 10, ESeries::E96}}},
        {"R100", {{RCode, 0.1, ESeries::E96}}},
        {"4K7", {{RkmCode, 4700, ESeries::E24}}},
        {"4k7", {{RkmCode, 4700, ESeries::E24}}},
        {"2M2", {{RkmCode, 2.2e6, ESeries::E24}}},
        {"47K3", {{RkmCode, 47300, std::nullopt}}},
        {"1K", {{RkmCode, 1000, ESeries::E24}}},
        {"01C", {{Eia96Code, 10000, ESeries::E96}}},
        {"68X", {{Eia96Code, 49.9, ESeries::E96}}},
        {"68S", {{Eia96Code, 49.9, ESeries::E96}}},
        {"96F", {{Eia96Code, 97.6e6, ESeries::E96}}},
        {"01Z", {{Eia96Code, 0.1, ESeries::E96}}},
        {"01B", {{Eia96Code, 1000, ESeries::E96}}},
        {"01H", {{Eia96Code, 1000, ESeries::E96}}},
        {"01c", {{Eia96Code, 10000, ESeries::E96}}},
        {"10r", {{Eia96Code, 1.24, ESeries::E96}, {RCode, 10, ESeries::E24}}},
        // Two real markings share these: EIA-96 with R for x0.01, and R as the point.
        {"10R", {{Eia96Code, 1.24, ESeries::E96}, {RCode, 10, ESeries::E24}}},
        {"47R", {{Eia96Code, 3.01, ESeries::E96}, {RCode, 47, ESeries::E24}}},
        {" 472 ", {{ThreeDigitCode, 4700, ESeries::E24}}},
        {"0", {{ZeroOhmLink, 0, std::nullopt}}},
        {"00", {{ZeroOhmLink, 0, std::nullopt}}},
        {"000", {{ZeroOhmLink, 0, std::nullopt}}},
        {"0R", {{ZeroOhmLink, 0, std::nullopt}}},
        {"00R", {{ZeroOhmLink, 0, std::nullopt}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        const MarkingReading reading = ReadCode(row.code);
        ASSERT_EQ(reading.problem, MarkingProblem::None);
        // Must stop the test on a mismatch, because the loop below indexes the parts by the row's
        // own count.
        ASSERT_EQ(reading.parts.size(), row.readings.size()) << Described(reading);
        for (std::size_t i = 0; i < row.readings.size(); ++i) {
            const MarkedPart& part = reading.parts[i];
            EXPECT_EQ(part.kind, row.readings[i].kind) << i;
            EXPECT_DOUBLE_EQ(part.ohms, row.readings[i].ohms) << i;
            EXPECT_EQ(part.series, row.readings[i].series) << i;
            EXPECT_EQ(part.tolerancePercent, std::nullopt) << "a code gives no tolerance";
        }
    }
}

TEST(MarkingReader, CodesRefused) {
    struct Row {
        const char* code;
        MarkingProblem problem;
    };
    // EIA-96 indices run from 01 to 96, so 97C and 00A are refused for their index, while 01Q has
    // a good index but an unknown letter. 99R is the one accepted row: it fails as EIA-96 but
    // still reads with R as the point. Lower case k is read as K, but 4m7 is not taken for 4M7.
    const Row rows[] = {
        {"", MarkingProblem::Empty},
        {"   ", MarkingProblem::Empty},
        {"47", MarkingProblem::UnreadableCode},
        {"47000", MarkingProblem::UnreadableCode},
        {"047", MarkingProblem::LeadingZero},
        {"0471", MarkingProblem::LeadingZero},
        {"97C", MarkingProblem::Eia96Index},
        {"00A", MarkingProblem::Eia96Index},
        {"99R", MarkingProblem::None},  // R as the point: 99 ohms
        {"4R7R", MarkingProblem::UnreadableCode},
        {"4K7M", MarkingProblem::UnreadableCode},
        {"4.7K", MarkingProblem::UnreadableCode},
        {"4m7", MarkingProblem::UnreadableCode},
        {"R", MarkingProblem::UnreadableCode},
        {"4R700000", MarkingProblem::UnreadableCode},
        {"ABC", MarkingProblem::UnreadableCode},
        {"01Q", MarkingProblem::UnreadableCode},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        const MarkingReading reading = ReadCode(row.code);
        EXPECT_EQ(reading.problem, row.problem);
        // Parts and problem exclude each other: a reading has parts exactly when its problem is
        // None.
        EXPECT_EQ(reading.parts.empty(), row.problem != MarkingProblem::None);
    }
    // The table compares just the problem, so the value of its accepted row is checked here. at()
    // throws on an empty list, which fails the test instead of reading past the end.
    EXPECT_DOUBLE_EQ(ReadCode("99R").parts.at(0).ohms, 99);
}

// IEC 60062:2016's tolerance and temperature coefficient of each colour.
TEST(MarkingReader, ColourMeanings) {
    struct Row {
        BandColour colour;
        std::optional<int> digit;
        std::optional<int> exponent;
        std::optional<double> tolerance;
        std::optional<int> tempco;
    };
    // An empty field means the colour cannot stand in that role. Gold and silver are no digits but
    // multiply by 0.1 and 0.01 and give 5 % and 10 %; pink is a multiplier alone, x0.001.
    const Row rows[] = {
        {Black, 0, 0, {}, 250},   {Brown, 1, 1, 1.0, 100},  {Red, 2, 2, 2.0, 50},
        {Orange, 3, 3, 0.05, 15}, {Yellow, 4, 4, 0.02, 25}, {Green, 5, 5, 0.5, 20},
        {Blue, 6, 6, 0.25, 10},   {Violet, 7, 7, 0.1, 5},   {Grey, 8, 8, 0.01, 1},
        {White, 9, 9, {}, {}},    {Gold, {}, -1, 5.0, {}},  {Silver, {}, -2, 10.0, {}},
        {Pink, {}, -3, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.colour));
        EXPECT_EQ(BandDigit(row.colour), row.digit);
        EXPECT_EQ(BandMultiplierExponent(row.colour), row.exponent);
        EXPECT_EQ(BandTolerancePercent(row.colour), row.tolerance);
        EXPECT_EQ(BandTemperatureCoefficient(row.colour), row.tempco);
        // The writer's colours agree where it has one.
        if (row.digit) {
            EXPECT_EQ(DigitColour(*row.digit), row.colour);
        }
    }
}

// Several tolerances share a series: 0.5, 0.25 and 0.01 % all give E192. A tolerance that belongs
// to none, such as 3 %, gives no series instead of the nearest one.
TEST(MarkingReader, SeriesOfATolerance) {
    const std::pair<double, std::optional<ESeries>> rows[] = {
        {20, ESeries::E6},     {10, ESeries::E12},    {5, ESeries::E24},
        {2, ESeries::E48},     {1, ESeries::E96},     {0.5, ESeries::E192},
        {0.25, ESeries::E192}, {0.01, ESeries::E192}, {3, std::nullopt},
    };
    for (const auto& [tolerance, series] : rows)
        EXPECT_EQ(SeriesOfTolerance(tolerance), series) << tolerance;
}

}  // namespace
}  // namespace ohmira
