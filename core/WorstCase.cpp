/*
 * Turns nominal values with fractional tolerances into intervals, and joins a formula's corner
 * extremes to its typical value. Unsound input travels on as an empty optional: RangeOf tests the
 * resistor, PairBox passes a refusal from either one along, and Around refuses when an input is
 * missing. The device functions fall back to the calculators' constants instead.
 */
#include "core/WorstCase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "core/CircuitFormulas.h"

namespace ohmira {

namespace {

// NaN already fails the comparison; isfinite is there to turn away infinity.
bool IsPositiveFinite(double x) { return x > 0 && std::isfinite(x); }

bool IsSoundLimit(double minimum, double maximum) {
    return std::isfinite(minimum) && std::isfinite(maximum) && minimum >= 0 && minimum <= maximum;
}

}  // namespace

std::optional<Range> RangeOf(const TolerancedResistor& resistor) {
    if (!IsSoundResistor(resistor)) return std::nullopt;
    const Spread spread = SpreadOf(resistor);
    return Range{spread.minimum, spread.maximum};
}

std::optional<Spread> Around(std::optional<double> typical, std::optional<Range> corners) {
    if (!typical || !std::isfinite(*typical) || !corners) return std::nullopt;
    // Corners of 4.9 and 5.1 with a typical 5.2 give 4.9, 5.2, 5.2.
    return Spread{std::min(corners->low, *typical), *typical, std::max(corners->high, *typical)};
}

std::optional<std::array<Range, 2>> PairBox(const TolerancedResistor& r1,
                                            const TolerancedResistor& r2) {
    const std::optional<Range> range1 = RangeOf(r1), range2 = RangeOf(r2);
    if (!range1 || !range2) return std::nullopt;
    return std::array<Range, 2>{*range1, *range2};
}

// Checks nothing itself: 1000 at 0.05 gives 950, 1000, 1050.
Spread SpreadOf(const TolerancedResistor& resistor) {
    const double n = resistor.nominal, t = resistor.tolerance;
    return {n * (1 - t), n, n * (1 + t)};
}

bool IsSoundResistor(const TolerancedResistor& resistor) {
    // A tolerance below 1 keeps the minimum above zero, and a finite nominal can still overflow
    // once its tolerance is added.
    return IsPositiveFinite(resistor.nominal) && resistor.tolerance >= 0 &&
           resistor.tolerance < 1 && std::isfinite(SpreadOf(resistor).maximum);
}

// Limits that make no sense leave the calculator's own value.
double TypicalReference(const RegulatorDevice& device) {
    // std::clamp is undefined when its lower bound exceeds its upper, so the limits are tested
    // first.
    if (!IsSoundLimit(device.referenceMinimum, device.referenceMaximum))
        return formulas::kReferenceVolts;
    return std::clamp(formulas::kReferenceVolts, device.referenceMinimum, device.referenceMaximum);
}

double TypicalAdjustCurrent(const RegulatorDevice& device) {
    if (!IsSoundLimit(device.adjustCurrentMinimum, device.adjustCurrentMaximum))
        return formulas::kAdjustAmperes;
    return std::clamp(formulas::kAdjustAmperes, device.adjustCurrentMinimum,
                      device.adjustCurrentMaximum);
}

bool IsSoundDevice(const RegulatorDevice& device) {
    return IsSoundLimit(device.referenceMinimum, device.referenceMaximum) &&
           IsSoundLimit(device.adjustCurrentMinimum, device.adjustCurrentMaximum);
}

}  // namespace ohmira
