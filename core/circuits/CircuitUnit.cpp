/*
 * Gives the small helpers that circuits share, and CircuitUnit's default answers: no underloaded
 * current, an unchanged search, no source resistance. RoleName and RoleUnit get the goal's wording
 * from the derived unit through virtual calls.
 */
#include "core/circuits/CircuitUnit.h"

#include <algorithm>

namespace ohmira {

double LargerWatts(const PairLoads& loads) { return std::max(loads.r1.watts, loads.r2.watts); }

bool NeedsMoreThanQuarterWatt(const PairLoads& loads) {
    // A missing rating counts as needing more; exactly 0.25 W does not.
    for (const ResistorLoad& load : {loads.r1, loads.r2})
        if (!load.rating || *load.rating > kQuarterWatt) return true;
    return false;
}

SheetLine Because(SheetProblem problem, std::optional<Role> field) { return {problem, field}; }

SheetLine VoltageProblem(const FieldValue& field, std::optional<Role> role) {
    // Every reading except TooLarge becomes Unreadable, so the caller must already know that the
    // field gives no voltage.
    return Because(
        field.reading == Reading::TooLarge ? SheetProblem::TooLarge : SheetProblem::Unreadable,
        role);
}

TolerancedResistor Toleranced(const PartPick& part) {
    return {part.value, part.tolerancePercent / 100};
}

bool CircuitUnit::HasRole(Role role) const {
    return std::ranges::find(Roles(), role) != Roles().end();
}

std::string_view CircuitUnit::RoleName(Role role) const {
    return role == Role::Goal ? GoalName() : role.Key();
}

std::string_view CircuitUnit::RoleUnit(Role role) const {
    if (role == Role::Goal) return GoalUnit();
    // Roles other than Goal and Vin fall through to ohms.
    return role == Role::Vin ? kVolt : kOhm;
}

std::optional<double> CircuitUnit::UnderloadedR1Current(Role, double) const { return std::nullopt; }

void CircuitUnit::AdaptPairSearch(PairSearch&) const {}

std::optional<double> CircuitUnit::LeastSourceResistance(const CircuitFields&, double,
                                                         const PairSearch&) const {
    return std::nullopt;
}

}  // namespace ohmira
