#pragma once
// One calculator's circuit as its fields stand: its kind and what each field
// that plays a part in it holds, read once when the field changes. Every
// rule the tools beside the calculators apply is answered here: what a
// standard value in a resistor's place gives, which pairs reach the goal
// and why none do, and the real parts with their spread and load. The
// windows only turn the answers into texts.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FieldReading.h"
#include "core/PartMarking.h"
#include "core/PartPower.h"
#include "core/StandardValues.h"
#include "core/WorstCase.h"

namespace ohmira {

enum class CircuitKind { Divider, Parallel, Regulator };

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

// ------------------------------------------------------------ the circuit

class Circuit {
public:
    explicit Circuit(CircuitKind kind) : kind_(kind) {}

    CircuitKind Kind() const { return kind_; }
    // Vin is the divider's alone.
    bool HasRole(Role role) const { return role != Role::Vin || kind_ == CircuitKind::Divider; }

    // Reads the text of the field that plays the role; the others keep theirs.
    void Read(Role role, std::string_view text, NumberFormat format) {
        fields_[Index(role)] = ReadField(text, format);
    }
    const FieldValue& Field(Role role) const { return fields_[Index(role)]; }

    // "R1", "R2", "Vin", and the goal's name: "Vout", or "R总" for the parallel pair.
    std::string_view RoleName(Role role) const;
    std::string_view RoleUnit(Role role) const;

    // ---- one resistor and the standard values beside it

    // The resistor field's value where standard values are offered for it.
    std::optional<double> StandardizableValue(Role resistor) const;
    // What the circuit gives with `candidate` in the resistor's place and
    // every other field as it stands; nothing when a needed field has no number.
    std::optional<Effect> EffectOf(Role resistor, double candidate) const;
    // The current through the regulator's R1 of this value, where it is below
    // the minimum load the device needs; nothing for every other field.
    std::optional<double> UnderloadedR1Current(Role resistor, double ohms) const;

    // ---- pairs of standard values for the goal

    // The search a pair finder starts with: E24, R1 + R2 from 1 kOhm to
    // 1 MOhm; the regulator from 10 Ohm, and only R1s that draw its minimum load.
    PairSearch DefaultPairSearch() const;
    PairAnswer FindPairs(const PairSearch& search) const;
    // Whether a change of the field that plays `role` changes the pairs: the
    // goal does, and the divider's Vin; the resistors themselves do not.
    bool PairsDependOn(Role role) const {
        return role == Role::Goal || (role == Role::Vin && HasRole(role));
    }
    // The regulator's device, whose spread each pair's spread takes in as
    // well; nothing for the circuits without one.
    std::optional<RegulatorDevice> PairSpreadDevice() const;
    // Whether each pair's power is known: the divider's from Vin, the
    // regulator's from its device; the parallel pair has no voltage of its own.
    bool PairsHavePower() const { return kind_ != CircuitKind::Parallel; }
    // What the goal must be for pairs to be found, in the user's words, its
    // figure written in the given format.
    std::string NoGoalMessage(NumberFormat format) const;

    // ---- the real parts

    PartsSheetNumbers Parts(const PartsChoice& choice) const;
    // What a parts view must ask for beside the fields: the parallel pair's
    // voltage across it, the regulator's device ranges.
    std::vector<SheetInput> InputsBesideFields() const;

private:
    static std::size_t Index(Role role) { return static_cast<std::size_t>(role); }
    std::optional<double> Resistor(Role role) const;
    std::optional<double> Number(Role role) const { return Field(role).Number(); }

    std::optional<Effect> DividerEffect(double r1, double r2) const;
    std::optional<double> Goal() const;
    std::vector<StandardPair> BestPairs(double goal, const PairSearch& search) const;
    std::optional<ResultReach> Reach(const PairSearch& search) const;
    std::optional<Spread> PairSpread(const StandardPair& pair, double tolerancePercent) const;
    std::optional<PairLoads> PairPower(const StandardPair& pair) const;

    PartPick Pick(Role role, const PartsChoice& choice) const;
    void FillDivider(PartsSheetNumbers& sheet) const;
    void FillParallel(PartsSheetNumbers& sheet, const PartsChoice& choice) const;
    void FillRegulator(PartsSheetNumbers& sheet, const PartsChoice& choice) const;

    CircuitKind kind_;
    std::array<FieldValue, kRoles.size()> fields_{};
};

}  // namespace ohmira
