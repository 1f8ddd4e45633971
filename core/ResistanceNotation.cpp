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
// Longest first, so that 欧姆 is not read as 欧 and a stray 姆.
constexpr std::string_view kUnitSigns[] = {kOmega, kOhmSign, "\u6B27\u59C6", "\u6B27"};
constexpr std::string_view kPlusMinusSigns[] = {"\u00B1", "+/-", "+-"};
constexpr std::string_view kPercentSigns[] = {"%", "\uFF05"};

struct WordPrefix {
    std::string_view word;
    int power;
};
// 毫, 千, 兆: written only before a unit (千欧), never alone.
constexpr WordPrefix kChinesePrefixes[] = {{"\u6BEB", -3}, {"\u5343", 3}, {"\u5146", 6}};

// An exponent beyond this is far outside every double; capping it keeps the
// arithmetic below safe from digits without end.
constexpr std::int64_t kExponentCap = 1'000'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Space, tab, and the no-break and ideographic spaces a pasted list holds.
constexpr std::string_view kWideBlanks[] = {"\u00A0", "\u202F", "\u3000"};

std::size_t BlankLengthAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    if (text[pos] == ' ' || text[pos] == '\t') return 1;
    for (const std::string_view blank : kWideBlanks)
        if (text.substr(pos).starts_with(blank)) return blank.size();
    return 0;
}

std::size_t BlankLengthBefore(std::string_view text, std::size_t end) {
    const std::string_view head = text.substr(0, end);
    if (head.ends_with(' ') || head.ends_with('\t')) return 1;
    for (const std::string_view blank : kWideBlanks)
        if (head.ends_with(blank)) return blank.size();
    return 0;
}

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
    std::int64_t power = 0;

    bool HasDigits() const { return !whole.empty() || !fraction.empty(); }
};

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    bool AfterBlank() const { return BlankLengthBefore(text_, pos_) > 0; }
    void Advance() { ++pos_; }
    bool Take(std::string_view word) {
        if (!text_.substr(pos_).starts_with(word)) return false;
        pos_ += word.size();
        return true;
    }
    template <std::size_t N>
    bool TakeAny(const std::string_view (&words)[N]) {
        return std::any_of(std::begin(words), std::end(words),
                           [this](std::string_view word) { return Take(word); });
    }
    std::string_view Digits() {
        const std::size_t start = pos_;
        while (IsDigit(Peek())) ++pos_;
        return text_.substr(start, pos_ - start);
    }
    void SkipBlanks() {
        while (const std::size_t length = BlankLengthAt(text_, pos_)) pos_ += length;
    }
    // Ω, the ohm sign, 欧姆, 欧, "ohms" or "ohm" in any case.
    bool TakeOhmUnit() {
        if (TakeAny(kUnitSigns)) return true;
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
    while (const std::size_t length = BlankLengthAt(text, 0)) text.remove_prefix(length);
    while (const std::size_t length = BlankLengthBefore(text, text.size()))
        text.remove_suffix(length);
    return text;
}

// One pass over a written item; each Read* step says whether the rest fits.
class NotationParser {
public:
    NotationParser(std::string_view text, char decimalMark)
        : cursor_(TrimBlanks(text)), decimalMark_(decimalMark) {}

    std::optional<Figure> Read() {
        Figure figure;
        figure.whole = cursor_.Digits();
        if (TakePoint()) {
            figure.fraction = cursor_.Digits();
            if (!figure.HasDigits()) return std::nullopt;
            return TakeExponent(figure) ? Finish(figure, ReadUnitAndEnd())
                                        : Finish(figure, ReadSiSuffix(figure));
        }
        const std::optional<int> letterPower = MultiplierPower(cursor_.Peek());
        if (letterPower && IsDigit(cursor_.Peek(1))) {
            cursor_.Advance();
            figure.power = *letterPower;
            figure.fraction = cursor_.Digits();
            return Finish(figure, ReadUnitAndEnd());
        }
        if (!figure.HasDigits()) return std::nullopt;
        return TakeExponent(figure) ? Finish(figure, ReadUnitAndEnd())
                                    : Finish(figure, ReadSiSuffix(figure));
    }

    bool ToleranceWritten() const { return toleranceWritten_; }
    double TolerancePercent() const { return toleranceWritten_ ? tolerancePercent_ : 0; }

private:
    static std::optional<Figure> Finish(const Figure& figure, bool fits) {
        if (!fits) return std::nullopt;
        return figure;
    }

    bool IsPoint(char c) const { return c == '.' || c == decimalMark_; }

    bool TakePoint() {
        if (!IsPoint(cursor_.Peek())) return false;
        cursor_.Advance();
        return true;
    }

    // e or E, an optional sign and digits, straight after the figure.
    bool TakeExponent(Figure& figure) {
        const char letter = cursor_.Peek();
        if (letter != 'e' && letter != 'E') return false;
        const char sign = cursor_.Peek(1);
        const bool signed_ = sign == '+' || sign == '-';
        if (!IsDigit(cursor_.Peek(signed_ ? 2 : 1))) return false;
        cursor_.Advance();
        if (signed_) cursor_.Advance();
        std::int64_t exponent = 0;
        for (const char digit : cursor_.Digits())
            exponent = std::min(exponent * 10 + (digit - '0'), kExponentCap);
        figure.power = sign == '-' ? -exponent : exponent;
        return true;
    }

    // After an SI figure: [blanks] [prefix [blanks]] [unit], R only without
    // a prefix, a Chinese prefix only with a unit; then the ending.
    bool ReadSiSuffix(Figure& figure) {
        cursor_.SkipBlanks();
        for (const WordPrefix& prefix : kChinesePrefixes) {
            if (cursor_.Take(prefix.word)) {
                figure.power = prefix.power;
                cursor_.SkipBlanks();
                return cursor_.TakeOhmUnit() && ReadToleranceAndEnd();
            }
        }
        const std::optional<int> power = MultiplierPower(cursor_.Peek());
        if (power && !IsUnitR(cursor_.Peek())) {
            cursor_.Advance();
            figure.power = *power;
            return ReadUnitAndEnd();
        }
        if (IsUnitR(cursor_.Peek())) {
            cursor_.Advance();
            return ReadToleranceAndEnd();
        }
        return ReadUnitAndEnd();
    }

    // [blanks] [unit], then the ending.
    bool ReadUnitAndEnd() {
        cursor_.SkipBlanks();
        cursor_.TakeOhmUnit();
        return ReadToleranceAndEnd();
    }

    // Nothing more, or a tolerance and nothing more: ± and a per cent, or a
    // per cent after a blank ("10k5%" would be an RKM code and a stray sign).
    bool ReadToleranceAndEnd() {
        cursor_.SkipBlanks();
        if (cursor_.AtEnd()) return true;
        const bool afterBlank = cursor_.AfterBlank();
        const bool plusMinus = cursor_.TakeAny(kPlusMinusSigns);
        if (!plusMinus && !afterBlank) return false;
        cursor_.SkipBlanks();
        if (!ReadPercent()) return false;
        cursor_.SkipBlanks();
        if (!cursor_.TakeAny(kPercentSigns)) return false;
        toleranceWritten_ = true;
        return cursor_.AtEnd();
    }

    // A per cent above 0 and below 100, in either decimal mark.
    bool ReadPercent() {
        std::string number(cursor_.Digits());
        if (TakePoint()) number.append(".").append(cursor_.Digits());
        if (number.empty() || number == ".") return false;
        double percent = 0;
        const auto result = std::from_chars(number.data(), number.data() + number.size(), percent);
        if (result.ec != std::errc() || !(percent > 0 && percent < 100)) return false;
        tolerancePercent_ = percent;
        return true;
    }

    Cursor cursor_;
    char decimalMark_;
    bool toleranceWritten_ = false;
    double tolerancePercent_ = 0;
};

// from_chars rounds once, correctly and whatever the locale, so the digits
// go to it whole, with the power of ten as an exponent.
double ToDouble(const Figure& figure) {
    std::string scientific;
    scientific.reserve(figure.whole.size() + figure.fraction.size() + 24);
    scientific.append(figure.whole).append(figure.fraction);
    scientific.erase(0, std::min(scientific.find_first_not_of('0'), scientific.size()));
    if (scientific.empty()) return 0;
    const std::size_t significantDigits = scientific.size();
    const std::int64_t exponent = figure.power - std::int64_t(figure.fraction.size());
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

NotationReading ReadResistanceNotation(std::string_view text, char decimalMark) {
    NotationParser parser(text, decimalMark);
    const std::optional<Figure> figure = parser.Read();
    if (!figure) return {};
    const double ohms = ToDouble(*figure);
    const bool tolerance = parser.ToleranceWritten();
    const double percent = parser.TolerancePercent();
    if (HasStandardValues(ohms)) return {NotationVerdict::Read, ohms, tolerance, percent};
    const NotationVerdict side = ohms < kLowestStandardResistance ? NotationVerdict::BelowRange
                                                                  : NotationVerdict::AboveRange;
    return {side, ohms, tolerance, percent};
}

}  // namespace ohmira
