#pragma once
// The voltage divider: R1 over R2 from Vin, its goal Vout; the only circuit
// with an input voltage of its own.

#include "core/circuits/CircuitUnit.h"

namespace ohmira {

class Divider final : public CircuitUnit {
public:
    bool HasRole(Role) const override { return true; }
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
