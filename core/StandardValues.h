#pragma once
// Standard resistor values (IEC 60063 E series): the neighbours of a computed
// resistance, and what every circuit's pairs of them share: the search, the
// pair and its legs, their order. Values are doubles, as the solve commands
// round their operands. What a pair gives in each circuit, its reach and its
// circuit's own order are the circuit's (core/circuits/), computed in the
// solve commands' own arithmetic, so a suggestion never disagrees with them.

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CircuitFormulas.h"
#include "core/ResistorRange.h"
#include "core/Series.h"

namespace ohmira {

// One standard value and how far it lies from the wanted resistance:
// relativeError = (value - wanted) / wanted.
struct Candidate {
    double value = 0;
    double relativeError = 0;
};

// The nearest standard values at or below and at or above a resistance; both
// are the resistance itself when it is a standard value.
struct Neighbours {
    Candidate below;
    Candidate above;
};

// resistance: HasStandardValues.
Neighbours NearestStandardValues(ESeries series, double resistance);
// The one of the two neighbours with the smaller relative error; the lower on
// a tie. A tie is one in decimal: a value read from the text of the exact
// midpoint ("5.9" between 5.6 and 6.2) is one, whatever binary makes of it.
Candidate NearestStandardValue(ESeries series, double resistance);

// The values at or below and at or above a resistance among the parts at
// hand (ascending), and the nearer of the two (the lower when they are as
// near); below the first or above the last value both are that value.
// Nothing for an empty list.
std::optional<Neighbours> NearestValuesIn(std::span<const double> ascending, double resistance);
std::optional<Candidate> NearestValueIn(std::span<const double> ascending, double resistance);

// A series' values for networks that make a resistance: from a thousandth
// of it to a thousand times it, within 1 milliohm .. 1 teraohm. Wider parts
// change a network of four by less than a part in a thousand more than the
// range's own do, and each decade more costs time with the square.
std::vector<double> SeriesValuesAround(ESeries series, double resistance);

// ------------------------------------------------------------ best pairs

struct PairSearch {
    ESeries series = ESeries::E96;
    // Every value lies within 10 ohms .. 1 megohm; the pair's R1 + R2 within these.
    double minTotal = 1e3;
    double maxTotal = 1e6;
    std::size_t count = 8;
    // The regulator only: the least current its R1 must carry (reference / R1)
    // for the device to regulate, kRegulatorMinimumLoad as a rule; 0 lifts the limit.
    double regulatorMinimumLoad = 0;
    // The divider only: a load across R2 (output to ground), taken as exact;
    // the goal is then the loaded Vout. Nothing: no load, as the calculator.
    std::optional<double> dividerLoad{};
    // The divider only: the highest source resistance R1 ∥ R2 a pair may
    // have (an ADC's or op-amp's input asks for one); 0 bounds nothing.
    double highestSourceResistance = 0;
    // Each of R1 and R2 is a network of up to this many parts: 1 a single
    // resistor, 2 also a series or parallel pair of them (written and valued
    // as core/Networks.h says). Any other number gives no pairs. With legs
    // of two, R1 + R2 above is the sum of the two legs' values.
    int partsPerLeg = 1;
    // The parts at hand (a drawer's values: distinct, ascending, within
    // 1 milliohm .. 1 teraohm), taken in place of the series when given, in
    // this tolerance. None gives no pairs; legs of two take at most
    // kMostLegOfTwoValues of them.
    std::optional<std::vector<double>> partsAtHand{};
    double partsAtHandTolerancePercent = 5;
    // Only pairs of this many parts in all (2 to 4 with legs of two); 0 takes any.
    std::size_t partsInPair = 0;
};

// The values a search's pairs are built from: its parts at hand, or its
// series from 10 ohms to 1 megohm.
std::vector<double> PairValues(const PairSearch& search);
// The tolerance its parts come in: the parts at hand's, or the series'.
double PartsTolerancePercent(const PairSearch& search);
// Legs of two are built from at most this many values: E192 from 10 ohms to
// 1 megohm is 961, and every two of a thousand make a million legs, 16 MB to
// sort while the user waits.
inline constexpr std::size_t kMostLegOfTwoValues = 1000;
// Whether the search can run at all: one or two parts a leg, some values,
// and for legs of two no more than kMostLegOfTwoValues of them.
bool SearchableLegs(const PairSearch& search);

// One of a pair's two resistors as it is built.
struct PairLeg {
    std::vector<double> parts;  // in the order of text
    std::string text;           // "4.7k", with legs of two also "1k + 2.2k" or "10k ∥ 10k"
};

struct StandardPair {
    double r1 = 0;  // R1's value: with legs of two, its network's
    double r2 = 0;
    double result = 0;         // the circuit's quantity with this pair
    double relativeError = 0;  // (result - wanted) / wanted
    PairLeg leg1{};            // R1
    PairLeg leg2{};            // R2
};

// What the order of pairs looks at (RanksBefore).
struct PairRank {
    double error;  // its size
    double total;  // of all the parts, from left to right: R1's, then R2's
    std::size_t parts;
    double r1;
};

// RanksBefore on what it looks at, for a search that has not built the
// pair yet.
inline bool RankedBefore(const PairRank& a, const PairRank& b) {
    if (std::abs(a.error - b.error) >= kEqualErrorsWithin) return a.error < b.error;
    if (a.total != b.total) return a.total < b.total;
    if (a.parts != b.parts) return a.parts < b.parts;
    return a.r1 < b.r1;
}

// The order of the best pairs: smaller error of the result first, then the
// lower total of all the parts (R1 + R2 for single resistors), then fewer
// parts, then the lower R1. Errors within kEqualErrorsWithin count as equal.
// A leg without parts counts as the single resistor of its value.
bool RanksBefore(const StandardPair& a, const StandardPair& b);

// The parts a pair is built of: one for a leg without parts.
std::size_t PartsOf(const StandardPair& pair);

// A tenth of the parts' tolerance as a fraction (0.005 for E24's 5 %): a
// pair whose error is within it is on target, its parts' spread dwarfs it.
double OnTargetError(const PairSearch& search);

// The technician's order of a divider's or parallel pair's rows: among the
// pairs on target the one of fewer parts first, then by smaller error, then
// the lower total of its parts; they all come before the others, which
// follow by RanksBefore.
bool SimplerRanksBefore(const StandardPair& a, const StandardPair& b, double onTargetError);

// The values a pair may use: the series from 10 ohms to 1 megohm.
std::vector<double> PairValues(ESeries series);

// The lowest and highest result the pairs of a search give, its legs of two
// included; nothing when no pair fits its range. A goal outside it is one
// the range cannot reach.
struct ResultReach {
    double lowest = 0;
    double highest = 0;
};

}  // namespace ohmira
