#include "core/ResistanceText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace ohmira {

namespace {

// Prefixes by thousands, from milli (-1) to tera (4).
constexpr int kLowestGroup = -1;
constexpr int kHighestGroup = 4;
constexpr std::string_view kPrefixes = "m\0kMGT";

struct ShortestDigits {
    std::string digits;  // no leading zero, no point
    int exponent = 0;    // the value is d1.d2d3... x 10^exponent
};

// to_chars without a precision gives the shortest digits that read back to
// the same double, and it is locale-free.
ShortestDigits ShortestOf(double v) {
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific);
    const std::string_view text(buffer, std::size_t(result.ptr - buffer));
    const std::size_t e = text.find('e');
    ShortestDigits shortest;
    for (const char c : text.substr(0, e))
        if (c != '.') shortest.digits.push_back(c);
    const std::string_view power = text.substr(e + 1);
    std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(),
                    shortest.exponent);
    return shortest;
}

int FloorDiv3(int n) { return n >= 0 ? n / 3 : -((2 - n) / 3); }

}  // namespace

std::string CompactResistanceText(double ohms) {
    if (!(ohms > 0) || !std::isfinite(ohms)) return {};
    const ShortestDigits shortest = ShortestOf(ohms);
    const int group = std::clamp(FloorDiv3(shortest.exponent), kLowestGroup, kHighestGroup);
    // Digits before the point once the prefix has taken its thousands.
    const int whole = shortest.exponent - 3 * group + 1;
    const int count = int(shortest.digits.size());
    std::string text;
    if (whole <= 0) {
        text = "0." + std::string(std::size_t(-whole), '0') + shortest.digits;
    } else if (whole >= count) {
        text = shortest.digits + std::string(std::size_t(whole - count), '0');
    } else {
        text = shortest.digits.substr(0, std::size_t(whole)) + "." +
               shortest.digits.substr(std::size_t(whole));
    }
    const char prefix = kPrefixes[std::size_t(group - kLowestGroup)];
    if (prefix != '\0') text.push_back(prefix);
    return text;
}

}  // namespace ohmira
