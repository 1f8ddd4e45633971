#include "fuzz/ReferenceNumber.h"

#include <cstring>
#include <mpfr.h>
#include <optional>

namespace ohmira::fuzz {

namespace {

// Exponent digits are taken while the running value is below this.
constexpr long long kExponentStop = 500;
// 10^4933 is above the largest extended value, so a longer M is too large.
constexpr std::size_t kLongestReadableM = 4933;

// The x87 extended format in MPFR's terms (significand in [1/2, 1)): the
// smallest subnormal is 2^-16445 = 0.5 x 2^-16444, the largest value is below 2^16384.
constexpr int kSignificandBits = 64;
constexpr mpfr_exp_t kExtendedEmin = -16444;
constexpr mpfr_exp_t kExtendedEmax = 16384;

struct AcceptedText {
    bool negative = false;
    std::string m;       // integer and fraction digits, leading zeros removed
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
    if (cursor.Position() == mantissaStart) return std::nullopt;
    accepted.scale = TakeExponent(cursor) - fractionDigits;
    SkipBlanks(cursor);
    if (!cursor.AtEnd()) return std::nullopt;
    const auto firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant != std::string::npos) accepted.m = digits.substr(firstSignificant);
    return accepted;
}

struct Rounded {
    bool overflow = false;
    long double value = 0;
};

// Correctly rounded to 64 bits within the extended exponent range; the
// subnormal step rounds again to the bits a subnormal has, without double rounding.
Rounded RoundToExtended(const std::string& decimal) {
    mpfr_set_emin(kExtendedEmin);
    mpfr_set_emax(kExtendedEmax);
    mpfr_t x;
    mpfr_init2(x, kSignificandBits);
    const int ternary = mpfr_strtofr(x, decimal.c_str(), nullptr, 10, MPFR_RNDN);
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
    const Rounded rounded{mpfr_inf_p(x) != 0, mpfr_get_ld(x, MPFR_RNDN)};
    mpfr_clear(x);
    return rounded;
}

ReferenceReading Evaluate(const AcceptedText& accepted) {
    const long double zero = accepted.negative ? -0.0L : 0.0L;
    if (accepted.m.empty()) return {Verdict::Readable, zero};
    if (accepted.m.size() > kLongestReadableM || RoundToExtended(accepted.m).overflow) return {Verdict::TooLarge};
    const std::string canonical = (accepted.negative ? "-" : "") + accepted.m + "e" + std::to_string(accepted.scale);
    const Rounded rounded = RoundToExtended(canonical);
    if (rounded.overflow) return {Verdict::TooLarge};
    return {Verdict::Readable, rounded.value};
}

}  // namespace

ReferenceReading ReadReference(std::string_view text) {
    const auto accepted = Accept(text);
    if (!accepted) return {Verdict::Rejected};
    return Evaluate(*accepted);
}

std::string UnreadableMessageAsThrown(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

bool SameExtended(long double a, long double b) {
    constexpr std::size_t kValueBytes = 10;  // the x87 format; the rest is padding
    return std::memcmp(&a, &b, kValueBytes) == 0;
}

}  // namespace ohmira::fuzz
