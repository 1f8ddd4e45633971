#pragma once
// The 80-bit extended format, computed in software so that every compiler and
// processor gives the same bits: a sign, a 15-bit biased exponent and a 64-bit
// significand whose integer bit is stored explicitly, as the x87 unit stores
// them. Every operation rounds once to nearest, ties to even, with gradual
// underflow into subnormals.

#include <bit>
#include <compare>
#include <cstdint>

namespace ohmira {

class Extended {
public:
    static constexpr int kSignificandBits = 64;
    static constexpr int kExponentBias = 16383;
    static constexpr std::uint16_t kSpecialExponent = 0x7FFF;  // infinities and NaNs
    static constexpr std::uint64_t kIntegerBit = 1ULL << 63;

    constexpr Extended() = default;  // +0

    // Every double is exactly an extended value.
    constexpr Extended(double v) {  // NOLINT: implicit, as the formulas mix them freely
        const auto bits = std::bit_cast<std::uint64_t>(v);
        const bool negative = (bits >> 63) != 0;
        const int biased = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
        if (biased == 0x7FF) {
            *this = FromEncoding(negative, kSpecialExponent, kIntegerBit | (fraction << 11));
        } else if (biased == 0) {
            if (fraction == 0) {
                *this = FromEncoding(negative, 0, 0);
            } else {
                const int shift = std::countl_zero(fraction);  // subnormal doubles are normal here
                *this = FromEncoding(negative,
                                     static_cast<std::uint16_t>(-1074 - shift + 63 + kExponentBias),
                                     fraction << shift);
            }
        } else {
            *this =
                FromEncoding(negative, static_cast<std::uint16_t>(biased + kExponentBias - 1023),
                             ((1ULL << 52) | fraction) << 11);
        }
    }

    // The value with exactly this encoding. A normal value has the integer
    // bit set and an exponent of 1 to 32766; exponent 0 holds zero and the
    // subnormals; 32767 holds the infinities (significand 2^63) and NaNs.
    static constexpr Extended FromEncoding(bool negative, std::uint16_t biasedExponent,
                                           std::uint64_t significand) {
        Extended x;
        x.signAndExponent_ =
            static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biasedExponent & 0x7FFF));
        x.significand_ = significand;
        return x;
    }
    static constexpr Extended Infinity(bool negative) {
        return FromEncoding(negative, kSpecialExponent, kIntegerBit);
    }
    // What the x87 unit gives for 0/0 with the invalid fault masked.
    static constexpr Extended DefaultNaN() {
        return FromEncoding(true, kSpecialExponent, kIntegerBit | (1ULL << 62));
    }

    constexpr bool Negative() const { return (signAndExponent_ & 0x8000) != 0; }
    constexpr std::uint16_t BiasedExponent() const { return signAndExponent_ & 0x7FFF; }
    constexpr std::uint64_t Significand() const { return significand_; }

    constexpr bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }
    constexpr bool IsFinite() const { return BiasedExponent() != kSpecialExponent; }
    constexpr bool IsInfinite() const { return !IsFinite() && (significand_ << 1) == 0; }
    constexpr bool IsNaN() const { return !IsFinite() && (significand_ << 1) != 0; }

    constexpr Extended operator-() const {
        return FromEncoding(!Negative(), BiasedExponent(), significand_);
    }

    // Numeric comparison: -0 equals +0, a NaN is unordered.
    friend std::partial_ordering operator<=>(Extended a, Extended b);
    friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }

    // Same encoding, bit for bit (tells -0 from +0, NaN equals itself).
    constexpr bool SameBits(Extended other) const {
        return signAndExponent_ == other.signAndExponent_ && significand_ == other.significand_;
    }

private:
    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

// The operations of the x87 unit at 64-bit precision with its faults masked:
// overflow gives an infinity, a non-zero value over zero an infinity, zero
// over zero the default NaN. Operands are finite and canonically encoded, as
// every value the core makes is.
Extended Add(Extended a, Extended b);
Extended Subtract(Extended a, Extended b);
Extended Multiply(Extended a, Extended b);
Extended Divide(Extended dividend, Extended divisor);
// To the nearest double, ties to even; an infinity when too large.
double RoundToDouble(Extended x);

// The one rounding step: (high x 2^64 + low + a fraction that is non-zero
// when sticky) x 2^exponent, rounded to the nearest extended value, ties to
// even. Too large gives an infinity.
Extended RoundToExtended(bool negative, std::uint64_t high, std::uint64_t low, bool sticky,
                         int exponent);

}  // namespace ohmira
