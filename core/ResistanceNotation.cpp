#include "core/ResistanceNotation.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "core/ResistorRange.h"

namespace ohmira {
namespace {

constexpr std::string_view kOmega = "\u03A9";
constexpr std::string_view kOhmSign = "\u2126";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The letters that stand for a power of ten; R is 10^0, a unit in SI.
std::optional<int> MultiplierPower(char c) {
    switch (c) {
        case 'm': return -3;
        case 'R':
        case 'r': return 0;
        case 'k':
        case 'K': return 3;
        case 'M': return 6;
        case 'G': return 9;
        case 'T': return 12;
        default: return std::nullopt;
    }
}

bool IsUnitR(char c) { return c == 'R' || c == 'r'; }

// The digits of a written value and where its decimal point falls:
// value = (whole digits, then fraction digits) x 10^(power - fraction length).
struct Figure {
    std::string_view whole;
    std::string_view fraction;
    int power = 0;

    bool HasDigits() const { return !whole.empty() || !fraction.empty(); }
};

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    void Advance() { ++pos_; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }
    std::string_view Digits() {
        const std::size_t start = pos_;
        while (IsDigit(Peek())) ++pos_;
        return text_.substr(start, pos_ - start);
    }
    void SkipBlanks() {
        while (IsBlank(Peek())) ++pos_;
    }
    // Ω, the ohm sign, "ohms" or "ohm" in any case.
    bool TakeOhmUnit() {
        for (const std::string_view sign : {kOmega, kOhmSign})
            if (text_.substr(pos_).starts_with(sign)) {
                pos_ += sign.size();
                return true;
            }
        for (const std::string_view word : {std::string_view("ohms"), std::string_view("ohm")})
            if (TakeWordIgnoringCase(word)) return true;
        return false;
    }

private:
    bool TakeWordIgnoringCase(std::string_view word) {
        if (text_.size() - pos_ < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (AsciiLower(text_[pos_ + i]) != word[i]) return false;
        pos_ += word.size();
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// After an SI figure: [blanks] [prefix [blanks]] [unit], R only without a prefix.
std::optional<Figure> ReadSiSuffix(Cursor& cursor, Figure figure) {
    if (!figure.HasDigits()) return std::nullopt;
    cursor.SkipBlanks();
    const std::optional<int> power = MultiplierPower(cursor.Peek());
    if (power && !IsUnitR(cursor.Peek())) {
        cursor.Advance();
        figure.power = *power;
        cursor.SkipBlanks();
        cursor.TakeOhmUnit();
    } else if (IsUnitR(cursor.Peek())) {
        cursor.Advance();
    } else {
        cursor.TakeOhmUnit();
    }
    if (!cursor.AtEnd()) return std::nullopt;
    return figure;
}

// After the letter of an RKM code: its fraction digits, then [blanks] [Ω or ohm].
std::optional<Figure> ReadRkmRest(Cursor& cursor, Figure figure) {
    figure.fraction = cursor.Digits();
    cursor.SkipBlanks();
    cursor.TakeOhmUnit();
    if (!cursor.AtEnd()) return std::nullopt;
    return figure;
}

std::optional<Figure> ReadFigure(std::string_view text) {
    Cursor cursor(TrimBlanks(text));
    Figure figure;
    figure.whole = cursor.Digits();
    if (cursor.Take('.')) {
        figure.fraction = cursor.Digits();
        return ReadSiSuffix(cursor, figure);
    }
    const std::optional<int> letterPower = MultiplierPower(cursor.Peek());
    if (letterPower && IsDigit(cursor.Peek(1))) {
        cursor.Advance();
        figure.power = *letterPower;
        return ReadRkmRest(cursor, figure);
    }
    return ReadSiSuffix(cursor, figure);
}

// from_chars rounds once, correctly and whatever the locale, so the digits
// go to it whole, with the power of ten as an exponent.
double ToDouble(const Figure& figure) {
    std::string scientific;
    scientific.reserve(figure.whole.size() + figure.fraction.size() + 24);
    scientific.append(figure.whole).append(figure.fraction);
    scientific.erase(0, std::min(scientific.find_first_not_of('0'), scientific.size()));
    if (scientific.empty()) return 0;
    const std::size_t significantDigits = scientific.size();
    const std::int64_t exponent = std::int64_t(figure.power) - std::int64_t(figure.fraction.size());
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, exponent);
    scientific.push_back('e');
    scientific.append(buffer, written.ptr);

    double value = 0;
    const auto result =
        std::from_chars(scientific.data(), scientific.data() + scientific.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the doubles: the decimal exponent of the leading digit says which end.
        const std::int64_t leading = std::int64_t(significantDigits) - 1 + exponent;
        return leading > 0 ? std::numeric_limits<double>::infinity() : 0;
    }
    return value;
}

}  // namespace

NotationReading ReadResistanceNotation(std::string_view text) {
    const std::optional<Figure> figure = ReadFigure(text);
    if (!figure) return {};
    const double ohms = ToDouble(*figure);
    if (HasStandardValues(ohms)) return {NotationVerdict::Read, ohms};
    const NotationVerdict side = ohms < kLowestStandardResistance ? NotationVerdict::BelowRange
                                                                  : NotationVerdict::AboveRange;
    return {side, ohms};
}

}  // namespace ohmira
