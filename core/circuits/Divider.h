#pragma once
// The voltage divider: R1 over R2 from Vin, its goal Vout; the only circuit
// with an input voltage of its own.

#include "core/circuits/CircuitUnit.h"

namespace ohmira {

// Nothing when a resistance is not positive and finite or a voltage not
// finite. A negative voltage drives the same current the other way and heats
// the part alike: a current keeps the voltage's sign, a power is never negative.
// One current, Vin / (R1 + R2), through both.
std::optional<PairLoads> DividerLoads(double vin, double r1, double r2);
// The output over the parts' spread, or the input worked back from the
// output; the typical value the solve command's. Nothing where the command
// would report a fault, a resistor is not sound or the voltage is not finite
// (any other voltage is taken, as the calculator takes it: the formula is
// linear in it, so the resistors' corners still bound the result).
std::optional<Spread> DividerVoutSpread(double vin, const TolerancedResistor& r1,
                                        const TolerancedResistor& r2);
std::optional<Spread> DividerVinSpread(double vout, const TolerancedResistor& r1,
                                       const TolerancedResistor& r2);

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
