// Seeded randomized checks against independent references:
// ParseNumber against glibc's correctly rounded strtold_l in the C locale,
// and the 18-digit decimal image against an exact decimal expansion.
#include <gtest/gtest.h>

#include <locale.h>
#include <stdlib.h>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "AcceptedTexts.h"
#include "NativeExtended.h"
#include "TestSupport.h"
#include "core/number/DecimalImage.h"
#include "core/number/NumberRules.h"

namespace ohmira {
namespace {

constexpr std::uint32_t kSeed = test::kDifferentialSeed;
using test::GeneratedNumber;
using test::RandomAcceptedText;

#if defined(OHMIRA_NATIVE_X87) && defined(__GLIBC__)
// SameBits compares encodings rather than values, so a text such as "-0" must also come back with
// the sign of its zero. Texts too small for the format are held to whatever strtold_l rounds them
// to.
TEST(Differential, ParseNumberAgreesWithCorrectlyRoundedStrtold) {
    std::mt19937_64 rng(kSeed);
    // Passing a C locale explicitly keeps the full stop as the decimal point, whatever locale the
    // process runs in.
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    ASSERT_NE(c, static_cast<locale_t>(0));
    for (int i = 0; i < 20000; ++i) {
        const GeneratedNumber number = RandomAcceptedText(rng);
        const long double reference = strtold_l(number.reference.c_str(), nullptr, c);
        // Exponents reach 4998 while the format ends near 1.19e4932, so some texts overflow. There
        // the reference is an infinity, and ParseNumber has to throw CalcFault instead of
        // returning one.
        if (std::isinf(reference)) {
            EXPECT_THROW(ParseNumber(number.text, kFullStopFormat), CalcFault) << number.text;
            continue;
        }
        const Extended value = ParseNumber(number.text, kFullStopFormat);
        ASSERT_TRUE(value.SameBits(test::FromNative(reference)))
            << "seed " << kSeed << " text '" << number.text
            << "': " << testing::PrintToString(value);
    }
    freelocale(c);
}
#endif

// Non-negative big integer in base 10^9, enough for m x 5^1074.
class BigDecimal {
public:
    // Zero leaves limbs_ empty, and ToString reads limbs_.back(), so the starting value must not
    // be zero.
    explicit BigDecimal(std::uint64_t v) {
        while (v) {
            limbs_.push_back(static_cast<std::uint32_t>(v % kBase));
            v /= kBase;
        }
    }
    // A limb is below 10^9 and the factor below 2^32, so product plus carry fits in 64 bits. The
    // final carry can itself exceed one limb, hence the loop.
    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }
    // Limbs are stored least significant first. Each one below the top is padded to nine digits:
    // limbs {5, 1} print as "1000000005".
    std::string ToString() const {
        std::string s = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            const std::string part = std::to_string(*it);
            s += std::string(9 - part.size(), '0') + part;
        }
        return s;
    }

private:
    static constexpr std::uint64_t kBase = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

// Stands for 0.digits x 10^exponent, so 1.5 is "15" with exponent 1.
struct ExactDigits {
    std::string digits;
    int exponent;
};

// The first 18 digits of |v|'s exact expansion, rounded half to even.
ExactDigits ExactImage(double v) {
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(v), &binaryExponent);
    // frexp gives a fraction in [0.5, 1) with at most 53 significant bits, so scaling by 2^53
    // yields an exact integer, for subnormals too.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int shift = binaryExponent - 53;  // |v| = mantissa x 2^shift
    BigDecimal n(mantissa);
    int decimalShift = 0;
    for (; shift > 0; --shift) n.MultiplyBy(2);
    for (; shift < 0; ++shift, --decimalShift) n.MultiplyBy(5);  // m/2^k = m 5^k / 10^k
    std::string digits = n.ToString();
    // For 1.5 the shift is -52, so n becomes 15 followed by 51 zeros. That is 53 digits, and 53 -
    // 52 gives exponent 1.
    ExactDigits image{digits, static_cast<int>(digits.size()) + decimalShift};
    if (digits.size() <= 18) {
        image.digits.erase(image.digits.find_last_not_of('0') + 1);
        return image;
    }
    const std::string tail = digits.substr(18);
    image.digits = digits.substr(0, 18);
    const bool above =
        tail[0] > '5' || (tail[0] == '5' && tail.find_first_not_of('0', 1) != std::string::npos);
    const bool tie = tail[0] == '5' && !above;
    if (above || (tie && (image.digits.back() - '0') % 2 == 1)) {
        // Rounding up carries through trailing nines. If all 18 are nines the result is a single 1
        // one decimal place higher, so the exponent grows.
        int i = 17;
        while (i >= 0 && image.digits[i] == '9') image.digits[i--] = '0';
        if (i < 0) {
            image.digits = "1";
            ++image.exponent;
        } else {
            ++image.digits[i];
        }
    }
    image.digits.erase(image.digits.find_last_not_of('0') + 1);
    return image;
}

// Raw bit patterns, the everyday range, display half-way texts such as
// 2.675, and the neighbours of powers of ten, where the exponent flips.
double RandomDouble(std::mt19937_64& rng, int i) {
    // Case 0 and case 1 can yield an infinity or NaN from raw bits; the caller skips those.
    switch (i % 4) {
        case 0: return std::bit_cast<double>(rng());
        case 1: {
            int exponent = 0;
            return std::ldexp(std::frexp(std::bit_cast<double>(rng()), &exponent),
                              static_cast<int>(rng() % 140) - 70);
        }
        case 2:
            return std::strtod(
                (std::to_string(rng() % 100000) + "." + std::to_string(rng() % 1000) + "5").c_str(),
                nullptr);
        default: {
            // The double just below 1000 has the image 999.999999999999886 and exponent 3, while
            // 1000 itself has exponent 4.
            const double power = std::pow(10.0, static_cast<int>(rng() % 80) - 40);
            return rng() % 2 ? std::nextafter(power, 0.0) : std::nextafter(power, 1e300);
        }
    }
}

TEST(Differential, DecimalImageAgreesWithExactExpansion) {
    std::mt19937_64 rng(kSeed);
    for (int i = 0; i < 8000; ++i) {
        const double v = RandomDouble(rng, i);
        // Zero has no leading digit to place and would leave BigDecimal without limbs.
        if (!std::isfinite(v) || v == 0) continue;
        const DecimalDigits image =
            CutImage(DecimalImage(v), kImageDigits);  // drops trailing zeros
        const ExactDigits exact = ExactImage(v);
        // Only digits and exponent are compared, because ExactImage works on the absolute value.
        ASSERT_EQ(image.View(), exact.digits) << "seed " << kSeed << " value " << v;
        ASSERT_EQ(image.exponent, exact.exponent) << "seed " << kSeed << " value " << v;
    }
}

}  // namespace
}  // namespace ohmira
