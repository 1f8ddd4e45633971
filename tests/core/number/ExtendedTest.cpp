// The core's extended arithmetic: held bit for bit against the x87 unit where
// there is one, and on every target against a table of x87 results and
// against its own word-by-word integer forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "NativeExtended.h"
#include "TestSupport.h"
#include "core/number/DecimalToExtended.h"
#include "core/number/Extended.h"
#include "core/number/WideInteger.h"

#if defined(OHMIRA_NATIVE_X87) && defined(__GLIBC__)
#include <locale.h>
#include <stdlib.h>
#endif

namespace ohmira {
namespace {

using test::Bits;

constexpr std::uint32_t kSeed = 20261216;

#if defined(OHMIRA_NATIVE_X87)
using test::FromNative;
using test::ToNative;

// Clears up to 63 low bits. Short significands make exact results and half-way cases common, which
// fully random 64-bit ones would hardly ever hit.
std::uint64_t TrailingZeros(std::mt19937_64& rng, std::uint64_t significand) {
    const auto zeros = static_cast<int>(rng() % 64);
    return zeros == 0 ? significand : significand & ~((1ULL << zeros) - 1);
}

// Raw encodings, neighbours of a given exponent (cancellations, ties),
// subnormals, the top of the range, doubles and small integers.
Extended RandomOperand(std::mt19937_64& rng, int near) {
    // near is a biased exponent, and one of the six kinds of operand is drawn close to it. The
    // results are finite, though zero can occur.
    const bool negative = rng() % 2 != 0;
    Extended x;
    switch (rng() % 6) {
        case 0:
            // Biased exponents 1 to 32766 are the finite normal numbers. They need the integer bit
            // set, since the x87 unit treats a normal exponent without it as an invalid encoding.
            x = Bits(negative, static_cast<std::uint16_t>(1 + rng() % 32766),
                     rng() | Extended::kIntegerBit);
            break;
        case 1: {
            // A distance of up to 70 covers both overlapping 64-bit significands and operands too
            // far apart to overlap. The clamp keeps out exponent 0, used for subnormals, and
            // 32767, used for infinities and NaNs.
            const int biased = std::clamp(near + static_cast<int>(rng() % 141) - 70, 1, 32766);
            x = Bits(negative, static_cast<std::uint16_t>(biased),
                     TrailingZeros(rng, rng() | Extended::kIntegerBit));
            break;
        }
        // The first shift clears the integer bit, as exponent 0 requires for a subnormal; the
        // second varies how many leading zeros follow.
        case 2: x = Bits(negative, 0, TrailingZeros(rng, (rng() >> 1) >> (rng() % 64))); break;
        case 3:
            x = Bits(negative, static_cast<std::uint16_t>(32766 - rng() % 70),
                     rng() | Extended::kIntegerBit);
            break;
        case 4: {
            const double d = std::bit_cast<double>(rng());
            x = std::isfinite(d) ? Extended(d) : Extended(1.5);
            break;
        }
        default: x = Extended(static_cast<double>(rng() % 1000)); break;
    }
    // The double and integer cases ignore the drawn sign, so it is imposed here on whatever was
    // built.
    return negative ? (x.Negative() ? x : -x) : (x.Negative() ? -x : x);
}

// The second operand is drawn near the first one's exponent, because cancellation and alignment
// rounding need operands of similar size. Overflow and zero divided by zero can occur, and then
// the infinity or NaN has to match the unit's as well.
TEST(ExtendedArithmetic, AgreesWithTheX87UnitBitForBit) {
    std::mt19937_64 rng(kSeed);
    for (int i = 0; i < 300000; ++i) {
        const Extended a = RandomOperand(rng, static_cast<int>(rng() % 32767));
        const Extended b = RandomOperand(rng, a.BiasedExponent());
        const long double na = ToNative(a);
        const long double nb = ToNative(b);
        const auto context = [&] {
            return testing::PrintToString(a) + " and " + testing::PrintToString(b);
        };
        ASSERT_TRUE(Add(a, b).SameBits(FromNative(na + nb))) << "add " << context();
        ASSERT_TRUE(Subtract(a, b).SameBits(FromNative(na - nb))) << "subtract " << context();
        ASSERT_TRUE(Multiply(a, b).SameBits(FromNative(na * nb))) << "multiply " << context();
        ASSERT_TRUE(Divide(a, b).SameBits(FromNative(na / nb))) << "divide " << context();
        // Comparing bit patterns tells -0 from +0, which == on doubles would not.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(RoundToDouble(a)),
                  std::bit_cast<std::uint64_t>(static_cast<double>(na)))
            << "to double " << testing::PrintToString(a);
        ASSERT_EQ(a < b, na < nb) << context();
        ASSERT_EQ(a == b, na == nb) << context();
    }
}

// With its exceptions masked the unit returns a NaN or an infinity instead of trapping. SameBits
// is needed for the first case, since a NaN does not compare equal even to itself.
TEST(ExtendedArithmetic, FaultResultsAreTheMaskedX87Ones) {
    const Extended zero;
    const Extended largest = Bits(false, 0x7FFE, ~0ULL);
    const long double nativeZero = ToNative(zero);
    EXPECT_TRUE(Divide(zero, -zero).SameBits(FromNative(nativeZero / -nativeZero)));
    EXPECT_TRUE(Divide(-largest, zero).SameBits(FromNative(ToNative(-largest) / nativeZero)));
    EXPECT_TRUE(
        Multiply(largest, largest).SameBits(FromNative(ToNative(largest) * ToNative(largest))));
    EXPECT_TRUE(
        Add(-largest, -largest).SameBits(FromNative(ToNative(-largest) + ToNative(-largest))));
}

#if defined(__GLIBC__)
// Long texts, ties and both ends of the range against glibc's correctly
// rounded strtold in the C locale.
TEST(ExtendedReading, LongTextsAgreeWithCorrectlyRoundedStrtold) {
    std::mt19937_64 rng(kSeed);
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    ASSERT_NE(c, static_cast<locale_t>(0));
    for (int i = 0; i < 3000; ++i) {
        // Every third text may run to 5000 digits, the others to 60, so both short and very long
        // inputs are read.
        const auto length = static_cast<std::size_t>(1 + (i % 3 == 0 ? rng() % 5000 : rng() % 60));
        std::string digits(length, '0');
        for (auto& d : digits) d = static_cast<char>('0' + rng() % 10);
        // A nonzero first digit makes the length fix the size of the number, which the scale below
        // relies on.
        digits[0] = static_cast<char>('1' + rng() % 9);
        // Zeroing the second half gives long texts with few significant digits. The length stays
        // the same; a one-digit text becomes "0".
        if (rng() % 4 == 0)
            digits.replace(digits.size() / 2, std::string::npos,
                           std::string(length - length / 2, '0'));
        // magnitude is the power of ten of the leading digit, from -4960 to 4989, which passes
        // both ends of the format. Three digits with magnitude 5 get scale 3: 123e3 is 1.23e5.
        // Zero and infinity are therefore among the expected results.
        const long long magnitude = static_cast<long long>(rng() % 9950) - 4960;
        const long long scale = magnitude - static_cast<long long>(length) + 1;
        const std::string text = digits + "e" + std::to_string(scale);
        const Extended expected = FromNative(strtold_l(text.c_str(), nullptr, c));
        const Extended read = DecimalToExtended(digits, scale);
        ASSERT_TRUE(read.SameBits(expected))
            << "seed " << kSeed << " case " << i << " length " << length << " scale " << scale
            << ": " << testing::PrintToString(read);
    }
    freelocale(c);
}

// The decimal expansion of (2s + 1) x 2^(e - 1), the point half-way between
// two neighbours, and the texts a little above and below it.
std::string HalfWayText(std::uint64_t significand, int lsb) {
    std::vector<std::uint32_t> limbs{1};  // base 10^9, least significant first
    // Replaces the number by number x factor + carry, so the same helper also loads a value and
    // adds one.
    const auto multiply = [&](std::uint64_t factor, std::uint64_t carry) {
        for (auto& limb : limbs) {
            const std::uint64_t t = limb * factor + carry;
            limb = static_cast<std::uint32_t>(t % 1000000000);
            carry = t / 1000000000;
        }
        for (; carry != 0; carry /= 1000000000)
            limbs.push_back(static_cast<std::uint32_t>(carry % 1000000000));
    };
    // Starting from zero, multiplying by 1 with the significand as carry splits it into base-10^9
    // limbs.
    limbs = {0};
    // 2s + 1 as base-10^9 digits, then times 5^(1 - lsb): a decimal point 1 - lsb places left.
    multiply(1, significand);
    multiply(2, 1);
    for (int k = 1 - lsb; k > 0; --k) multiply(5, 0);
    std::string text = std::to_string(limbs.back());
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it) {
        const std::string part = std::to_string(*it);
        text += std::string(9 - part.size(), '0') + part;
    }
    return text + "e" + std::to_string(lsb - 1);
}

// Each tie is read exactly, then slightly above and slightly below. A reader that drops far digits
// would get the tie right but miss the digit that decides its neighbour.
TEST(ExtendedReading, HalfWayTextsRoundToEven) {
    std::mt19937_64 rng(kSeed);
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    for (int i = 0; i < 600; ++i) {
        const std::uint64_t significand = rng() | Extended::kIntegerBit;
        // lsb runs from -1 to -300, within what HalfWayText can expand and well inside the normal
        // range.
        const int lsb = -static_cast<int>(rng() % 300) - 1;
        const std::string half = HalfWayText(significand, lsb);
        const std::string digits = half.substr(0, half.find('e'));
        const long long scale = std::stoll(half.substr(half.find('e') + 1));
        // The digits are an odd number times a power of five, so they end in 5. Dropping the last
        // one therefore really lowers the value.
        for (const std::string& variant :
             {digits, digits + "1", digits.substr(0, digits.size() - 1)}) {
            // The scale makes up for the changed length: from "75" at -2 come "751" at -3 and "7"
            // at -1, that is 0.751 and 0.7 around 0.75.
            const long long variantScale = scale - static_cast<long long>(variant.size()) +
                                           static_cast<long long>(digits.size());
            const std::string text = variant + "e" + std::to_string(variantScale);
            const Extended expected = FromNative(strtold_l(text.c_str(), nullptr, c));
            ASSERT_TRUE(DecimalToExtended(variant, variantScale).SameBits(expected)) << text;
        }
    }
    freelocale(c);
}
#endif
#endif

#if defined(__SIZEOF_INT128__)
// The random shifts vary the operand widths, so products with empty high words are tested along
// with full ones.
TEST(WideInteger, WordByWordFormsAgreeWithTheNativeType) {
    std::mt19937_64 rng(kSeed);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t a = rng() >> (rng() % 64), b = rng() >> (rng() % 64);
        const Wide portable = PortableProduct(a, b);
        const Wide native = Product(a, b);
        ASSERT_TRUE(portable.high == native.high && portable.low == native.low) << a << " x " << b;
        // Setting the lowest bit rules out a zero divisor.
        const std::uint64_t divisor = b | 1;
        // A two-word number divided by one word has a one-word quotient only if its high word is
        // below the divisor, hence the remainder here.
        const Wide numerator{a % divisor, rng()};
        const Division p = PortableDivideWide(numerator, divisor);
        const Division n = DivideWide(numerator, divisor);
        ASSERT_TRUE(p.quotient == n.quotient && p.remainder == n.remainder)
            << a << " / " << divisor;
    }
}
#endif

// The same cases on every target: x87 results for ties, subnormals,
// cancellation and the ends of the range.
struct OperationCase {
    // name is what PrintTo shows for a failing case; without that function GoogleTest would print
    // the raw bytes of the parameter. The operands may be written as doubles, which convert to
    // Extended.
    const char* name;
    Extended (*operation)(Extended, Extended);
    Extended a;
    Extended b;
    Extended expected;
};

void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

class X87Results : public ::testing::TestWithParam<OperationCase> {};

// Compares encodings, so the table can tell -0 from +0 and can expect a NaN.
TEST_P(X87Results, BitForBit) {
    const auto& c = GetParam();
    const Extended result = c.operation(c.a, c.b);
    EXPECT_TRUE(result.SameBits(c.expected)) << testing::PrintToString(result);
}

const Extended kOne = 1.0;
// 0x7FFE is the last finite exponent; 0x7FFF holds the infinities and NaNs.
const Extended kLargest = Bits(false, 0x7FFE, ~0ULL);
const Extended kSmallestNormal = Bits(false, 1, Extended::kIntegerBit);

// Values below 1 lie 2^-64 apart, so 1 - 2^-65 would be a tie. "just below a tie" subtracts a
// little more than 2^-65 and must give 1 - 2^-64, which needs the bits far beyond the last place.
// In the subnormals 3 units times 0.5 is 1.5 units and rounds to the even 2. Adding one unit to
// the largest subnormal sets the integer bit, and the exponent field must then change from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    EveryTarget, X87Results,
    ::testing::Values(
        OperationCase{"one third", Divide, kOne, 3.0, Bits(false, 0x3FFD, 0xAAAAAAAAAAAAAAABULL)},
        // 1 + 2^-64 is half-way to the next value: even keeps 1; 1 + 3 x 2^-64 rounds up.
        OperationCase{"tie to even down", Add, kOne, Bits(false, 0x3FBF, Extended::kIntegerBit),
                      kOne},
        OperationCase{"tie to even up", Add, Bits(false, 0x3FFF, Extended::kIntegerBit | 1),
                      Bits(false, 0x3FBF, Extended::kIntegerBit),
                      Bits(false, 0x3FFF, Extended::kIntegerBit | 2)},
        OperationCase{"just below a tie", Subtract, kOne,
                      Bits(false, 0x3FBE, Extended::kIntegerBit | 1), Bits(false, 0x3FFE, ~0ULL)},
        OperationCase{"exact cancellation is +0", Subtract, 2.5, 2.5, Extended{}},
        OperationCase{"-0 plus -0 stays -0", Add, -0.0, -0.0, -Extended{}},
        OperationCase{"into the subnormals", Divide, kSmallestNormal, 3.0,
                      Bits(false, 0, 0x2AAAAAAAAAAAAAABULL)},
        OperationCase{"subnormal tie to even", Multiply, Bits(false, 0, 3), 0.5, Bits(false, 0, 2)},
        OperationCase{"subnormal carries into the normals", Add, Bits(false, 0, ~0ULL >> 1),
                      Bits(false, 0, 1), kSmallestNormal},
        OperationCase{"largest stays finite", Multiply, kLargest, kOne, kLargest},
        OperationCase{"overflow to infinity", Multiply, kLargest, 2.0, Extended::Infinity(false)},
        OperationCase{"negative overflow", Add, -kLargest, -kLargest, Extended::Infinity(true)},
        OperationCase{"division by zero", Divide, -3.0, 0.0, Extended::Infinity(true)},
        OperationCase{"zero over zero", Divide, 0.0, -0.0, Extended::DefaultNaN()}));

TEST(ExtendedEncoding, AccessorsGiveTheX87Fields) {
    const Extended x = -1.5;
    EXPECT_TRUE(x.Negative());
    EXPECT_EQ(x.BiasedExponent(), 0x3FFF);
    EXPECT_EQ(x.Significand(), 0xC000000000000000ULL);
    // The smallest double, 2^-1074, is subnormal there but normal here: 0x3BCD - 0x3FFF is -1074,
    // and its single bit moves up to the integer bit.
    EXPECT_TRUE(Extended(std::numeric_limits<double>::denorm_min())
                    .SameBits(Bits(false, 0x3BCD, Extended::kIntegerBit)));
    EXPECT_TRUE(
        Extended::FromEncoding(x.Negative(), x.BiasedExponent(), x.Significand()).SameBits(x));
    // == ignores the sign of zero, unlike SameBits.
    EXPECT_EQ(Extended(0.0), -Extended(0.0));
    EXPECT_FALSE(Extended::DefaultNaN() == Extended::DefaultNaN());
    // Among negative numbers the larger encoding is the smaller value, so the order has to reverse
    // with the sign.
    EXPECT_LT(-kLargest, Bits(true, 0, 1));
}

TEST(ExtendedEncoding, RoundingToDoubleTiesToEvenAndOverflows) {
    // 1 + 2^-53 is half-way between doubles: even keeps 1.
    EXPECT_EQ(RoundToDouble(Bits(false, 0x3FFF, Extended::kIntegerBit | (1ULL << 10))), 1.0);
    // 1 + 3 x 2^-53 lies half-way between 1 + 2^-52 and 1 + 2 x 2^-52; the second has the even
    // significand.
    EXPECT_EQ(RoundToDouble(Bits(false, 0x3FFF, Extended::kIntegerBit | (3ULL << 10))),
              1.0 + 2 * 0x1p-52);
    EXPECT_EQ(RoundToDouble(Bits(false, 0x3BCC, Extended::kIntegerBit)),
              0.0);  // half the smallest subnormal
    // One bit above that tie must round up, so the lowest bit has to count even when the whole
    // value is below the smallest double.
    EXPECT_EQ(RoundToDouble(Bits(false, 0x3BCC, Extended::kIntegerBit | 1)),
              std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(std::isinf(RoundToDouble(kLargest)));
}

}  // namespace
}  // namespace ohmira
