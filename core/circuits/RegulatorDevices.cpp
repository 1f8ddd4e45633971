/*
 * Offers a fixed table of device figures and works out what a tool window needs from any such set:
 * whether it is consistent, its spread, its output voltage and its least divider current. The
 * functions keep no state and take the figures by reference, so presets and figures from elsewhere
 * go the same way. ProblemOf is the check to run first, since the others compute with the figures
 * as given. The device's kind decides which resistor carries the reference, and the sign enters
 * only into Vout and the comparison with the calculator.
 */
#include "core/circuits/RegulatorDevices.h"

#include <array>
#include <cmath>

namespace ohmira {

namespace {

// Each maker's figures over the rated junction temperatures; where a
// datasheet gives a minimum load for several input-output differences, its
// largest under ordinary use. The generic feedback references stand for a
// converter not yet chosen: +-1 % until its own datasheet's figures replace them.
constexpr std::array kPresets = {
    DeviceFigures{.name = "计算器自带"},
    DeviceFigures{.name = "LM317", .minimumLoad = 0.010},
    DeviceFigures{.name = "LM350"},
    DeviceFigures{.name = "LM338",
                  .reference = {1.19, 1.24, 1.29},
                  .pinTypical = 45e-6,
                  .minimumLoad = 0.010},
    DeviceFigures{.name = "LM1117-ADJ",
                  .reference = {1.200, 1.25, 1.290},
                  .pinTypical = 60e-6,
                  .pinMaximum = 120e-6},
    DeviceFigures{.name = "LM337", .pinTypical = 65e-6, .minimumLoad = 0.010, .sign = -1},
    // Its cathode's 1 mA flows through the device, not the divider.
    DeviceFigures{.name = "TL431",
                  .kind = DeviceKind::Feedback,
                  .reference = {2.44, 2.495, 2.55},
                  .pinTypical = 2e-6,
                  .pinMaximum = 4e-6,
                  .minimumLoad = 0},
    DeviceFigures{.name = "0.6 V 反馈（通用）",
                  .kind = DeviceKind::Feedback,
                  .reference = {0.594, 0.6, 0.606},
                  .pinTypical = 0,
                  .pinMaximum = 0.1e-6,
                  .minimumLoad = 0},
    DeviceFigures{.name = "0.8 V 反馈（通用）",
                  .kind = DeviceKind::Feedback,
                  .reference = {0.792, 0.8, 0.808},
                  .pinTypical = 0,
                  .pinMaximum = 0.1e-6,
                  .minimumLoad = 0},
};

// A NaN fails the first comparison and positive infinity the second, so both are refused along
// with negatives.
bool IsNotNegativeFinite(double x) { return x >= 0 && std::isfinite(x); }

}  // namespace

std::span<const DeviceFigures> RegulatorDevicePresets() { return kPresets; }
// Relies on the table's order: another entry placed first would become the calculator's own
// device.
const DeviceFigures& CalculatorsOwnDevice() { return kPresets.front(); }

DeviceProblem ProblemOf(const DeviceFigures& device) {
    const Spread& ref = device.reference;
    // Runs before the order checks because comparisons with NaN are false, which would let one
    // slip through them.
    for (const double figure : {ref.minimum, ref.typical, ref.maximum, device.pinTypical,
                                device.pinMaximum, device.minimumLoad})
        if (!IsNotNegativeFinite(figure)) return DeviceProblem::NotFinite;
    // Zero passes the loop above, so it is refused here for the reference, while a pin current or
    // a minimum load of zero stays valid.
    if (!(ref.minimum > 0) || ref.minimum > ref.typical || ref.typical > ref.maximum)
        return DeviceProblem::ReferenceOrder;
    if (device.pinTypical > device.pinMaximum) return DeviceProblem::PinCurrentOrder;
    return DeviceProblem::None;
}

// Only typical figures count, as DeviceVout reads no others; LM317 therefore passes despite its
// different minimum load, while LM337 fails by its sign. Exact equality works because the default
// figures are the same constants.
bool HasCalculatorsFigures(const DeviceFigures& device) {
    return FitsCalculatorsFields(device) && device.sign > 0 &&
           device.reference.typical == formulas::kReferenceVolts &&
           device.pinTypical == formulas::kAdjustAmperes;
}

bool FitsCalculatorsFields(const DeviceFigures& device) {
    return device.kind == DeviceKind::ThreeTerminal;
}

// The sign is left out, so a negative device's ranges are magnitudes too.
RegulatorDevice SpreadRanges(const DeviceFigures& device) {
    return {device.reference.minimum, device.reference.maximum, device.pinTypical,
            device.pinMaximum};
}

// The resistor under the fraction, R1 for three terminals and R2 for feedback, must not be zero.
// LM338 with 120 and 240 ohms gives 1.24 x 3 + 45e-6 x 240 = 3.7308 V.
double DeviceVout(const DeviceFigures& device, double r1, double r2) {
    const double vref = device.reference.typical;
    const double magnitude = device.kind == DeviceKind::ThreeTerminal
                                 ? vref * (1 + r2 / r1) + device.pinTypical * r2
                                 : vref * (1 + r1 / r2) + device.pinTypical * r1;
    return device.sign < 0 ? -magnitude : magnitude;
}

// For TL431 this is 100 x 4 uA = 0.4 mA, which keeps the pin current to at most 1 % of the
// divider's. A feedback device's own minimumLoad is not read.
double LeastDividerCurrent(const DeviceFigures& device) {
    return device.kind == DeviceKind::ThreeTerminal
               ? device.minimumLoad
               : kDividerCurrentPerPinCurrent * device.pinMaximum;
}

}  // namespace ohmira
