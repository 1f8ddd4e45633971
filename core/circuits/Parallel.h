#pragma once
// Two resistors in parallel: its goal the total R总; it has no voltage of
// its own, so its loads need the voltage across it.

#include "core/circuits/CircuitUnit.h"

namespace ohmira {

// What the solve command gives for these operands, or nothing where it
// would report a fault (a division by zero, an overflow).
std::optional<double> ParallelTotal(double r1, double r2);

// Whether a pair can give the total at all: above 0 and finite.
bool ParallelGoalReachable(double total);

// As BestDividerPairs (core/circuits/Divider.h); R1 <= R2: the two ways
// round are the same pair.
std::vector<StandardPair> BestParallelPairs(double total, const PairSearch& search);
// As SimplestDividerPairs.
std::vector<StandardPair> SimplestParallelPairs(double total, const PairSearch& search);
std::optional<ResultReach> ParallelPairReach(const PairSearch& search);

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
    std::span<const Role> Roles() const override;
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
    std::optional<Spread> PairSpread(const CircuitFields& fields, const PairSearch& search,
                                     const TolerancedResistor& r1,
                                     const TolerancedResistor& r2) const override;
    std::optional<PairLoads> PairPower(const CircuitFields& fields, const PairSearch& search,
                                       const StandardPair& pair) const override;
    std::string NoGoalMessage(NumberFormat format) const override;
    void FillSheet(const CircuitFields& fields, const PartsChoice& choice,
                   PartsSheetNumbers& sheet) const override;
};

}  // namespace ohmira
