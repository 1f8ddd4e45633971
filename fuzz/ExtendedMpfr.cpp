/*
 * Converts between Extended encodings, MPFR numbers, long double and decimal text. SetExact and
 * Pack are opposite directions of one mapping, a 64-bit integer significand times a power of two.
 * ToLongDouble and RoundText manage the MPFR variable around them, and both leave MPFR's exponent
 * range changed on return.
 */
#include "fuzz/ExtendedMpfr.h"

#include <gmp.h>
#include <cstdint>

namespace ohmira::fuzz {

namespace {

constexpr int kBias = Extended::kExponentBias;
constexpr long kLowestLsb = 1 - kBias - 63;  // -16445

}  // namespace

void UseExponentRange(mpfr_exp_t emin, mpfr_exp_t emax) {
    // Opening the range fully first keeps the minimum from passing the maximum while the limits
    // are replaced one at a time.
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
}

void SetExact(mpfr_t x, Extended value) {
    // Biased exponent 0 shares the scale of exponent 1. For 1.0 the lsb is -63, and 2^63 x 2^-63 =
    // 1.
    const long lsb = value.BiasedExponent() == 0 ? kLowestLsb : value.BiasedExponent() - kBias - 63;
    static_assert(sizeof(unsigned long) == sizeof(std::uint64_t),
                  "the fuzz targets are built for 64-bit Linux");
    // This is exact only if x has at least 64 bits of precision.
    mpfr_set_ui_2exp(x, static_cast<unsigned long>(value.Significand()), lsb, MPFR_RNDN);
    if (value.Negative()) mpfr_neg(x, x, MPFR_RNDN);
}

Extended Pack(const mpfr_t x) {
    const bool negative = mpfr_signbit(x) != 0;
    if (mpfr_nan_p(x)) return Extended::DefaultNaN();
    if (mpfr_inf_p(x)) return Extended::Infinity(negative);
    if (mpfr_zero_p(x)) return Extended::FromEncoding(negative, 0, 0);
    mpz_t integer;
    mpz_init(integer);
    // |x| = integer x 2^lsb with the integer of 64 bits at the precision used here.
    long lsb = mpfr_get_z_2exp(integer, x);
    mpz_abs(integer, integer);
    // Doubling the integer while lowering lsb keeps the value and brings the leading one to bit
    // 63.
    while (mpz_sizeinbase(integer, 2) < 64) {
        mpz_mul_2exp(integer, integer, 1);
        --lsb;
    }
    while (mpz_sizeinbase(integer, 2) > 64) {  // only trailing zeros at 64 bits of precision
        mpz_fdiv_q_2exp(integer, integer, 1);
        ++lsb;
    }
    std::uint64_t significand = 0;
    mpz_export(&significand, nullptr, -1, sizeof significand, 0, 0, integer);
    mpz_clear(integer);
    if (lsb >= kLowestLsb)
        return Extended::FromEncoding(negative, static_cast<std::uint16_t>(lsb + 63 + kBias),
                                      significand);
    // Below the normal range the significand moves right to the fixed lowest scale: an lsb two
    // below it means a shift by 2. No rounding happens here, so x must already be rounded to that
    // scale.
    return Extended::FromEncoding(negative, 0, significand >> (kLowestLsb - lsb));
}

long double ToLongDouble(Extended value) {
    UseExponentRange(kExtendedEmin, kExtendedEmax);
    mpfr_t x;
    mpfr_init2(x, kExtendedPrecision);
    SetExact(x, value);
    const long double result = mpfr_get_ld(x, MPFR_RNDN);
    mpfr_clear(x);
    return result;
}

Extended RoundText(const char* decimal) {
    UseExponentRange(kExtendedEmin, kExtendedEmax);
    mpfr_t x;
    mpfr_init2(x, kExtendedPrecision);
    const int ternary = mpfr_strtofr(x, decimal, nullptr, 10, MPFR_RNDN);
    // The ternary value tells which way the first rounding went, so rounding again to fewer
    // subnormal bits does not round twice.
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
    const Extended value = Pack(x);
    mpfr_clear(x);
    return value;
}

}  // namespace ohmira::fuzz
