#pragma once
// The regulators and references a regulator's tool windows offer, each by
// its maker's figures: its kind, its reference and pin current from minimum
// to maximum, the least current its divider must carry and its sign. The
// calculator's own device comes first; its figures are the calculator's
// (core/CircuitFormulas.h) with the spread the parts view has always taken.

#include <span>
#include <string_view>

#include "core/WorstCase.h"

namespace ohmira {

// Where the reference stands. A three-terminal regulator holds it across R1
// (output to adjust pin), its adjust current flowing through R2:
//   Vout = Vref (1 + R2 / R1) + Iadj R2.
// A feedback device (a converter's or an LDO's feedback pin, a shunt
// reference) holds it across the lower R2 (feedback pin to ground), its pin
// current flowing through R1:
//   Vout = Vref (1 + R1 / R2) + Ifb R1.
enum class DeviceKind { ThreeTerminal, Feedback };

struct DeviceFigures {
    std::string_view name;
    DeviceKind kind = DeviceKind::ThreeTerminal;
    // Magnitudes, minimum <= typical <= maximum; a negative device says so by its sign.
    Spread reference{1.20, formulas::kReferenceVolts, 1.30};
    double pinTypical = formulas::kAdjustAmperes;
    double pinMaximum = 100e-6;
    // The least current the output must carry through R1 (three-terminal);
    // a feedback device's divider instead carries a hundred times its pin
    // current's maximum (LeastDividerCurrent).
    double minimumLoad = 0.005;
    int sign = 1;
};

// The presets, the calculator's own first.
std::span<const DeviceFigures> RegulatorDevicePresets();
const DeviceFigures& CalculatorsOwnDevice();

// A feedback divider's current is this many times its pin current's maximum at least.
inline constexpr double kDividerCurrentPerPinCurrent = 100;

enum class DeviceProblem {
    None,
    NotFinite,        // a figure is no finite number, or negative
    ReferenceOrder,   // the reference is not minimum <= typical <= maximum, or zero
    PinCurrentOrder,  // the pin current's typical exceeds its maximum
};
DeviceProblem ProblemOf(const DeviceFigures& device);

// The device's figures are the calculator's: its Vout for every pair is the
// calculator's. Otherwise a tool window says so beside its figures.
bool HasCalculatorsFigures(const DeviceFigures& device);
// Whether a pair for it goes into the calculator's R1 and R2 as they mean there.
bool FitsCalculatorsFields(const DeviceFigures& device);

// The ranges its spread takes: the reference from minimum to maximum, the
// pin current from typical to maximum.
RegulatorDevice SpreadRanges(const DeviceFigures& device);

// Vout with its sign at the device's typical figures, in plain doubles.
double DeviceVout(const DeviceFigures& device, double r1, double r2);
// The current the search holds its divider to: the three-terminal
// regulator's minimum load through R1, the feedback divider's current
// through R2.
double LeastDividerCurrent(const DeviceFigures& device);

}  // namespace ohmira
