#include "core/circuits/Regulator.h"

#include <cmath>

#include "core/CircuitFormulas.h"
#include "core/PairWalk.h"
#include "core/number/NumberRules.h"

namespace ohmira {

// The pieces of the pair search, by their own names.
using namespace pairwalk;

std::optional<double> RegulatorVout(double r1, double r2) {
    return AsSolved([=] { return formulas::RegulatorVout(r1, r2); });
}
double RegulatorR1Current(double r1) { return formulas::kReferenceVolts / r1; }
double RegulatorWorstR1Current(double r1, double tolerance) {
    return RegulatorDevice{}.referenceMinimum / (r1 * (1 + tolerance));
}

namespace {

// Whether a search lets a regulator take this R1: one that carries the least
// current asked of it with the parts and the device at their worst, as a
// typical device and R1 may still stop regulating a unit built of others.
bool DrawsMinimumLoad(const PairSearch& search, double r1) {
    return !(search.regulatorMinimumLoad > 0) ||
           !(RegulatorWorstR1Current(r1, PartsTolerancePercent(search) / 100) <
             search.regulatorMinimumLoad);
}

constexpr PairRule kLoadRule{.takesR1 = DrawsMinimumLoad};

}  // namespace

double RegulatorOnTargetError(const PairSearch& search) {
    return PartsTolerancePercent(search) / 1000;
}

bool RegulatorRanksBefore(const StandardPair& a, const StandardPair& b, double onTargetError) {
    const bool aOnTarget = std::abs(a.relativeError) <= onTargetError;
    const bool bOnTarget = std::abs(b.relativeError) <= onTargetError;
    if (aOnTarget != bOnTarget) return aOnTarget;
    if (aOnTarget && a.r1 != b.r1) return a.r1 > b.r1;  // less current through R1
    return RanksBefore(a, b);
}

bool RegulatorGoalReachable(double vout) {
    return vout > formulas::kReferenceVolts && std::isfinite(vout);
}

namespace {

// Where to start looking only: the results themselves are the solvers'.
double IdealR2(double vout, double r1, double reference, double adjustCurrent) {
    return (vout - reference) * r1 / (adjustCurrent * r1 + reference);
}
double RegulatorIdealR2(double vout, double r1) {
    static const double adjustCurrent = ToDouble(formulas::kAdjustCurrent);
    return IdealR2(vout, r1, formulas::kReferenceVolts, adjustCurrent);
}

// The loaded regulator's pairs on target, least current first: R1 legs from
// the largest down, for each the R2 legs whose result lies within the band
// (the result grows with R2, so they are a run), until as many as wanted
// are found with every larger R1 taken in.
std::vector<StandardPair> OnTargetRegulatorPairs(double vout, const PairSearch& search,
                                                 double onTarget) {
    const Legs legs(search);
    const SmallNetworkList& list = legs.List();
    const std::vector<R1Run> runs = R1Runs(list, search, kLoadRule);
    // A little wider than the band: the lookups are in plain doubles.
    const double lowest = vout * (1 - onTarget * (1 + 1e-6));
    const double highest = vout * (1 + onTarget * (1 + 1e-6));
    std::vector<StandardPair> found;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        const double r1 = list.Ohms(run->leg);
        // Every pair of a larger R1 is in; this one's ties with the last are let in too.
        if (found.size() >= search.count && r1 < found.back().r1) break;
        const std::size_t first =
            std::max<std::size_t>(run->first, list.LowerBound(RegulatorIdealR2(lowest, r1)));
        const std::size_t last =
            std::min<std::size_t>(run->last, list.UpperBound(RegulatorIdealR2(highest, r1)));
        for (std::size_t j = first; j < last; ++j) {
            const double r2 = list.Ohms(j);
            const std::optional<double> value = RegulatorVout(r1, r2);
            if (!value) continue;
            const double error = (*value - vout) / vout;
            if (std::abs(error) <= onTarget)
                found.push_back({r1, r2, *value, error, legs.Leg(run->leg), legs.Leg(j)});
        }
    }
    const auto order = [onTarget](const StandardPair& a, const StandardPair& b) {
        return RegulatorRanksBefore(a, b, onTarget);
    };
    std::sort(found.begin(), found.end(), order);
    if (found.size() > search.count) found.resize(search.count);
    return found;
}

}  // namespace

std::vector<StandardPair> BestRegulatorPairs(double vout, const PairSearch& search) {
    if (!RegulatorGoalReachable(vout)) return {};
    constexpr double reference = formulas::kReferenceVolts;
    static const double adjustCurrent = ToDouble(formulas::kAdjustCurrent);
    std::vector<StandardPair> best = SearchPairs(
        vout, search, kLoadRule, RegulatorVout,
        [](double r1, double r2) { return (r2 / r1 + 1) * reference + adjustCurrent * r2; },
        [vout](double r1) { return RegulatorIdealR2(vout, r1); });
    if (!(search.regulatorMinimumLoad > 0) || !SearchableLegs(search)) return best;
    // The pairs on target by the least current, then the nearest of the others.
    const double onTarget = RegulatorOnTargetError(search);
    std::vector<StandardPair> pairs = OnTargetRegulatorPairs(vout, search, onTarget);
    for (const StandardPair& pair : best)
        if (pairs.size() < search.count && std::abs(pair.relativeError) > onTarget)
            pairs.push_back(pair);
    return pairs;
}

namespace {

// What the technician's order weighs a regulator's pairs by, in the
// three-terminal layout: the reference across R1, the adjust current
// through R2 (a feedback device's pairs are searched so, its two resistors
// swapped). The calculator's own by default, its results the solver's.
struct Weights {
    double reference = formulas::kReferenceVolts;               // typical
    double adjustCurrent = ToDouble(formulas::kAdjustCurrent);  // typical
    RegulatorDevice ranges;
    bool solverResults = true;

    std::optional<double> Result(double r1, double r2) const {
        if (solverResults) return RegulatorVout(r1, r2);
        return reference * (1 + r2 / r1) + adjustCurrent * r2;
    }
};

Weights WeightsOf(const DeviceFigures& device) {
    Weights weights;
    weights.ranges = SpreadRanges(device);
    // Figures that are the calculator's give its results to the last digit.
    if (HasCalculatorsFigures(device)) return weights;
    weights.reference = device.reference.typical;
    weights.adjustCurrent = device.pinTypical;
    weights.solverResults = false;
    return weights;
}

// The R1s a search takes: with a minimum load, those that draw it with the
// parts and the device at their worst (R1 at its upper tolerance, the
// reference at its minimum). The current falls as R1 grows, so they are the
// runs up to the first R1 refused.
std::vector<R1Run> LoadedRuns(const SmallNetworkList& list, const PairSearch& search,
                              const Weights& weights) {
    std::vector<R1Run> runs = R1Runs(list, search, {});
    if (!(search.regulatorMinimumLoad > 0)) return runs;
    const double tolerance = PartsTolerancePercent(search) / 100;
    const auto refused = std::find_if(runs.begin(), runs.end(), [&](const R1Run& run) {
        return weights.ranges.referenceMinimum / (list.Ohms(run.leg) * (1 + tolerance)) <
               search.regulatorMinimumLoad;
    });
    runs.erase(refused, runs.end());
    return runs;
}

// A regulator pair as the technician's order weighs it, in plain doubles.
struct RegulatorChoice {
    std::uint32_t leg1, leg2;
    double r1, r2;
    double error;      // its size, estimated
    double offset;     // (result - goal) / goal, estimated: a pair 3 % low and one 3 % high differ
    double halfWidth;  // of the spread, relative to the goal
    double total;      // of the parts
    std::size_t parts;
    bool adjustBound;  // the spread owes more than half its width to the adjust current
};

// The spread's ends lie at the corners of the parts and the device: Vout
// grows with R2, the reference and the adjust current, and falls with R1.
RegulatorChoice Weigh(const Legs& legs, std::size_t leg1, std::size_t leg2, double vout,
                      double tolerance, const Weights& weights) {
    const double adjustCurrent = weights.adjustCurrent;
    const double reference = weights.reference;
    const RegulatorDevice& device = weights.ranges;
    const SmallNetworkList& list = legs.List();
    const double r1 = list.Ohms(leg1), r2 = list.Ohms(leg2);
    const double estimate = (r2 / r1 + 1) * reference + adjustCurrent * r2;
    const double r2High = r2 * (1 + tolerance);
    const double lowest =
        device.referenceMinimum * (1 + r2 * (1 - tolerance) / (r1 * (1 + tolerance))) +
        device.adjustCurrentMinimum * r2 * (1 - tolerance);
    const double highest = device.referenceMaximum * (1 + r2High / (r1 * (1 - tolerance))) +
                           device.adjustCurrentMaximum * r2High;
    const double width = highest - lowest;
    const double fromAdjust = (device.adjustCurrentMaximum - device.adjustCurrentMinimum) * r2High;
    return {std::uint32_t(leg1),
            std::uint32_t(leg2),
            r1,
            r2,
            std::abs((estimate - vout) / vout),
            (estimate - vout) / vout,
            width / 2 / vout,
            legs.AddParts(legs.AddParts(0, leg1), leg2),
            std::size_t(list[leg1].parts + list[leg2].parts),
            fromAdjust > width / 2};
}

// Nearer first, then as RanksBefore goes on.
bool Nearer(const RegulatorChoice& a, const RegulatorChoice& b) {
    return RankedBefore({a.error, a.total, a.parts, a.r1}, {b.error, b.total, b.parts, b.r1});
}

// Less current through R1 first, then nearer.
bool DrawsLess(const RegulatorChoice& a, const RegulatorChoice& b) {
    if (a.r1 != b.r1) return a.r1 > b.r1;
    return Nearer(a, b);
}

// Of pairs that cannot be told apart, the one of fewer parts is fitted
// first (legs of two), then the one that draws less.
bool FittedBefore(const RegulatorChoice& a, const RegulatorChoice& b) {
    if (a.parts != b.parts) return a.parts < b.parts;
    return DrawsLess(a, b);
}

bool CannotTellApart(const RegulatorChoice& a, const RegulatorChoice& b) {
    return std::abs(a.offset - b.offset) < std::min(a.halfWidth, b.halfWidth) / 4;
}

// The largest of the `count` smallest errors seen.
class NthSmallest {
public:
    explicit NthSmallest(std::size_t count) : count_(count) {}
    void Add(double error) {
        if (count_ == 0) return;
        if (heap_.size() < count_) {
            heap_.push_back(error);
            std::push_heap(heap_.begin(), heap_.end());
        } else if (error < heap_.front()) {
            std::pop_heap(heap_.begin(), heap_.end());
            heap_.back() = error;
            std::push_heap(heap_.begin(), heap_.end());
        }
    }
    double Value() const {
        return heap_.empty() ? std::numeric_limits<double>::infinity() : heap_.front();
    }

private:
    std::size_t count_;
    std::vector<double> heap_;  // a max-heap
};

// Legs this few are all looked at for each R1 (as many each side of its
// ideal R2 as the list holds); of more, the nearest on each side: one
// further off ranks after it, with the same current, behind thousands of
// other R1s' nearest.
constexpr std::size_t kFewLegs = 4096;

}  // namespace

namespace {

std::vector<StandardPair> TechnicianPairs(double vout, const PairSearch& search,
                                          const Weights& weights) {
    if (!(vout > weights.reference) || !std::isfinite(vout) || !SearchableLegs(search) ||
        search.count == 0)
        return {};
    const Legs legs(search);
    const SmallNetworkList& list = legs.List();
    const double tolerance = PartsTolerancePercent(search) / 100;
    const std::vector<R1Run> runs = LoadedRuns(list, search, weights);
    const std::size_t perSide =
        list.size() <= kFewLegs ? std::max<std::size_t>(search.count, 1) : 1;
    std::vector<std::size_t> singles;  // where the single resistors stand among the legs
    if (perSide == 1)
        for (std::size_t j = 0; j < list.size(); ++j)
            if (list[j].parts == 1) singles.push_back(j);
    const auto forEach = [&](auto visit) {
        for (const R1Run& run : runs) {
            const double r1 = list.Ohms(run.leg);
            const std::size_t ideal = std::clamp<std::size_t>(
                list.LowerBound(IdealR2(vout, r1, weights.reference, weights.adjustCurrent)),
                run.first, run.last);
            const std::size_t from = ideal - std::min<std::size_t>(perSide, ideal - run.first);
            const std::size_t to = std::min<std::size_t>(run.last, ideal + perSide);
            for (std::size_t j = from; j < to; ++j)
                visit(Weigh(legs, run.leg, j, vout, tolerance, weights));
            // Among many legs the nearest are networks; for a single R1 the
            // nearest single R2 each side is looked at too: the pair of two
            // resistors a technician fits where it cannot be told from them.
            if (perSide > 1 || list[run.leg].parts != 1) continue;
            const auto above = std::lower_bound(singles.begin(), singles.end(), to);
            if (above != singles.end() && *above < run.last)
                visit(Weigh(legs, run.leg, *above, vout, tolerance, weights));
            const auto below = std::lower_bound(singles.begin(), singles.end(), from);
            if (below != singles.begin() && below[-1] >= run.first)
                visit(Weigh(legs, run.leg, below[-1], vout, tolerance, weights));
        }
    };
    // A pair enters the list only if it cannot be told from one of the
    // `count` nearest of its kind, or is one of them.
    std::array<NthSmallest, 2> nearest{NthSmallest(search.count), NthSmallest(search.count)};
    forEach([&](const RegulatorChoice& c) { nearest[c.adjustBound].Add(c.error); });
    std::vector<RegulatorChoice> choices;
    forEach([&](const RegulatorChoice& c) {
        if (c.error <= nearest[c.adjustBound].Value() + c.halfWidth / 4 + kEqualErrorsWithin)
            choices.push_back(c);
    });
    std::vector<bool> taken(choices.size());
    std::vector<StandardPair> pairs;
    for (const bool adjustBound : {false, true}) {
        while (pairs.size() < search.count) {
            std::optional<std::size_t> nearestLeft;
            for (std::size_t i = 0; i < choices.size(); ++i)
                if (!taken[i] && choices[i].adjustBound == adjustBound &&
                    (!nearestLeft || Nearer(choices[i], choices[*nearestLeft])))
                    nearestLeft = i;
            if (!nearestLeft) break;
            std::size_t pick = *nearestLeft;
            for (std::size_t i = 0; i < choices.size(); ++i)
                if (!taken[i] && choices[i].adjustBound == adjustBound &&
                    CannotTellApart(choices[i], choices[*nearestLeft]) &&
                    FittedBefore(choices[i], choices[pick]))
                    pick = i;
            taken[pick] = true;
            const RegulatorChoice& c = choices[pick];
            const double value = weights.Result(c.r1, c.r2).value_or(kNoPartner);
            pairs.push_back(
                {c.r1, c.r2, value, (value - vout) / vout, legs.Leg(c.leg1), legs.Leg(c.leg2)});
        }
    }
    return pairs;
}

// The lowest and highest result over the search's pairs: for each R1 at the
// ends of its run, as the result grows with R2.
std::optional<ResultReach> ReachWith(const PairSearch& search, const Weights& weights) {
    if (!SearchableLegs(search)) return std::nullopt;
    std::optional<ResultReach> reach;
    const Legs legs(search);
    const SmallNetworkList& list = legs.List();
    for (const R1Run& run : LoadedRuns(list, search, weights))
        for (const std::size_t j : {std::size_t(run.first), std::size_t(run.last) - 1}) {
            const std::optional<double> value = weights.Result(list.Ohms(run.leg), list.Ohms(j));
            if (!value) continue;
            if (!reach) reach = ResultReach{*value, *value};
            reach->lowest = std::min(reach->lowest, *value);
            reach->highest = std::max(reach->highest, *value);
        }
    return reach;
}

}  // namespace

std::vector<StandardPair> TechnicianRegulatorPairs(double vout, const PairSearch& search) {
    if (!RegulatorGoalReachable(vout)) return {};
    return TechnicianPairs(vout, search, Weights{});
}

std::optional<ResultReach> RegulatorPairReach(const PairSearch& search) {
    std::optional<ResultReach> reach = ReachOf(search, kLoadRule, RegulatorVout);
    if (!reach || reach->lowest > kRegulatorHighestOutput) return std::nullopt;
    reach->highest = std::min(reach->highest, kRegulatorHighestOutput);
    return reach;
}

namespace {

bool IsPositiveFinite(double x) { return x > 0 && std::isfinite(x); }
bool IsNotNegativeFinite(double x) { return x >= 0 && std::isfinite(x); }

// The regulator in plain doubles, for any reference and adjust current.
double RegulatorVoutWith(double reference, double adjustAmperes, double r1, double r2) {
    return reference * (1 + r2 / r1) + adjustAmperes * r2;
}

// The calculator's typical device where the limits allow it; otherwise the
// typical values taken into the limits, in plain doubles.
std::optional<double> TypicalRegulatorVout(double r1, double r2, const RegulatorDevice& device) {
    const double reference = TypicalReference(device);
    const double adjust = TypicalAdjustCurrent(device);
    if (reference == formulas::kReferenceVolts && adjust == formulas::kAdjustAmperes)
        return RegulatorVout(r1, r2);
    return RegulatorVoutWith(reference, adjust, r1, r2);
}

}  // namespace

std::optional<Spread> RegulatorVoutSpread(const TolerancedResistor& r1,
                                          const TolerancedResistor& r2,
                                          const RegulatorDevice& device) {
    const auto pair = PairBox(r1, r2);
    if (!pair || !IsSoundDevice(device)) return std::nullopt;
    const std::array<Range, 4> box = {
        (*pair)[0],
        (*pair)[1],
        Range{device.referenceMinimum, device.referenceMaximum},
        Range{device.adjustCurrentMinimum, device.adjustCurrentMaximum},
    };
    return Around(TypicalRegulatorVout(r1.nominal, r2.nominal, device),
                  OverCorners(box, [](auto in) -> std::optional<double> {
                      return RegulatorVoutWith(in[2], in[3], in[0], in[1]);
                  }));
}

std::optional<PairLoads> RegulatorLoads(double r1, double r2, double referenceVolts,
                                        double adjustAmperes) {
    if (!IsPositiveFinite(r1) || !IsPositiveFinite(r2) || !IsNotNegativeFinite(referenceVolts) ||
        !IsNotNegativeFinite(adjustAmperes))
        return std::nullopt;
    const double r1Amperes = referenceVolts / r1;
    return PairOf(LoadOf(r1Amperes, r1), LoadOf(r1Amperes + adjustAmperes, r2));
}

// ------------------------------------------------------------ a device's circuit

namespace {

// Its pair in the three-terminal layout (the reference across the first):
// a feedback device's two resistors swapped.
std::pair<double, double> ThreeTerminalLayout(const DeviceFigures& device, double r1, double r2) {
    if (device.kind == DeviceKind::Feedback) return {r2, r1};
    return {r1, r2};
}

StandardPair AsDevicesPair(const DeviceFigures& device, StandardPair pair) {
    if (device.kind == DeviceKind::Feedback) {
        std::swap(pair.r1, pair.r2);
        std::swap(pair.leg1, pair.leg2);
    }
    if (device.sign < 0) pair.result = -pair.result;
    return pair;
}

Spread Signed(const DeviceFigures& device, Spread spread) {
    if (device.sign > 0) return spread;
    return {-spread.maximum, -spread.typical, -spread.minimum};
}

}  // namespace

std::optional<Spread> DeviceVoutSpread(const TolerancedResistor& r1, const TolerancedResistor& r2,
                                       const DeviceFigures& device) {
    if (ProblemOf(device) != DeviceProblem::None) return std::nullopt;
    const bool feedback = device.kind == DeviceKind::Feedback;
    const TolerancedResistor& across = feedback ? r2 : r1;  // the reference across it
    const TolerancedResistor& other = feedback ? r1 : r2;
    const auto pair = PairBox(across, other);
    if (!pair) return std::nullopt;
    const Weights weights = WeightsOf(device);
    const std::array<Range, 4> box = {
        (*pair)[0],
        (*pair)[1],
        Range{device.reference.minimum, device.reference.maximum},
        Range{device.pinTypical, device.pinMaximum},
    };
    const std::optional<Spread> spread =
        Around(weights.Result(across.nominal, other.nominal),
               OverCorners(box, [](auto in) -> std::optional<double> {
                   return RegulatorVoutWith(in[2], in[3], in[0], in[1]);
               }));
    if (!spread) return std::nullopt;
    return Signed(device, *spread);
}

std::optional<PairLoads> DeviceLoads(const DeviceFigures& device, double r1, double r2) {
    if (!IsPositiveFinite(r1) || !IsPositiveFinite(r2) || ProblemOf(device) != DeviceProblem::None)
        return std::nullopt;
    const double vref = device.reference.typical;
    std::optional<PairLoads> loads;
    if (device.kind == DeviceKind::ThreeTerminal) {
        loads = RegulatorLoads(r1, r2, vref, device.pinTypical);
    } else {
        // The divider's current through both, the pin's through R1 besides.
        const double r2Amperes = vref / r2;
        loads = PairOf(LoadOf(r2Amperes + device.pinTypical, r1), LoadOf(r2Amperes, r2));
    }
    // A current keeps the sign of the voltage that drives it.
    if (loads && device.sign < 0) {
        loads->r1.amperes = -loads->r1.amperes;
        loads->r2.amperes = -loads->r2.amperes;
    }
    return loads;
}

// ------------------------------------------------------------ the unit

Regulator::Regulator() = default;
Regulator::Regulator(const DeviceFigures& device) : device_(device) {}

std::span<const Role> Regulator::Roles() const {
    static constexpr std::array kOwn = {Role::R1, Role::R2, Role::Goal};
    return kOwn;
}

std::string_view Regulator::GoalName() const { return "Vout"; }
std::string_view Regulator::GoalUnit() const { return kVolt; }

std::optional<DeviceFigures> Regulator::Device() const {
    return device_.value_or(CalculatorsOwnDevice());
}

std::shared_ptr<const CircuitUnit> Regulator::ForDevice(const DeviceFigures& device) const {
    return std::make_shared<const Regulator>(device);
}

std::optional<Effect> Regulator::EffectOf(const CircuitFields&, double r1, double r2) const {
    if (device_) {
        if (ProblemOf(*device_) != DeviceProblem::None) return std::nullopt;
        const auto [across, other] = ThreeTerminalLayout(*device_, r1, r2);
        const std::optional<double> vout = WeightsOf(*device_).Result(across, other);
        if (!vout) return std::nullopt;
        return Effect{GoalName(), device_->sign < 0 ? -*vout : *vout, kVolt};
    }
    const auto vout = RegulatorVout(r1, r2);
    if (!vout) return std::nullopt;
    return Effect{GoalName(), *vout, kVolt};
}

std::optional<double> Regulator::UnderloadedR1Current(Role resistor, double ohms) const {
    if (resistor != Role::R1) return std::nullopt;
    if (device_ && device_->kind != DeviceKind::ThreeTerminal) return std::nullopt;
    const double current = device_ ? device_->reference.typical / ohms : RegulatorR1Current(ohms);
    const double least = device_ ? device_->minimumLoad : kRegulatorMinimumLoad;
    if (!(current < least)) return std::nullopt;
    return current;
}

// A loaded regulator's R1 is a few hundred ohms at most; a feedback
// divider's total usually lies from 10 kOhm to 1 MOhm.
void Regulator::AdaptPairSearch(PairSearch& search) const {
    search.minTotal = 10;
    search.regulatorMinimumLoad = kRegulatorMinimumLoad;
    if (!device_) return;
    search.regulatorMinimumLoad = LeastDividerCurrent(*device_);
    if (device_->kind == DeviceKind::Feedback) {
        search.minTotal = 10e3;
        search.maxTotal = 1e6;
    }
}

std::optional<double> Regulator::ReachableGoal(const CircuitFields& fields) const {
    const auto goal = fields.Number(Role::Goal);
    if (!device_) {
        if (goal && RegulatorGoalReachable(*goal)) return goal;
        return std::nullopt;
    }
    if (!goal || ProblemOf(*device_) != DeviceProblem::None) return std::nullopt;
    // A negative device's goal is typed with its minus or without.
    const double magnitude = device_->sign < 0 ? std::abs(*goal) : *goal;
    if (!(magnitude > device_->reference.typical) || !std::isfinite(magnitude)) return std::nullopt;
    return device_->sign < 0 ? -magnitude : magnitude;
}

// By the current on target, as TechnicianRegulatorPairs says; a device's
// pairs so in its own layout and with its own figures.
std::vector<StandardPair> Regulator::BestPairs(const CircuitFields&, double goal,
                                               const PairSearch& search) const {
    if (!device_) return TechnicianRegulatorPairs(goal, search);
    std::vector<StandardPair> pairs = TechnicianPairs(std::abs(goal), search, WeightsOf(*device_));
    for (StandardPair& pair : pairs) pair = AsDevicesPair(*device_, pair);
    return pairs;
}

std::optional<ResultReach> Regulator::Reach(const CircuitFields&, const PairSearch& search) const {
    if (!device_) return RegulatorPairReach(search);
    std::optional<ResultReach> reach = ReachWith(search, WeightsOf(*device_));
    if (!reach) return std::nullopt;
    if (device_->kind == DeviceKind::ThreeTerminal) {
        if (reach->lowest > kRegulatorHighestOutput) return std::nullopt;
        reach->highest = std::min(reach->highest, kRegulatorHighestOutput);
    }
    if (device_->sign < 0) *reach = {-reach->highest, -reach->lowest};
    return reach;
}

std::optional<Spread> Regulator::PairSpread(const CircuitFields&, const PairSearch&,
                                            const TolerancedResistor& r1,
                                            const TolerancedResistor& r2) const {
    if (device_) return DeviceVoutSpread(r1, r2, *device_);
    return RegulatorVoutSpread(r1, r2, *PairSpreadDevice());
}

std::optional<PairLoads> Regulator::PairPower(const CircuitFields&, const PairSearch&,
                                              const StandardPair& pair) const {
    if (device_) return DeviceLoads(*device_, pair.r1, pair.r2);
    return RegulatorLoads(pair.r1, pair.r2);
}

std::optional<RegulatorDevice> Regulator::PairSpreadDevice() const {
    if (device_) return SpreadRanges(*device_);
    return RegulatorDevice{};
}

std::string Regulator::NoGoalMessage(NumberFormat format) const {
    if (!device_)
        return "请先输入大于" + FormatGeneral(formulas::kReferenceVolts, format) + "V的输出电压";
    if (ProblemOf(*device_) != DeviceProblem::None) return "器件参数不成立，请先更正";
    const std::string reference = FormatGeneral(device_->reference.typical, format);
    if (device_->sign < 0) return "请先输入绝对值大于" + reference + "V的输出电压（可带负号）";
    return "请先输入大于" + reference + "V的输出电压";
}

void Regulator::FillSheet(const CircuitFields&, const PartsChoice& choice,
                          PartsSheetNumbers& sheet) const {
    sheet.resultName = GoalName();
    sheet.resultUnit = kVolt;
    if (device_) {
        // The device's own figures, every one of them.
        if (ProblemOf(*device_) != DeviceProblem::None) {
            sheet.resultProblem = Because(SheetProblem::DeviceRangeReversed);
            sheet.loadsProblem = Because(SheetProblem::DeviceRangeReversed);
            return;
        }
        sheet.result =
            DeviceVoutSpread(Toleranced(sheet.parts[0]), Toleranced(sheet.parts[1]), *device_);
        sheet.loads = DeviceLoads(*device_, sheet.parts[0].value, sheet.parts[1].value);
        sheet.underloadedR1 = UnderloadedR1Current(Role::R1, sheet.parts[0].value);
        sheet.devicesMinimumLoad = device_->minimumLoad;
        return;
    }
    sheet.inputs.push_back(SheetInput::DeviceRanges);
    // A range upside down is said once, by the result; the loads are worked
    // at the typical device, which needs no range.
    if (IsSoundDevice(choice.device)) {
        sheet.result = RegulatorVoutSpread(Toleranced(sheet.parts[0]), Toleranced(sheet.parts[1]),
                                           choice.device);
    } else {
        sheet.resultProblem = Because(SheetProblem::DeviceRangeReversed);
    }
    // At the same typical device as the typical Vout.
    sheet.loads =
        RegulatorLoads(sheet.parts[0].value, sheet.parts[1].value, TypicalReference(choice.device),
                       TypicalAdjustCurrent(choice.device));
    sheet.underloadedR1 = UnderloadedR1Current(Role::R1, sheet.parts[0].value);
}

// A device's figures are its own; the calculator's device takes its ranges from the view.
std::vector<SheetInput> Regulator::InputsBesideFields() const {
    if (device_) return {};
    return {SheetInput::DeviceRanges};
}

}  // namespace ohmira
