#pragma once
// How a resistor value is marked on the part: IEC 60062 colour bands on a
// leaded resistor, the digit codes printed on an SMD one. A value that a
// marking cannot express exactly gets no marking rather than a near one.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/StandardValues.h"

namespace ohmira {

enum class BandColour {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White,
    Gold,
    Silver,
    Pink  // the multiplier x0.001 only (IEC 60062:2016)
};

inline constexpr std::array kBandColours = {
    BandColour::Black,  BandColour::Brown, BandColour::Red,  BandColour::Orange,
    BandColour::Yellow, BandColour::Green, BandColour::Blue, BandColour::Violet,
    BandColour::Grey,   BandColour::White, BandColour::Gold, BandColour::Silver,
    BandColour::Pink};

// A colour's name as the trade writes it in Chinese ("棕") and in English ("brown").
std::string_view ChineseBandName(BandColour colour);
std::string_view EnglishBandName(BandColour colour);
// The colour either name stands for, the English in any case ("Gray" and
// "purple" as well); nothing for any other text.
std::optional<BandColour> BandColourOfName(std::string_view name);

// The colour of a digit band, 0 black .. 9 white; digit: 0..9.
BandColour DigitColour(int digit);
// The colour of a multiplier band of 10^exponent: silver -2, gold -1, then
// the digit colours up to white 9; nothing outside.
std::optional<BandColour> MultiplierColour(int exponent);

// How many significant digits a series' values are marked with: two bands
// for E3 to E24, three for E48 to E192 (the series table's own figure).
int MarkingDigits(ESeries series);

// The band colour of a tolerance in percent (10 silver, 5 gold, 1 brown,
// 0.5 green ...); nothing for 20 %, which has no band, and for a tolerance
// the standard gives no colour.
std::optional<BandColour> ToleranceColour(double tolerancePercent);
bool IsMarkableTolerance(double tolerancePercent);  // one of 20 10 5 2 1 0.5 0.25 0.1

// The bands from the first digit to the tolerance band: digits, multiplier
// (silver x0.01 .. white x10^9), tolerance (none at 20 %). Nothing when the
// value needs more significant digits than given, when the multiplier would
// lie outside silver..white, when the tolerance is not markable, or for
// three digits at 20 %, which would read as four bands of another value.
std::optional<std::vector<BandColour>> ColourBands(double ohms, int digits,
                                                   double tolerancePercent);

// SMD codes. Three digits for two-digit values ("472" 4.7 kOhm, "4R7", "R47"),
// four digits for three-digit values ("7150" 715 Ohm, "10R0", "R100"), and the
// EIA-96 code of an E96 value (index 01..96 and multiplier letter, "01C"
// 10 kOhm; Z x0.001, Y x0.01, X x0.1, A .. F x1 .. x10^5). Nothing when the
// code cannot express the value.
std::optional<std::string> SmdThreeDigitCode(double ohms);
std::optional<std::string> SmdFourDigitCode(double ohms);
std::optional<std::string> Eia96Code(double ohms);

// How one real part is marked: a part of a series carries the series'
// digits; a part of any other value two digits where they say it exactly
// and its tolerance is a wide one (5 % or more), else three. Its SMD codes:
// the three-digit code for two digits; for three, the EIA-96 code where the
// part is a 1 % one (of E96, or of its own value at 1 %) and the four-digit code.
// The bands may be asked for in a fuller form than the series' own: three
// digits also for a value of two (precision parts are sold with E24
// values), and a sixth band for a temperature coefficient, which stands
// only after the three digits, multiplier and tolerance of five bands.
// Where the fuller form cannot mark the value (no tolerance band at 20 %,
// no multiplier for it) the bands are the plain ones. The SMD codes keep
// their own digits.
struct MarkingStyle {
    bool threeDigitBands = false;
    std::optional<int> temperatureCoefficientPpmK;  // one of kTemperatureCoefficients
};
// IEC 60062:2016's temperature coefficients of a sixth band, in ppm/K.
inline constexpr int kTemperatureCoefficients[] = {250, 100, 50, 25, 20, 15, 10, 5, 1};
std::optional<BandColour> TemperatureCoefficientColour(int ppmK);

struct PartMarks {
    std::optional<std::vector<BandColour>> bands;
    bool toleranceBand = false;  // the last band is the tolerance's (or, of six, the one after it)
    std::vector<std::string> smdCodes;
};
PartMarks MarksOf(double ohms, std::optional<ESeries> series, double tolerancePercent,
                  const MarkingStyle& style = {});

}  // namespace ohmira
