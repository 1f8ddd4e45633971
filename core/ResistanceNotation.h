#pragma once
// Reading one resistance as it is written at the bench, the counterpart of
// CompactResistanceText (core/ResistanceText.h). Accepted, with the decimal
// point always '.':
//
//   plain number     470  4700  0.47  .47  47.
//   SI prefix        4.7k  4.7K  2.2M  1G  1T  100m, each optionally with a unit
//                    Ω (U+03A9), Ω (U+2126) or ohm/ohms in any case: 4.7kΩ,
//                    4.7 kΩ, 4.7k Ω, 470Ω, 470 ohms, 100mOhm; R or r is the
//                    unit only without a prefix: 470R, 470 r
//   RKM (IEC 60062)  the letter in place of the decimal point: R47  4R7  0R1
//                    4K7  4k7  2M2  1G0  M47  4m7; the letter may also end the
//                    code (470R, 4K), and Ω or ohm(s) may follow (4k7Ω)
//
// Multipliers: m 10^-3, R 1, k or K 10^3, M 10^6, G 10^9, T 10^12. Lowercase m
// is milli and uppercase M mega, in both notations, as in SI: "2m2" is
// 2.2 milliohm and "2M2" 2.2 megohm.
// Blanks (space, tab) may surround the value and stand between the figure and
// its prefix or unit, and between prefix and unit; never inside a figure or
// an RKM code.
// Refused, never guessed: signs, exponents ("1e3" is not written on parts or
// in parts lists, and "1e999" must not slip through), a second point or
// letter ("4.7.1", "4k7k", "4.7k7"), commas ("4,7k": the decimal symbol is
// always the point here, and a drawer list separates items by commas), any
// other letter ("1N4148"), and non-ASCII digits.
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

    bool IsRead() const { return verdict == NotationVerdict::Read; }
};

NotationReading ReadResistanceNotation(std::string_view text);

}  // namespace ohmira
