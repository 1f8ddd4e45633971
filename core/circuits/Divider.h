#pragma once
// The voltage divider: R1 over R2 from Vin, its goal Vout; the only circuit
// with an input voltage of its own.

#include "core/circuits/CircuitUnit.h"

namespace ohmira {

// What the solve command gives for these operands, or nothing where it
// would report a fault (a division by zero, an overflow).
std::optional<double> DividerVout(double vin, double r1, double r2);
std::optional<double> DividerVin(double vout, double r1, double r2);

// Whether a pair can give Vout at all: between 0 and Vin, Vin finite.
bool DividerGoalReachable(double vin, double vout);

// At most search.count pairs in RanksBefore order, each with its legs; none
// when the wanted result cannot be reached. With legs of two, each R1 leg's
// R2 leg is looked up by its ideal value among all legs sorted
// (core/SmallNetworks.h), as each single R1's R2 is.
std::vector<StandardPair> BestDividerPairs(double vin, double vout, const PairSearch& search);
// The best pairs in SimplerRanksBefore order, at most search.count: with
// legs of two the best of each number of parts are searched for and merged,
// so that a pair of two parts on target is found however many pairs of four
// lie nearer the goal.
std::vector<StandardPair> SimplestDividerPairs(double vin, double vout, const PairSearch& search);
// The lowest and highest Vout the search's pairs give; nothing when no pair
// fits its range.
std::optional<ResultReach> DividerPairReach(double vin, const PairSearch& search);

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
    std::span<const Role> Roles() const override;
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
    std::string NoGoalMessage(NumberFormat format) const override;
    void FillSheet(const CircuitFields& fields, const PartsChoice& choice,
                   PartsSheetNumbers& sheet) const override;
};

}  // namespace ohmira
