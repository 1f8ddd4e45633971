#pragma once
// One calculator's circuit as its fields stand: its kind and what each field
// that plays a part in it holds, read once when the field changes. Every
// rule the tools beside the calculators apply is answered here: what a
// standard value in a resistor's place gives, which pairs reach the goal
// and why none do, and the real parts with their spread and load. What is
// the circuit's own its unit in core/circuits/ answers; the windows only
// turn the answers into texts.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/circuits/CircuitUnit.h"

namespace ohmira {

enum class CircuitKind { Divider, Parallel, Regulator };

// ------------------------------------------------------------ one resistor

// A value beside the field's, and what the circuit gives with it in the
// field's place (nothing when a needed field has no number).
struct CandidateEffect {
    Candidate candidate;
    std::optional<Effect> effect;
};

// A source's neighbours of the field's value, and the one the field's menu puts in.
struct NeighbourEffects {
    CandidateEffect below;
    CandidateEffect above;  // the same value as below when the field's value is one
    Candidate nearest;
};

struct StandardValueHelp {
    double value = 0;
    std::vector<std::pair<ESeries, NeighbourEffects>> series;
    std::optional<NeighbourEffects> drawer;  // nothing: the drawer is empty
    // The regulator's R1 current at this value, where below the minimum load.
    std::optional<double> underloadedR1;
};

// ------------------------------------------------------------ the circuit

class Circuit {
public:
    explicit Circuit(CircuitKind kind);

    CircuitKind Kind() const { return kind_; }
    // The roles its fields play, in the order the tools walk them; Vin is
    // the divider's alone.
    std::span<const Role> Roles() const { return unit_->Roles(); }
    bool HasRole(Role role) const { return unit_->HasRole(role); }

    // Reads the text of the field that plays the role; the others keep theirs.
    void Read(Role role, std::string_view text, NumberFormat format) {
        fields_[role] = ReadField(text, format);
    }
    const FieldValue& Field(Role role) const { return fields_[role]; }

    // "R1", "R2", "Vin", and the goal's name: "Vout", or "R总" for the parallel pair.
    std::string_view RoleName(Role role) const;
    std::string_view RoleUnit(Role role) const;

    // ---- one resistor and the standard values beside it

    // The resistor field's value where standard values are offered for it.
    std::optional<double> StandardizableValue(Role resistor) const;
    // What the circuit gives with `candidate` in the resistor's place and
    // every other field as it stands; nothing when a needed field has no number.
    std::optional<Effect> EffectOf(Role resistor, double candidate) const;
    // The same over a part of that value and tolerance: each circuit's
    // quantity moves one way with each resistor, so its ends are the part's.
    std::optional<Spread> EffectSpreadOf(Role resistor, double ohms, double tolerancePercent) const;
    // The current through the regulator's R1 of this value, where it is below
    // the minimum load the device needs; nothing for every other field.
    std::optional<double> UnderloadedR1Current(Role resistor, double ohms) const;

    // Everything a resistor field's tooltip and menu show, asked at once:
    // nothing when the field holds no value standard values are offered for.
    std::optional<StandardValueHelp> HelpFor(Role resistor, std::span<const ESeries> series,
                                             std::span<const double> drawer) const;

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
    bool PairsHavePower() const { return unit_->PairsHavePower(); }
    // Whether its pairs and parts may be worked under a load: the divider's
    // (PairSearch::dividerLoad, PartsChoice::dividerLoad) across R2.
    bool TakesLoad() const { return unit_->TakesLoad(); }
    // What the goal must be for pairs to be found, in the user's words, its
    // figure written in the given format.
    std::string NoGoalMessage(NumberFormat format) const;

    // ---- the device a circuit is built around (the regulator's)

    // The device its answers follow: the calculator's own unless another was
    // chosen; nothing for the circuits without one.
    std::optional<DeviceFigures> Device() const { return unit_->Device(); }
    // The same circuit and fields around another device; itself where it takes none.
    Circuit WithDevice(const DeviceFigures& device) const;
    // What the circuit gives for this pair, every other field as it stands.
    std::optional<Effect> PairEffect(double r1, double r2) const {
        return unit_->EffectOf(fields_, r1, r2);
    }

    // ---- the real parts

    PartsSheetNumbers Parts(const PartsChoice& choice) const;
    // What a parts view must ask for beside the fields: the parallel pair's
    // voltage across it, the regulator's device ranges.
    std::vector<SheetInput> InputsBesideFields() const;

private:
    std::optional<double> Resistor(Role role) const;
    std::optional<double> Number(Role role) const { return Field(role).Number(); }
    PartPick Pick(Role role, const PartsChoice& choice) const;

    CircuitKind kind_;
    std::shared_ptr<const CircuitUnit> unit_;
    CircuitFields fields_;
};

}  // namespace ohmira
