#pragma once
// Networks for any resistance: the best series-parallel combinations of up to
// four resistors drawn from a set of values (a series, or the parts in a
// drawer), each value usable more than once.
//
// How a network is written and valued
//   A network is a part, or a group of two or more members joined one way
//   (all in series, or all in parallel); a member of a group is a part or a
//   group of the other join, so chains are flattened: "1k + 2.2k + 4.7k".
//   Members are written parts first, by ascending value, then groups, by
//   their number of parts and then their value: "4.7k + (1k ∥ 2.2k)".
//   "+" is series, "∥" (U+2225) parallel; a member group always stands in
//   parentheses (it is of the other join), the whole network never does.
//   The value is computed in double from the parts in that written order, as
//   a user would recompute it: a series group is the sum of its members from
//   left to right, a parallel group 1 / (1/m1 + 1/m2 + ...), the reciprocals
//   summed from left to right. The same network reached by different
//   groupings (a + (b + c) and (a + b) + c) is therefore one network, with
//   one text and one value.
//
// How the search finds the optimum without trying every network
//   Every network of two to four parts is two smaller networks joined once:
//   1+1, 1+2, 1+3 (a part with b ⊗ N2, N2 a two-part network) or 2+2. Both
//   joins grow with each side, so with one side fixed the result grows with
//   the other, and only partners near the ideal one can rank: T - x in
//   series, 1 / (1/T - 1/x) in parallel, for a target T. The search keeps
//   the parts and all two-part networks each sorted by value; for each
//   choice of the fixed side (a part, two parts, or a two-part network) it
//   looks the ideal partner up and walks outward on both sides while the
//   networks it meets can still enter the best list. A side stops at the
//   first network beyond the target that surely ranks after as many listed
//   networks as are wanted: every network further out is further from the
//   target. Networks outranked that way, or by as many of fewer parts or a
//   lower total, are not even built, and once enough networks of fewer parts
//   hit the target, larger ones are not searched at all. The 1+3 grouping
//   is searched with mixed joins only (a + (b ∥ N2), a ∥ (b + N2)): a + (b +
//   N2) is (a + b) + N2 and a ∥ (b ∥ N2) is (a ∥ b) ∥ N2, both of the 2+2
//   search. Once as many networks as are wanted are listed, the four-part
//   groupings look up only the first partner within the reach of the list
//   (the partners that give a value no further out than the bound) and
//   read on up to the last, so that a fixed side with no partner in reach
//   costs one lookup, made from the place of the last. Time and memory grow
//   with the square of the number of distinct values (E192 from 10 ohms to
//   1 megohm: 961 values, about 925,000 two-part networks, 11 MiB); the
//   two-part networks are built once for the values and kept (TablePlace).

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/NetworkJoin.h"
#include "core/SmallNetworks.h"

namespace ohmira {

struct Network {
    double ohms;                // its value, computed in double from its parts as described above
    double relativeError;       // (ohms - target) / target
    std::vector<double> parts;  // the resistors used, in the order of `text`
    std::string text;           // e.g. "4.7k + (1k ∥ 2.2k)"
};

inline constexpr int kMostNetworkParts = 4;
// Distinct values a search of one or two parts takes at most, which needs no
// table of two-part networks (see below for more parts). E192 over the
// whole range of 1 milliohm to 1 teraohm has 2,881.
inline constexpr std::size_t kMostNetworkValues = 3000;

// Networks of three or four parts need every two-part network of the
// values at once, 14 bytes each with its share of the index while they are
// sorted: this many values keep a search under 64 MiB of memory (and far
// under a second).
inline constexpr std::size_t kMostNetworkValuesBeyondTwoParts = 2100;
// The most distinct values a search of up to maxParts parts takes.
inline constexpr std::size_t MostNetworkValues(int maxParts) {
    return maxParts >= 3 ? kMostNetworkValuesBeyondTwoParts : kMostNetworkValues;
}

// Why a search gives nothing.
enum class NetworkRefusal {
    TargetOutOfRange,  // not finite, not positive, or outside 1 milliohm .. 1 teraohm
    NoValues,          // an empty value list
    ValueOutOfRange,   // some value is, as for the target
    TooManyValues,     // more than MostNetworkValues(maxParts) distinct values
    PartsOutOfRange,   // maxParts outside 1 .. kMostNetworkParts
};
std::optional<NetworkRefusal> WhyNoNetworks(double target, std::span<const double> values,
                                            int maxParts);

// The order of networks: by the size of the relative error, then fewer
// parts, then the lower total of the parts (summed from left to right in
// written order). Errors count as equal in tiers, so that the same value
// reached with other parts never outranks by a rounding: the nearest network
// not yet placed opens a tier, and every network whose distance from the
// target exceeds its own by less than a part in 10^9 of its value joins it;
// within a tier, fewer parts and then the lower total come first. Near the
// target that is the rule of the standard pairs, errors within a part in
// 10^9 are equal; unlike a comparison of two networks at a time it gives one
// order however many networks lie close together, and a target far beyond
// every network is approached by the nearest networks, not the smallest.

// The best series-parallel networks of 1 to maxParts resistors drawn from
// `values` (each value may be used more than once, duplicates are harmless),
// ranked by |relativeError|, then by fewer parts, then by lower total of the
// parts, in tiers as above; at most `count`, each network once. Nothing when WhyNoNetworks
// names a reason. maxParts is not clamped: outside 1 .. 4 gives nothing.
// The two-part networks a search of three or four parts needs are kept at
// `place` for the next search of the same values (SmallNetworks.h).
std::vector<Network> BestNetworks(double target, std::span<const double> values, int maxParts,
                                  std::size_t count, TablePlace place = TablePlace::Other);

// Where a search of three or four parts reads its two-part networks: a
// table of its own distinct values, or of others, so that one table serves
// searches of many values: the search's value i is then the table's value
// i + offset times scale (a power of ten), to a rounding or two, as far as
// the search's values go. The table's networks of other parts are passed by.
struct TwoPartSource {
    std::shared_ptr<const TwoPartTable> table;
    std::size_t offset = 0;
    double scale = 1;
};
// Asked with the search's distinct values, ascending, only when needed.
using TwoPartSourceFor = std::function<TwoPartSource(const std::vector<double>& distinct)>;
std::vector<Network> BestNetworks(double target, std::span<const double> values, int maxParts,
                                  std::size_t count, const TwoPartSourceFor& pairsFor);

// A network whose value lies within a part in 10^12 of the target is the
// target, written as decimal parts add up: "1.13m + 8.87m" for 10 milliohms
// is off only by the roundings of binary fractions.
inline constexpr double kExactNetworkWithin = 1e-12;
inline bool IsExactNetwork(double relativeError) {
    return std::abs(relativeError) < kExactNetworkWithin;
}

// The technician's order: a network whose error lies within a tenth of the
// parts' tolerance is as good as on target (the parts' own spread dwarfs
// it), and then fewer parts are worth more than a smaller error. Those on
// target come first, by fewer parts, then by error, then the lower total;
// the others follow by error, then fewer parts, then the lower total, with
// errors in tiers as above. The list holds, besides, the best network of
// each number of parts up to maxParts, placed by the same order, even where
// that makes it longer than `count`. An exact network (IsExactNetwork) has a
// relativeError of exactly 0 here. Nothing where BestNetworks gives nothing.
std::vector<Network> TechnicianNetworks(double target, std::span<const double> values, int maxParts,
                                        std::size_t count, double tolerancePercent,
                                        TablePlace place = TablePlace::Other);
std::vector<Network> TechnicianNetworks(double target, std::span<const double> values, int maxParts,
                                        std::size_t count, double tolerancePercent,
                                        const TwoPartSourceFor& pairsFor);

}  // namespace ohmira
