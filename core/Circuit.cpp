#include "core/Circuit.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/circuits/Divider.h"
#include "core/circuits/Parallel.h"
#include "core/circuits/Regulator.h"

namespace ohmira {

namespace {

// The one place a circuit's kind is looked at: each kind's unit, in the
// order of CircuitKind.
const CircuitUnit& UnitOf(CircuitKind kind) {
    static const Divider divider;
    static const Parallel parallel;
    static const Regulator regulator;
    static const std::array<const CircuitUnit*, 3> units{&divider, &parallel, &regulator};
    return *units.at(static_cast<std::size_t>(kind));
}

PairAnswer Because(PairsProblem problem, std::optional<ResultReach> reach = std::nullopt) {
    return {problem, reach, {}};
}

}  // namespace

Circuit::Circuit(CircuitKind kind) : kind_(kind), unit_(&UnitOf(kind)) {}

std::string_view Circuit::RoleName(Role role) const {
    switch (role) {
        case Role::R1: return "R1";
        case Role::R2: return "R2";
        case Role::Vin: return "Vin";
        case Role::Goal: return unit_->GoalName();
    }
    return {};
}

std::string_view Circuit::RoleUnit(Role role) const {
    switch (role) {
        case Role::R1:
        case Role::R2: return kOhm;
        case Role::Vin: return kVolt;
        case Role::Goal: return unit_->GoalUnit();
    }
    return {};
}

// ------------------------------------------------------------ one resistor

// A resistance the circuit's formulas take: any positive number.
std::optional<double> Circuit::Resistor(Role role) const {
    const auto value = Number(role);
    if (value && *value > 0) return value;
    return std::nullopt;
}

std::optional<double> Circuit::StandardizableValue(Role resistor) const {
    if (ResistorProblemOf(Field(resistor)) != ResistorProblem::None) return std::nullopt;
    return Field(resistor).value;
}

std::optional<Effect> Circuit::EffectOf(Role resistor, double candidate) const {
    const bool isR1 = resistor == Role::R1;
    const auto other = Resistor(isR1 ? Role::R2 : Role::R1);
    if (!other) return std::nullopt;
    const double r1 = isR1 ? candidate : *other;
    const double r2 = isR1 ? *other : candidate;
    return unit_->EffectOf(fields_, r1, r2);
}

std::optional<Spread> Circuit::EffectSpreadOf(Role resistor, double ohms,
                                              double tolerancePercent) const {
    const double share = tolerancePercent / 100;
    const auto low = EffectOf(resistor, ohms * (1 - share));
    const auto typical = EffectOf(resistor, ohms);
    const auto high = EffectOf(resistor, ohms * (1 + share));
    if (!low || !typical || !high) return std::nullopt;
    return Spread{std::min(low->value, high->value), typical->value,
                  std::max(low->value, high->value)};
}

std::optional<double> Circuit::UnderloadedR1Current(Role resistor, double ohms) const {
    return unit_->UnderloadedR1Current(resistor, ohms);
}

// ------------------------------------------------------------ pairs

PairSearch Circuit::DefaultPairSearch() const {
    PairSearch search;
    search.series = ESeries::E24;
    unit_->AdaptPairSearch(search);
    return search;
}

namespace {

// A leg of two shares its load between its parts: in series by their
// resistance, the larger taking more; in parallel by their conductance, the
// smaller taking more. The hotter part is the one a rating must cover.
ResistorLoad HotterPartOf(const PairLeg& leg, double legOhms, const ResistorLoad& whole) {
    if (leg.parts.size() < 2) return whole;
    const auto [smaller, larger] = std::minmax_element(leg.parts.begin(), leg.parts.end());
    const bool parallel = leg.text.find(" + ") == std::string::npos;
    const double volts = whole.amperes * legOhms;
    const double watts =
        parallel ? volts * volts / *smaller : whole.amperes * whole.amperes * *larger;
    return {whole.amperes, watts, SmallestRating(watts)};
}

}  // namespace

std::optional<RegulatorDevice> Circuit::PairSpreadDevice() const {
    return unit_->PairSpreadDevice();
}

PairAnswer Circuit::FindPairs(const PairSearch& search) const {
    const auto goal = unit_->ReachableGoal(fields_);
    if (!goal) return Because(PairsProblem::NoGoal);
    if (!SearchableLegs(search)) {
        return Because(search.partsAtHand && search.partsAtHand->empty()
                           ? PairsProblem::NoPartsAtHand
                           : PairsProblem::TooManyPartsAtHand);
    }
    if (search.minTotal > search.maxTotal) return Because(PairsProblem::RangeReversed);
    const auto reach = unit_->Reach(fields_, search);
    if (!reach) return Because(PairsProblem::NoPairInRange);
    if (*goal < reach->lowest || *goal > reach->highest)
        return Because(PairsProblem::GoalOutOfReach, reach);
    PairAnswer answer = Because(PairsProblem::None, reach);
    const double tolerance = PartsTolerancePercent(search) / 100;
    for (const StandardPair& pair : unit_->BestPairs(fields_, *goal, search)) {
        const auto spread = unit_->PairSpread(fields_, {pair.r1, tolerance}, {pair.r2, tolerance});
        std::optional<PairLoads> loads = unit_->PairPower(fields_, pair);
        if (loads)
            loads = PairLoads{HotterPartOf(pair.leg1, pair.r1, loads->r1),
                              HotterPartOf(pair.leg2, pair.r2, loads->r2)};
        answer.rows.push_back({pair, spread, loads});
    }
    return answer;
}

std::string Circuit::NoGoalMessage(NumberFormat format) const {
    return unit_->NoGoalMessage(format);
}

// ------------------------------------------------------------ parts

PartPick Circuit::Pick(Role role, const PartsChoice& choice) const {
    PartPick part;
    part.role = role;
    part.series = choice.series;
    part.fieldValue = Field(role).value;
    part.value = part.fieldValue;
    part.tolerancePercent = choice.ownValueTolerancePercent;
    if (choice.series) {
        const Candidate nearest = NearestStandardValue(*choice.series, part.fieldValue);
        part.value = nearest.value;
        part.offField = nearest.relativeError;
        part.tolerancePercent = SeriesTolerancePercent(*choice.series);
    }
    part.marks = MarksOf(part.value, part.series, part.tolerancePercent, choice.marking);
    return part;
}

std::vector<SheetInput> Circuit::InputsBesideFields() const { return unit_->InputsBesideFields(); }

PartsSheetNumbers Circuit::Parts(const PartsChoice& choice) const {
    PartsSheetNumbers sheet;
    for (const Role role : {Role::R1, Role::R2})
        if (const ResistorProblem problem = ResistorProblemOf(Field(role));
            problem != ResistorProblem::None)
            sheet.problems.emplace_back(role, problem);
    if (!sheet.problems.empty()) return sheet;
    sheet.parts = {Pick(Role::R1, choice), Pick(Role::R2, choice)};
    unit_->FillSheet(fields_, choice, sheet);
    // A figure that fails says so, unless a reason came first.
    if (!sheet.result && sheet.resultProblem.problem == SheetProblem::None)
        sheet.resultProblem = Because(SheetProblem::NotComputable);
    if (!sheet.loads && sheet.loadsProblem.problem == SheetProblem::None)
        sheet.loadsProblem = Because(SheetProblem::NotComputable);
    return sheet;
}

}  // namespace ohmira
