#pragma once
// The voltage divider: R1 over R2 from Vin, its goal Vout; the only circuit
// with an input voltage of its own, and the only one a tool may load.

#include "core/circuits/CircuitUnit.h"

namespace ohmira {

// What the solve command gives for these operands, or nothing where it
// would report a fault (a division by zero, an overflow).
std::optional<double> DividerVout(double vin, double r1, double r2);
std::optional<double> DividerVin(double vout, double r1, double r2);

// Whether a pair can give Vout at all: between 0 and Vin, Vin finite.
bool DividerGoalReachable(double vin, double vout);

// ------------------------------------------------------------ under a load
// A load RL across R2 (the output to ground) works with R2 as the one
// resistor R2 ∥ RL: Vout = Vin (R2 ∥ RL) / (R1 + R2 ∥ RL), so the output
// falls below the unloaded Vin R2 / (R1 + R2). The output's source
// resistance, which the load sees, is the divider's own R1 ∥ R2.
// Each figure in the solve commands' arithmetic (R2 ∥ RL as the parallel
// calculator computes it, then the divider's formula); nothing where a
// command would report a fault.
std::optional<double> LoadedDividerVout(double vin, double r1, double r2, double load);
std::optional<double> LoadedDividerVin(double vout, double r1, double r2, double load);
std::optional<double> DividerSourceResistance(double r1, double r2);  // R1 ∥ R2
// The loaded figures grow with the load and with R2 and fall with R1 (the
// input worked back the other way), so the corners of the three bound them.
std::optional<Spread> LoadedDividerVoutSpread(double vin, const TolerancedResistor& r1,
                                              const TolerancedResistor& r2,
                                              const TolerancedResistor& load);
std::optional<Spread> LoadedDividerVinSpread(double vout, const TolerancedResistor& r1,
                                             const TolerancedResistor& r2,
                                             const TolerancedResistor& load);
std::optional<Spread> DividerSourceResistanceSpread(const TolerancedResistor& r1,
                                                    const TolerancedResistor& r2);
// R1 carries Vin / (R1 + R2 ∥ RL), R2 and the load share what is left by
// their conductances.
struct LoadedDividerCurrents {
    PairLoads parts;
    ResistorLoad load;
};
std::optional<LoadedDividerCurrents> LoadedDividerLoads(double vin, double r1, double r2,
                                                        double load);

// The least source resistance R1 ∥ R2 of a pair that gives Vout exactly
// (under the load, if any) with R1 + R2 at least minTotal: along such pairs
// R1, R2 and so R1 ∥ R2 grow with the total, so the pair at minTotal has
// it. Without a load that is minTotal k (1 - k) for k = Vout / Vin. Nothing
// where Vout cannot be reached.
std::optional<double> LeastDividerSourceResistance(double vin, double vout,
                                                   std::optional<double> load, double minTotal);

// At most search.count pairs in RanksBefore order, each with its legs; none
// when the wanted result cannot be reached. With the search's load the
// result is the loaded Vout; with its bound on the source resistance only
// pairs whose R1 ∥ R2 lies within it are taken. With legs of two, each R1 leg's
// R2 leg is looked up by its ideal value among all legs sorted
// (core/SmallNetworks.h), as each single R1's R2 is.
std::vector<StandardPair> BestDividerPairs(double vin, double vout, const PairSearch& search);
// The best pairs in SimplerRanksBefore order, at most search.count: with
// legs of two the best of each number of parts are searched for and merged,
// so that a pair of two parts on target is found however many pairs of four
// lie nearer the goal.
std::vector<StandardPair> SimplestDividerPairs(double vin, double vout, const PairSearch& search);
// The lowest and highest Vout the search's pairs give (under its load,
// within its bound); nothing when no pair fits its range and bound.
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
    std::optional<Spread> PairSpread(const CircuitFields& fields, const PairSearch& search,
                                     const TolerancedResistor& r1,
                                     const TolerancedResistor& r2) const override;
    std::optional<PairLoads> PairPower(const CircuitFields& fields, const PairSearch& search,
                                       const StandardPair& pair) const override;
    std::string NoGoalMessage(NumberFormat format) const override;
    void FillSheet(const CircuitFields& fields, const PartsChoice& choice,
                   PartsSheetNumbers& sheet) const override;
    std::vector<SheetInput> InputsBesideFields() const override;
    bool TakesLoad() const override { return true; }
    std::optional<double> LeastSourceResistance(const CircuitFields& fields, double goal,
                                                const PairSearch& search) const override;
};

}  // namespace ohmira
