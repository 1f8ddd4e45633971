#pragma once
// Reading a part's marking back to the part: colour bands (3 to 6) by
// IEC 60062:2016, the printed SMD codes (three and four digits, R as the
// decimal point, the RKM code, EIA-96) and the zero-ohm link. The way back
// from core/PartMarking.h. A marking that can be read two ways is not
// guessed: each reading is given.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/PartMarking.h"
#include "core/Series.h"

namespace ohmira {

enum class MarkingKind {
    Bands,
    ThreeDigitCode,  // "472"
    FourDigitCode,   // "4701"
    RCode,           // "4R7", "R47", "10R0"
    RkmCode,         // "4K7", "2M2"
    Eia96Code,       // "01C"
    ZeroOhmLink,     // "0", "00", "000"
};

// One part a marking stands for.
struct MarkedPart {
    MarkingKind kind = MarkingKind::Bands;
    double ohms = 0;  // 0 for the zero-ohm link, which is no part for a circuit
    int significantDigits = 0;
    std::optional<double> tolerancePercent;         // where the marking gives one
    std::optional<int> temperatureCoefficientPpmK;  // the sixth band's
    // The series the marking implies and that holds the value, else the
    // smallest that holds it; nothing when none does.
    std::optional<ESeries> series;
};

enum class MarkingProblem {
    None,
    Empty,
    BandCount,                   // not 3 to 6 bands
    NotADigit,                   // at `place`: a colour with no digit (gold, silver, pink)
    NotAMultiplier,              // at `place`
    NotATolerance,               // at `place`
    NotATemperatureCoefficient,  // at `place`
    UnreadableCode,              // no code of any kind reads so
    LeadingZero,                 // "047": digit codes begin with a significant digit
    Eia96Index,                  // "97C": the table runs 01 to 96
};

struct MarkingReading {
    // Each way the marking reads: one, or two where two real markings share
    // the text ("10R": 10 ohms by R, 1.24 ohms by EIA-96). Empty when refused.
    std::vector<MarkedPart> parts;
    // Bands read from the other end, where that is also a valid marking of a
    // standard value: a part in the hand has two ends.
    std::optional<MarkedPart> reversed;
    MarkingProblem problem = MarkingProblem::None;
    int place = 0;                     // the band (1 = the first) or character the problem is at
    std::optional<BandColour> colour;  // the band refused
};

// Bands from the first (nearest the end) on.
MarkingReading ReadBands(std::span<const BandColour> bands);
// A printed code; blanks around it are ignored.
MarkingReading ReadCode(std::string_view code);

// The band colours' meanings by IEC 60062:2016; nothing where the colour has none.
std::optional<int> BandDigit(BandColour colour);
std::optional<int> BandMultiplierExponent(BandColour colour);  // pink -3 .. white 9
std::optional<double> BandTolerancePercent(BandColour colour);
std::optional<int> BandTemperatureCoefficient(BandColour colour);  // ppm/K

// Whether the series holds the value: its significand times a power of ten.
bool SeriesHolds(ESeries series, double ohms);
// The series a tolerance band implies: 20 % E6 .. 1 % E96, 0.5 % and finer E192.
std::optional<ESeries> SeriesOfTolerance(double tolerancePercent);

}  // namespace ohmira
