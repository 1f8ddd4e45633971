#include "core/circuits/Regulator.h"

#include <cmath>

#include "core/CircuitFormulas.h"
#include "core/NumberRules.h"

namespace ohmira {

namespace {

bool IsPositiveFinite(double x) { return x > 0 && std::isfinite(x); }
bool IsNotNegativeFinite(double x) { return x >= 0 && std::isfinite(x); }

// The regulator in plain doubles, for any reference and adjust current.
double RegulatorVoutWith(double reference, double adjustAmperes, double r1, double r2) {
    return reference * (1 + r2 / r1) + adjustAmperes * r2;
}

// The calculator's typical device where the limits allow it; otherwise the
// typical values taken into the limits, in plain doubles.
std::optional<double> TypicalRegulatorVout(double r1, double r2, const RegulatorDevice& device) {
    const double reference = TypicalReference(device);
    const double adjust = TypicalAdjustCurrent(device);
    if (reference == formulas::kReferenceVolts && adjust == formulas::kAdjustAmperes)
        return RegulatorVout(r1, r2);
    return RegulatorVoutWith(reference, adjust, r1, r2);
}

}  // namespace

std::optional<Spread> RegulatorVoutSpread(const TolerancedResistor& r1,
                                          const TolerancedResistor& r2,
                                          const RegulatorDevice& device) {
    const auto pair = PairBox(r1, r2);
    if (!pair || !IsSoundDevice(device)) return std::nullopt;
    const std::array<Range, 4> box = {
        (*pair)[0],
        (*pair)[1],
        Range{device.referenceMinimum, device.referenceMaximum},
        Range{device.adjustCurrentMinimum, device.adjustCurrentMaximum},
    };
    return Around(TypicalRegulatorVout(r1.nominal, r2.nominal, device),
                  OverCorners(box, [](auto in) -> std::optional<double> {
                      return RegulatorVoutWith(in[2], in[3], in[0], in[1]);
                  }));
}

std::optional<PairLoads> RegulatorLoads(double r1, double r2, double referenceVolts,
                                        double adjustAmperes) {
    if (!IsPositiveFinite(r1) || !IsPositiveFinite(r2) || !IsNotNegativeFinite(referenceVolts) ||
        !IsNotNegativeFinite(adjustAmperes))
        return std::nullopt;
    const double r1Amperes = referenceVolts / r1;
    return PairOf(LoadOf(r1Amperes, r1), LoadOf(r1Amperes + adjustAmperes, r2));
}

std::string_view Regulator::GoalName() const { return "Vout"; }
std::string_view Regulator::GoalUnit() const { return kVolt; }

std::optional<Effect> Regulator::EffectOf(const CircuitFields&, double r1, double r2) const {
    const auto vout = RegulatorVout(r1, r2);
    if (!vout) return std::nullopt;
    return Effect{GoalName(), *vout, kVolt};
}

std::optional<double> Regulator::UnderloadedR1Current(Role resistor, double ohms) const {
    if (resistor != Role::R1) return std::nullopt;
    const double current = RegulatorR1Current(ohms);
    if (!(current < kRegulatorMinimumLoad)) return std::nullopt;
    return current;
}

// A loaded regulator's R1 is a few hundred ohms at most.
void Regulator::AdaptPairSearch(PairSearch& search) const {
    search.minTotal = 10;
    search.regulatorMinimumLoad = kRegulatorMinimumLoad;
}

std::optional<double> Regulator::ReachableGoal(const CircuitFields& fields) const {
    const auto goal = fields.Number(Role::Goal);
    if (goal && RegulatorGoalReachable(*goal)) return goal;
    return std::nullopt;
}

// By the current on target, as TechnicianRegulatorPairs says.
std::vector<StandardPair> Regulator::BestPairs(const CircuitFields&, double goal,
                                               const PairSearch& search) const {
    return TechnicianRegulatorPairs(goal, search);
}

std::optional<ResultReach> Regulator::Reach(const CircuitFields&, const PairSearch& search) const {
    return RegulatorPairReach(search);
}

std::optional<Spread> Regulator::PairSpread(const CircuitFields&, const TolerancedResistor& r1,
                                            const TolerancedResistor& r2) const {
    return RegulatorVoutSpread(r1, r2, *PairSpreadDevice());
}

std::optional<PairLoads> Regulator::PairPower(const CircuitFields&,
                                              const StandardPair& pair) const {
    return RegulatorLoads(pair.r1, pair.r2);
}

std::optional<RegulatorDevice> Regulator::PairSpreadDevice() const { return RegulatorDevice{}; }

std::string Regulator::NoGoalMessage() const {
    return "请先输入大于" + FormatGeneral(formulas::kReferenceVolts) + "V的输出电压";
}

void Regulator::FillSheet(const CircuitFields&, const PartsChoice& choice,
                          PartsSheetNumbers& sheet) const {
    sheet.resultName = GoalName();
    sheet.resultUnit = kVolt;
    sheet.inputs.push_back(SheetInput::DeviceRanges);
    // A range upside down is said once, by the result; the loads are worked
    // at the typical device, which needs no range.
    if (IsSoundDevice(choice.device)) {
        sheet.result = RegulatorVoutSpread(Toleranced(sheet.parts[0]), Toleranced(sheet.parts[1]),
                                           choice.device);
    } else {
        sheet.resultProblem = Because(SheetProblem::DeviceRangeReversed);
    }
    // At the same typical device as the typical Vout.
    sheet.loads =
        RegulatorLoads(sheet.parts[0].value, sheet.parts[1].value, TypicalReference(choice.device),
                       TypicalAdjustCurrent(choice.device));
    sheet.underloadedR1 = UnderloadedR1Current(Role::R1, sheet.parts[0].value);
}

std::vector<SheetInput> Regulator::InputsBesideFields() const { return {SheetInput::DeviceRanges}; }

}  // namespace ohmira
