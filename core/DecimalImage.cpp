/*
 * Turns a double into decimal digits with an exponent, and shortens such an image to fewer digits.
 * The value is 0.DIGITS times ten to the exponent, without its sign; zero and non-finite numbers
 * give an empty image.
 */
#include "core/DecimalImage.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ohmira {

namespace {

void DropTrailingZeros(std::string& digits) {
    const auto last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
}

// Adds one unit in the last place; returns false on a carry out of the first digit.
bool IncrementLastPlace(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

}  // namespace

DecimalDigits DecimalImage(double v) {
    if (v == 0 || !std::isfinite(v)) return {};
    // to_chars with a precision is correctly rounded, ties to even, and
    // locale-free: "d.ddddddddddddddddde+XX".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v),
                                      std::chars_format::scientific, kImageDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto ePos = text.find('e');
    DecimalDigits image;
    image.digits.reserve(kImageDigits);
    for (char c : text.substr(0, ePos))
        if (c != '.') image.digits.push_back(c);
    int power = 0;
    const auto exponentText = text.substr(ePos + 1);
    // from_chars accepts a minus sign but no plus, so the plus is stepped over.
    const char* first = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(first, exponentText.data() + exponentText.size(), power);
    // Moves the point before the first digit: 1234 is 1.234e+03, hence exponent 4.
    image.exponent = power + 1;
    return image;
}

// Keeps k digits, rounding halves up on the image's digits. Cutting 9996 to three turns 999 into a
// carry out of the front, so the digits become "1" and the exponent goes from 4 to 5. With k = 0 a
// first digit of 5 or more likewise leaves "1".
DecimalDigits CutImage(const DecimalDigits& image, int k) {
    if (image.IsZero() || k < 0) return {};
    DecimalDigits cut = image;
    if (k < static_cast<int>(image.digits.size())) {
        const bool roundUp = image.digits[static_cast<std::size_t>(k)] >= '5';
        cut.digits.resize(static_cast<std::size_t>(k));
        if (roundUp && !IncrementLastPlace(cut.digits)) {
            cut.digits = "1";
            ++cut.exponent;
        }
    }
    DropTrailingZeros(cut.digits);
    if (cut.digits.empty()) return {};
    return cut;
}

}  // namespace ohmira
