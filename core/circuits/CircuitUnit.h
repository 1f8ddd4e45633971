#pragma once
// What the tools ask about a circuit, as one interface that each kind of
// circuit answers in a unit of its own (Divider, Parallel, Regulator): its
// roles' names, what a value in a resistor's place gives, how far a goal
// can be reached, its pairs and their order, their spread and loads, the
// parts sheet's figures and the messages. Circuit picks the unit once and
// asks it; what every circuit shares stays in Circuit.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FieldReading.h"
#include "core/PartMarking.h"
#include "core/PartPower.h"
#include "core/ResistanceNotation.h"
#include "core/StandardValues.h"
#include "core/WorstCase.h"
#include "core/circuits/RegulatorDevices.h"
#include "core/circuits/Role.h"

namespace ohmira {

inline constexpr std::string_view kVolt = "V";
inline constexpr std::string_view kOhm = "Ω";

// A quantity of the circuit by name and unit ("Vout", "V"), with a value.
struct Effect {
    std::string_view name;
    double value = 0;
    std::string_view unit;
};

// ------------------------------------------------------------ pairs

enum class PairsProblem {
    None,
    NoGoal,              // the goal is missing or no pair could give it (Circuit::NoGoalMessage)
    NoPartsAtHand,       // the parts at hand were asked for, and there are none
    TooManyPartsAtHand,  // more parts at hand than legs of two are built from (kMostLegOfTwoValues)
    RangeReversed,       // the R1 + R2 range's lower end exceeds its upper
    NoPairInRange,       // no pair of the series fits the R1 + R2 range
    GoalOutOfReach,  // the pairs in the range give results from reach.lowest to reach.highest only
    // The search's bound on the source resistance (highestSourceResistance):
    NoPairUnderSourceBound,    // the range has pairs, but none within the bound
    GoalOutOfReachUnderBound,  // the range reaches the goal, its pairs within the bound only
                               // `reach`
};

struct PairRow {
    StandardPair pair;
    // The goal over the parts' tolerance (the series' or the parts at
    // hand's), and for the regulator over its device's spread as well.
    std::optional<Spread> spread;
    // What its resistors dissipate, where the circuit fixes it (PairsHavePower).
    std::optional<PairLoads> loads;
};

// The larger of the two resistors' powers, and whether that needs a part
// above 1/4 W (by SmallestRating's rule: at most half its rating).
double LargerWatts(const PairLoads& loads);
inline constexpr double kQuarterWatt = 0.25;
bool NeedsMoreThanQuarterWatt(const PairLoads& loads);

struct PairAnswer {
    PairsProblem problem = PairsProblem::None;
    std::optional<ResultReach> reach;
    std::vector<PairRow> rows;
    // GoalOutOfReachUnderBound: the least source resistance a pair on the
    // goal has within the range, where it is known.
    std::optional<double> leastSourceResistance{};
};

// ------------------------------------------------------------ parts

struct PartsChoice {
    std::optional<ESeries> series = ESeries::E24;  // nothing: the field's own value
    double ownValueTolerancePercent = 5;           // for the field's own value
    FieldValue parallelVolts;                      // the voltage across the parallel pair
    RegulatorDevice device;
    // The regulator's device other than the calculator's own, whose figures
    // replace `device`'s ranges.
    std::optional<DeviceFigures> chosenDevice;
    // The divider's load across R2 as the view read it, in the tolerance
    // written with it (exact without one); nothing: no load.
    std::optional<NotationReading> dividerLoad;
    MarkingStyle marking;  // five bands for E24 values, a sixth for a temperature coefficient
};

// The real part a resistor field stands for.
struct PartPick {
    Role role = Role::R1;
    std::optional<ESeries> series;
    double fieldValue = 0;
    double value = 0;             // its nominal value
    double tolerancePercent = 0;  // 5 for +-5 %
    double offField = 0;          // (value - fieldValue) / fieldValue
    PartMarks marks;
};

// Why a line of the parts sheet has no figures.
enum class SheetProblem {
    None,
    NeedsVoltage,         // the divider: neither Vin nor Vout given
    NeedsVin,             // the divider's loads, while Vin was worked back from Vout
    NeedsAcrossVolts,     // the parallel pair's loads: no voltage across it given
    Unreadable,           // `field`'s text is not a number
    TooLarge,             // `field`'s number is beyond a double
    NotComputable,        // the figures fail or leave the doubles
    DeviceRangeReversed,  // a range of the regulator's device is not minimum to maximum
    LoadUnreadable,       // the divider's load is written in none of the trade's notations
    LoadOutOfRange,       // the divider's load lies outside 1 mOhm .. 1 TOhm
};

struct SheetLine {
    SheetProblem problem = SheetProblem::None;
    // Unreadable, TooLarge: the field (Vin, Goal) or, with nothing, the voltage across.
    std::optional<Role> field;
};

// What the figures depend on besides the parts: the field the divider's
// result is worked from (`given`), the voltage across the parallel pair, the
// regulator's device ranges, the divider's load.
enum class SheetInput { GivenVoltage, AcrossVoltage, DeviceRanges, Load };

struct PartsSheetNumbers {
    // Why the resistor fields give no parts; while there is any, nothing else is set.
    std::vector<std::pair<Role, ResistorProblem>> problems;
    std::array<PartPick, 2> parts;
    // The voltage the divider's result is worked from: Vin, or Vout (Goal)
    // while Vin is empty.
    std::optional<Role> given;
    std::string_view resultName;  // "Vout", "Vin", "R总"
    std::string_view resultUnit;
    std::optional<Spread> result;
    SheetLine resultProblem;
    std::optional<PairLoads> loads;
    SheetLine loadsProblem;
    // The regulator's R1 current where it is below the minimum load.
    std::optional<double> underloadedR1;
    // The minimum load it falls short of: a chosen device's, else the common one.
    std::optional<double> devicesMinimumLoad;
    std::vector<SheetInput> inputs;
    // With the divider's load: the result and the loads include it; beside
    // them the typical result without it, the output's source resistance
    // R1 ∥ R2 (the divider's own, without the load) and the load's own
    // current and power (no rating: it is not one of the parts).
    bool loaded = false;
    std::optional<double> unloadedTypical;
    std::optional<Spread> sourceResistance;
    std::optional<ResistorLoad> loadItself;
};

SheetLine Because(SheetProblem problem, std::optional<Role> field = std::nullopt);
// Why a field gives no voltage to work from.
SheetLine VoltageProblem(const FieldValue& field, std::optional<Role> role);
TolerancedResistor Toleranced(const PartPick& part);

// ------------------------------------------------------------ the unit

// What each field playing a part holds, as it was last read; a role not
// read is an empty field.
class CircuitFields {
public:
    FieldValue& operator[](Role role) { return values_[role]; }
    const FieldValue& operator[](Role role) const {
        static const FieldValue empty;
        const FieldValue* value = values_.Find(role);
        return value ? *value : empty;
    }
    std::optional<double> Number(Role role) const { return (*this)[role].Number(); }

private:
    RoleMap<FieldValue> values_;
};

class CircuitUnit {
public:
    virtual ~CircuitUnit() = default;

    // The parts its fields play: the two resistors and the goal, and the
    // divider's Vin.
    virtual std::span<const Role> Roles() const = 0;
    bool HasRole(Role role) const;
    // What a user reads for a role, and its unit: "R1" in ohms, "Vin" in
    // volts, the goal by GoalName; a circuit's own roles by the circuit.
    virtual std::string_view RoleName(Role role) const;
    virtual std::string_view RoleUnit(Role role) const;
    // The goal's name and unit: "Vout" in volts, or "R总" in ohms.
    virtual std::string_view GoalName() const = 0;
    virtual std::string_view GoalUnit() const = 0;

    // What the circuit gives with these resistors and the other fields as
    // they stand; nothing when a needed field has no number.
    virtual std::optional<Effect> EffectOf(const CircuitFields& fields, double r1,
                                           double r2) const = 0;
    // The current through R1 of this value where it is below the minimum
    // load the circuit needs; nothing where the circuit needs none.
    virtual std::optional<double> UnderloadedR1Current(Role resistor, double ohms) const;

    // The circuit's own start for a pair finder's search.
    virtual void AdaptPairSearch(PairSearch& search) const;
    // The goal where pairs can give it at all.
    virtual std::optional<double> ReachableGoal(const CircuitFields& fields) const = 0;
    // The pairs for the goal in the technician's order.
    virtual std::vector<StandardPair> BestPairs(const CircuitFields& fields, double goal,
                                                const PairSearch& search) const = 0;
    virtual std::optional<ResultReach> Reach(const CircuitFields& fields,
                                             const PairSearch& search) const = 0;
    // A pair's spread and power take the search's own conditions as well
    // (the divider's load).
    virtual std::optional<Spread> PairSpread(const CircuitFields& fields, const PairSearch& search,
                                             const TolerancedResistor& r1,
                                             const TolerancedResistor& r2) const = 0;
    // What each of a pair's two legs dissipates as a whole; nothing where
    // the circuit does not fix it (PairsHavePower).
    virtual std::optional<PairLoads> PairPower(const CircuitFields& fields,
                                               const PairSearch& search,
                                               const StandardPair& pair) const = 0;
    virtual bool PairsHavePower() const { return true; }
    // The device whose spread each pair's spread takes in as well.
    virtual std::optional<RegulatorDevice> PairSpreadDevice() const { return std::nullopt; }
    // The device it is built around, where it takes one; and the same
    // circuit built around another (nothing where it takes none).
    virtual std::optional<DeviceFigures> Device() const { return std::nullopt; }
    virtual std::shared_ptr<const CircuitUnit> ForDevice(const DeviceFigures&) const {
        return nullptr;
    }
    // What the goal must be for pairs to be found, in the user's words, its
    // figure written in the given format.
    virtual std::string NoGoalMessage(NumberFormat format) const = 0;

    // The parts sheet's result and loads for the parts already picked.
    virtual void FillSheet(const CircuitFields& fields, const PartsChoice& choice,
                           PartsSheetNumbers& sheet) const = 0;
    // What a parts view must ask for beside the fields.
    virtual std::vector<SheetInput> InputsBesideFields() const { return {}; }
    // Whether its pairs may be searched under a load (PairSearch::dividerLoad).
    virtual bool TakesLoad() const { return false; }
    // The least source resistance of a pair that gives the goal exactly
    // within the search's range (under its load); nothing where the circuit
    // has no source resistance.
    virtual std::optional<double> LeastSourceResistance(const CircuitFields& fields, double goal,
                                                        const PairSearch& search) const;
};

}  // namespace ohmira
