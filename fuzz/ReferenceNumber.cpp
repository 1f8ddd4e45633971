/*
 * Reads a field text in two stages. A small scanner first accepts or rejects the whole text and
 * reduces it to a sign, a digit string M and a decimal scale. MPFR then rounds M x 10^scale to the
 * extended format, except that an M without digits is a signed zero at once. The caller gets a
 * verdict, and a value that counts only when the verdict is Readable.
 */
#include "fuzz/ReferenceNumber.h"

#include <optional>

#include "fuzz/ExtendedMpfr.h"

namespace ohmira::fuzz {

namespace {

// Exponent digits are taken while the running value is below this.
constexpr long long kExponentStop = 500;
// 10^4933 is above the largest extended value, so a longer M is too large.
constexpr std::size_t kLongestReadableM = 4933;

struct AcceptedText {
    bool negative = false;
    std::string m;        // integer and fraction digits, leading zeros removed
    long long scale = 0;  // exponent minus the count of fraction digits
};

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return at_ == text_.size(); }
    bool Sees(char c) const { return !AtEnd() && text_[at_] == c; }
    bool SeesDigit() const { return !AtEnd() && text_[at_] >= '0' && text_[at_] <= '9'; }
    char Next() { return text_[at_++]; }
    std::size_t Position() const { return at_; }
    bool TakeIf(char c) {
        if (!Sees(c)) return false;
        ++at_;
        return true;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

void SkipBlanks(Cursor& cursor) {
    while (cursor.TakeIf(' ')) {
    }
}

// "-" gives true; "+" or no sign false.
bool TakeSign(Cursor& cursor) {
    if (cursor.TakeIf('-')) return true;
    cursor.TakeIf('+');
    return false;
}

// An 'e' with no digits after it counts as exponent 0. The loop stops once the value reaches 500,
// so "1e4999" is read whole (499, then 4999), while "1e5000" stops at 500 and leaves a '0' that
// makes Accept reject the text.
long long TakeExponent(Cursor& cursor) {
    if (!cursor.TakeIf('e') && !cursor.TakeIf('E')) return 0;
    const bool negative = TakeSign(cursor);
    long long value = 0;
    while (cursor.SeesDigit() && value < kExponentStop) value = value * 10 + (cursor.Next() - '0');
    return negative ? -value : value;
}

std::optional<AcceptedText> Accept(std::string_view text) {
    Cursor cursor(text);
    AcceptedText accepted;
    std::string digits;
    SkipBlanks(cursor);
    accepted.negative = TakeSign(cursor);
    const std::size_t mantissaStart = cursor.Position();
    while (cursor.SeesDigit()) digits += cursor.Next();
    long long fractionDigits = 0;
    if (cursor.TakeIf('.')) {
        for (; cursor.SeesDigit(); ++fractionDigits) digits += cursor.Next();
    }
    // Nothing but blanks and a sign was found. A lone "." does move the cursor, so it passes and
    // later reads as zero.
    if (cursor.Position() == mantissaStart) return std::nullopt;
    // "1.25e3" gives the digits 125 and the scale 3 - 2 = 1.
    accepted.scale = TakeExponent(cursor) - fractionDigits;
    SkipBlanks(cursor);
    if (!cursor.AtEnd()) return std::nullopt;
    const auto firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant != std::string::npos) accepted.m = digits.substr(firstSignificant);
    return accepted;
}

ReferenceReading Evaluate(const AcceptedText& accepted) {
    if (accepted.m.empty())
        return {Verdict::Readable, Extended::FromEncoding(accepted.negative, 0, 0)};
    // M is judged before its scale is applied: 4934 digits followed by "e-4000" are still too
    // large.
    if (accepted.m.size() > kLongestReadableM || RoundText(accepted.m.c_str()).IsInfinite())
        return {Verdict::TooLarge, {}};
    const std::string canonical =
        (accepted.negative ? "-" : "") + accepted.m + "e" + std::to_string(accepted.scale);
    const Extended rounded = RoundText(canonical.c_str());
    if (rounded.IsInfinite()) return {Verdict::TooLarge, {}};
    return {Verdict::Readable, rounded};
}

}  // namespace

ReferenceReading ReadReference(std::string_view text) {
    const auto accepted = Accept(text);
    if (!accepted) return {Verdict::Rejected, {}};
    return Evaluate(*accepted);
}

std::string UnreadableMessageAsThrown(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

}  // namespace ohmira::fuzz
