/*
 * Converts decimal digits and a power-of-ten scale into a correctly rounded extended value. Short
 * digit strings with small scales need just one operation on exact 64-bit operands; values far
 * outside the range become infinity or zero at once. The rest go through BigUnsigned, multiplied
 * by a power of five for a non-negative scale and divided by one for a negative scale. Since 10^s
 * = 5^s x 2^s, the twos go straight into the binary exponent. Both big paths keep the leading bits
 * plus a flag for any nonzero rest, so that rounding happens once, in RoundToExtended.
 */
#include "core/number/DecimalToExtended.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/number/WideInteger.h"

namespace ohmira {

namespace {

// An unsigned integer of any size, in 32-bit limbs, least significant first.
// Only what an exact decimal conversion needs.
class BigUnsigned {
public:
    // Zero is stored as no limbs at all, which IsZero and BitLength rely on.
    explicit BigUnsigned(std::uint32_t v = 0) {
        if (v != 0) limbs_.push_back(v);
    }

    // Takes nine digits at a time, as 10^9 still fits a 32-bit factor. The odd-sized chunk comes
    // first: 13 digits are read as 4 and then 9, so each later step multiplies by 10^9.
    static BigUnsigned FromDecimal(std::string_view digits) {
        constexpr std::size_t kChunk = 9;
        BigUnsigned n;
        std::size_t first = digits.size() % kChunk;
        if (first == 0) first = kChunk;
        for (std::size_t pos = 0; pos < digits.size(); pos += (pos == 0 ? first : kChunk)) {
            const std::size_t length = pos == 0 ? first : kChunk;
            std::uint32_t chunk = 0, scale = 1;
            for (char c : digits.substr(pos, length)) {
                chunk = chunk * 10 + static_cast<std::uint32_t>(c - '0');
                scale *= 10;
            }
            n.MultiplyAdd(scale, chunk);
        }
        return n;
    }

    static BigUnsigned PowerOfFive(long long exponent) {
        BigUnsigned n(1);
        n.MultiplyByPowerOfFive(exponent);
        return n;
    }

    void MultiplyByPowerOfFive(long long exponent) {
        // The largest power of five below 2^32. An exponent of 30 takes two such steps and a last
        // factor of 5^4 = 625.
        constexpr std::uint32_t kFiveTo13 = 1220703125;
        for (; exponent >= 13; exponent -= 13) MultiplyAdd(kFiveTo13, 0);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) rest *= 5;
        MultiplyAdd(rest, 0);
    }

    // Computes this = this x factor + addend. The factor must not be zero, or zero limbs would be
    // left on top, as nothing is trimmed here.
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (auto& limb : limbs_) {
            // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64, and the carry stays below
            // 2^32.
            const std::uint64_t t = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void ShiftLeft(long long bits) {
        // A zero must stay without limbs; inserting words below it would break that form.
        if (limbs_.empty() || bits == 0) return;
        const auto words = static_cast<std::size_t>(bits / 32);
        const int rest = static_cast<int>(bits % 32);
        // Skipped for whole words, because shifting a 32-bit limb by 32 is undefined. A shift of
        // 70 is 6 bits here and two zero limbs below.
        if (rest != 0) {
            std::uint32_t carry = 0;
            for (auto& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - rest);
                limb = (limb << rest) | carry;
                carry = next;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), words, 0);
    }

    void ShiftRightOne() {
        // Goes from the lowest limb up, so the next limb is still unshifted when its lowest bit is
        // taken as this one's highest.
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0;
            limbs_[i] = (limbs_[i] >> 1) | high;
        }
        Trim();
    }

    // this -= other, where other <= this.
    void Subtract(const BigUnsigned& other) {
        // A negative difference borrows 2^32 from the next limb: 0 - 1 leaves 0xFFFFFFFF and a
        // borrow of 1. With other <= this, no borrow is left at the end.
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t t =
                static_cast<std::int64_t>(limbs_[i]) - borrow -
                (i < other.limbs_.size() ? static_cast<std::int64_t>(other.limbs_[i]) : 0);
            borrow = t < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(t + (borrow << 32));
        }
        Trim();
    }

    friend bool operator>=(const BigUnsigned& a, const BigUnsigned& b) {
        // More limbs means a larger number only because neither operand has a zero limb on top.
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() > b.limbs_.size();
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] > b.limbs_[i];
        return true;
    }

    bool IsZero() const { return limbs_.empty(); }

    // The position of the highest set bit plus one, so 5 has length 3. It needs a nonzero top
    // limb.
    long long BitLength() const {
        if (limbs_.empty()) return 0;
        return static_cast<long long>(limbs_.size()) * 32 - std::countl_zero(limbs_.back());
    }

    bool Bit(long long n) const {
        const auto word = static_cast<std::size_t>(n / 32);
        return word < limbs_.size() && ((limbs_[word] >> (n % 32)) & 1) != 0;
    }

    // Whether any of the n lowest bits is set.
    bool LowBitsNonZero(long long n) const {
        // For n = 40 this tests the whole first limb and the low 8 bits of the second. The full
        // mask is a separate case because a shift by 32 is undefined.
        for (long long i = 0; i < n; i += 32) {
            const auto word = static_cast<std::size_t>(i / 32);
            if (word >= limbs_.size()) return false;
            const std::uint32_t mask = n - i >= 32 ? ~0u : (1u << (n - i)) - 1;
            if ((limbs_[word] & mask) != 0) return true;
        }
        return false;
    }

private:
    // Restores the form without zero limbs on top after an operation that can shrink the number.
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// M x 5^scale x 2^scale (scale >= 0), exactly, cut to its leading 128 bits
// and a sticky rest.
Extended RoundProduct(BigUnsigned product, long long scale) {
    product.MultiplyByPowerOfFive(scale);
    const long long length = product.BitLength();
    // A product of 200 bits drops 72: bits 199 to 72 go into top, the lower 72 count only as zero
    // or not, and the exponent grows by 72. Up to 128 bits nothing is dropped.
    const long long drop = std::max(length - 128, 0LL);
    Wide top;
    for (long long i = length - 1; i >= drop; --i)
        top = Sum(ShiftLeft(top, 1), Wide{0, product.Bit(i) ? 1u : 0u});
    return RoundToExtended(false, top.high, top.low, product.LowBitsNonZero(drop),
                           static_cast<int>(scale + drop));
}

// M / 5^-scale x 2^scale (scale < 0): 65 to 67 quotient bits and a sticky remainder.
Extended RoundQuotient(BigUnsigned m, long long scale) {
    BigUnsigned divisor = BigUnsigned::PowerOfFive(-scale);
    constexpr int kQuotientBits = 66;
    // Lines the operands up so that the dividend is 66 bits longer, which puts the quotient
    // between 2^65 and 2^67, more than the 64 bits of the significand. For M = 1 and scale -28,
    // 5^28 has 66 bits, so the shift is 131 and the final exponent -28 - 131 = -159.
    const long long shift = kQuotientBits - (m.BitLength() - divisor.BitLength());
    if (shift >= 0) {
        // Only one side is ever shifted left, so no bits of either operand are lost.
        m.ShiftLeft(shift);
    } else {
        divisor.ShiftLeft(-shift);
    }
    // Long division in binary: the divisor starts at the weight of the quotient's highest bit and
    // is halved after each step. The halvings that matter drop only zeros put in here; the one
    // after the last comparison is no longer used.
    divisor.ShiftLeft(kQuotientBits);
    Wide quotient;
    for (int bit = kQuotientBits; bit >= 0; --bit) {
        quotient = ShiftLeft(quotient, 1);
        if (m >= divisor) {
            // What stays in m is the remainder, and after the loop it tells whether the quotient
            // was exact.
            m.Subtract(divisor);
            quotient.low |= 1;
        }
        divisor.ShiftRightOne();
    }
    return RoundToExtended(false, quotient.high, quotient.low, !m.IsZero(),
                           static_cast<int>(scale - shift));
}

// Indexed by the exponent, from 5^0 to 5^27; kExactPowerOfTen must not go past the last entry.
constexpr std::uint64_t kPowersOfFive[] = {1ULL,
                                           5ULL,
                                           25ULL,
                                           125ULL,
                                           625ULL,
                                           3125ULL,
                                           15625ULL,
                                           78125ULL,
                                           390625ULL,
                                           1953125ULL,
                                           9765625ULL,
                                           48828125ULL,
                                           244140625ULL,
                                           1220703125ULL,
                                           6103515625ULL,
                                           30517578125ULL,
                                           152587890625ULL,
                                           762939453125ULL,
                                           3814697265625ULL,
                                           19073486328125ULL,
                                           95367431640625ULL,
                                           476837158203125ULL,
                                           2384185791015625ULL,
                                           11920928955078125ULL,
                                           59604644775390625ULL,
                                           298023223876953125ULL,
                                           1490116119384765625ULL,
                                           7450580596923828125ULL};

// Any M below 10^19 fits the 64-bit significand exactly, and so does 10^27
// (5^27 < 2^64): one multiplication or division of exact operands is then
// already the correctly rounded result.
bool ScaleExactly(std::string_view digits, long long scale, Extended& value) {
    constexpr std::size_t kExactDigits = 19;
    constexpr long long kExactPowerOfTen = 27;
    if (digits.size() > kExactDigits || scale > kExactPowerOfTen || scale < -kExactPowerOfTen)
        return false;
    std::uint64_t m = 0;
    for (char c : digits) m = m * 10 + static_cast<unsigned>(c - '0');
    const std::uint64_t five = kPowersOfFive[scale < 0 ? -scale : scale];
    if (scale >= 0) {
        // The full 128-bit product is kept, so the only rounding is the one in RoundToExtended.
        const Wide product = Product(m, five);
        value = RoundToExtended(false, product.high, product.low, false, static_cast<int>(scale));
    } else {
        const Extended powerOfTen =
            RoundToExtended(false, 0, five, false, static_cast<int>(-scale));
        // Both operands convert without rounding, which leaves the division as the only step that
        // rounds.
        value = Divide(RoundToExtended(false, 0, m, false, 0), powerOfTen);
    }
    return true;
}

}  // namespace

// Expects plain digits without sign or point, the first not zero, since the range cuts below count
// digits. The result is never negative, so a sign is for the caller to apply.
Extended DecimalToExtended(std::string_view digits, long long scale) {
    // Trailing zeros only move the scale.
    const std::size_t last = digits.find_last_not_of('0');
    // Covers an empty string as well as one of zeros only.
    if (last == std::string_view::npos) return Extended{};
    // For "1250" with scale -3 one zero goes, leaving "125" with scale -2, still 1.25. Shorter
    // digits also let more inputs take the exact path.
    scale += static_cast<long long>(digits.size() - 1 - last);
    digits = digits.substr(0, last + 1);
    Extended value;
    if (ScaleExactly(digits, scale, value)) return value;
    // 10^(n-1) <= M < 10^n: beyond 10^4933 nothing is finite, below 10^-4952
    // nothing rounds up to the smallest subnormal (about 3.6 x 10^-4951).
    const auto n = static_cast<long long>(digits.size());
    // Only certain cases are settled here: 1 x 10^4933 is infinite at once, while 9 x 10^4932 goes
    // on and is decided by the rounding. The two cuts also bound the scale by the digit count, and
    // with it the size of the powers of five built below.
    if (n - 1 + scale > 4932) return Extended::Infinity(false);
    if (n + scale < -4951) return Extended{};
    const BigUnsigned m = BigUnsigned::FromDecimal(digits);
    return scale >= 0 ? RoundProduct(m, scale) : RoundQuotient(m, scale);
}

}  // namespace ohmira
