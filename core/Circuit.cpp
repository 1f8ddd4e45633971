/*
 * Answers what a circuit gives with other resistors, which pairs reach its goal and which real
 * parts stand for its fields. The code here orders the checks, picks candidates and gathers
 * results, while formulas and rules that differ by kind are asked of the unit behind unit_, which
 * is handed the field values where it needs them. Single candidates go through EffectOf, on which
 * both HelpFor and EffectSpreadOf build. FindPairs and Parts stop at the first stage that cannot
 * go on and return the reason inside the answer. None of these methods changes the circuit;
 * another device yields a copy.
 */
#include "core/Circuit.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "core/circuits/Divider.h"
#include "core/circuits/Parallel.h"
#include "core/circuits/Regulator.h"

namespace ohmira {

namespace {

// The one place a circuit's kind is looked at: each kind's unit, in the
// order of CircuitKind.
// Each is made once and lives as long as the program: shared without owning.
std::shared_ptr<const CircuitUnit> UnitOf(CircuitKind kind) {
    static const Divider divider;
    static const Parallel parallel;
    static const Regulator regulator;
    // The order must match CircuitKind, whose value is the index: Divider 0, Parallel 1, Regulator
    // 2. A kind beyond the array makes at() throw std::out_of_range.
    static const std::array<const CircuitUnit*, 3> units{&divider, &parallel, &regulator};
    // The aliasing constructor with an empty owner gives a pointer that is not null yet has no
    // control block, so no copy of it ever deletes the static unit.
    return {std::shared_ptr<const CircuitUnit>(), units.at(static_cast<std::size_t>(kind))};
}

// An answer without rows; the reach goes along where it is already known.
PairAnswer Because(PairsProblem problem, std::optional<ResultReach> reach = std::nullopt) {
    return {problem, reach, {}};
}

}  // namespace

Circuit::Circuit(CircuitKind kind) : kind_(kind), unit_(UnitOf(kind)) {}

// When ForDevice returns null the copy keeps the present unit. The fields are copied as they
// stand, so the result answers for the same texts.
Circuit Circuit::WithDevice(const DeviceFigures& device) const {
    Circuit built = *this;
    if (std::shared_ptr<const CircuitUnit> unit = unit_->ForDevice(device))
        built.unit_ = std::move(unit);
    return built;
}

std::string_view Circuit::RoleName(Role role) const { return unit_->RoleName(role); }

std::string_view Circuit::RoleUnit(Role role) const { return unit_->RoleUnit(role); }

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

// Only the other resistor is checked here; the candidate is passed on as given. The pair is put
// back in R1, R2 order for the unit: candidate 2000 for R2 beside a field R1 of 1000 gives r1 =
// 1000 and r2 = 2000.
std::optional<Effect> Circuit::EffectOf(Role resistor, double candidate) const {
    const bool isR1 = resistor == Role::R1;
    const auto other = Resistor(isR1 ? Role::R2 : Role::R1);
    if (!other) return std::nullopt;
    const double r1 = isR1 ? candidate : *other;
    const double r2 = isR1 ? *other : candidate;
    return unit_->EffectOf(fields_, r1, r2);
}

// Evaluates the part at both ends of its tolerance: 1000 ohms at 5 % is tried at 950 and 1050. The
// lower resistance may give the higher result, as a divider's Vout falls when R1 grows, so min and
// max put the ends in order. If one of the three has no effect there is no spread at all.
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

std::optional<StandardValueHelp> Circuit::HelpFor(Role resistor, std::span<const ESeries> series,
                                                  std::span<const double> drawer) const {
    const auto value = StandardizableValue(resistor);
    if (!value) return std::nullopt;
    const auto withEffects = [&](const Neighbours& n, Candidate nearest) {
        return NeighbourEffects{{n.below, EffectOf(resistor, n.below.value)},
                                {n.above, EffectOf(resistor, n.above.value)},
                                nearest};
    };
    StandardValueHelp help;
    help.value = *value;
    for (const ESeries one : series)
        help.series.emplace_back(one, withEffects(NearestStandardValues(one, *value),
                                                  NearestStandardValue(one, *value)));
    // The second lookup is dereferenced unchecked: it must find a value whenever the first one
    // does, for the same drawer and value.
    if (const auto n = NearestValuesIn(drawer, *value))
        help.drawer = withEffects(*n, *NearestValueIn(drawer, *value));
    help.underloadedR1 = UnderloadedR1Current(resistor, *value);
    return help;
}

// ------------------------------------------------------------ pairs

PairSearch Circuit::DefaultPairSearch() const {
    PairSearch search;
    search.series = ESeries::E24;
    // Comes after the common defaults, so what the unit sets wins.
    unit_->AdaptPairSearch(search);
    return search;
}

namespace {

// A leg of two shares its load between its parts: in series by their
// resistance, the larger taking more; in parallel by their conductance, the
// smaller taking more. The hotter part is the one a rating must cover.
ResistorLoad HotterPartOf(const PairLeg& leg, double legOhms, const ResistorLoad& whole) {
    // `whole` is the load of the leg taken as one resistor of legOhms. With 1000 and 2000 ohms in
    // parallel (666.7 ohms) at 3 mA, 2 V stands across both and the 1000 takes 4 mW, the 2000 only
    // 2 mW. In series at 1 mA the 2000 takes 2 mW, the 1000 only 1 mW.
    if (leg.parts.size() < 2) return whole;
    const auto [smaller, larger] = std::minmax_element(leg.parts.begin(), leg.parts.end());
    // The layout is read from the leg's text: " + " marks a series leg, and every other leg of two
    // counts as parallel. A change to how that text is written must keep this in step.
    const bool parallel = leg.text.find(" + ") == std::string::npos;
    const double volts = whole.amperes * legOhms;
    const double watts =
        parallel ? volts * volts / *smaller : whole.amperes * whole.amperes * *larger;
    // The current stays that of the whole leg, even in parallel; power and rating are the hotter
    // part's.
    return {whole.amperes, watts, SmallestRating(watts)};
}

}  // namespace

std::optional<RegulatorDevice> Circuit::PairSpreadDevice() const {
    return unit_->PairSpreadDevice();
}

// The checks run from cause to consequence, and the first that fails names the problem: no goal,
// parts that cannot be searched, a reversed range, then a goal no pair reaches. Only after these
// are pairs ranked and given their spread and loads.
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
    const auto reaches = [&](const ResultReach& r) {
        return r.lowest <= *goal && *goal <= r.highest;
    };
    // Where a bound on the source resistance is set, whether the range alone would do.
    std::optional<ResultReach> unbounded;
    // The range is tried again without the bound only when the bounded search has failed. A value
    // in `unbounded` therefore tells the returns below that the bound may be to blame, and not the
    // range. A bound of 0 means none.
    if (search.highestSourceResistance > 0 && (!reach || !reaches(*reach))) {
        PairSearch free = search;
        free.highestSourceResistance = 0;
        unbounded = unit_->Reach(fields_, free);
    }
    if (!reach)
        return Because(unbounded ? PairsProblem::NoPairUnderSourceBound
                                 : PairsProblem::NoPairInRange);
    // A bound below every pair on the goal leaves only pairs far from it:
    // the reach of those within the bound may span the goal with a gap.
    if (search.highestSourceResistance > 0) {
        // With a bound of 500 ohms and a least value of 800, the answer is
        // GoalOutOfReachUnderBound even if the goal lies within the reach, and it carries the 800
        // along.
        const auto least = unit_->LeastSourceResistance(fields_, *goal, search);
        if (least && search.highestSourceResistance < *least) {
            PairAnswer answer = Because(PairsProblem::GoalOutOfReachUnderBound, reach);
            answer.leastSourceResistance = least;
            return answer;
        }
    }
    if (!reaches(*reach))
        return Because(unbounded && reaches(*unbounded) ? PairsProblem::GoalOutOfReachUnderBound
                                                        : PairsProblem::GoalOutOfReach,
                       reach);
    PairAnswer answer = Because(PairsProblem::None, reach);
    const double tolerance = PartsTolerancePercent(search) / 100;
    for (const StandardPair& pair : unit_->BestPairs(fields_, *goal, search)) {
        // Each leg enters as one resistance with the search's tolerance, whether it is one part or
        // two.
        const auto spread =
            unit_->PairSpread(fields_, search, {pair.r1, tolerance}, {pair.r2, tolerance});
        // PairPower gives the load of each whole leg, so the hotter part of each is worked out
        // here. Circuits without a known power leave it empty.
        std::optional<PairLoads> loads = unit_->PairPower(fields_, search, pair);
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
    // Starts from the field's own value and tolerance; a chosen series replaces both, so 5000 ohms
    // in E24 becomes 5100. The marks come last because they depend on the final value and
    // tolerance. The field's value is read unchecked, so Parts must have found no problem with it
    // first.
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
    if (choice.chosenDevice && unit_->Device()) {
        PartsChoice rest = choice;
        // Clearing the choice ends the recursion: the inner call no longer enters this branch and
        // works with the new device's unit. A circuit without a device skips the branch and
        // ignores the choice.
        rest.chosenDevice.reset();
        return WithDevice(*choice.chosenDevice).Parts(rest);
    }
    PartsSheetNumbers sheet;
    // Both resistors are examined before returning, so two bad fields are reported together.
    for (const Role role : {Role::R1, Role::R2})
        if (const ResistorProblem problem = ResistorProblemOf(Field(role));
            problem != ResistorProblem::None)
            sheet.problems.emplace_back(role, problem);
    if (!sheet.problems.empty()) return sheet;
    sheet.parts = {Pick(Role::R1, choice), Pick(Role::R2, choice)};
    // The sheet already holds both parts when the unit fills in the rest.
    unit_->FillSheet(fields_, choice, sheet);
    // A figure that fails says so, unless a reason came first.
    if (!sheet.result && sheet.resultProblem.problem == SheetProblem::None)
        sheet.resultProblem = Because(SheetProblem::NotComputable);
    // Result and loads are judged apart, so one can be missing with its own reason while the other
    // stands.
    if (!sheet.loads && sheet.loadsProblem.problem == SheetProblem::None)
        sheet.loadsProblem = Because(SheetProblem::NotComputable);
    return sheet;
}

}  // namespace ohmira
