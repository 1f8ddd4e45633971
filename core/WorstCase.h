#pragma once
// What a circuit built from real parts may give: its quantity at the corners
// of every toleranced input. Each circuit's formula is monotonic in each of
// its inputs on the positive values, so its extremes over a box of inputs
// lie at the box's corners; the minimum and maximum over the corners bound
// every circuit the parts can make.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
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

// ------------------------------------------------------------ the walk
// What each circuit's spread (core/circuits/) is built from. Its typical
// value is what the solve command gives for the nominal values, so it never
// disagrees with the calculator.

// The interval one input may take.
struct Range {
    double low = 0;
    double high = 0;
};
// A sound resistor's interval.
std::optional<Range> RangeOf(const TolerancedResistor& resistor);
// Two resistors' boxes, or nothing when either is not sound.
std::optional<std::array<Range, 2>> PairBox(const TolerancedResistor& r1,
                                            const TolerancedResistor& r2);
// The corners and the typical value are rounded differently; the typical
// value stays the solver's, and the bounds widen to take it in.
std::optional<Spread> Around(std::optional<double> typical, std::optional<Range> corners);

// The lowest and highest value of a formula over the 2^N corners of a box;
// nothing when the formula fails or leaves the finite values at one of them.
template <std::size_t N, class Formula>
std::optional<Range> OverCorners(const std::array<Range, N>& box, Formula formula) {
    std::optional<Range> extremes;
    for (unsigned corner = 0; corner < (1u << N); ++corner) {
        std::array<double, N> inputs{};
        for (std::size_t i = 0; i < N; ++i)
            inputs[i] = (corner >> i) & 1u ? box[i].high : box[i].low;
        const std::optional<double> value = formula(inputs);
        if (!value || !std::isfinite(*value)) return std::nullopt;
        if (!extremes) extremes = Range{*value, *value};
        extremes->low = std::min(extremes->low, *value);
        extremes->high = std::max(extremes->high, *value);
    }
    return extremes;
}

}  // namespace ohmira
