#pragma once
// What a circuit built from real parts may give: its quantity at the corners
// of every toleranced input. Each circuit's formula is monotonic in each of
// its inputs on the positive values, so its extremes over a box of inputs
// lie at the box's corners; the minimum and maximum over the corners bound
// every circuit the parts can make.

#include <optional>

#include "core/CircuitFormulas.h"

namespace ohmira {

// A quantity's lowest, typical and highest value.
struct Spread {
    double minimum = 0;
    double typical = 0;
    double maximum = 0;
};

// A resistor of a nominal value and a tolerance as a fraction (0.05 for 5 %).
struct TolerancedResistor {
    double nominal = 0;
    double tolerance = 0;
};

Spread SpreadOf(const TolerancedResistor& resistor);  // nominal (1 -+ t)
// A resistor the spreads accept: nominal positive and finite, tolerance in [0, 1),
// its largest value within the doubles.
bool IsSoundResistor(const TolerancedResistor& resistor);

// The adjustable regulator as a real device is made. The typical values are
// the calculators' own (formulas::kReferenceVolts, formulas::kAdjustAmperes),
// taken into the limits if the user moves them past.
struct RegulatorDevice {
    double referenceMinimum = 1.20;
    double referenceMaximum = 1.30;
    double adjustCurrentMinimum = formulas::kAdjustAmperes;
    double adjustCurrentMaximum = 100e-6;
};
// The device's typical reference and adjust current: the calculators' own,
// taken into the limits if the user moved the limits past them; the
// calculators' own where the limits make no sense.
double TypicalReference(const RegulatorDevice& device);
double TypicalAdjustCurrent(const RegulatorDevice& device);
// Limits that make sense: finite, not negative, each minimum at or below its maximum.
bool IsSoundDevice(const RegulatorDevice& device);

// The typical value is what the solve command gives for the nominal values,
// so it never disagrees with the calculator. Nothing where the command would
// report a fault, a resistor is not sound or a voltage is not finite (any
// other voltage is taken, as the calculator takes it: the formula is linear
// in it, so the resistors' corners still bound the result).
std::optional<Spread> DividerVoutSpread(double vin, const TolerancedResistor& r1,
                                        const TolerancedResistor& r2);
std::optional<Spread> DividerVinSpread(double vout, const TolerancedResistor& r1,
                                       const TolerancedResistor& r2);
std::optional<Spread> ParallelTotalSpread(const TolerancedResistor& r1,
                                          const TolerancedResistor& r2);
std::optional<Spread> RegulatorVoutSpread(const TolerancedResistor& r1,
                                          const TolerancedResistor& r2,
                                          const RegulatorDevice& device);

}  // namespace ohmira
