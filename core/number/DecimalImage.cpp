#include "core/number/DecimalImage.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace ohmira {

namespace {

__extension__ typedef unsigned __int128 Wide;  // exact products of m and 5^k

constexpr std::uint64_t kLowestImage = 100000000000000000ULL;  // 10^17
constexpr std::uint64_t kImageLimit = 1000000000000000000ULL;  // 10^18
constexpr int kMostPowerOfFive = 54;                           // 5^54 < 2^127

void DropTrailingZeros(DecimalDigits& d) {
    while (d.count > 0 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
}

// Adds one unit in the last place; false on a carry out of the first digit.
bool IncrementLastPlace(DecimalDigits& d) {
    for (int i = d.count - 1; i >= 0; --i) {
        char& digit = d.digits[static_cast<std::size_t>(i)];
        if (digit != '9') {
            ++digit;
            return true;
        }
        digit = '0';
    }
    return false;
}

constexpr auto kPowersOfFive = [] {
    std::array<Wide, kMostPowerOfFive + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
    return powers;
}();

Wide PowerOfFive(int n) { return kPowersOfFive[static_cast<std::size_t>(n)]; }

// A quotient truncated, to find the decimal exponent, and rounded half to even.
struct Quotient {
    Wide truncated = 0;
    Wide rounded = 0;
};

Quotient Exact(Wide value) { return {value, value}; }

Quotient ShiftRounded(Wide numerator, int shift) {
    const Wide quotient = numerator >> shift;
    const Wide remainder = numerator & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    const bool up = remainder > half || (remainder == half && (quotient & 1));
    return {quotient, quotient + (up ? 1 : 0)};
}

// The denominator is below 2^127, so twice the remainder still fits.
Quotient DivideRounded(Wide numerator, Wide denominator) {
    const Wide quotient = numerator / denominator;
    const Wide twiceRemainder = (numerator % denominator) * 2;
    const bool up =
        twiceRemainder > denominator || (twiceRemainder == denominator && (quotient & 1));
    return {quotient, quotient + (up ? 1 : 0)};
}

// m x 2^e x 10^p rounded half to even, exactly, with 128-bit integers.
// False when the operands do not fit.
bool ScaledMantissa(std::uint64_t m, int e, int p, Quotient& scaled) {
    if (p < -kMostPowerOfFive || p > kMostPowerOfFive) return false;
    const int twos = e + p;  // 10^p = 5^p x 2^p
    if (p >= 0) {
        const Wide five = PowerOfFive(p);
        if (five > (~Wide{0} >> 64)) return false;  // keeps m x 5^p within 128 bits
        const Wide numerator = five * m;
        if (twos >= 0) {
            if (twos > 10) return false;  // m x 5^p < 2^117
            scaled = Exact(numerator << twos);
            return true;
        }
        if (-twos > 126) return false;
        scaled = ShiftRounded(numerator, -twos);
        return true;
    }
    const Wide five = PowerOfFive(-p);
    if (twos >= 0) {
        if (twos > 127 - 53) return false;
        scaled = DivideRounded(Wide{m} << twos, five);
        return true;
    }
    if (-twos > 126 || (five >> (127 + twos)) != 0) return false;
    scaled = DivideRounded(m, five << -twos);
    return true;
}

// The common range, done exactly without going through text.
bool FastImage(double v, DecimalDigits& image) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0) return false;  // subnormals take the slow road
    const std::uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int e = biased - 1075;
    int exponent = static_cast<int>(std::floor(std::log10(v))) + 1;
    Quotient scaled;
    // The logarithm's guess may be one off either way near powers of ten.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!ScaledMantissa(m, e, kImageDigits - exponent, scaled)) return false;
        if (scaled.truncated < kLowestImage) {
            --exponent;
        } else if (scaled.truncated >= kImageLimit) {
            ++exponent;
        } else {
            break;
        }
    }
    if (scaled.truncated < kLowestImage || scaled.truncated >= kImageLimit) return false;
    if (scaled.rounded == kImageLimit) {  // rounding carried into a new leading digit
        scaled.rounded = kLowestImage;
        ++exponent;
    }
    image.count = kImageDigits;
    image.exponent = exponent;
    auto rest = static_cast<std::uint64_t>(scaled.rounded);
    for (int i = kImageDigits - 1; i >= 0; --i, rest /= 10)
        image.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
    return true;
}

// Any finite value: to_chars with a precision is correctly rounded, ties to
// even, and locale-free.
DecimalDigits TextImage(double v) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v,
                                      std::chars_format::scientific, kImageDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto ePos = text.find('e');
    DecimalDigits image;
    for (char c : text.substr(0, ePos))
        if (c != '.') image.digits[static_cast<std::size_t>(image.count++)] = c;
    int power = 0;
    const auto exponentText = text.substr(ePos + 1);
    const char* first = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(first, exponentText.data() + exponentText.size(), power);
    image.exponent = power + 1;
    return image;
}

}  // namespace

DecimalDigits DecimalDigits::Of(std::string_view text, int exponent) {
    DecimalDigits d;
    for (char c : text.substr(0, kImageDigits)) d.digits[static_cast<std::size_t>(d.count++)] = c;
    d.exponent = exponent;
    return d;
}

DecimalDigits DecimalImage(double v) {
    if (v == 0 || !std::isfinite(v)) return {};
    const double magnitude = std::fabs(v);
    DecimalDigits image;
    if (FastImage(magnitude, image)) return image;
    return TextImage(magnitude);
}

DecimalDigits CutImage(const DecimalDigits& image, int k) {
    if (image.IsZero() || k < 0) return {};
    DecimalDigits cut = image;
    if (k < image.count) {
        const bool roundUp = image.digits[static_cast<std::size_t>(k)] >= '5';
        cut.count = k;
        if (roundUp && !IncrementLastPlace(cut)) {
            cut.digits[0] = '1';
            cut.count = 1;
            ++cut.exponent;
        }
    }
    DropTrailingZeros(cut);
    if (cut.IsZero()) return {};
    return cut;
}

}  // namespace ohmira
