/*
 * Judges whether a text has one of the accepted number shapes, working on its characters without
 * converting it to a value. GeneralShape sets the plain zero apart, drops a leading minus and
 * tries the exponent form before the positional one, while IsTwoDecimalsText tests the fixed
 * two-decimal form separately. The whole text must match, so spaces or a plus sign are refused.
 */
#include "fuzz/DisplayGrammar.h"

#include <algorithm>

namespace ohmira::fuzz {

namespace {

constexpr std::size_t kGeneralDigits = 15;

bool AllDigits(std::string_view s) {
    // An empty view passes, so callers test for emptiness where a digit is required.
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool StartsNonZero(std::string_view s) {
    return !s.empty() && s.front() >= '1' && s.front() <= '9';
}

// "0" or a digit run without a leading zero.
bool IsIntegerPart(std::string_view s) { return s == "0" || (StartsNonZero(s) && AllDigits(s)); }

std::string_view WithoutMinus(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return text;
}

// d1 or d1.d2...dn, n <= 15, dn not zero after a point.
bool IsExponentMantissa(std::string_view s) {
    if (!StartsNonZero(s.substr(0, 1))) return false;
    if (s.size() == 1) return true;
    const std::string_view rest = s.substr(2);
    // The digit before the point counts too, hence at most 14 after it.
    return s[1] == '.' && !rest.empty() && rest.size() < kGeneralDigits && AllDigits(rest) &&
           rest.back() != '0';
}

bool IsExponentText(std::string_view body) {
    const auto e = body.find('E');
    if (e == std::string_view::npos) return false;
    const std::string_view power = WithoutMinus(body.substr(e + 1));
    // The power must start with 1 to 9, so 1.5E-7 passes but 1E0, 1E05 and 1E+5 do not.
    return IsExponentMantissa(body.substr(0, e)) && StartsNonZero(power) && AllDigits(power);
}

bool IsPositionalText(std::string_view body) {
    const auto point = body.find('.');
    const std::string_view integer = body.substr(0, point);
    if (!IsIntegerPart(integer)) return false;
    // A bare 0 is refused here because GeneralShape has already accepted it; "-0" therefore has no
    // shape.
    if (point == std::string_view::npos) return integer != "0" && integer.size() <= kGeneralDigits;
    const std::string_view fraction = body.substr(point + 1);
    if (fraction.empty() || !AllDigits(fraction) || fraction.back() == '0') return false;
    // Zeros before the first non-zero digit do not count: 0.0012 has 4 - 2 = 2 significant digits.
    // The search finds a digit because the last one is known not to be 0.
    const std::size_t significant = integer == "0"
                                        ? fraction.size() - fraction.find_first_not_of('0')
                                        : integer.size() + fraction.size();
    return significant <= kGeneralDigits;
}

}  // namespace

std::optional<GeneralForm> GeneralShape(std::string_view text) {
    if (text == "0") return GeneralForm::Zero;
    const std::string_view body = WithoutMinus(text);
    if (IsExponentText(body)) return GeneralForm::Exponent;
    if (IsPositionalText(body)) return GeneralForm::Positional;
    return std::nullopt;
}

bool IsTwoDecimalsText(std::string_view text) {
    // This must precede the removal of the minus, after which "-0.00" would look like "0.00".
    if (text == "-0.00") return false;
    const std::string_view body = WithoutMinus(text);
    const auto point = body.find('.');
    if (point == std::string_view::npos) return false;
    const std::string_view decimals = body.substr(point + 1);
    return IsIntegerPart(body.substr(0, point)) && decimals.size() == 2 && AllDigits(decimals);
}

}  // namespace ohmira::fuzz
