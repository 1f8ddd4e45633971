/*
 * Puts written resistances through ReadResistanceNotation and checks the verdict, the value in
 * ohms and the tolerance it reports. Most texts are rows of NotationCase, which the suites hand to
 * one shared test body, so a further spelling needs a row and no new code. Two plain tests follow
 * for what that body does not look at closely: the per cent figure, and rounding when the deciding
 * digit stands hundreds of places behind the point. Values are compared exactly throughout, and
 * the tests share only constants, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "core/ResistanceNotation.h"

namespace ohmira {
namespace {

using enum NotationVerdict;

// The expected value where the number written exceeds the largest double, about 1.8e308. Infinity
// equals itself, so the exact comparison works for these rows too.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The members are filled by position. The last two have defaults, so most rows give three values,
// but a row that names a decimal mark must spell out toleranceWritten before it, as in {"4,7k",
// Read, 4700, false, ','}.
struct NotationCase {
    // A std::string rather than a char pointer, so that a row can hold a zero byte: a pointer to
    // "47\0" would be taken as ending after 47, which is a plain number.
    std::string text;
    // Needed beside the value, because 0 ohms is ambiguous: "0" is a number below the range, while
    // "k" is no notation, and both expect 0.
    NotationVerdict verdict;
    double ohms;  // compared exactly: one correct rounding of the written value
    // Stays false for a refused text even if a tolerance stands in it, as in "10k ±100%".
    bool toleranceWritten = false;
    char decimalMark = '.';
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// NotationCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const NotationCase& c, std::ostream* os) {
    // The size counts bytes, not characters. Only the rows of some 400 digits are longer than
    // this, and they are plain ASCII, so the cut after 20 bytes splits no character. The 400 nines
    // print as twenty of them and "(400 bytes)".
    if (c.text.size() <= 40) {
        *os << '"' << c.text << '"';
        // "4,7k" is a row with the comma as its mark, where it reads, and with the point, where it
        // is refused. Unless the mark is printed the two look the same in a failure.
        if (c.decimalMark != '.') *os << " with the mark '" << c.decimalMark << "'";
    } else {
        *os << '"' << c.text.substr(0, 20) << "...\" (" << c.text.size() << " bytes)";
    }
}

// Carries no state; it ties the rows to the test body. The first name given to each suite below
// goes in front of this one, so those names must differ from each other.
class Notation : public ::testing::TestWithParam<NotationCase> {};

TEST_P(Notation, ReadsAsWritten) {
    const NotationCase& c = GetParam();
    const NotationReading reading = ReadResistanceNotation(c.text, c.decimalMark);
    EXPECT_EQ(reading.verdict, c.verdict);
    // EXPECT_DOUBLE_EQ would be too lax here: it allows four units in the last place and would
    // pass 8199999.999999999 for "8.2M".
    EXPECT_EQ(reading.ohms, c.ohms);
    // A value outside the range is still filled in but does not count as read: "0.5m" gives 5e-4
    // ohms with IsRead() false.
    EXPECT_EQ(reading.IsRead(), c.verdict == Read);
    EXPECT_EQ(reading.toleranceWritten, c.toleranceWritten);
}

// Leading zeros do not turn a number octal, and the digits on one side of the point may be left
// out. 0.47 and 0.1 have no exact double, so the expected literal stands for the nearest one.
INSTANTIATE_TEST_SUITE_P(
    PlainNumbers, Notation,
    ::testing::Values(NotationCase{"470", Read, 470}, NotationCase{"4700", Read, 4700},
                      NotationCase{"0.47", Read, 0.47}, NotationCase{".47", Read, 0.47},
                      NotationCase{"47.", Read, 47}, NotationCase{"0.1", Read, 0.1},
                      NotationCase{"00470", Read, 470}, NotationCase{" 470\t", Read, 470}));

// Case separates M from m, a factor of 10^9, while k and K mean the same. A blank may stand before
// the prefix and between prefix and unit. The ohm sign and omega look alike but differ in their
// bytes, so both need a row.
INSTANTIATE_TEST_SUITE_P(
    SiPrefixesAndUnits, Notation,
    ::testing::Values(NotationCase{"4.7k", Read, 4700}, NotationCase{"4.7K", Read, 4700},
                      NotationCase{"4.7kΩ", Read, 4700}, NotationCase{"4.7 kΩ", Read, 4700},
                      NotationCase{"4.7k Ω", Read, 4700}, NotationCase{"4.7 k Ω", Read, 4700},
                      NotationCase{"4.7 k\u2126", Read, 4700},  // the ohm sign, not omega
                      NotationCase{"2.2M", Read, 2.2e6}, NotationCase{"1G", Read, 1e9},
                      NotationCase{"1T", Read, 1e12}, NotationCase{"100m", Read, 0.1},
                      NotationCase{"470Ω", Read, 470}, NotationCase{"470 Ω", Read, 470},
                      NotationCase{"470R", Read, 470}, NotationCase{"470r", Read, 470},
                      NotationCase{"470 R", Read, 470}, NotationCase{"470 ohms", Read, 470},
                      NotationCase{"4.7kOhm", Read, 4700}, NotationCase{"100 mOHM", Read, 0.1},
                      NotationCase{"4K", Read, 4000},
                      // Multiplying 8.2 by 10^6 would give 8199999.999999999.
                      NotationCase{"8.2M", Read, 8.2e6}, NotationCase{"8.2m", Read, 8.2e-3}));

// The letter stands where the decimal point would and also scales the number: 4K7 is 4.7 times
// 10^3, and M47 is 0.47 times 10^6, so 4.7e5.
INSTANTIATE_TEST_SUITE_P(
    RkmCodes, Notation,
    ::testing::Values(NotationCase{"4K7", Read, 4700}, NotationCase{"4k7", Read, 4700},
                      NotationCase{"R47", Read, 0.47}, NotationCase{"0R1", Read, 0.1},
                      NotationCase{"4R7", Read, 4.7}, NotationCase{"4r7", Read, 4.7},
                      NotationCase{"2M2", Read, 2.2e6}, NotationCase{"1G0", Read, 1e9},
                      NotationCase{"M47", Read, 4.7e5}, NotationCase{"1T0", Read, 1e12},
                      NotationCase{"8M2", Read, 8.2e6}, NotationCase{"4k7Ω", Read, 4700},
                      NotationCase{"4k7 ohm", Read, 4700},
                      // Lowercase m is milli, as in SI.
                      NotationCase{"4m7", Read, 4.7e-3}, NotationCase{"2m2", Read, 2.2e-3}));

// Both ends, 1e-3 and 1e12 ohms, belong to the range, and one ohm more is already above it.
// Numbers too large or too small for a double keep their verdict instead of being refused, even
// when the exponent itself is too large for a signed 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheRange, Notation,
    ::testing::Values(
        NotationCase{"1m", Read, 1e-3}, NotationCase{"1000G", Read, 1e12},
        NotationCase{"0", BelowRange, 0}, NotationCase{"0R0", BelowRange, 0},
        NotationCase{"0.5m", BelowRange, 5e-4}, NotationCase{"0.0009999", BelowRange, 0.0009999},
        NotationCase{"1.1T", AboveRange, 1.1e12},
        NotationCase{"1000000000001", AboveRange, 1000000000001},
        NotationCase{std::string(400, '9'), AboveRange, kInfinity},
        NotationCase{"0." + std::string(400, '0') + "1", BelowRange, 0},
        NotationCase{"1e999", AboveRange, kInfinity}, NotationCase{"1e-999", BelowRange, 0},
        NotationCase{"1e99999999999999999999", AboveRange, kInfinity},
        NotationCase{"1e13", AboveRange, 1e13}, NotationCase{"1e-4", BelowRange, 1e-4},
        NotationCase{"0.5 毫欧", BelowRange, 5e-4}));

// The words Chinese technicians write, alone or after a prefix.
INSTANTIATE_TEST_SUITE_P(
    ChineseUnits, Notation,
    ::testing::Values(
        NotationCase{"470欧", Read, 470}, NotationCase{"470 欧姆", Read, 470},
        NotationCase{"4.7 千欧", Read, 4700}, NotationCase{"4.7千欧姆", Read, 4700},
        NotationCase{"2.2 兆欧", Read, 2.2e6}, NotationCase{"100 毫欧", Read, 0.1},
        NotationCase{"2.2 M欧", Read, 2.2e6}, NotationCase{"4.7 k欧", Read, 4700},
        NotationCase{"4.7K欧", Read, 4700}, NotationCase{"470 m欧", Read, 0.47},
        NotationCase{"4.7k 欧", Read, 4700}, NotationCase{"4k7欧", Read, 4700},
        NotationCase{"1e3 欧", Read, 1000},
        // A Chinese prefix is written with its unit, and 姆 only after 欧.
        NotationCase{"4.7千", NotANotation, 0}, NotationCase{"4.7 千 k", NotANotation, 0},
        NotationCase{"470姆", NotANotation, 0}, NotationCase{"2 兆兆欧", NotANotation, 0},
        NotationCase{"470欧欧", NotANotation, 0}, NotationCase{"4.7 kx", NotANotation, 0},
        NotationCase{"4.7 kΩ（色环）", NotANotation, 0}));

// What a spreadsheet exports: a mantissa and a power of ten, no prefix after it.
INSTANTIATE_TEST_SUITE_P(
    Exponents, Notation,
    ::testing::Values(NotationCase{"1e3", Read, 1000}, NotationCase{"1E3", Read, 1000},
                      NotationCase{"1.01e+03", Read, 1010}, NotationCase{"4.7e-1", Read, 0.47},
                      NotationCase{"4.7E+3 Ω", Read, 4700}, NotationCase{".5e1", Read, 5},
                      NotationCase{"1e0", Read, 1}, NotationCase{"8.2e6", Read, 8.2e6},
                      NotationCase{"1e3k", NotANotation, 0}, NotationCase{"1e", NotANotation, 0},
                      NotationCase{"1e+", NotANotation, 0}, NotationCase{"e3", NotANotation, 0},
                      NotationCase{"1 e3", NotANotation, 0}, NotationCase{"1e 3", NotANotation, 0},
                      NotationCase{"1e3.5", NotANotation, 0},
                      NotationCase{"4k7e3", NotANotation, 0},
                      NotationCase{"1e--3", NotANotation, 0}));

// A tolerance after the value belongs to the item but not to its value.
INSTANTIATE_TEST_SUITE_P(
    Tolerances, Notation,
    ::testing::Values(
        NotationCase{"10 kΩ ±5%", Read, 1e4, true}, NotationCase{"10 kΩ±5%", Read, 1e4, true},
        NotationCase{"10k 5%", Read, 1e4, true}, NotationCase{"10k ± 5 %", Read, 1e4, true},
        NotationCase{"4k7 +-1%", Read, 4700, true}, NotationCase{"4k7+/-0.5%", Read, 4700, true},
        NotationCase{"470R ±0.1%", Read, 470, true}, NotationCase{"470 5％", Read, 470, true},
        NotationCase{"4.7 千欧 ±5%", Read, 4700, true}, NotationCase{"1e3 1%", Read, 1000, true},
        NotationCase{"0.5m ±1%", BelowRange, 5e-4, true},
        NotationCase{"4,7k ±0,5%", Read, 4700, true, ','},
        // 10k5 is an RKM code, and a bare number after it is no tolerance.
        NotationCase{"10k5%", NotANotation, 0}, NotationCase{"10k ±5", NotANotation, 0},
        NotationCase{"10k 5", NotANotation, 0}, NotationCase{"10k ±%", NotANotation, 0},
        NotationCase{"10k ±0%", NotANotation, 0}, NotationCase{"10k ±100%", NotANotation, 0},
        NotationCase{"10k ±5% ±5%", NotANotation, 0}, NotationCase{"10k ±5%Ω", NotANotation, 0},
        NotationCase{"±5%", NotANotation, 0}, NotationCase{"10k ±-5%", NotANotation, 0}));

// The caller's decimal mark reads beside the point; only the caller names it.
INSTANTIATE_TEST_SUITE_P(DecimalComma, Notation,
                         ::testing::Values(NotationCase{"4,7k", Read, 4700, false, ','},
                                           NotationCase{"4.7k", Read, 4700, false, ','},
                                           NotationCase{"0,47", Read, 0.47, false, ','},
                                           NotationCase{",47", Read, 0.47, false, ','},
                                           NotationCase{"4,7 kΩ", Read, 4700, false, ','},
                                           NotationCase{"470 mΩ", Read, 0.47, false, ','},
                                           NotationCase{"1,01e+03", Read, 1010, false, ','},
                                           NotationCase{"4k7", Read, 4700, false, ','},
                                           NotationCase{"4,7,1", NotANotation, 0, false, ','},
                                           NotationCase{"4,7.1", NotANotation, 0, false, ','},
                                           NotationCase{"1,000,000", NotANotation, 0, false, ','},
                                           NotationCase{"4,7k", NotANotation, 0, false, '.'}));

// The whole text must make sense, not just its beginning. "470\xCE" ends in the first byte of a
// two-byte omega, and the explicit length 3 keeps the zero byte in the last row. Signs are
// refused, plus as well as minus.
INSTANTIATE_TEST_SUITE_P(
    Refused, Notation,
    ::testing::Values(NotationCase{"", NotANotation, 0}, NotationCase{"  ", NotANotation, 0},
                      NotationCase{"1N4148", NotANotation, 0},
                      NotationCase{"4k7k", NotANotation, 0}, NotationCase{"-470", NotANotation, 0},
                      NotationCase{"+470", NotANotation, 0}, NotationCase{"4.7.1", NotANotation, 0},
                      NotationCase{"4.7k7", NotANotation, 0},
                      NotationCase{"4K7.5", NotANotation, 0}, NotationCase{"k", NotANotation, 0},
                      NotationCase{"R", NotANotation, 0}, NotationCase{"kΩ", NotANotation, 0},
                      NotationCase{".", NotANotation, 0}, NotationCase{"4,7k", NotANotation, 0},
                      NotationCase{"４７０", NotANotation, 0},  // full-width digits
                      NotationCase{"4 k7", NotANotation, 0}, NotationCase{"4.7kR", NotANotation, 0},
                      NotationCase{"4R7R", NotANotation, 0}, NotationCase{"470ΩΩ", NotANotation, 0},
                      NotationCase{"4.7u", NotANotation, 0}, NotationCase{"4.7g", NotANotation, 0},
                      NotationCase{"47 0", NotANotation, 0},
                      NotationCase{"470\xCE", NotANotation, 0},
                      NotationCase{std::string("47\0", 3), NotANotation, 0}));

// The per cent written is kept beside the value, for a part whose tolerance
// the reader takes from its text (the divider's load); none without one.
TEST(NotationTolerance, KeepsThePerCentWritten) {
    const struct {
        const char* text;
        char decimalMark;
        // In per cent as written, so 5 and not 0.05. Zero means that none was read; it cannot be
        // mistaken for a written tolerance, since "±0%" is refused.
        double percent;
    } cases[] = {
        {"10 kΩ ±5%", '.', 5}, {"4k7+/-0.5%", '.', 0.5}, {"4,7k ±0,5%", ',', 0.5},
        {"1e3 1%", '.', 1},    {"470 5％", '.', 5},      {"10k", '.', 0},
        {"10k ±5", '.', 0},    {"0.5m ±1%", '.', 1},     {"10k ±100%", '.', 0},
    };
    // These rows are not test parameters, so the text is added to the message to tell which one
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(ReadResistanceNotation(c.text, c.decimalMark).tolerancePercent, c.percent)
            << c.text;
}

// Long texts are read exactly, not cut at some length.
TEST(NotationDigits, ManyDigitsRoundOnce) {
    // Far more digits than a double can tell apart, so a reader that kept only a fixed number of
    // them would lose the 4k7 behind the zeros.
    const std::string zeros(500, '0');
    EXPECT_EQ(ReadResistanceNotation(zeros + "4k7").ohms, 4700);
    EXPECT_EQ(ReadResistanceNotation("4.7" + zeros + "k").ohms, 4700);
    // 47e-12 times 10^12. The prefix has to enter the power of ten before rounding: 4.7e-11 has no
    // exact double, and scaling it afterwards would round a second time.
    EXPECT_EQ(ReadResistanceNotation("0.000000000047T").ohms, 47);
    // 1 + 2^-53, halfway between 1 and the next double: a tie goes to the even
    // 1, and one more digit far behind decides it upwards.
    const std::string halfway = "1.00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(ReadResistanceNotation(halfway).ohms, 1);
    // The halfway text has 53 decimals, so the added 1 is the 554th, and it alone lifts the result
    // to the next double.
    EXPECT_EQ(ReadResistanceNotation(halfway + zeros + "1").ohms, 1 + 0x1p-52);
    // substr(2) drops the "1." so that R can take the place of the point; an RKM code must round
    // just as the plain number does.
    EXPECT_EQ(ReadResistanceNotation("1R" + halfway.substr(2) + zeros + "1").ohms, 1 + 0x1p-52);
}

}  // namespace
}  // namespace ohmira
