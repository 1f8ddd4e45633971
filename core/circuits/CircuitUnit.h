#pragma once
// What the tools ask about a circuit, as one interface that each kind of
// circuit answers in a unit of its own (Divider, Parallel, Regulator): its
// roles' names, what a value in a resistor's place gives, how far a goal
// can be reached, its pairs and their order, their spread and loads, the
// parts sheet's figures and the messages. Circuit picks the unit once and
// asks it; what every circuit shares stays in Circuit.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FieldReading.h"
#include "core/PartMarking.h"
#include "core/PartPower.h"
#include "core/StandardValues.h"
#include "core/WorstCase.h"

namespace ohmira {

// The part a field plays: the two resistors, the quantity a pair of them is
// chosen for (the divider's and the regulator's Vout, the parallel total),
// and the divider's input voltage.
enum class Role { R1, R2, Goal, Vin };
inline constexpr std::array kRoles = {Role::R1, Role::R2, Role::Goal, Role::Vin};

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
};

// ------------------------------------------------------------ parts

struct PartsChoice {
    std::optional<ESeries> series = ESeries::E24;  // nothing: the field's own value
    double ownValueTolerancePercent = 5;           // for the field's own value
    FieldValue parallelVolts;                      // the voltage across the parallel pair
    RegulatorDevice device;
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
};

struct SheetLine {
    SheetProblem problem = SheetProblem::None;
    // Unreadable, TooLarge: the field (Vin, Goal) or, with nothing, the voltage across.
    std::optional<Role> field;
};

// What the figures depend on besides the parts: the field the divider's
// result is worked from (`given`), the voltage across the parallel pair, the
// regulator's device ranges.
enum class SheetInput { GivenVoltage, AcrossVoltage, DeviceRanges };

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
    std::vector<SheetInput> inputs;
};

SheetLine Because(SheetProblem problem, std::optional<Role> field = std::nullopt);
// Why a field gives no voltage to work from.
SheetLine VoltageProblem(const FieldValue& field, std::optional<Role> role);
TolerancedResistor Toleranced(const PartPick& part);

// ------------------------------------------------------------ the unit

// What each field playing a part holds, as it was last read.
class CircuitFields {
public:
    FieldValue& operator[](Role role) { return values_[Index(role)]; }
    const FieldValue& operator[](Role role) const { return values_[Index(role)]; }
    std::optional<double> Number(Role role) const { return (*this)[role].Number(); }

private:
    static std::size_t Index(Role role) { return static_cast<std::size_t>(role); }
    std::array<FieldValue, kRoles.size()> values_{};
};

class CircuitUnit {
public:
    virtual ~CircuitUnit() = default;

    // The parts its fields play: the two resistors and the goal, and the
    // divider's Vin.
    virtual std::span<const Role> Roles() const = 0;
    bool HasRole(Role role) const;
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
    virtual std::optional<Spread> PairSpread(const CircuitFields& fields,
                                             const TolerancedResistor& r1,
                                             const TolerancedResistor& r2) const = 0;
    // What each of a pair's two legs dissipates as a whole; nothing where
    // the circuit does not fix it (PairsHavePower).
    virtual std::optional<PairLoads> PairPower(const CircuitFields& fields,
                                               const StandardPair& pair) const = 0;
    virtual bool PairsHavePower() const { return true; }
    // The device whose spread each pair's spread takes in as well.
    virtual std::optional<RegulatorDevice> PairSpreadDevice() const { return std::nullopt; }
    // What the goal must be for pairs to be found, in the user's words, its
    // figure written in the given format.
    virtual std::string NoGoalMessage(NumberFormat format) const = 0;

    // The parts sheet's result and loads for the parts already picked.
    virtual void FillSheet(const CircuitFields& fields, const PartsChoice& choice,
                           PartsSheetNumbers& sheet) const = 0;
    // What a parts view must ask for beside the fields.
    virtual std::vector<SheetInput> InputsBesideFields() const { return {}; }
};

}  // namespace ohmira
