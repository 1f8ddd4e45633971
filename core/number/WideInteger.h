#pragma once
// Unsigned 128-bit integers as two 64-bit words, for the extended arithmetic.
// Compilers with a native 128-bit type use it for the product and the
// division; the word-by-word forms serve every other compiler.

#include <bit>
#include <cstdint>

namespace ohmira {

struct Wide {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

inline int BitLength(Wide w) {
    if (w.high != 0) return 128 - std::countl_zero(w.high);
    return 64 - std::countl_zero(w.low);
}

inline Wide ShiftLeft(Wide w, int n) {  // 0 <= n < 128, nothing shifted out
    if (n == 0) return w;
    if (n >= 64) return {w.low << (n - 64), 0};
    return {(w.high << n) | (w.low >> (64 - n)), w.low << n};
}

inline Wide ShiftRight(Wide w, int n) {  // n >= 0
    if (n == 0) return w;
    if (n >= 128) return {};
    if (n >= 64) return {0, w.high >> (n - 64)};
    return {w.high >> n, (w.low >> n) | (w.high << (64 - n))};
}

inline bool BitAt(Wide w, int n) {  // 0 <= n < 128
    return ((n >= 64 ? w.high >> (n - 64) : w.low >> n) & 1) != 0;
}

// Whether any of the n lowest bits is set; 0 <= n <= 128.
inline bool LowBitsNonZero(Wide w, int n) {
    if (n == 0) return false;
    if (n >= 128) return w.high != 0 || w.low != 0;
    if (n >= 64) return w.low != 0 || (n > 64 && (w.high << (128 - n)) != 0);
    return (w.low << (64 - n)) != 0;
}

inline Wide Sum(Wide a, Wide b) {
    const std::uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

inline Wide Difference(Wide a, Wide b) {  // a >= b
    return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

// The word-by-word forms, always built so that tests can hold them against
// the native ones.
inline Wide PortableProduct(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t middle1 = aHigh * bLow + (lowLow >> 32);
    const std::uint64_t middle2 = aLow * bHigh + (middle1 & 0xFFFFFFFFu);
    return {aHigh * bHigh + (middle1 >> 32) + (middle2 >> 32),
            (middle2 << 32) | (lowLow & 0xFFFFFFFFu)};
}

struct Division {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// numerator / divisor where numerator.high < divisor, so the quotient fits a word.
inline Division PortableDivideWide(Wide numerator, std::uint64_t divisor) {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = numerator.high;
    for (int bit = 63; bit >= 0; --bit) {
        const bool carry = (remainder >> 63) != 0;
        remainder = (remainder << 1) | ((numerator.low >> bit) & 1);
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1ULL << bit;
        }
    }
    return {quotient, remainder};
}

#if defined(__SIZEOF_INT128__) && !defined(OHMIRA_PORTABLE_WIDE)
__extension__ typedef unsigned __int128 NativeWide;

inline Wide Product(std::uint64_t a, std::uint64_t b) {
    const NativeWide p = static_cast<NativeWide>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

inline Division DivideWide(Wide numerator, std::uint64_t divisor) {
    const NativeWide n = (static_cast<NativeWide>(numerator.high) << 64) | numerator.low;
    return {static_cast<std::uint64_t>(n / divisor), static_cast<std::uint64_t>(n % divisor)};
}
#else
inline Wide Product(std::uint64_t a, std::uint64_t b) { return PortableProduct(a, b); }
inline Division DivideWide(Wide numerator, std::uint64_t divisor) {
    return PortableDivideWide(numerator, divisor);
}
#endif

}  // namespace ohmira
