/*
 * Converts between number text and binary values under one shared decimal separator. Reading runs
 * in two stages: a scanner reduces the text to a sign, a string of significant digits and a power
 * of ten, then strtold turns those into a value, and a failure in either stage throws the same
 * fault. Writing goes the other way: a double becomes decimal digits with an exponent, is cut to
 * the wanted length, and is then laid out in positional or exponent form. Small helpers for key
 * entry, error text and the application title complete it.
 */
#include "core/NumberRules.h"

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/DecimalImage.h"

namespace ohmira {

namespace {

// Read by both the scanner and the formatters. Relaxed access is enough because no other data is
// published through it.
std::atomic<char> g_decimalSeparator{'.'};

// Tested before each digit is taken, so it does not cap the result: E4999 is read whole because
// 499 is still below it, while E5000 stops at 500 and the leftover 0 makes Scan fail.
constexpr int kExponentLimit = 500;
// 10^4933 exceeds the largest extended value, so M with more significant
// digits is too large however the exponent scales it.
constexpr std::size_t kMostSignificantDigitsOfM = 4933;
constexpr int kGeneralDigits = 15;
// Counts digits before the separator, so values from 10^18 upward take the general form.
constexpr int kTwoDecimalsGeneralFrom = 18;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The pieces of a text the number grammar accepted.
struct NumberText {
    bool negative = false;
    // Empty means the number is zero, however many zeros were typed.
    std::string significand;  // integer and fraction digits, leading zeros dropped
    long long scale = 0;      // X - F
};

class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : text_(text) {}

    // Blanks may surround the number but not split it: "- 5" fails. A lone separator reads as
    // zero, and an exponent mark without digits counts as exponent 0.
    bool Scan(NumberText& number) {
        SkipBlanks();
        if (Peek() == '+' || Peek() == '-') number.negative = Take() == '-';
        const std::size_t integerDigits = TakeDigits(number.significand);
        std::size_t fractionDigits = 0;
        bool separator = false;
        if (Peek() == DecimalSeparator()) {
            ++pos_;
            separator = true;
            fractionDigits = TakeDigits(number.significand);
        }
        // The counts include dropped leading zeros, so "0" passes here although its significand is
        // empty.
        if (integerDigits == 0 && fractionDigits == 0 && !separator) return false;
        // "1.25E3" gives significand 125 and scale 3 - 2 = 1, that is 1250.
        number.scale = TakeExponent() - static_cast<long long>(fractionDigits);
        SkipBlanks();
        return pos_ == text_.size();
    }

private:
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    char Take() { return text_[pos_++]; }
    bool AtDigit() const { return pos_ < text_.size() && IsDigit(text_[pos_]); }
    void SkipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }

    // Returns the digits read, not those stored, because the scale needs the true count: "0.05"
    // stores "5" but reports two fraction digits.
    std::size_t TakeDigits(std::string& significand) {
        const std::size_t start = pos_;
        for (; AtDigit(); ++pos_) {
            if (significand.empty() && text_[pos_] == '0') continue;
            // Stores at most one digit beyond the limit, which is enough for ScaleToExtended to
            // see that the significand is too long, and keeps memory bounded on huge input.
            if (significand.size() <= kMostSignificantDigitsOfM) significand.push_back(text_[pos_]);
        }
        return pos_ - start;
    }

    // Digits are taken while the running value is below the limit; the one
    // that reaches it is the last taken, and any digit after it is left over.
    long long TakeExponent() {
        if (Peek() != 'E' && Peek() != 'e') return 0;
        ++pos_;
        bool negative = false;
        if (Peek() == '+' || Peek() == '-') negative = Take() == '-';
        long long value = 0;
        while (AtDigit() && value < kExponentLimit) value = value * 10 + (Take() - '0');
        return negative ? -value : value;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// M x 10^scale rounded once to the nearest extended value. The canonical
// text has no radix character, so strtold reads it alike in every locale.
bool ScaleToExtended(const NumberText& number, Extended& value) {
    // Zero is settled before the exponent matters, so "0E4999" is a plain 0.
    if (number.significand.empty()) {
        value = 0;
        return true;
    }
    if (number.significand.size() > kMostSignificantDigitsOfM) return false;
    errno = 0;
    // At exactly this length the digits alone may or may not fit, so they are tried unscaled. If
    // they overflow, the number is refused even where a negative scale would bring it back into
    // range.
    if (number.significand.size() == kMostSignificantDigitsOfM &&
        std::isinf(std::strtold(number.significand.c_str(), nullptr)))
        return false;
    const std::string canonical = number.significand + 'e' + std::to_string(number.scale);
    value = std::strtold(canonical.c_str(), nullptr);
    return !std::isinf(value);  // below the range gives a subnormal or zero, no fault
}

std::string DigitsPadded(const std::string& digits, std::size_t from, std::size_t count) {
    std::string out;
    for (std::size_t i = from; i < from + count; ++i) out.push_back(i < digits.size() ? digits[i] : '0');
    return out;
}

// The digits stand for 0.d1d2... times 10^exponent, but this form shows one digit before the
// separator, hence exponent - 1: digits 125 with exponent 20 give 1.25E19. At least one digit is
// required, so callers handle zero first.
std::string ExponentForm(const DecimalDigits& cut) {
    std::string text(1, cut.digits[0]);
    if (cut.digits.size() > 1) text += DecimalSeparator() + cut.digits.substr(1);
    return text + 'E' + std::to_string(cut.exponent - 1);
}

// Digits 5 with exponent -2 give 0.005, 125 with exponent 1 give 1.25, and 12 with exponent 4 are
// padded to 1200.
std::string PositionalForm(const DecimalDigits& cut) {
    const auto exponent = static_cast<std::size_t>(std::max(cut.exponent, 0));
    if (cut.exponent <= 0)
        return std::string("0") + DecimalSeparator() + std::string(static_cast<std::size_t>(-cut.exponent), '0') +
               cut.digits;
    std::string text = DigitsPadded(cut.digits, 0, exponent);
    if (cut.digits.size() > exponent) text += DecimalSeparator() + cut.digits.substr(exponent);
    return text;
}

// The digit at 1-based position p of 0.d1 d2 ..., "0" outside the digits.
char DigitAt(const DecimalDigits& cut, long long position) {
    if (position < 1 || position > static_cast<long long>(cut.digits.size())) return '0';
    return cut.digits[static_cast<std::size_t>(position - 1)];
}

}  // namespace

std::string UnreadableNumberMessage(std::string_view text) {
    std::string message = "'";
    message.append(text);
    message += "' is not a valid floating point value";
    return message;
}

// The sign is applied after rounding, so "-0" yields a negative zero. A value too large throws
// just as bad syntax does; one too small becomes a subnormal or zero.
Extended ParseNumber(std::string_view text) {
    NumberText number;
    Extended magnitude = 0;
    if (!NumberScanner(text).Scan(number) || !ScaleToExtended(number, magnitude))
        throw CalcFault(UnreadableNumberMessage(text));
    return number.negative ? -magnitude : magnitude;
}

std::string FormatGeneral(double v) {
    const DecimalDigits cut = CutImage(DecimalImage(v), kGeneralDigits);
    // Tested before the sign is looked at, so negative zero prints as "0".
    if (cut.IsZero()) return "0";
    const std::string sign = std::signbit(v) ? "-" : "";
    // 0.0001 has exponent -3 and stays positional, while 0.00001 has -4 and becomes 1E-5.
    if (cut.exponent > kGeneralDigits || cut.exponent < -3) return sign + ExponentForm(cut);
    return sign + PositionalForm(cut);
}

std::string FormatTwoDecimals(double v) {
    const DecimalDigits image = DecimalImage(v);
    // The exponent is the number of digits before the separator, so adding 2 keeps two decimals:
    // 123.456 has exponent 3 and is cut at five digits.
    const DecimalDigits cut = CutImage(image, image.exponent + 2);
    if (cut.IsZero()) return std::string("0") + DecimalSeparator() + "00";
    if (cut.exponent > kTwoDecimalsGeneralFrom) return FormatGeneral(v);
    std::string text = std::signbit(v) ? "-" : "";
    text += cut.exponent <= 0 ? std::string("0") : DigitsPadded(cut.digits, 0, static_cast<std::size_t>(cut.exponent));
    text += DecimalSeparator();
    // With exponent -1 and digits 1, positions 0 and 1 are asked for; the first lies outside the
    // digits and reads as 0, giving 0.01.
    text += DigitAt(cut, cut.exponent + 1);
    text += DigitAt(cut, cut.exponent + 2);
    return text;
}

std::string FormatResult(double v) {
    const std::string general = FormatGeneral(v);
    return general.find('.') == std::string::npos ? general : FormatTwoDecimals(v);
}

// Judges one character without the text around it, so "1..2" can be typed; the number grammar is
// what refuses it.
bool EntryKeyFilter(EntryVariant variant, char32_t ch) {
    constexpr char32_t kBackspace = 8;
    constexpr char32_t kEnter = 13;
    if (ch == kBackspace || ch == kEnter || ch == U'.' || (ch >= U'0' && ch <= U'9')) return true;
    return ch == U'-' && variant == EntryVariant::SignedEntry;
}

char DecimalSeparator() { return g_decimalSeparator.load(std::memory_order_relaxed); }

// A NUL separator would match the end of every text, so it stands for "none set".
void SetDecimalSeparator(char c) { g_decimalSeparator.store(c == '\0' ? '.' : c, std::memory_order_relaxed); }

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // Compares byte values: letters, digits and UTF-8 bytes sort after '.' and get a full stop,
    // while an ending such as ')' or '!' is left alone. The unsigned casts matter because a signed
    // char would make UTF-8 bytes negative.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
    return text;
}

// Cuts at the first dot of the file name, not the last, and leaves the first character as it is:
// "C:\Tools\MYCALC.v2.exe" gives "Mycalc".
std::string ApplicationTitle(std::string_view executablePath) {
    const auto slash = executablePath.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i)
        if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
    return title;
}

}  // namespace ohmira
