#pragma once
// Two facts every suggestion of parts keeps to: the resistances parts are
// made in, and how near two errors must be to count as one.

namespace ohmira {

// Standard values are offered from 1 milliohm to 1 teraohm: beyond that no
// resistor is made, and a series there would mean nothing.
inline constexpr double kLowestStandardResistance = 1e-3;
inline constexpr double kHighestStandardResistance = 1e12;
inline constexpr bool HasStandardValues(double resistance) {
    return resistance >= kLowestStandardResistance && resistance <= kHighestStandardResistance;
}

// Relative errors closer than this count as equal wherever suggestions are
// ranked, so that the same ratio reached at two sizes is ordered by size and
// not by a rounding in the last bit.
inline constexpr double kEqualErrorsWithin = 1e-9;

}  // namespace ohmira
