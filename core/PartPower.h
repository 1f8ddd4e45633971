#pragma once
// The current through each resistor and the power it turns into heat, where
// the circuit fixes them, and the smallest common power rating that keeps
// the part at or below half its rating. Each circuit's own loads are in its
// unit in core/circuits/.

#include <array>
#include <optional>

#include "core/CircuitFormulas.h"

namespace ohmira {

// 1/16, 1/10, 1/8, 1/4, 1/2, 1, 2 W.
inline constexpr std::array<double, 7> kPowerRatings{0.0625, 0.1, 0.125, 0.25, 0.5, 1.0, 2.0};

// The smallest rating with watts <= rating / 2 (within a part in 10^9, the
// rounding of a computed power); nothing above 1 W, where no common rating
// will do.
std::optional<double> SmallestRating(double watts);

struct ResistorLoad {
    double amperes = 0;
    double watts = 0;
    std::optional<double> rating;  // SmallestRating(watts)
};

struct PairLoads {
    ResistorLoad r1;
    ResistorLoad r2;
};

// What each circuit's loads are built from (core/circuits/): the load of a
// resistor with this current, nothing when the power overflows; a pair of
// loads, nothing unless both are known.
std::optional<ResistorLoad> LoadOf(double amperes, double ohms);
std::optional<PairLoads> PairOf(std::optional<ResistorLoad> r1, std::optional<ResistorLoad> r2);

}  // namespace ohmira
