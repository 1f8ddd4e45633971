#pragma once
// The adjustable regulator set by R1 and R2: its goal Vout, its device's
// spread and its R1's minimum load.

#include "core/CircuitFormulas.h"
#include "core/circuits/CircuitUnit.h"

namespace ohmira {

// The reference across R1; through R2 R1's current plus the adjust current,
// the calculators' own unless a device's are given. Nothing when a
// resistance is not positive and finite or a device's figure negative.
std::optional<PairLoads> RegulatorLoads(double r1, double r2,
                                        double referenceVolts = formulas::kReferenceVolts,
                                        double adjustAmperes = formulas::kAdjustAmperes);
// Vout over the parts' and the device's spread, the typical value the solve
// command's at the calculators' own device; nothing where it would report a
// fault, a resistor is not sound or the device's limits make no sense.
std::optional<Spread> RegulatorVoutSpread(const TolerancedResistor& r1,
                                          const TolerancedResistor& r2,
                                          const RegulatorDevice& device);

class Regulator final : public CircuitUnit {
public:
    std::optional<double> UnderloadedR1Current(Role resistor, double ohms) const override;
    void AdaptPairSearch(PairSearch& search) const override;
    std::optional<RegulatorDevice> PairSpreadDevice() const override;
    std::vector<SheetInput> InputsBesideFields() const override;
    std::string_view GoalName() const override;
    std::string_view GoalUnit() const override;
    std::optional<Effect> EffectOf(const CircuitFields& fields, double r1,
                                   double r2) const override;
    std::optional<double> ReachableGoal(const CircuitFields& fields) const override;
    std::vector<StandardPair> BestPairs(const CircuitFields& fields, double goal,
                                        const PairSearch& search) const override;
    std::optional<ResultReach> Reach(const CircuitFields& fields,
                                     const PairSearch& search) const override;
    std::optional<Spread> PairSpread(const CircuitFields& fields, const TolerancedResistor& r1,
                                     const TolerancedResistor& r2) const override;
    std::optional<PairLoads> PairPower(const CircuitFields& fields,
                                       const StandardPair& pair) const override;
    std::string NoGoalMessage() const override;
    void FillSheet(const CircuitFields& fields, const PartsChoice& choice,
                   PartsSheetNumbers& sheet) const override;
};

}  // namespace ohmira
