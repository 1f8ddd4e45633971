#include "core/circuits/Regulator.h"

#include "core/CircuitFormulas.h"
#include "core/NumberRules.h"

namespace ohmira {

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
