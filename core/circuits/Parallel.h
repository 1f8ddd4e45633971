#pragma once
// Two resistors in parallel: its goal the total R总; it has no voltage of
// its own, so its loads need the voltage across it.

#include "core/circuits/CircuitUnit.h"

namespace ohmira {

// The pair has no voltage of its own: the voltage across it is given.
// Nothing when a resistance is not positive and finite or the voltage not
// finite; a negative voltage drives the same current the other way.
std::optional<PairLoads> ParallelLoads(double volts, double r1, double r2);
// The total over the parts' spread, the typical value the solve command's;
// nothing where it would report a fault or a resistor is not sound.
std::optional<Spread> ParallelTotalSpread(const TolerancedResistor& r1,
                                          const TolerancedResistor& r2);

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
