/*
 * Reads resistor markings, either colour bands or printed codes, into the values they can stand
 * for and the E series each value belongs to. Both readers split a marking into an integer
 * significand and a power of ten, join the two in Scale, and let SeriesFor match the result
 * against the series tables. A marking may have a second meaning: ReadBands puts it in `reversed`,
 * ReadCode adds it as another part. A marking that cannot be read comes back through Refused with
 * a problem instead of parts.
 */
#include "core/MarkingReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/number/PowerOfTen.h"

namespace ohmira {
namespace {

// A value rebuilt from a marking's digits counts as a series' value when it
// lies within this relative distance of it (doubles, not parts).
constexpr double kSameValue = 1e-9;

// The most digits a code of R or RKM carries; longer texts are no marking.
constexpr std::size_t kMostCodeDigits = 6;

// significand x 10^e in one correctly rounded operation, so that "4R7" and
// the series' 4.7 are the same double.
double Scale(std::int64_t significand, int e) {
    // Negative exponents divide, because 0.1 has no exact double while 10 has: 47 x 10^-1 is
    // computed as 47 / 10 and rounds once.
    return e >= 0 ? double(significand) * PowerOfTenMagnitude(e)
                  : double(significand) / PowerOfTenMagnitude(-e);
}

// IEC 60062:2016, tables 1 and 5. Grey's tolerance is that edition's ±0.01 %
// (editions before it gave ±0.05 %); pink is new in it, as the multiplier x0.001.
struct BandMeaning {
    // An empty field means that the colour has no meaning in that role, which ReadBandsOneWay
    // turns into a refusal. The tolerance is in percent, the tempco in ppm/K.
    BandColour colour;
    std::optional<int> digit;
    std::optional<int> exponent;
    std::optional<double> tolerance;
    std::optional<int> tempco;
};
constexpr std::array<BandMeaning, 13> kMeanings = {{
    {BandColour::Black, 0, 0, std::nullopt, 250},
    {BandColour::Brown, 1, 1, 1.0, 100},
    {BandColour::Red, 2, 2, 2.0, 50},
    {BandColour::Orange, 3, 3, 0.05, 15},
    {BandColour::Yellow, 4, 4, 0.02, 25},
    {BandColour::Green, 5, 5, 0.5, 20},
    {BandColour::Blue, 6, 6, 0.25, 10},
    {BandColour::Violet, 7, 7, 0.1, 5},
    {BandColour::Grey, 8, 8, 0.01, 1},
    {BandColour::White, 9, 9, std::nullopt, std::nullopt},
    {BandColour::Gold, std::nullopt, -1, 5.0, std::nullopt},
    {BandColour::Silver, std::nullopt, -2, 10.0, std::nullopt},
    {BandColour::Pink, std::nullopt, -3, std::nullopt, std::nullopt},
}};

const BandMeaning& MeaningOf(BandColour colour) {
    for (const BandMeaning& meaning : kMeanings)
        if (meaning.colour == colour) return meaning;
    // A colour outside the table reads as black, the first row.
    return kMeanings[0];
}

// The value as `digits` significant digits, where it is exactly that.
std::optional<std::int64_t> SignificandIn(double ohms, int digits) {
    // Written as a negation so that NaN is refused too.
    if (!(ohms > 0) || !std::isfinite(ohms)) return std::nullopt;
    const std::int64_t lowest = std::int64_t(PowerOfTenMagnitude(digits - 1));
    const std::int64_t highest = lowest * 10;
    // Only an estimate: log10 may round across a power of ten, and rounding the digits may carry.
    // 999.6 at three digits rounds to 1000, so the exponent goes up and the next pass gets 100.
    int exponent = int(std::floor(std::log10(ohms))) - (digits - 1);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const double scaled = exponent >= 0 ? ohms / PowerOfTenMagnitude(exponent)
                                            : ohms * PowerOfTenMagnitude(-exponent);
        const double significand = std::round(scaled);
        if (significand >= double(highest)) {
            ++exponent;
        } else if (significand < double(lowest)) {
            --exponent;
        } else {
            // Rebuilds the value to see whether digits were lost: 4750 at two digits rounds to 48,
            // and 4800 is not 4750, so it has no two-digit significand.
            if (std::abs(Scale(std::int64_t(significand), exponent) - ohms) > kSameValue * ohms)
                return std::nullopt;
            return std::int64_t(significand);
        }
    }
    return std::nullopt;
}

// The place counts from 1; 0 means that the problem has no single place.
MarkingReading Refused(MarkingProblem problem, int place = 0,
                       std::optional<BandColour> colour = std::nullopt) {
    MarkingReading reading;
    reading.problem = problem;
    reading.place = place;
    reading.colour = colour;
    return reading;
}

// The implied series where it holds the value, else the next implied one,
// else the smallest that holds it.
std::optional<ESeries> SeriesFor(double ohms, std::span<const ESeries> implied) {
    // The order decides. The code "4700" is 470 ohms, which E96 lacks and E192 has, so E192 is
    // returned before the search below could settle on a smaller series that holds 47.
    for (const ESeries series : implied)
        if (SeriesHolds(series, ohms)) return series;
    for (const SeriesRow& row : kSeriesTable)
        if (SeriesHolds(row.series, ohms)) return row.series;
    return std::nullopt;
}

// A tolerance that implies no series leaves an empty span, so the search goes straight to the
// whole table.
std::optional<ESeries> SeriesForBands(double ohms, double tolerancePercent) {
    const auto implied = SeriesOfTolerance(tolerancePercent);
    return implied ? SeriesFor(ohms, std::span(&*implied, 1)) : SeriesFor(ohms, {});
}

// Takes the first band as the first digit; reading from the other end is left to ReadBands.
// Yellow, violet, red, gold gives 47 x 10^2 = 4700 ohms at 5 %.
MarkingReading ReadBandsOneWay(std::span<const BandColour> bands) {
    const std::size_t count = bands.size();
    if (count < 3 || count > 6) return Refused(MarkingProblem::BandCount);
    // Three or four bands carry two digits, five or six carry three, so the multiplier sits at
    // index `digits` and the tolerance right after it.
    const int digits = count <= 4 ? 2 : 3;
    std::int64_t significand = 0;
    for (int i = 0; i < digits; ++i) {
        const auto digit = MeaningOf(bands[std::size_t(i)]).digit;
        if (!digit) return Refused(MarkingProblem::NotADigit, i + 1, bands[std::size_t(i)]);
        // A marking's first figure is significant: a black one is no marking.
        if (i == 0 && *digit == 0) return Refused(MarkingProblem::LeadingZero, 1, bands[0]);
        significand = significand * 10 + *digit;
    }
    const BandColour multiplier = bands[std::size_t(digits)];
    const auto exponent = MeaningOf(multiplier).exponent;
    if (!exponent) return Refused(MarkingProblem::NotAMultiplier, digits + 1, multiplier);
    MarkedPart part;
    part.kind = MarkingKind::Bands;
    part.significantDigits = digits;
    part.ohms = Scale(significand, *exponent);
    part.tolerancePercent = 20;  // three bands: none is given
    if (count >= 4) {
        const BandColour band = bands[std::size_t(digits + 1)];
        const auto tolerance = MeaningOf(band).tolerance;
        if (!tolerance) return Refused(MarkingProblem::NotATolerance, digits + 2, band);
        part.tolerancePercent = tolerance;
    }
    if (count == 6) {
        const auto tempco = MeaningOf(bands[5]).tempco;
        if (!tempco) return Refused(MarkingProblem::NotATemperatureCoefficient, 6, bands[5]);
        part.temperatureCoefficientPpmK = tempco;
    }
    part.series = SeriesForBands(part.ohms, *part.tolerancePercent);
    MarkingReading reading;
    reading.parts.push_back(part);
    return reading;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The callers pass at most six characters and have checked that they are digits, so the number
// cannot overflow.
std::int64_t NumberOf(std::string_view digits) {
    std::int64_t number = 0;
    for (const char c : digits) number = number * 10 + (c - '0');
    return number;
}

MarkedPart CodePart(MarkingKind kind, double ohms, int significantDigits,
                    std::span<const ESeries> implied) {
    MarkedPart part;
    part.kind = kind;
    part.ohms = ohms;
    part.significantDigits = significantDigits;
    part.series = SeriesFor(ohms, implied);
    return part;
}

// Only the kind is set; the other members keep their defaults.
MarkedPart ZeroOhmLink() {
    MarkedPart part;
    part.kind = MarkingKind::ZeroOhmLink;
    return part;
}

// The digits' significant count: leading zeros hold places, not figures.
int SignificantCount(std::string_view digits) {
    // "047" has two figures, "470" three, and all zeros none.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? 0 : int(digits.size() - first);
}

// A code of two or three digits implies E24, of three E96, then E192.
constexpr std::array<ESeries, 1> kTwoDigitSeries = {ESeries::E24};
constexpr std::array<ESeries, 2> kThreeDigitSeries = {ESeries::E96, ESeries::E192};
constexpr std::array<ESeries, 1> kEia96Series = {ESeries::E96};
std::span<const ESeries> ImpliedByDigits(std::size_t digits) {
    if (digits <= 2) return kTwoDigitSeries;
    return kThreeDigitSeries;
}

// Digits with a letter where the decimal point is, the letter also the
// multiplier: "4R7", "R47", "10R0", "4K7", "2M2", "47K3".
std::optional<MarkedPart> ReadPointLetterCode(std::string_view code) {
    std::size_t letterAt = std::string_view::npos;
    int exponent = 0;
    MarkingKind kind = MarkingKind::RCode;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c >= '0' && c <= '9') continue;
        if (letterAt != std::string_view::npos) return std::nullopt;
        letterAt = i;
        switch (c) {
            case 'R':
            case 'r':
                exponent = 0;
                kind = MarkingKind::RCode;
                break;
            case 'K':
            case 'k':
                exponent = 3;
                kind = MarkingKind::RkmCode;
                break;
            // Of the letters only r and k are also taken small: m is the SI sign for milli, so
            // "4m7" does not become 4.7 megohms.
            case 'M':
                exponent = 6;
                kind = MarkingKind::RkmCode;
                break;
            case 'G':
                exponent = 9;
                kind = MarkingKind::RkmCode;
                break;
            case 'T':
                exponent = 12;
                kind = MarkingKind::RkmCode;
                break;
            default: return std::nullopt;
        }
    }
    if (letterAt == std::string_view::npos) return std::nullopt;
    std::string digits(code.substr(0, letterAt));
    const std::string_view fraction = code.substr(letterAt + 1);
    digits.append(fraction);
    // A letter alone has no digits and is refused here, before NumberOf would make it 0 and so a
    // zero-ohm link.
    if (digits.empty() || digits.size() > kMostCodeDigits) return std::nullopt;
    const std::int64_t number = NumberOf(digits);
    if (number == 0) return ZeroOhmLink();
    // Each digit after the letter lowers the exponent by one: "47K3" is 473 x 10^(3-1) = 47300,
    // "R47" is 47 x 10^(0-2) = 0.47.
    const double ohms = Scale(number, exponent - int(fraction.size()));
    // By its figures: the zero of "0R47" only holds the point's place.
    const int figures = SignificantCount(digits);
    return CodePart(kind, ohms, figures, ImpliedByDigits(std::size_t(figures)));
}

// EIA-96's multiplier letters, with the second letters some makers print.
std::optional<int> Eia96Exponent(char letter) {
    switch (letter) {
        case 'Z': return -3;
        case 'Y':
        case 'R': return -2;
        case 'X':
        case 'S': return -1;
        case 'A': return 0;
        case 'B':
        case 'H': return 1;
        case 'C': return 2;
        case 'D': return 3;
        case 'E': return 4;
        case 'F': return 5;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<int> BandDigit(BandColour colour) { return MeaningOf(colour).digit; }
std::optional<int> BandMultiplierExponent(BandColour colour) { return MeaningOf(colour).exponent; }
std::optional<double> BandTolerancePercent(BandColour colour) {
    return MeaningOf(colour).tolerance;
}
std::optional<int> BandTemperatureCoefficient(BandColour colour) {
    return MeaningOf(colour).tempco;
}

bool SeriesHolds(ESeries series, double ohms) {
    const std::span<const int> significands = SeriesSignificands(series);
    // The value is compared at the series' own digit count: 4700 is 47 for E24, which holds it,
    // but 470 for E96, which does not.
    const auto significand = SignificandIn(ohms, MarkingDigits(series));
    return significand && std::ranges::find(significands, int(*significand)) != significands.end();
}

// Tolerances of 0.5 % and below all count as E192; a larger one has to equal a series' tolerance
// within the slack, so 3 % implies none.
std::optional<ESeries> SeriesOfTolerance(double tolerancePercent) {
    constexpr double kSlack = 1e-9;
    if (tolerancePercent <= 0.5 + kSlack) return ESeries::E192;
    for (const ESeries series :
         {ESeries::E96, ESeries::E48, ESeries::E24, ESeries::E12, ESeries::E6})
        if (std::abs(SeriesTolerancePercent(series) - tolerancePercent) <= kSlack) return series;
    return std::nullopt;
}

MarkingReading ReadBands(std::span<const BandColour> bands) {
    if (bands.empty()) return Refused(MarkingProblem::Empty);
    MarkingReading reading = ReadBandsOneWay(bands);
    // The bands as given come first: if they are refused, that refusal is returned and the other
    // direction is not tried.
    if (reading.problem != MarkingProblem::None) return reading;
    std::vector<BandColour> backwards(bands.rbegin(), bands.rend());
    // Symmetric bands read the same from both ends, so there is no second meaning.
    if (std::ranges::equal(backwards, bands)) return reading;
    MarkingReading other = ReadBandsOneWay(backwards);
    // Brown, black, black, red, brown is 10000 ohms; backwards it is 120 ohms, which a series
    // holds, so both are returned. A backward value in no series is not offered.
    if (other.problem == MarkingProblem::None && other.parts.front().series)
        reading.reversed = other.parts.front();
    return reading;
}

MarkingReading ReadCode(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return Refused(MarkingProblem::Empty);
    const std::string_view code = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    MarkingReading reading;
    if (AllDigits(code)) {
        // "0" to "0000" are links. This has to come before the tests below, which would refuse
        // them for their length or their leading zero.
        if (code.find_first_not_of('0') == std::string_view::npos && code.size() <= 4) {
            reading.parts.push_back(ZeroOhmLink());
            return reading;
        }
        if (code.size() != 3 && code.size() != 4) return Refused(MarkingProblem::UnreadableCode);
        if (code[0] == '0') return Refused(MarkingProblem::LeadingZero, 1);
        const std::size_t digits = code.size() - 1;
        // The last digit is the power of ten: "473" is 47 x 10^3 = 47000, "4992" is 499 x 10^2 =
        // 49900.
        const double ohms = Scale(NumberOf(code.substr(0, digits)), code[digits] - '0');
        reading.parts.push_back(
            CodePart(digits == 2 ? MarkingKind::ThreeDigitCode : MarkingKind::FourDigitCode, ohms,
                     int(digits), ImpliedByDigits(digits)));
        return reading;
    }
    // Two digits and a letter: EIA-96, and where the letter is R also the R code.
    if (code.size() == 3 && AllDigits(code.substr(0, 2))) {
        // A typed letter may be small: "01c" is the printed "01C".
        const char letter = code[2] >= 'a' && code[2] <= 'z' ? char(code[2] - 'a' + 'A') : code[2];
        // "01C" takes the first E96 value, 100, times 10^2, which is 10000 ohms.
        if (const auto exponent = Eia96Exponent(letter)) {
            const int index = int(NumberOf(code.substr(0, 2)));
            const std::span<const int> e96 = SeriesSignificands(ESeries::E96);
            const bool inTable = index >= 1 && index <= int(e96.size());
            // "00R" is still the R code's zero-ohm link.
            if (!inTable && letter != 'R') return Refused(MarkingProblem::Eia96Index, 1);
            // "47R" is entry 47 here, 301 x 10^-2 = 3.01 ohms, and ReadPointLetterCode below adds
            // 47 ohms as the second part.
            if (inTable)
                reading.parts.push_back(CodePart(MarkingKind::Eia96Code,
                                                 Scale(e96[std::size_t(index - 1)], *exponent), 3,
                                                 kEia96Series));
        }
    }
    if (const auto part = ReadPointLetterCode(code)) reading.parts.push_back(*part);
    if (reading.parts.empty()) return Refused(MarkingProblem::UnreadableCode);
    return reading;
}

}  // namespace ohmira
