#pragma once
// The decimal image of a double that both display forms start from:
// |v| = 0.d1 d2 ... d18 x 10^exponent, the 18 digits rounded half to even.

#include <array>
#include <string>
#include <string_view>

namespace ohmira {

inline constexpr int kImageDigits = 18;

struct DecimalDigits {
    std::array<char, kImageDigits> digits{};  // '0'..'9', no leading zero
    int count = 0;                            // zero when the value is zero
    int exponent = 0;                         // value = 0.d1 d2 ... x 10^exponent

    bool IsZero() const { return count == 0; }
    std::string_view View() const { return {digits.data(), static_cast<std::size_t>(count)}; }
    static DecimalDigits Of(std::string_view text, int exponent);
};

DecimalDigits DecimalImage(double v);
// Keeps k digits, a half going away from zero as decided on the image itself,
// then drops trailing zeros. Nothing left, or k < 0, gives zero.
DecimalDigits CutImage(const DecimalDigits& image, int k);

}  // namespace ohmira
