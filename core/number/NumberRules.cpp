#include "core/number/NumberRules.h"

#include "core/number/ControlCodes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/number/DecimalImage.h"
#include "core/number/DecimalToExtended.h"

namespace ohmira {

namespace {

constexpr int kExponentLimit = 500;
// 10^4933 exceeds the largest extended value, so M with more significant
// digits is too large however the exponent scales it.
constexpr std::size_t kMostSignificantDigitsOfM = 4933;
constexpr int kGeneralDigits = 15;
constexpr int kTwoDecimalsGeneralFrom = 18;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The pieces of a text the number grammar accepted.
struct NumberText {
    bool negative = false;
    std::string significand;  // integer and fraction digits, leading zeros dropped
    long long scale = 0;      // X - F
};

class NumberScanner {
public:
    NumberScanner(std::string_view text, char separator) : text_(text), separator_(separator) {}

    bool Scan(NumberText& number) {
        SkipBlanks();
        if (Peek() == '+' || Peek() == '-') number.negative = Take() == '-';
        const std::size_t integerDigits = TakeDigits(number.significand);
        std::size_t fractionDigits = 0;
        bool separator = false;
        if (Peek() == separator_) {
            ++pos_;
            separator = true;
            fractionDigits = TakeDigits(number.significand);
        }
        if (integerDigits == 0 && fractionDigits == 0 && !separator) return false;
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

    std::size_t TakeDigits(std::string& significand) {
        const std::size_t start = pos_;
        for (; AtDigit(); ++pos_) {
            if (significand.empty() && text_[pos_] == '0') continue;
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
    char separator_;
    std::size_t pos_ = 0;
};

// M x 10^scale rounded once to the nearest extended value. M alone too large
// for the format is unreadable even when the scale would bring it back.
bool ScaleToExtended(const NumberText& number, Extended& value) {
    if (number.significand.size() > kMostSignificantDigitsOfM) return false;
    if (number.significand.size() == kMostSignificantDigitsOfM &&
        DecimalToExtended(number.significand, 0).IsInfinite())
        return false;
    value = DecimalToExtended(number.significand, number.scale);
    return !value.IsInfinite();  // below the range gives a subnormal or zero, no fault
}

// d1 ... dcount, with zeros added where the digits run out.
void AppendPadded(std::string& out, const DecimalDigits& cut, int count) {
    const std::string_view digits = cut.View();
    out.append(digits.substr(0, static_cast<std::size_t>(std::min(count, cut.count))));
    if (count > cut.count) out.append(static_cast<std::size_t>(count - cut.count), '0');
}

// The digit at 1-based position p of 0.d1 d2 ..., "0" outside the digits.
char DigitAt(const DecimalDigits& cut, int position) {
    if (position < 1 || position > cut.count) return '0';
    return cut.digits[static_cast<std::size_t>(position - 1)];
}

void AppendExponentForm(std::string& out, const DecimalDigits& cut, char separator) {
    out.push_back(cut.digits[0]);
    if (cut.count > 1) {
        out.push_back(separator);
        out.append(cut.View().substr(1));
    }
    out.push_back('E');
    out.append(std::to_string(cut.exponent - 1));
}

void AppendPositionalForm(std::string& out, const DecimalDigits& cut, char separator) {
    if (cut.exponent <= 0) {
        out.push_back('0');
        out.push_back(separator);
        out.append(static_cast<std::size_t>(-cut.exponent), '0');
        out.append(cut.View());
        return;
    }
    AppendPadded(out, cut, cut.exponent);
    if (cut.count > cut.exponent) {
        out.push_back(separator);
        out.append(cut.View().substr(static_cast<std::size_t>(cut.exponent)));
    }
}

// The general form of the image cut to `digits` significant digits.
std::string GeneralFromImage(double v, const DecimalDigits& image, char separator,
                             int digits = kGeneralDigits) {
    const DecimalDigits cut = CutImage(image, digits);
    if (cut.IsZero()) return "0";
    std::string text;
    text.reserve(32);
    if (std::signbit(v)) text.push_back('-');
    if (cut.exponent > kGeneralDigits || cut.exponent < -3) {
        AppendExponentForm(text, cut, separator);
    } else {
        AppendPositionalForm(text, cut, separator);
    }
    return text;
}

std::string TwoDecimalsFromImage(double v, const DecimalDigits& image, char separator) {
    const DecimalDigits cut = CutImage(image, image.exponent + 2);
    std::string text;
    text.reserve(32);
    if (cut.IsZero()) {
        text.push_back('0');
        text.push_back(separator);
        text.append(2, '0');
        return text;
    }
    if (cut.exponent > kTwoDecimalsGeneralFrom) return GeneralFromImage(v, image, separator);
    if (std::signbit(v)) text.push_back('-');
    if (cut.exponent <= 0) {
        text.push_back('0');
    } else {
        AppendPadded(text, cut, cut.exponent);
    }
    text.push_back(separator);
    text.push_back(DigitAt(cut, cut.exponent + 1));
    text.push_back(DigitAt(cut, cut.exponent + 2));
    return text;
}

}  // namespace

namespace {
constexpr std::string_view kUnreadableOpening = "'";
constexpr std::string_view kUnreadableClosing = "' is not a valid floating point value";
}  // namespace

CalcFault::CalcFault(std::string message, std::optional<QuotedSpan> quoted)
    : std::runtime_error(message), message_(std::move(message)), quoted_(quoted) {}

std::string UnreadableNumberMessage(std::string_view text) {
    std::string message;
    message.reserve(kUnreadableOpening.size() + text.size() + kUnreadableClosing.size());
    message.append(kUnreadableOpening).append(text).append(kUnreadableClosing);
    return message;
}

Extended ParseNumber(std::string_view text, NumberFormat format) {
    NumberText number;
    Extended magnitude;
    if (!NumberScanner(text, format.DecimalSeparator()).Scan(number) ||
        !ScaleToExtended(number, magnitude))
        throw CalcFault(UnreadableNumberMessage(text),
                        QuotedSpan{kUnreadableOpening.size(), text.size()});
    return number.negative ? -magnitude : magnitude;
}

std::string FormatGeneral(double v, NumberFormat format) {
    return GeneralFromImage(v, DecimalImage(v), format.DecimalSeparator());
}

std::string FormatTwoDecimals(double v, NumberFormat format) {
    return TwoDecimalsFromImage(v, DecimalImage(v), format.DecimalSeparator());
}

// The test looks for a full stop whatever the separator, so with a decimal
// comma a fraction keeps its general form.
std::string FormatResult(double v, NumberFormat format) {
    const DecimalDigits image = DecimalImage(v);
    std::string general = GeneralFromImage(v, image, format.DecimalSeparator());
    if (general.find('.') == std::string::npos) return general;
    return TwoDecimalsFromImage(v, image, format.DecimalSeparator());
}

std::string FormatGeneralWith(double v, char decimalSymbol) {
    return GeneralFromImage(v, DecimalImage(v), decimalSymbol);
}

// The general text holds the symbol exactly where it would hold a full stop.
std::string FormatResultWith(double v, char decimalSymbol) {
    const DecimalDigits image = DecimalImage(v);
    std::string general = GeneralFromImage(v, image, decimalSymbol);
    if (general.find(decimalSymbol) == std::string::npos) return general;
    return TwoDecimalsFromImage(v, image, decimalSymbol);
}

std::string FormatSignificantWith(double v, int digits, char decimalSymbol) {
    return GeneralFromImage(v, DecimalImage(v), decimalSymbol,
                            std::clamp(digits, 1, kGeneralDigits));
}

bool EntryKeyFilter(EntryVariant variant, char32_t ch) {
    if (ch == control::kBackspace || ch == control::kCarriageReturn || ch == U'.' ||
        (ch >= U'0' && ch <= U'9'))
        return true;
    return ch == U'-' && variant == EntryVariant::SignedEntry;
}

}  // namespace ohmira
