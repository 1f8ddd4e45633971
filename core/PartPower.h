#pragma once
// The current through each resistor and the power it turns into heat, where
// the circuit fixes them, and the smallest common power rating that keeps
// the part at or below half its rating.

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

// Nothing when a resistance is not positive and finite or a voltage not
// finite. A negative voltage drives the same current the other way and heats
// the part alike: a current keeps the voltage's sign, a power is never negative.
// The divider: one current, Vin / (R1 + R2), through both.
std::optional<PairLoads> DividerLoads(double vin, double r1, double r2);
// The parallel pair has no voltage of its own: the voltage across it is given.
std::optional<PairLoads> ParallelLoads(double volts, double r1, double r2);
// The regulator: the reference across R1; through R2 R1's current plus the
// adjust current, the calculators' own unless a device's are given.
std::optional<PairLoads> RegulatorLoads(double r1, double r2,
                                        double referenceVolts = formulas::kReferenceVolts,
                                        double adjustAmperes = formulas::kAdjustAmperes);

}  // namespace ohmira
