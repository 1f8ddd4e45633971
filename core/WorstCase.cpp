/*
 * Bounds a circuit's output when its resistors, and for the regulator also its reference and
 * adjust current, may lie anywhere in their ranges. Each spread function checks its inputs, turns
 * them into a box of ranges, has OverCorners evaluate the formula at the box's corners, and lets
 * Around join those extremes to the typical value found from the nominal parts. An unsound input,
 * or a formula that fails at a corner, gives nothing rather than a partial bound.
 */
#include "core/WorstCase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "core/CircuitFormulas.h"
#include "core/StandardValues.h"

namespace ohmira {

namespace {

// NaN fails the first comparison and infinity the second test.
bool IsPositiveFinite(double x) { return x > 0 && std::isfinite(x); }

// The interval one input may take.
struct Range {
    double low = 0;
    double high = 0;
};

std::optional<Range> RangeOf(const TolerancedResistor& resistor) {
    // The check comes first because SpreadOf computes its ends without judging them.
    if (!IsSoundResistor(resistor)) return std::nullopt;
    const Spread spread = SpreadOf(resistor);
    return Range{spread.minimum, spread.maximum};
}

// The lowest and highest value of a formula over the 2^N corners of a box;
// nothing when the formula fails or leaves the finite values at one of them.
template <std::size_t N, class Formula>
std::optional<Range> OverCorners(const std::array<Range, N>& box, Formula formula) {
    std::optional<Range> extremes;
    // Bit i of corner picks the end of input i: with N = 2, corner 1 takes box[0].high and
    // box[1].low. N must stay below the bit width of unsigned for the shift to be defined.
    for (unsigned corner = 0; corner < (1u << N); ++corner) {
        std::array<double, N> inputs{};
        for (std::size_t i = 0; i < N; ++i)
            inputs[i] = (corner >> i) & 1u ? box[i].high : box[i].low;
        const std::optional<double> value = formula(inputs);
        // One failed corner voids the whole result, since the extremes of the remaining corners
        // would not bound the circuit.
        if (!value || !std::isfinite(*value)) return std::nullopt;
        // The first corner seeds both ends; starting from 0 would pull the minimum to 0 for a
        // circuit whose outputs are all positive.
        if (!extremes) extremes = Range{*value, *value};
        extremes->low = std::min(extremes->low, *value);
        extremes->high = std::max(extremes->high, *value);
    }
    return extremes;
}

// The corners and the typical value are rounded differently; the typical
// value stays the solver's, and the bounds widen to take it in.
std::optional<Spread> Around(std::optional<double> typical, std::optional<Range> corners) {
    if (!typical || !std::isfinite(*typical) || !corners) return std::nullopt;
    return Spread{std::min(corners->low, *typical), *typical, std::max(corners->high, *typical)};
}

// Two resistors' boxes, or nothing when either is not sound.
std::optional<std::array<Range, 2>> PairBox(const TolerancedResistor& r1,
                                            const TolerancedResistor& r2) {
    const std::optional<Range> range1 = RangeOf(r1), range2 = RangeOf(r2);
    if (!range1 || !range2) return std::nullopt;
    return std::array<Range, 2>{*range1, *range2};
}

bool IsSoundLimit(double minimum, double maximum) {
    // Equal limits pass, which pins the quantity to one value; NaN and infinite limits do not.
    return std::isfinite(minimum) && std::isfinite(maximum) && minimum >= 0 && minimum <= maximum;
}

// The regulator in plain doubles, for any reference and adjust current.
double RegulatorVoutWith(double reference, double adjustAmperes, double r1, double r2) {
    // For 1.25 V, 50 uA, R1 = 240 and R2 = 720 this is 1.25 * 4 + 0.036 = 5.036 V.
    return reference * (1 + r2 / r1) + adjustAmperes * r2;
}

// The calculator's typical device where the limits allow it; otherwise the
// typical values taken into the limits, in plain doubles.
std::optional<double> TypicalRegulatorVout(double r1, double r2, const RegulatorDevice& device) {
    const double reference = TypicalReference(device);
    const double adjust = TypicalAdjustCurrent(device);
    // Exact comparison works here because std::clamp returns its argument unchanged when it lies
    // within the limits. Only a value moved by a limit takes the plain-double path.
    if (reference == formulas::kReferenceVolts && adjust == formulas::kAdjustAmperes)
        return RegulatorVout(r1, r2);
    return RegulatorVoutWith(reference, adjust, r1, r2);
}

}  // namespace

Spread SpreadOf(const TolerancedResistor& resistor) {
    const double n = resistor.nominal, t = resistor.tolerance;
    return {n * (1 - t), n, n * (1 + t)};
}

bool IsSoundResistor(const TolerancedResistor& resistor) {
    // A tolerance below 1 keeps the low end from going negative, and a NaN tolerance fails the
    // comparisons. The last test catches overflow: 1.7e308 at 0.1 is finite itself, but its
    // maximum is not.
    return IsPositiveFinite(resistor.nominal) && resistor.tolerance >= 0 &&
           resistor.tolerance < 1 && std::isfinite(SpreadOf(resistor).maximum);
}

// Limits that make no sense leave the calculator's own value.
double TypicalReference(const RegulatorDevice& device) {
    // std::clamp is undefined when the lower limit exceeds the upper, so the limits are checked
    // before it is called.
    if (!IsSoundLimit(device.referenceMinimum, device.referenceMaximum))
        return formulas::kReferenceVolts;
    // Limits of 1.27 to 1.30 move the typical 1.25 V up to 1.27 V.
    return std::clamp(formulas::kReferenceVolts, device.referenceMinimum, device.referenceMaximum);
}

double TypicalAdjustCurrent(const RegulatorDevice& device) {
    if (!IsSoundLimit(device.adjustCurrentMinimum, device.adjustCurrentMaximum))
        return formulas::kAdjustAmperes;
    return std::clamp(formulas::kAdjustAmperes, device.adjustCurrentMinimum,
                      device.adjustCurrentMaximum);
}

bool IsSoundDevice(const RegulatorDevice& device) {
    // RegulatorVoutSpread gives nothing when this fails, whereas the two typical-value functions
    // fall back to the calculator's constants.
    return IsSoundLimit(device.referenceMinimum, device.referenceMaximum) &&
           IsSoundLimit(device.adjustCurrentMinimum, device.adjustCurrentMaximum);
}

std::optional<Spread> DividerVoutSpread(double vin, const TolerancedResistor& r1,
                                        const TolerancedResistor& r2) {
    const auto box = PairBox(r1, r2);
    // Zero and negative voltages pass; OverCorners sorts the corner results itself, so the minimum
    // stays below the maximum even when the sign turns the order round.
    if (!std::isfinite(vin) || !box) return std::nullopt;
    // With 10 V and two 1000 ohm resistors at 0.05, the corners run from 4.75 V to 5.25 V around a
    // typical 5 V.
    return Around(DividerVout(vin, r1.nominal, r2.nominal),
                  OverCorners(*box, [vin](auto r) { return DividerVout(vin, r[0], r[1]); }));
}

std::optional<Spread> DividerVinSpread(double vout, const TolerancedResistor& r1,
                                       const TolerancedResistor& r2) {
    const auto box = PairBox(r1, r2);
    if (!std::isfinite(vout) || !box) return std::nullopt;
    return Around(DividerVin(vout, r1.nominal, r2.nominal),
                  OverCorners(*box, [vout](auto r) { return DividerVin(vout, r[0], r[1]); }));
}

std::optional<Spread> ParallelTotalSpread(const TolerancedResistor& r1,
                                          const TolerancedResistor& r2) {
    const auto box = PairBox(r1, r2);
    if (!box) return std::nullopt;
    // Two 1000 ohm resistors at 0.05 give 475, 500 and 525 ohms.
    return Around(ParallelTotal(r1.nominal, r2.nominal),
                  OverCorners(*box, [](auto r) { return ParallelTotal(r[0], r[1]); }));
}

std::optional<Spread> RegulatorVoutSpread(const TolerancedResistor& r1,
                                          const TolerancedResistor& r2,
                                          const RegulatorDevice& device) {
    const auto pair = PairBox(r1, r2);
    if (!pair || !IsSoundDevice(device)) return std::nullopt;
    // The order is fixed by the indices in the lambda below: R1, R2, reference, adjust current.
    // All are doubles, so a swapped entry would still compile. Four inputs make 16 corners.
    const std::array<Range, 4> box = {
        (*pair)[0],
        (*pair)[1],
        Range{device.referenceMinimum, device.referenceMaximum},
        Range{device.adjustCurrentMinimum, device.adjustCurrentMaximum},
    };
    return Around(TypicalRegulatorVout(r1.nominal, r2.nominal, device),
                  OverCorners(box, [](auto in) -> std::optional<double> {
                      // Corners use plain doubles even when the typical value comes from
                      // RegulatorVout, so Around may have to widen the bounds by a rounding step.
                      // An overflow to infinity is rejected in OverCorners.
                      return RegulatorVoutWith(in[2], in[3], in[0], in[1]);
                  }));
}

}  // namespace ohmira
