#include "core/PartMarking.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "core/number/PowerOfTen.h"

namespace ohmira {

namespace {

struct BandWords {
    BandColour colour;
    std::string_view chinese;
    std::string_view english;
    std::string_view englishToo;  // another spelling, or nothing
};

constexpr std::array<BandWords, kBandColours.size()> kBandWords = {{
    {BandColour::Black, "黑", "black", ""},
    {BandColour::Brown, "棕", "brown", ""},
    {BandColour::Red, "红", "red", ""},
    {BandColour::Orange, "橙", "orange", ""},
    {BandColour::Yellow, "黄", "yellow", ""},
    {BandColour::Green, "绿", "green", ""},
    {BandColour::Blue, "蓝", "blue", ""},
    {BandColour::Violet, "紫", "violet", "purple"},
    {BandColour::Grey, "灰", "grey", "gray"},
    {BandColour::White, "白", "white", ""},
    {BandColour::Gold, "金", "gold", ""},
    {BandColour::Silver, "银", "silver", ""},
    {BandColour::Pink, "粉", "pink", ""},
}};

const BandWords& WordsOf(BandColour colour) {
    for (const BandWords& words : kBandWords)
        if (words.colour == colour) return words;
    return kBandWords[0];
}

// The text is the lower-case word in any case.
bool SameLetters(std::string_view text, std::string_view word) {
    if (text.size() != word.size() || text.empty()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
}

// A value marked with digits is rebuilt from them as significand x 10^exponent;
// it counts as expressed when the rebuilt value lies within this relative
// distance, so that a value computed in doubles (0.47, 4.7e9) is not refused
// for a rounding in its last bit.
constexpr double kSameValue = 1e-9;

// No marking reaches beyond these, and keeping inside them keeps the powers
// of ten below finite and normal.
constexpr double kSmallestMarkable = 1e-6;
constexpr double kLargestMarkable = 1e15;

// value / 10^e and significand x 10^e, each one correctly rounded operation
// while the power is exact.
double Unscale(double value, int e) {
    return e >= 0 ? value / PowerOfTenMagnitude(e) : value * PowerOfTenMagnitude(-e);
}
double Scale(double significand, int e) {
    return e >= 0 ? significand * PowerOfTenMagnitude(e) : significand / PowerOfTenMagnitude(-e);
}

// A value as exactly `digits` significant digits: significand in
// [10^(digits-1), 10^digits) times 10^exponent.
struct DigitForm {
    std::int64_t significand = 0;
    int exponent = 0;
};

std::optional<DigitForm> InDigits(double ohms, int digits) {
    if (!(ohms >= kSmallestMarkable && ohms <= kLargestMarkable)) return std::nullopt;
    const double lowest = PowerOfTenMagnitude(digits - 1), highest = PowerOfTenMagnitude(digits);
    int exponent = int(std::floor(std::log10(ohms))) - (digits - 1);
    double significand = std::round(Unscale(ohms, exponent));
    // log10 and the rounding may land one decade off at a decade's edge (9.9999999999).
    if (significand >= highest) significand = std::round(Unscale(ohms, ++exponent));
    if (significand < lowest) significand = std::round(Unscale(ohms, --exponent));
    if (significand < lowest || significand >= highest) return std::nullopt;
    if (std::abs(Scale(significand, exponent) - ohms) > kSameValue * ohms) return std::nullopt;
    return DigitForm{std::int64_t(significand), exponent};
}

std::string DigitsOf(std::int64_t number, int width) {
    std::string text = std::to_string(number);
    return std::string(std::size_t(width) - std::min(text.size(), std::size_t(width)), '0') + text;
}

// Digits with R where the decimal point is ("4R7", "R47", "R01", "10R0"),
// for the values below the first with a multiplier digit; nothing when the
// code's digits cannot hold the value.
std::optional<std::string> WithDecimalR(const DigitForm& form, int digits) {
    const int fractionDigits = -form.exponent;
    if (fractionDigits <= digits) {
        const std::string text = DigitsOf(form.significand, digits);
        const std::size_t point = std::size_t(digits - fractionDigits);
        return text.substr(0, point) + 'R' + text.substr(point);
    }
    // Leading zeros after R take the places of the significand's trailing
    // zeros: 0.01 is "R01", 0.011 has no three-digit code.
    const std::int64_t divisor = std::int64_t(PowerOfTenMagnitude(fractionDigits - digits));
    if (form.significand % divisor != 0) return std::nullopt;
    std::string code = "R";
    return code.append(DigitsOf(form.significand / divisor, digits));
}

// The digits followed by the power of ten ("472"), or the R form below it.
std::optional<std::string> DigitCode(double ohms, int digits) {
    const std::optional<DigitForm> form = InDigits(ohms, digits);
    if (!form || form->exponent > 9) return std::nullopt;
    if (form->exponent < 0) return WithDecimalR(*form, digits);
    return std::to_string(form->significand) + char('0' + form->exponent);
}

struct ToleranceBand {
    double percent;
    std::optional<BandColour> colour;
};
constexpr std::array<ToleranceBand, 8> kToleranceBands = {{
    {20, std::nullopt},
    {10, BandColour::Silver},
    {5, BandColour::Gold},
    {2, BandColour::Red},
    {1, BandColour::Brown},
    {0.5, BandColour::Green},
    {0.25, BandColour::Blue},
    {0.1, BandColour::Violet},
}};

const ToleranceBand* FindTolerance(double percent) {
    for (const ToleranceBand& band : kToleranceBands)
        if (std::abs(percent - band.percent) <= kSameValue * band.percent) return &band;
    return nullptr;
}

// EIA-96 multiplier letters from x0.001 (Z) to x10^5 (F).
constexpr std::array<char, 9> kEia96Letters = {'Z', 'Y', 'X', 'A', 'B', 'C', 'D', 'E', 'F'};
constexpr int kEia96LowestExponent = -3;

}  // namespace

// The digit colours come first in the enum, in digit order.
static_assert(int(BandColour::Black) == 0 && int(BandColour::White) == 9);
BandColour DigitColour(int digit) { return BandColour(digit); }

std::optional<BandColour> MultiplierColour(int exponent) {
    if (exponent == -2) return BandColour::Silver;
    if (exponent == -1) return BandColour::Gold;
    if (exponent >= 0 && exponent <= 9) return DigitColour(exponent);
    return std::nullopt;
}

int MarkingDigits(ESeries series) { return RowOf(series).markingDigits; }

std::optional<BandColour> ToleranceColour(double tolerancePercent) {
    const ToleranceBand* band = FindTolerance(tolerancePercent);
    return band ? band->colour : std::nullopt;
}

bool IsMarkableTolerance(double tolerancePercent) {
    return FindTolerance(tolerancePercent) != nullptr;
}

std::optional<std::vector<BandColour>> ColourBands(double ohms, int digits,
                                                   double tolerancePercent) {
    if (digits != 2 && digits != 3) return std::nullopt;
    const ToleranceBand* tolerance = FindTolerance(tolerancePercent);
    const std::optional<DigitForm> form = InDigits(ohms, digits);
    if (!tolerance || !form) return std::nullopt;
    // Five bands always end in a tolerance band: without one, three digits
    // and a multiplier would read as four bands of another value.
    if (digits == 3 && !tolerance->colour) return std::nullopt;
    const std::optional<BandColour> multiplier = MultiplierColour(form->exponent);
    if (!multiplier) return std::nullopt;
    std::vector<BandColour> bands;
    for (const char digit : std::to_string(form->significand))
        bands.push_back(DigitColour(digit - '0'));
    bands.push_back(*multiplier);
    if (tolerance->colour) bands.push_back(*tolerance->colour);
    return bands;
}

std::optional<std::string> SmdThreeDigitCode(double ohms) { return DigitCode(ohms, 2); }

std::optional<std::string> SmdFourDigitCode(double ohms) { return DigitCode(ohms, 3); }

std::optional<std::string> Eia96Code(double ohms) {
    const std::optional<DigitForm> form = InDigits(ohms, 3);
    if (!form) return std::nullopt;
    const int letter = form->exponent - kEia96LowestExponent;
    if (letter < 0 || letter >= int(kEia96Letters.size())) return std::nullopt;
    const std::span<const int> e96 = SeriesSignificands(ESeries::E96);
    for (std::size_t i = 0; i < e96.size(); ++i)
        if (e96[i] == form->significand)
            return DigitsOf(std::int64_t(i + 1), 2) + kEia96Letters[std::size_t(letter)];
    return std::nullopt;
}

namespace {

int MarkedDigits(double ohms, std::optional<ESeries> series, double tolerancePercent) {
    if (series) return MarkingDigits(*series);
    const bool wide = tolerancePercent >= 5;
    if (wide && ColourBands(ohms, 2, tolerancePercent)) return 2;
    return 3;
}

std::vector<std::string> SmdCodes(double ohms, std::optional<ESeries> series,
                                  double tolerancePercent, int digits) {
    std::vector<std::string> codes;
    const auto add = [&](std::optional<std::string> code) {
        if (code) codes.push_back(std::move(*code));
    };
    if (digits == 2) {
        add(SmdThreeDigitCode(ohms));
        return codes;
    }
    const bool onePercent = series ? *series == ESeries::E96 : tolerancePercent == 1;
    if (onePercent) add(Eia96Code(ohms));
    add(SmdFourDigitCode(ohms));
    return codes;
}

}  // namespace

std::optional<BandColour> TemperatureCoefficientColour(int ppmK) {
    // IEC 60062:2016: black 250, brown 100, red 50, yellow 25, green 20,
    // orange 15, blue 10, violet 5, grey 1.
    using enum BandColour;
    switch (ppmK) {
        case 250: return Black;
        case 100: return Brown;
        case 50: return Red;
        case 25: return Yellow;
        case 20: return Green;
        case 15: return Orange;
        case 10: return Blue;
        case 5: return Violet;
        case 1: return Grey;
        default: return std::nullopt;
    }
}

PartMarks MarksOf(double ohms, std::optional<ESeries> series, double tolerancePercent,
                  const MarkingStyle& style) {
    const int digits = MarkedDigits(ohms, series, tolerancePercent);
    PartMarks marks{ColourBands(ohms, digits, tolerancePercent),
                    ToleranceColour(tolerancePercent).has_value(),
                    SmdCodes(ohms, series, tolerancePercent, digits)};
    const std::optional<double> ppm = style.temperatureCoefficientPpmK;
    const bool sixth = ppm && TemperatureCoefficientColour(*ppm);
    if (!style.threeDigitBands && !sixth) return marks;
    // Three digits always end in a tolerance band, so a sixth has its place.
    auto fuller = ColourBands(ohms, 3, tolerancePercent);
    if (!fuller) return marks;
    if (sixth) fuller->push_back(TemperatureCoefficientColour(*ppm).value_or(BandColour{}));
    marks.bands = std::move(fuller);
    marks.toleranceBand = true;
    return marks;
}

std::string_view ChineseBandName(BandColour colour) { return WordsOf(colour).chinese; }

std::string_view EnglishBandName(BandColour colour) { return WordsOf(colour).english; }

std::optional<BandColour> BandColourOfName(std::string_view name) {
    for (const BandWords& words : kBandWords) {
        if (name == words.chinese || SameLetters(name, words.english) ||
            SameLetters(name, words.englishToo))
            return words.colour;
    }
    return std::nullopt;
}

}  // namespace ohmira
