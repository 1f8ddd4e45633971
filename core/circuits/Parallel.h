#pragma once
// Two resistors in parallel: its goal the total R总; it has no voltage of
// its own, so its loads need the voltage across it.

#include "core/circuits/CircuitUnit.h"

namespace ohmira {

class Parallel final : public CircuitUnit {
public:
    bool PairsHavePower() const override { return false; }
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
