#pragma once
// The decimal image of a double that both display forms start from:
// |v| = 0.d1 d2 ... d18 x 10^exponent, the 18 digits rounded half to even.

#include <string>

namespace ohmira {

struct DecimalDigits {
    std::string digits;  // no leading zero; empty means zero
    int exponent = 0;    // value = 0.<digits> x 10^exponent
    bool IsZero() const { return digits.empty(); }
};

inline constexpr int kImageDigits = 18;

DecimalDigits DecimalImage(double v);
// Keeps k digits, a half going away from zero as decided on the image itself,
// then drops trailing zeros. Nothing left, or k < 0, gives zero.
DecimalDigits CutImage(const DecimalDigits& image, int k);

}  // namespace ohmira
