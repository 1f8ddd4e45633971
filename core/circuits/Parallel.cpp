/*
 * Works out two resistors in parallel: their total, its spread over the tolerances, the currents
 * under a given voltage, and standard pairs for a wanted total. The Parallel methods pass field
 * values to the free functions, most of which lean on ParallelTotal for the exact figure. The
 * total needs no voltage, so only the loads on the sheet depend on one, and it comes from the
 * parts choice instead of the circuit's fields.
 */
#include "core/circuits/Parallel.h"

#include <cmath>

#include "core/PairWalk.h"

namespace ohmira {

// The pieces of the pair search, by their own names.
using namespace pairwalk;

// A fault in the formula gives an empty optional. It takes and returns plain values, so the search
// and reach below can use it directly as their exact function.
std::optional<double> ParallelTotal(double r1, double r2) {
    return AsSolved([=] { return formulas::ParallelTotal(r1, r2); });
}

bool ParallelGoalReachable(double total) { return total > 0 && std::isfinite(total); }

std::vector<StandardPair> BestParallelPairs(double total, const PairSearch& search) {
    if (!ParallelGoalReachable(total)) return {};
    // R2 = T R1 / (R1 - T) completes the total, and R1 must lie above T for it to exist. For T =
    // 1000 and R1 = 1500 it is 3000. Past R1 = 2000 the ideal R2 falls below R1, a pair the rule
    // leaves to its mirror image.
    return SearchPairs(
        total, search, PairRule{.r1NotAboveR2 = true}, ParallelTotal,
        [](double r1, double r2) { return r1 * r2 / (r1 + r2); },
        [total](double r1) { return r1 > total ? total * r1 / (r1 - total) : kNoPartner; });
}

std::vector<StandardPair> SimplestParallelPairs(double total, const PairSearch& search) {
    // The search is run with s, the variant Simplest hands in; using the outer search would repeat
    // one and the same search.
    return Simplest(search, [&](const PairSearch& s) { return BestParallelPairs(total, s); });
}

std::optional<ResultReach> ParallelPairReach(const PairSearch& search) {
    // The rule must match that of BestParallelPairs, so that the reach speaks of the same pairs as
    // the search.
    return ReachOf(search, PairRule{.r1NotAboveR2 = true}, ParallelTotal);
}

namespace {

bool IsPositiveFinite(double x) { return x > 0 && std::isfinite(x); }

}  // namespace

std::optional<Spread> ParallelTotalSpread(const TolerancedResistor& r1,
                                          const TolerancedResistor& r2) {
    const auto box = PairBox(r1, r2);
    if (!box) return std::nullopt;
    // The total rises with either part, so the corners bound it: two parts of 990 to 1010 give 495
    // to 505 around 500.
    return Around(ParallelTotal(r1.nominal, r2.nominal),
                  OverCorners(*box, [](auto r) { return ParallelTotal(r[0], r[1]); }));
}

std::optional<PairLoads> ParallelLoads(double volts, double r1, double r2) {
    // Zero is refused because both resistances divide the voltage below.
    if (!std::isfinite(volts) || !IsPositiveFinite(r1) || !IsPositiveFinite(r2))
        return std::nullopt;
    // Both parts see the full voltage: 6 V across 1000 and 2000 drives 6 mA and 3 mA.
    return PairOf(LoadOf(volts / r1, r1), LoadOf(volts / r2, r2));
}

std::span<const Role> Parallel::Roles() const {
    // Static, since the span returned only refers to the array.
    static constexpr std::array kOwn = {Role::R1, Role::R2, Role::Goal};
    return kOwn;
}

std::string_view Parallel::GoalName() const { return "R总"; }
std::string_view Parallel::GoalUnit() const { return kOhm; }

std::optional<Effect> Parallel::EffectOf(const CircuitFields&, double r1, double r2) const {
    const auto total = ParallelTotal(r1, r2);
    if (!total) return std::nullopt;
    return Effect{GoalName(), *total, kOhm};
}

// The goal alone decides, with no voltage to check; what passes here also passes the test in
// BestParallelPairs.
std::optional<double> Parallel::ReachableGoal(const CircuitFields& fields) const {
    const auto goal = fields.Number(Role::Goal);
    if (goal && ParallelGoalReachable(*goal)) return goal;
    return std::nullopt;
}

std::vector<StandardPair> Parallel::BestPairs(const CircuitFields&, double goal,
                                              const PairSearch& search) const {
    return SimplestParallelPairs(goal, search);
}

std::optional<ResultReach> Parallel::Reach(const CircuitFields&, const PairSearch& search) const {
    return ParallelPairReach(search);
}

// The search is ignored because its divider load has no part in a parallel total.
std::optional<Spread> Parallel::PairSpread(const CircuitFields&, const PairSearch&,
                                           const TolerancedResistor& r1,
                                           const TolerancedResistor& r2) const {
    return ParallelTotalSpread(r1, r2);
}

// The pair has no voltage of its own.
std::optional<PairLoads> Parallel::PairPower(const CircuitFields&, const PairSearch&,
                                             const StandardPair&) const {
    // Agrees with PairsHavePower, which answers false for this circuit.
    return std::nullopt;
}

std::string Parallel::NoGoalMessage(NumberFormat) const { return "请先输入大于0的总阻值"; }

void Parallel::FillSheet(const CircuitFields&, const PartsChoice& choice,
                         PartsSheetNumbers& sheet) const {
    sheet.resultName = GoalName();
    sheet.resultUnit = kOhm;
    // The result is filled before the voltage is looked at, so a missing or unreadable voltage
    // leaves the total in place and costs only the loads.
    sheet.result = ParallelTotalSpread(Toleranced(sheet.parts[0]), Toleranced(sheet.parts[1]));
    sheet.inputs.push_back(SheetInput::AcrossVoltage);
    const FieldValue& volts = choice.parallelVolts;
    if (volts.reading == Reading::Empty) {
        sheet.loadsProblem = Because(SheetProblem::NeedsAcrossVolts);
    } else if (!volts.IsNumber()) {
        // The voltage belongs to no field of the circuit, so no role is passed for the message.
        sheet.loadsProblem = VoltageProblem(volts, std::nullopt);
    } else {
        // The loads use the parts' nominal values, without their tolerances.
        sheet.loads = ParallelLoads(volts.value, sheet.parts[0].value, sheet.parts[1].value);
    }
}

std::vector<SheetInput> Parallel::InputsBesideFields() const { return {SheetInput::AcrossVoltage}; }

}  // namespace ohmira
