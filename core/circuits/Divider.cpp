/*
 * Works out a two-resistor divider, with or without a load across R2: the voltage either way
 * round, its spread over the tolerances, the currents in the parts, and standard pairs for a
 * wanted Vout. The free functions hold the arithmetic; the Divider methods read the fields and
 * hand them the numbers. A load enters by putting R2 ∥ RL in place of R2, so both cases share the
 * same formulas. Exact figures go through AsSolved, while the pair search also gets plain-double
 * estimates and an ideal R2 for each R1. An empty optional or list means no result and is passed
 * up as such.
 */
#include "core/circuits/Divider.h"

#include <array>
#include <cmath>

#include "core/PairWalk.h"

namespace ohmira {

// The pieces of the pair search, by their own names.
using namespace pairwalk;

// A fault in the formula comes back as an empty optional, so callers test before use. 10 V over
// 1000 and 4000 ohms gives 10 * 4000 / 5000 = 8 V.
std::optional<double> DividerVout(double vin, double r1, double r2) {
    return AsSolved([=] { return formulas::DividerVout(vin, r1, r2); });
}
std::optional<double> DividerVin(double vout, double r1, double r2) {
    return AsSolved([=] { return formulas::DividerVin(vout, r1, r2); });
}

// Both ends are shut out: at Vout = Vin the ideal R2, R1 Vout / (Vin - Vout), would divide by
// zero. A NaN fails the comparisons, and a Vout that passes is finite because it lies below a
// finite Vin.
bool DividerGoalReachable(double vin, double vout) {
    return vout > 0 && vout < vin && std::isfinite(vin);
}

// ------------------------------------------------------------ under a load

namespace {

// The result stays Extended, so it goes into the divider formula without a rounding to double in
// between. There is no AsSolved here: call it inside the caller's, which then covers a fault in
// either step.
Extended LoadedR2(double r2, double load) { return formulas::ParallelTotal(r2, load); }

// NaN fails the first comparison, so it is refused along with zero, negatives and infinity.
bool IsPositiveFinite(double x) { return x > 0 && std::isfinite(x); }

// The rule a search's bound on the source resistance sets: R1 ∥ R2 <= B
// holds for every R2 while R1 <= B, and above it for R2 <= R1 B / (R1 - B),
// which falls as R1 grows. A pair on the bound itself is taken, its
// rounding allowed for.
double HighestR2UnderBound(const PairSearch& search, double r1) {
    const double bound = search.highestSourceResistance;
    // Here R1 alone already meets the bound, so no R2 can break it. Returning now also keeps R1 -
    // B above zero for the division below.
    if (r1 <= bound) return kNoPartner;
    // With a bound of 1000 and R1 of 3000 the limit is 3000 * 1000 / 2000 = 1500, and 3000 ∥ 1500
    // is 1000 again.
    return r1 * bound / (r1 - bound) * (1 + 1e-12);
}

// The loaded Vout in plain doubles, for the search to pass over pairs.
double LoadedEstimate(double vin, double r1, double r2, double load) {
    // 10 V over 1000 and 2000 with a load of 2000: below is 1000, so the estimate is 10 / 2000 *
    // 1000 = 5 V. It must stay the same formula as LoadedDividerVout, or the search would pass
    // over the wrong pairs.
    const double below = r2 * load / (r2 + load);
    return vin / (r1 + below) * below;
}

PairRule DividerRule(const PairSearch& search) {
    PairRule rule;
    // A bound of zero means none is set. The rule then keeps its default, and HighestR2UnderBound
    // is not called with a bound that would leave no R2.
    if (search.highestSourceResistance > 0) rule.highestR2 = HighestR2UnderBound;
    return rule;
}

}  // namespace

std::optional<double> LoadedDividerVout(double vin, double r1, double r2, double load) {
    return AsSolved([=] { return formulas::DividerVout(vin, r1, LoadedR2(r2, load)); });
}

// 5 V across 2000 ∥ 2000 = 1000 under an R1 of 1000 works back to 10 V.
std::optional<double> LoadedDividerVin(double vout, double r1, double r2, double load) {
    return AsSolved([=] { return formulas::DividerVin(vout, r1, LoadedR2(r2, load)); });
}

std::optional<double> DividerSourceResistance(double r1, double r2) {
    return AsSolved([=] { return formulas::ParallelTotal(r1, r2); });
}

std::optional<Spread> LoadedDividerVoutSpread(double vin, const TolerancedResistor& r1,
                                              const TolerancedResistor& r2,
                                              const TolerancedResistor& load) {
    const auto box = PairBox(r1, r2);
    const auto loadRange = RangeOf(load);
    // The ranges are tested before they are dereferenced: one unusable resistor or a voltage that
    // is not finite empties the whole spread.
    if (!std::isfinite(vin) || !box || !loadRange) return std::nullopt;
    // The order R1, R2, load is what r[0], r[1] and r[2] rely on in the lambda. Swapping entries
    // here would compile and give wrong figures.
    const std::array<Range, 3> corners{(*box)[0], (*box)[1], *loadRange};
    return Around(
        LoadedDividerVout(vin, r1.nominal, r2.nominal, load.nominal),
        OverCorners(corners, [vin](auto r) { return LoadedDividerVout(vin, r[0], r[1], r[2]); }));
}

std::optional<Spread> LoadedDividerVinSpread(double vout, const TolerancedResistor& r1,
                                             const TolerancedResistor& r2,
                                             const TolerancedResistor& load) {
    const auto box = PairBox(r1, r2);
    const auto loadRange = RangeOf(load);
    if (!std::isfinite(vout) || !box || !loadRange) return std::nullopt;
    const std::array<Range, 3> corners{(*box)[0], (*box)[1], *loadRange};
    // Vin worked back from a fixed Vout rises with R1 and falls with R2 and the load, so its
    // extremes lie at the opposite corners from those of Vout.
    return Around(
        LoadedDividerVin(vout, r1.nominal, r2.nominal, load.nominal),
        OverCorners(corners, [vout](auto r) { return LoadedDividerVin(vout, r[0], r[1], r[2]); }));
}

// R1 ∥ R2 rises with each resistor, so both low ends give the lowest value and both high ends the
// highest: two parts of 990 to 1010 give 495 to 505.
std::optional<Spread> DividerSourceResistanceSpread(const TolerancedResistor& r1,
                                                    const TolerancedResistor& r2) {
    const auto box = PairBox(r1, r2);
    if (!box) return std::nullopt;
    return Around(DividerSourceResistance(r1.nominal, r2.nominal),
                  OverCorners(*box, [](auto r) { return DividerSourceResistance(r[0], r[1]); }));
}

std::optional<LoadedDividerCurrents> LoadedDividerLoads(double vin, double r1, double r2,
                                                        double load) {
    // Each resistance divides a voltage below, so zero has to be refused here, before the currents
    // are taken.
    if (!std::isfinite(vin) || !IsPositiveFinite(r1) || !IsPositiveFinite(r2) ||
        !IsPositiveFinite(load))
        return std::nullopt;
    const auto vout = LoadedDividerVout(vin, r1, r2, load);
    if (!vout) return std::nullopt;
    // R1 carries the voltage left above Vout, R2 and the load carry Vout. For 10 V, R1 1000, R2
    // 2000 and load 2000, Vout is 5 V: 5 mA through R1, which splits into 2.5 mA each through R2
    // and the load.
    const auto parts = PairOf(LoadOf((vin - *vout) / r1, r1), LoadOf(*vout / r2, r2));
    const auto itself = LoadOf(*vout / load, load);
    if (!parts || !itself) return std::nullopt;
    return LoadedDividerCurrents{*parts, *itself};
}

std::optional<double> LeastDividerSourceResistance(double vin, double vout,
                                                   std::optional<double> load, double minTotal) {
    if (!DividerGoalReachable(vin, vout) || !IsPositiveFinite(minTotal)) return std::nullopt;
    const double k = vout / vin;
    // At a total T the exact pair is R1 = T (1 - k) and R2 = T k, so their product over T is T k
    // (1 - k). For 10 V to 2.5 V and T = 1000 that is 750 ∥ 250 = 187.5.
    if (!load) return minTotal * k * (1 - k);
    const double rl = *load;
    // R2 ∥ RL = R1 k / (1 - k) for the goal; the total R1 + R2 grows with R1
    // from 0 to infinity as R2 ∥ RL nears RL, so halving finds its R1.
    const auto idealR2 = [&](double r1) {
        // The unloaded R2 that, in parallel with the load, makes the needed value. Once that value
        // reaches the load itself no R2 is large enough, and infinity tells the halving that R1 is
        // too high.
        const double below = r1 * k / (1 - k);
        return below < rl ? rl * below / (rl - below) : INFINITY;
    };
    // R1 cannot exceed the total, nor the value at which R2 ∥ RL would have to equal RL. The
    // smaller of the two is therefore a sound upper end.
    double low = 0, high = std::min(minTotal, rl * (1 - k) / k);
    // Low keeps totals under minTotal and high those at or over it. With k = 0.5, load 1000 and
    // minTotal 1500 the range starts as 0 to 1000 and closes on R1 = 500, where R2 is 1000 and the
    // result about 333.3. The step count ends the loop even if the width test is never met.
    for (int step = 0; step < 200 && high - low > 1e-15 * high; ++step) {
        const double mid = (low + high) / 2;
        (mid + idealR2(mid) < minTotal ? low : high) = mid;
    }
    const double r1 = (low + high) / 2;
    const double r2 = idealR2(r1);
    // Reached when the final R1 still needs an infinite R2, as with a load of 0, where the range
    // is empty from the start.
    if (!std::isfinite(r2)) return std::nullopt;
    return r1 * r2 / (r1 + r2);
}

// ------------------------------------------------------------ pairs

std::vector<StandardPair> BestDividerPairs(double vin, double vout, const PairSearch& search) {
    if (!DividerGoalReachable(vin, vout)) return {};
    // The target, rule and exact figure must all speak of the same case, so the load decides the
    // whole set of functions at once.
    if (const auto load = search.dividerLoad) {
        const double rl = *load;
        return SearchPairs(
            vout, search, DividerRule(search),
            [vin, rl](double r1, double r2) { return LoadedDividerVout(vin, r1, r2, rl); },
            [vin, rl](double r1, double r2) { return LoadedEstimate(vin, r1, r2, rl); },
            // R2 ∥ RL must be R1 Vout / (Vin - Vout); a load at or below that leaves none.
            [&, rl](double r1) {
                // For 10 V to 5 V with a load of 2000 and R1 of 1000, below is 1000 and the ideal
                // R2 is 2000 * 1000 / 1000 = 2000.
                const double below = r1 * vout / (vin - vout);
                return below < rl ? rl * below / (rl - below) : kNoPartner;
            });
    }
    return SearchPairs(
        vout, search, DividerRule(search),
        [vin](double r1, double r2) { return DividerVout(vin, r1, r2); },
        [vin](double r1, double r2) { return vin / (r1 + r2) * r2; },
        [&](double r1) { return r1 * vout / (vin - vout); });
}

std::vector<StandardPair> SimplestDividerPairs(double vin, double vout, const PairSearch& search) {
    // The lambda searches with the s it is handed, not with the outer search: Simplest runs it for
    // differing numbers of parts and merges the lists.
    return Simplest(search, [&](const PairSearch& s) { return BestDividerPairs(vin, vout, s); });
}

// No goal is involved, so Vin need only be finite. It is a factor common to all pairs, which is
// why the estimates leave it out and work with the ratio at 1 V.
std::optional<ResultReach> DividerPairReach(double vin, const PairSearch& search) {
    if (!std::isfinite(vin)) return std::nullopt;
    if (const auto load = search.dividerLoad) {
        const double rl = *load;
        return ReachOf(
            search, DividerRule(search),
            [vin, rl](double r1, double r2) { return LoadedDividerVout(vin, r1, r2, rl); },
            [rl](double r1, double r2) { return LoadedEstimate(1, r1, r2, rl); });
    }
    return ReachOf(
        search, DividerRule(search),
        [vin](double r1, double r2) { return DividerVout(vin, r1, r2); },
        [](double r1, double r2) { return r2 / (r1 + r2); });
}

std::optional<Spread> DividerVoutSpread(double vin, const TolerancedResistor& r1,
                                        const TolerancedResistor& r2) {
    const auto box = PairBox(r1, r2);
    if (!std::isfinite(vin) || !box) return std::nullopt;
    // 10 V over two parts of 990 to 1010 gives 4.95 V with R2 low and R1 high, and 5.05 V the
    // other way round.
    return Around(DividerVout(vin, r1.nominal, r2.nominal),
                  OverCorners(*box, [vin](auto r) { return DividerVout(vin, r[0], r[1]); }));
}

std::optional<Spread> DividerVinSpread(double vout, const TolerancedResistor& r1,
                                       const TolerancedResistor& r2) {
    const auto box = PairBox(r1, r2);
    if (!std::isfinite(vout) || !box) return std::nullopt;
    return Around(DividerVin(vout, r1.nominal, r2.nominal),
                  OverCorners(*box, [vout](auto r) { return DividerVin(vout, r[0], r[1]); }));
}

std::optional<PairLoads> DividerLoads(double vin, double r1, double r2) {
    if (!std::isfinite(vin) || !IsPositiveFinite(r1) || !IsPositiveFinite(r2)) return std::nullopt;
    const double total = r1 + r2;
    // Two finite resistances can still add up to infinity, which would otherwise turn into a
    // current of zero.
    if (!std::isfinite(total)) return std::nullopt;
    const double amperes = vin / total;
    return PairOf(LoadOf(amperes, r1), LoadOf(amperes, r2));
}

std::span<const Role> Divider::Roles() const {
    // The array is static because the returned span only points at it.
    static constexpr std::array kOwn = {Role::R1, Role::R2, Role::Goal, Role::Vin};
    return kOwn;
}

std::string_view Divider::GoalName() const { return "Vout"; }
std::string_view Divider::GoalUnit() const { return kVolt; }

// The resistors give Vout when Vin is known, otherwise Vin when Vout is.
std::optional<Effect> Divider::EffectOf(const CircuitFields& fields, double r1, double r2) const {
    const auto give = [](std::string_view name, std::optional<double> value) {
        return value ? std::optional(Effect{name, *value, kVolt}) : std::nullopt;
    };
    // Vin wins when both voltages are present. If its formula faults the result is empty; the Vout
    // branch is not tried instead.
    if (const auto vin = fields.Number(Role::Vin)) return give("Vout", DividerVout(*vin, r1, r2));
    if (const auto vout = fields.Number(Role::Goal)) return give("Vin", DividerVin(*vout, r1, r2));
    return std::nullopt;
}

// A goal comes back only when Vin is a number too. BestPairs, Reach, PairSpread, PairPower and
// LeastSourceResistance dereference Vin without a test, so they need fields where that holds.
std::optional<double> Divider::ReachableGoal(const CircuitFields& fields) const {
    const auto goal = fields.Number(Role::Goal);
    const auto vin = fields.Number(Role::Vin);
    if (goal && vin && DividerGoalReachable(*vin, *goal)) return goal;
    return std::nullopt;
}

std::vector<StandardPair> Divider::BestPairs(const CircuitFields& fields, double goal,
                                             const PairSearch& search) const {
    return SimplestDividerPairs(*fields.Number(Role::Vin), goal, search);
}

std::optional<ResultReach> Divider::Reach(const CircuitFields& fields,
                                          const PairSearch& search) const {
    return DividerPairReach(*fields.Number(Role::Vin), search);
}

// Under a load the search takes it as exact.
std::optional<Spread> Divider::PairSpread(const CircuitFields& fields, const PairSearch& search,
                                          const TolerancedResistor& r1,
                                          const TolerancedResistor& r2) const {
    const double vin = *fields.Number(Role::Vin);
    if (search.dividerLoad) return LoadedDividerVoutSpread(vin, r1, r2, {*search.dividerLoad, 0});
    return DividerVoutSpread(vin, r1, r2);
}

std::optional<PairLoads> Divider::PairPower(const CircuitFields& fields, const PairSearch& search,
                                            const StandardPair& pair) const {
    const double vin = *fields.Number(Role::Vin);
    if (search.dividerLoad) {
        const auto currents = LoadedDividerLoads(vin, pair.r1, pair.r2, *search.dividerLoad);
        // Only the two parts' loads fit the return type, so the load's own current is dropped
        // here; FillLoadedSheet keeps it.
        return currents ? std::optional(currents->parts) : std::nullopt;
    }
    return DividerLoads(vin, pair.r1, pair.r2);
}

std::optional<double> Divider::LeastSourceResistance(const CircuitFields& fields, double goal,
                                                     const PairSearch& search) const {
    return LeastDividerSourceResistance(*fields.Number(Role::Vin), goal, search.dividerLoad,
                                        search.minTotal);
}

std::string Divider::NoGoalMessage(NumberFormat) const {
    // The range in the text is the test in DividerGoalReachable; change the two together.
    return "请先输入输入电压和输出电压（0 < Vout < Vin）";
}

namespace {

// The sheet under the view's load: the result and the loads with it, the
// typical result without it and the source resistance beside them.
void FillLoadedSheet(bool fromVin, double volts, const NotationReading& reading,
                     PartsSheetNumbers& sheet) {
    // An unreadable load stops both the result and the loads, and loaded stays unset, so no
    // unloaded figure is shown in place of a loaded one.
    if (!reading.IsRead()) {
        const SheetLine why = Because(reading.verdict == NotationVerdict::NotANotation
                                          ? SheetProblem::LoadUnreadable
                                          : SheetProblem::LoadOutOfRange);
        sheet.resultProblem = why;
        sheet.loadsProblem = why;
        return;
    }
    sheet.loaded = true;
    const TolerancedResistor r1 = Toleranced(sheet.parts[0]);
    const TolerancedResistor r2 = Toleranced(sheet.parts[1]);
    // The notation gives its tolerance in percent, the resistor takes a fraction: 5 becomes 0.05.
    const TolerancedResistor load{reading.ohms, reading.tolerancePercent / 100};
    sheet.sourceResistance = DividerSourceResistanceSpread(r1, r2);
    if (fromVin) {
        sheet.result = LoadedDividerVoutSpread(volts, r1, r2, load);
        sheet.unloadedTypical = DividerVout(volts, r1.nominal, r2.nominal);
    } else {
        sheet.result = LoadedDividerVinSpread(volts, r1, r2, load);
        sheet.unloadedTypical = DividerVin(volts, r1.nominal, r2.nominal);
    }
    // The currents need an input voltage. When Vout was given, the typical Vin just worked out
    // serves, so the result has to be filled first; without it the loads stay empty.
    const std::optional<double> vin =
        fromVin ? std::optional(volts)
                : (sheet.result ? std::optional(sheet.result->typical) : std::nullopt);
    if (!vin) return;
    if (const auto currents = LoadedDividerLoads(*vin, r1.nominal, r2.nominal, load.nominal)) {
        sheet.loads = currents->parts;
        sheet.loadItself = currents->load;
    }
}

}  // namespace

// Vout from Vin, or Vin from Vout while Vin is empty. The current follows
// from the (typical) Vin.
void Divider::FillSheet(const CircuitFields& fields, const PartsChoice& choice,
                        PartsSheetNumbers& sheet) const {
    // Any text in Vin, even unreadable, selects Vin, so its problem is reported rather than hidden
    // behind Vout. Vout is taken only when it is filled and Vin empty; with both empty the sheet
    // asks for Vin.
    const bool fromVin =
        fields[Role::Vin].reading != Reading::Empty || fields[Role::Goal].reading == Reading::Empty;
    const Role given = fromVin ? Role::Vin : Role::Goal;
    sheet.given = given;
    sheet.resultName = fromVin ? "Vout" : "Vin";
    sheet.resultUnit = kVolt;
    const FieldValue& volts = fields[given];
    // The inputs are listed before the voltage is checked, so an unreadable entry still counts as
    // one the sheet uses.
    if (volts.reading != Reading::Empty) sheet.inputs.push_back(SheetInput::GivenVoltage);
    if (choice.dividerLoad) sheet.inputs.push_back(SheetInput::Load);
    if (!volts.IsNumber()) {
        sheet.resultProblem = volts.reading == Reading::Empty ? Because(SheetProblem::NeedsVoltage)
                                                              : VoltageProblem(volts, given);
        sheet.loadsProblem = Because(SheetProblem::NeedsVin);
        return;
    }
    if (choice.dividerLoad) {
        FillLoadedSheet(fromVin, volts.value, *choice.dividerLoad, sheet);
        return;
    }
    const TolerancedResistor r1 = Toleranced(sheet.parts[0]);
    const TolerancedResistor r2 = Toleranced(sheet.parts[1]);
    sheet.result =
        fromVin ? DividerVoutSpread(volts.value, r1, r2) : DividerVinSpread(volts.value, r1, r2);
    // This holds the given voltage, which is Vin only in the first case; the next line replaces it
    // when Vout was given.
    std::optional<double> vin = volts.value;
    if (!fromVin) vin = sheet.result ? std::optional(sheet.result->typical) : std::nullopt;
    if (vin) sheet.loads = DividerLoads(*vin, r1.nominal, r2.nominal);
}

std::vector<SheetInput> Divider::InputsBesideFields() const { return {SheetInput::Load}; }

}  // namespace ohmira
