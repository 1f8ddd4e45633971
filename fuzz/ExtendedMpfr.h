#pragma once
// MPFR in the extended format's terms: 64-bit significands, its exponent
// range and subnormals, and the exact bridge between an MPFR number and the
// core's encoding, written without the core's own rounding.

#include <mpfr.h>

#include "core/number/Extended.h"

namespace ohmira::fuzz {

inline constexpr int kExtendedPrecision = 64;
// In MPFR's terms (significand in [1/2, 1)): the smallest subnormal is
// 2^-16445 = 0.5 x 2^-16444, the largest value is below 2^16384.
inline constexpr mpfr_exp_t kExtendedEmin = -16444;
inline constexpr mpfr_exp_t kExtendedEmax = 16384;

// Sets MPFR's exponent range to the format's; the caller's precision is its own.
void UseExponentRange(mpfr_exp_t emin, mpfr_exp_t emax);

// x set exactly to a finite extended value; x has at least 64 bits.
void SetExact(mpfr_t x, Extended value);

// A value MPFR rounded within the extended format (infinity included), packed
// into its encoding; NaN gives the x87 default NaN.
Extended Pack(const mpfr_t x);

// The compiler's long double, which the fuzz targets' x86 build has in the
// x87 format, exactly; for tolerance checks outside the core.
long double ToLongDouble(Extended value);

// The text rounded to the nearest extended value, ties to even.
Extended RoundText(const char* decimal);

}  // namespace ohmira::fuzz
