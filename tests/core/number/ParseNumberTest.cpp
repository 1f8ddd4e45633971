#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TestSupport.h"
#include "core/number/CheckedMath.h"
#include "core/number/NumberRules.h"

namespace ohmira {
namespace {

using test::Bits;
using test::FaultOf;

// The sign is kept apart from the magnitude because a literal 0 cannot express the negative zero
// that "-0" and "-." must give. A value such as 0.1 needs its encoding, since a double literal
// carries only 53 of the 64 significand bits.
struct ReadCase {
    std::string text;
    Extended magnitude;  // inexact ones by their x87 encoding
    bool negative;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '\'' << c.text << '\''; }

class ReadsAs : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsAs, Value) {
    const auto& c = GetParam();
    const Extended v = ParseNumber(c.text, kFullStopFormat);
    // Bits are compared because an ordinary floating-point comparison takes -0 and 0 as equal.
    EXPECT_TRUE(v.SameBits(c.negative ? -c.magnitude : c.magnitude))
        << c.text << ": " << testing::PrintToString(v);
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ReadsAs,
    ::testing::Values(ReadCase{"12", 12, false}, ReadCase{"0.5", 0.5, false},
                      ReadCase{".5", 0.5, false}, ReadCase{"5.", 5, false}, ReadCase{".", 0, false},
                      ReadCase{"-.", 0, true}, ReadCase{"-0", 0, true}, ReadCase{"+7", 7, false},
                      ReadCase{" 12 ", 12, false}, ReadCase{"   -3.25   ", 3.25, true},
                      ReadCase{"1e3", 1000, false}, ReadCase{"1E+3", 1000, false},
                      ReadCase{"1E", 1, false}, ReadCase{"1e-", 1, false},
                      ReadCase{"2.5e-3", Bits(false, 0x3FF6, 0xA3D70A3D70A3D70AULL), false},
                      ReadCase{"0.1", Bits(false, 0x3FFB, 0xCCCCCCCCCCCCCCCDULL), false},
                      ReadCase{"00012.50", 12.5, false}, ReadCase{"1e0000000000003", 1000, false},
                      ReadCase{"1e499", Bits(false, 0x4678, 0xC7C265EA160544ACULL), false},
                      ReadCase{"1e0500", Bits(false, 0x467B, 0xF9B2FF649B8695D7ULL), false},
                      ReadCase{"1e-499", Bits(false, 0x3985, 0xA40990A804D2811FULL), false},
                      // Below the normal range: subnormal or zero, never a fault.
                      ReadCase{"1e-4940", Bits(false, 0, 0x0000000663278E62ULL), false},
                      ReadCase{"1e-4999", 0, false}, ReadCase{"-1e-4999", 0, true}));

TEST(ParseNumber, ValueBeyondDoubleIsReadAndOverflowsOnlyWhenRounded) {
    const Extended big = ParseNumber("1e400", kFullStopFormat);
    EXPECT_TRUE(big.SameBits(Bits(false, 0x452F, 0xDA763FC8CB9FF9E6ULL)));
    EXPECT_EQ(FaultOf([&] { ToDouble(big); }), test::kOverflow);
    // This is 10^309 written out in full, just above the largest double of about 1.8 x 10^308, so
    // overflow does not depend on exponent notation.
    const std::string digits310 = "1" + std::string(309, '0');
    EXPECT_EQ(FaultOf([&] { ToDouble(ParseNumber(digits310, kFullStopFormat)); }), test::kOverflow);
}

class Unreadable : public ::testing::TestWithParam<std::string> {};

TEST_P(Unreadable, RaisesWithTheTextVerbatim) {
    const std::string& text = GetParam();
    EXPECT_EQ(FaultOf([&] { ParseNumber(text, kFullStopFormat); }),
              "'" + text + "' is not a valid floating point value");
}

// Two different rules refuse large exponents. In "1e4999" the value 499 is still below 500, so the
// last digit is taken and the number exceeds the extended range; "1e-4999" is read the same way
// and gives zero. In "1e5000" and "1e-5000" reading stops at 500 and the final 0 is left over,
// which is refused whatever the sign. Only spaces may surround a number, so a tab on either side
// is refused too.
INSTANTIATE_TEST_SUITE_P(
    Grammar, Unreadable,
    ::testing::Values("", "   ", "-", "+", "1.2.3", "--1", "1-2", "1,5", "1 2", "1e5.5", "1e4999",
                      "1e5000", "1e-5000", "1e4933", "e5", "abc", "1\t", "\t1", "0x10", "%s%n",
                      "1e+-3", "inf", "nan",
                      // the exponent stops at 500; a 4th digit is left over
                      "1e5001",
                      // full-width digits and Chinese characters are bytes above 127
                      "\xEF\xBC\x91", "\xE4\xB8\x80"));

TEST(ParseNumber, MessageKeepsFormatDirectivesAsPlainText) {
    EXPECT_EQ(FaultOf([] { ParseNumber("%s%n%d", kFullStopFormat); }),
              "'%s%n%d' is not a valid floating point value");
}

TEST(ParseNumber, NulByteIsUnreadableAndQuotedWhole) {
    using namespace std::string_literals;
    // The s suffix keeps all 11 characters; a string built from the plain literal would end at the
    // first NUL.
    const std::string text = "12\0garbage\0"s;
    EXPECT_EQ(FaultOf([&] { ParseNumber(text, kFullStopFormat); }),
              "'12\0garbage\0' is not a valid floating point value"s);
    // Parsed again to get at the fault object, whose quoted range must cover the input without the
    // quotation marks around it.
    try {
        ParseNumber(text, kFullStopFormat);
    } catch (const CalcFault& fault) {
        // An assertion, not an expectation, since the next line dereferences the optional.
        ASSERT_TRUE(fault.quoted().has_value());
        EXPECT_EQ(fault.message().substr(fault.quoted()->offset, fault.quoted()->length), text);
    }
}

TEST(CalcFault, AnArithmeticFaultQuotesNoText) {
    const CalcFault fault{std::string(kOverflowMessage)};
    EXPECT_EQ(fault.message(), kOverflowMessage);
    EXPECT_FALSE(fault.quoted().has_value());
}

// M is the integer formed by the digits with the separator left out: "25e-1" is 25 x 10^-1. It
// must itself fit the extended range, which ends near 1.2 x 10^4932, before the power of ten is
// applied.
TEST(ParseNumber, SignificandTooLargeForExtendedIsUnreadableWhateverTheExponent) {
    // M = 10^5000 does not fit although M x 10^-4990 would.
    EXPECT_THROW(ParseNumber("1" + std::string(5000, '0') + "e-4990", kFullStopFormat), CalcFault);
    // Leading zeros are not part of M's size.
    EXPECT_EQ(ParseNumber(std::string(6000, '0') + "25e-1", kFullStopFormat), 2.5);
    // 310 significant digits fit the extended format easily.
    EXPECT_NO_THROW(ParseNumber(std::string(310, '7'), kFullStopFormat));
}

TEST(ParseNumber, HugeInputsEndWithoutCrashing) {
    const std::string megabyte(1 << 20, '9');
    EXPECT_THROW(ParseNumber(megabyte, kFullStopFormat), CalcFault);
    // Here M is only 1 and the million zeros merely lower the power of ten, so the result
    // underflows to zero instead of raising a fault.
    EXPECT_EQ(ParseNumber("0." + std::string(1 << 20, '0') + "1", kFullStopFormat), 0);
    EXPECT_EQ(ParseNumber(std::string(1 << 20, ' ') + "1", kFullStopFormat), 1);
    EXPECT_THROW(ParseNumber(std::string(1 << 20, '-'), kFullStopFormat), CalcFault);
}

TEST(ParseNumber, UsesTheDecimalSeparatorSetting) {
    const NumberFormat comma(',');
    EXPECT_EQ(ParseNumber("1,5", comma), 1.5);
    // With a comma set, the full stop is not accepted as a second separator.
    EXPECT_EQ(FaultOf([&] { ParseNumber("1.5", comma); }),
              "'1.5' is not a valid floating point value");
    // The next call with the full stop reads as if no comma had come before.
    EXPECT_EQ(ParseNumber("1.5", kFullStopFormat), 1.5);
    EXPECT_EQ(FaultOf([] { ParseNumber("1,5", kFullStopFormat); }),
              "'1,5' is not a valid floating point value");
    // A NUL separator would match the end of every text; it stands for the full stop.
    EXPECT_EQ(ParseNumber("1.5", NumberFormat('\0')), 1.5);
}

}  // namespace
}  // namespace ohmira
