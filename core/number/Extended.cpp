/*
 * Arithmetic, comparison and narrowing to double for 80-bit values, done with integers alone. Add,
 * Multiply and Divide settle zeros first, then split each operand into a 64-bit significand and
 * the exponent of its last bit. They form up to 128 result bits, with a sticky flag for anything
 * non-zero beyond these. RoundToFormat rounds that intermediate result once; RoundToExtended and
 * RoundToDouble then encode it, turning overflow into an infinity. Rounding twice could change a
 * tie, so no step before RoundToFormat rounds.
 */
#include "core/number/Extended.h"

#include <algorithm>
#include <bit>

#include "core/number/WideInteger.h"

namespace ohmira {

namespace {

// Where a rounded result has to fit.
struct Format {
    int precision;    // significand bits
    int lowestLsb;    // exponent of the last place of the smallest subnormal
    int highestLead;  // exponent of the leading bit of the largest finite value
};

constexpr Format kExtendedFormat{64, 1 - Extended::kExponentBias - 63, Extended::kExponentBias};
constexpr Format kDoubleFormat{53, -1074, 1023};

// A rounded magnitude: significand x 2^lsb; a zero significand is zero.
struct Rounded {
    std::uint64_t significand = 0;
    int lsb = 0;
    bool overflow = false;
};

Rounded RoundToFormat(Wide value, bool sticky, int exponent, const Format& format) {
    const int length = BitLength(value);
    if (length == 0) return {0, format.lowestLsb, false};
    const int lead = exponent + length - 1;
    // Near the bottom of the range the last place stops at lowestLsb, so a subnormal keeps fewer
    // bits than the full precision.
    const int lsb = std::max(lead - (format.precision - 1), format.lowestLsb);
    const int shift = lsb - exponent;
    Rounded r{0, lsb, false};
    if (shift <= 0) {
        r.significand = value.low << -shift;  // exact; a sticky fraction is below half
    } else {
        r.significand = ShiftRight(value, shift).low;
        // Beyond a shift of 128 the value is under half a unit, so it rounds to zero.
        const bool half = shift <= 128 && BitAt(value, shift - 1);
        const bool below = sticky || (shift > 128 ? true : LowBitsNonZero(value, shift - 1));
        // An exact half rounds up only from an odd significand: 2.5 units give 2, 3.5 give 4.
        if (half && (below || (r.significand & 1))) {
            const std::uint64_t largest = ~0ULL >> (64 - format.precision);
            if (r.significand == largest) {
                // All ones carry into a new leading bit. With 64 bits of precision a plain
                // increment would wrap to zero, so the significand is halved and the exponent
                // raised.
                r.significand = 1ULL << (format.precision - 1);
                ++r.lsb;
            } else {
                ++r.significand;
            }
        }
    }
    // Tested after rounding, since a carry can turn the largest subnormal into the smallest normal
    // value or push the largest finite value out of range.
    const bool normal = (r.significand >> (format.precision - 1)) != 0;
    r.overflow = normal && r.lsb + format.precision - 1 > format.highestLead;
    return r;
}

// |x| = significand x 2^lsb, for a finite x.
struct Unpacked {
    std::uint64_t significand;
    int lsb;
};

Unpacked Unpack(Extended x) {
    const int biased = x.BiasedExponent();
    // Exponent fields 0 and 1 share one scale, hence the max. For 1.0 the field is 16383 and the
    // significand 2^63, giving lsb -63.
    return {x.Significand(), std::max(biased, 1) - Extended::kExponentBias - 63};
}

// The same value with the leading bit at bit 63; x is not zero.
Unpacked Normalized(Extended x) {
    Unpacked u = Unpack(x);
    const int shift = std::countl_zero(u.significand);
    return {u.significand << shift, u.lsb - shift};
}

// Valid only for normalized operands: with both leading bits at bit 63, the larger lsb alone
// decides.
bool MagnitudeBelow(const Unpacked& a, const Unpacked& b) {
    return a.lsb < b.lsb || (a.lsb == b.lsb && a.significand < b.significand);
}

// Two bits of headroom keep a sum within 128 bits; 62 bits below the
// significand still decide every rounding after a cancellation.
constexpr int kAddGuardBits = 62;

// Both operands must be normalized and larger not below smaller, which keeps distance from going
// negative. Bits of the smaller operand shifted out on alignment survive only as sticky.
Extended AddMagnitudes(bool negative, Unpacked larger, Unpacked smaller, bool subtract) {
    const Wide big = ShiftLeft(Wide{0, larger.significand}, kAddGuardBits);
    const int distance = larger.lsb - smaller.lsb;
    const Wide aligned = ShiftLeft(Wide{0, smaller.significand}, kAddGuardBits);
    const bool sticky = distance >= 128 ? true : LowBitsNonZero(aligned, distance);
    const Wide small = ShiftRight(aligned, distance);
    const int exponent = larger.lsb - kAddGuardBits;
    if (!subtract) {
        const Wide sum = Sum(big, small);
        return RoundToExtended(negative, sum.high, sum.low, sticky, exponent);
    }
    // Taking one more unit leaves a positive fraction in place of the one lost.
    Wide difference = Difference(big, small);
    // For example, 8 - 2.3 with the .3 shifted out: 8 - 2 - 1 = 5, and sticky stands for the
    // remaining .7 of the true 5.7.
    if (sticky) difference = Difference(difference, Wide{0, 1});
    if (BitLength(difference) == 0 && !sticky) return Extended{};  // exact cancellation gives +0
    return RoundToExtended(negative, difference.high, difference.low, sticky, exponent);
}

}  // namespace

std::partial_ordering operator<=>(Extended a, Extended b) {
    if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
    if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
    if (a.Negative() != b.Negative())
        return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    const auto magnitude = [](Extended x) {
        return std::pair{x.BiasedExponent(), x.Significand()};
    };
    // The exponent is compared before the significand, which matches numeric order for canonical
    // encodings and puts infinities above every finite value. Negative operands reverse the
    // result.
    const auto order = magnitude(a) <=> magnitude(b);
    return a.Negative() ? 0 <=> order : order;
}

Extended RoundToExtended(bool negative, std::uint64_t high, std::uint64_t low, bool sticky,
                         int exponent) {
    const Rounded r = RoundToFormat(Wide{high, low}, sticky, exponent, kExtendedFormat);
    if (r.overflow) return Extended::Infinity(negative);
    // Without the integer bit the result is zero or subnormal and takes exponent field 0. The
    // smallest normal has lsb -16445, which gives field 1.
    if ((r.significand & Extended::kIntegerBit) == 0)
        return Extended::FromEncoding(negative, 0, r.significand);
    return Extended::FromEncoding(
        negative, static_cast<std::uint16_t>(r.lsb + 63 + Extended::kExponentBias), r.significand);
}

Extended Add(Extended a, Extended b) {
    // Two zeros give -0 only when both are negative. Zeros must leave before Normalized, which
    // would otherwise shift by 64.
    if (a.IsZero() && b.IsZero()) return Extended::FromEncoding(a.Negative() && b.Negative(), 0, 0);
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;
    Unpacked ua = Normalized(a);
    Unpacked ub = Normalized(b);
    const bool subtract = a.Negative() != b.Negative();
    if (MagnitudeBelow(ua, ub)) return AddMagnitudes(b.Negative(), ub, ua, subtract);
    return AddMagnitudes(a.Negative(), ua, ub, subtract);
}

Extended Subtract(Extended a, Extended b) { return Add(a, -b); }

Extended Multiply(Extended a, Extended b) {
    const bool negative = a.Negative() != b.Negative();
    if (a.IsZero() || b.IsZero()) return Extended::FromEncoding(negative, 0, 0);
    const Unpacked ua = Unpack(a);
    const Unpacked ub = Unpack(b);
    // The product of two 64-bit significands is exact in 128 bits, so sticky is false. Subnormals
    // need no normalizing, because the rounding finds the leading bit itself.
    const Wide product = Product(ua.significand, ub.significand);
    return RoundToExtended(negative, product.high, product.low, false, ua.lsb + ub.lsb);
}

Extended Divide(Extended dividend, Extended divisor) {
    const bool negative = dividend.Negative() != divisor.Negative();
    if (divisor.IsZero())
        return dividend.IsZero() ? Extended::DefaultNaN() : Extended::Infinity(negative);
    if (dividend.IsZero()) return Extended::FromEncoding(negative, 0, 0);
    const Unpacked a = Normalized(dividend);
    const Unpacked b = Normalized(divisor);
    // The first quotient word must stay below 2^64, so a dividend not below
    // the divisor is scaled by one bit less.
    const int scale = a.significand >= b.significand ? 63 : 64;
    const Wide numerator = ShiftLeft(Wide{0, a.significand}, scale);
    const Division first = DivideWide(numerator, b.significand);
    // The first remainder is below the divisor, as DivideWide requires, so it can be carried on
    // for 64 more quotient bits. Dividing 1 by 1 uses scale 63: the first word is 2^63, the second
    // 0 and the exponent -127, which is 1 again.
    const Division second = DivideWide(Wide{first.remainder, 0}, b.significand);
    return RoundToExtended(negative, first.quotient, second.quotient, second.remainder != 0,
                           a.lsb - b.lsb - scale - 64);
}

double RoundToDouble(Extended x) {
    const std::uint64_t sign = x.Negative() ? 1ULL << 63 : 0;
    // Special values leave before Unpack, which would read them as finite. A NaN keeps its sign
    // but not its payload.
    if (x.IsNaN()) return std::bit_cast<double>(sign | 0x7FF8000000000000ULL);
    if (x.IsInfinite()) return std::bit_cast<double>(sign | 0x7FF0000000000000ULL);
    const Unpacked u = Unpack(x);
    const Rounded r = RoundToFormat(Wide{0, u.significand}, false, u.lsb, kDoubleFormat);
    if (r.overflow) return std::bit_cast<double>(sign | 0x7FF0000000000000ULL);
    // Below 2^52 the lsb is -1074, the scale of double subnormals, so the significand is the
    // fraction field as it stands.
    if ((r.significand >> 52) == 0) return std::bit_cast<double>(sign | r.significand);
    // For 1.0 the significand is 2^52 and lsb -52, giving 1023; the mask then drops the leading
    // bit, which a double leaves implicit.
    const auto biased = static_cast<std::uint64_t>(r.lsb + 52 + 1023);
    return std::bit_cast<double>(sign | (biased << 52) | (r.significand & ((1ULL << 52) - 1)));
}

}  // namespace ohmira
