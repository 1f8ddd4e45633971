#pragma once
// Reading one resistance as it is written at the bench, the counterpart of
// CompactResistanceText (core/ResistanceText.h). Accepted:
//
//   plain number     470  4700  0.47  .47  47.
//   exponent         1e3  1.01e+03  4.7E-1, as a spreadsheet exports numbers;
//                    a unit may follow (1e3 Ω), a prefix may not
//   SI prefix        4.7k  4.7K  2.2M  1G  1T  100m, each optionally with a unit
//                    Ω (U+03A9), Ω (U+2126), ohm/ohms in any case, 欧 or 欧姆:
//                    4.7kΩ, 4.7 kΩ, 4.7k Ω, 470Ω, 470 ohms, 100mOhm, 4.7 k欧;
//                    R or r is the unit only without a prefix: 470R, 470 r
//   Chinese prefix   毫 (milli), 千 (kilo), 兆 (mega), always with a unit:
//                    4.7 千欧, 2.2兆欧姆, 100 毫欧
//   RKM (IEC 60062)  the letter in place of the decimal point: R47  4R7  0R1
//                    4K7  4k7  2M2  1G0  M47  4m7; the letter may also end the
//                    code (470R, 4K), and a unit may follow (4k7Ω)
//   tolerance        after any of them, ± (or +- or +/-) and a per cent, with
//                    or without blanks (10 kΩ ±5%, 10kΩ±5%), or a per cent
//                    after a blank (10k 5%); a per cent above 0 and below 100.
//                    It is part of the item but not of the value: the reading
//                    says it was written and otherwise ignores it.
//
// Multipliers: m 10^-3, R 1, k or K 10^3, M 10^6, G 10^9, T 10^12. Lowercase m
// is milli and uppercase M mega, in both notations, as in SI: "2m2" is
// 2.2 milliohm and "2M2" 2.2 megohm.
// The decimal mark is '.', and also the mark the caller names (',' under a
// decimal-comma locale, where "4,7k" is 4700); the caller decides, nothing
// global does.
// Blanks (space, tab, the no-break spaces U+00A0 and U+202F, the ideographic
// space U+3000) may surround the value and stand between the figure and
// its prefix or unit, and between prefix and unit; never inside a figure, an
// exponent or an RKM code.
// Refused, never guessed: signs, a second mark or letter ("4.7.1", "4k7k",
// "4.7k7"), any other letter ("1N4148", "4.7 kx"), a prefix after an
// exponent ("1e3k"), a tolerance without its per cent ("10k ±5"), and
// non-ASCII digits. An exponent too large for a double is simply out of range.
//
// The text is converted with one correct rounding: "4k7" is exactly the
// double nearest 4700, "0R1" the double nearest 0.1. Locale-free.

#include <string_view>

namespace ohmira {

enum class NotationVerdict {
    Read,          // a resistance from 1 milliohm to 1 teraohm
    NotANotation,  // none of the notations above
    BelowRange,    // a notation, but below 1 milliohm (0 included)
    AboveRange,    // a notation, but above 1 teraohm
};

struct NotationReading {
    NotationVerdict verdict = NotationVerdict::NotANotation;
    // Read: the value in ohms. BelowRange, AboveRange: the value written,
    // rounded to a double, so 0 or infinity beyond the double range.
    // NotANotation: 0.
    double ohms = 0;
    // A tolerance followed the value ("10 kΩ ±5%"); the value does not use it.
    bool toleranceWritten = false;
    // The per cent written with it, 0 when none.
    double tolerancePercent = 0;

    bool IsRead() const { return verdict == NotationVerdict::Read; }
};

// decimalMark: the mark read besides '.'; '.' itself reads only the point.
NotationReading ReadResistanceNotation(std::string_view text, char decimalMark = '.');

}  // namespace ohmira
