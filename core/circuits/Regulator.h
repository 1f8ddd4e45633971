#pragma once
// The adjustable regulator set by R1 and R2: its goal Vout, its device's
// spread and its R1's minimum load.

#include <memory>

#include "core/CircuitFormulas.h"
#include "core/circuits/CircuitUnit.h"
#include "core/circuits/RegulatorDevices.h"

namespace ohmira {

// What the solve command gives for these operands, or nothing where it
// would report a fault (a division by zero, an overflow).
// The regulator's constants are those of core/CircuitFormulas.h.
std::optional<double> RegulatorVout(double r1, double r2);
// Current through a regulator's R1 in amperes; below this the regulator may
// not regulate (a typical minimum load).
double RegulatorR1Current(double r1);
inline constexpr double kRegulatorMinimumLoad = 0.005;
// The least current through R1 that parts and a device as made may give: R1
// at its upper tolerance (a fraction), the reference at the device's minimum
// (core/WorstCase.h). A pair finder holds its R1s to the minimum load by this.
double RegulatorWorstR1Current(double r1, double tolerance);
// The largest output the common adjustable regulators give: no pair finder
// offers a reach beyond it.
inline constexpr double kRegulatorHighestOutput = 37;

// Whether a pair can give Vout at all: above the reference and finite.
bool RegulatorGoalReachable(double vout);

// The regulator's order where its search keeps to R1s that draw the minimum
// load. Every such pair regulates, and more current than that only heats the
// parts and loads the supply; so among the pairs on target, whose error is
// within a tenth of the parts' tolerance (which dwarfs it), the one with the
// least current through R1 comes first, then by RanksBefore; the others
// follow by RanksBefore.
double RegulatorOnTargetError(const PairSearch& search);  // 0.005 for E24's 5 %
bool RegulatorRanksBefore(const StandardPair& a, const StandardPair& b, double onTargetError);

// At most search.count pairs in RanksBefore order (with a minimum load in
// RegulatorRanksBefore order), each with its legs; none when the wanted
// result cannot be reached.
std::vector<StandardPair> BestRegulatorPairs(double vout, const PairSearch& search);
// The regulator's pairs in the technician's order, at most search.count.
// Its device (core/WorstCase.h, RegulatorDevice's defaults) and the parts'
// tolerance give each pair its spread. A technician cannot tell apart two
// pairs whose errors differ by less than a quarter of the smaller
// half-width of their spreads (relative to the goal); so row by row the
// nearest pair left and those that cannot be told from it are taken, and of
// these the one drawing the least current (which dissipates the least)
// comes first, then the nearer, then by RanksBefore. A pair whose spread
// owes more than half of its width to the adjust current comes after every
// pair that does not. The results are the solvers'.
std::vector<StandardPair> TechnicianRegulatorPairs(double vout, const PairSearch& search);

// The reach ends at kRegulatorHighestOutput; nothing where no pair gives as
// little.
std::optional<ResultReach> RegulatorPairReach(const PairSearch& search);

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

// Vout with its sign over the parts and every range of a device (the
// reference from minimum to maximum, the pin current from typical to
// maximum), each resistor where the device's kind puts it; the typical
// value the solve command's where the device's figures are the calculator's.
// Nothing where a figure makes no sense or a resistor is not sound.
std::optional<Spread> DeviceVoutSpread(const TolerancedResistor& r1, const TolerancedResistor& r2,
                                       const DeviceFigures& device);
// What R1 and R2 dissipate with the device at its typical figures: a
// three-terminal device's R2 carries R1's current and the adjust current, a
// feedback device's R1 the divider's current and the pin current.
std::optional<PairLoads> DeviceLoads(const DeviceFigures& device, double r1, double r2);

// The calculator's own circuit, or a device's: then every answer follows
// the device's kind, figures and sign.
class Regulator final : public CircuitUnit {
public:
    Regulator();
    explicit Regulator(const DeviceFigures& device);

    std::optional<DeviceFigures> Device() const override;
    std::shared_ptr<const CircuitUnit> ForDevice(const DeviceFigures& device) const override;
    std::span<const Role> Roles() const override;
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
    std::optional<Spread> PairSpread(const CircuitFields& fields, const PairSearch& search,
                                     const TolerancedResistor& r1,
                                     const TolerancedResistor& r2) const override;
    std::optional<PairLoads> PairPower(const CircuitFields& fields, const PairSearch& search,
                                       const StandardPair& pair) const override;
    std::string NoGoalMessage(NumberFormat format) const override;
    void FillSheet(const CircuitFields& fields, const PartsChoice& choice,
                   PartsSheetNumbers& sheet) const override;

private:
    std::optional<DeviceFigures> device_;  // nothing: the calculator's own
};

}  // namespace ohmira
