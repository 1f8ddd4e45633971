#include "core/StandardValues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/CircuitFormulas.h"
#include "core/SmallNetworks.h"
#include "core/WorstCase.h"
#include "core/number/CheckedMath.h"
#include "core/number/NumberRules.h"

namespace ohmira {

namespace {

// Significand digits of a series: 10..91 has two, 100..988 three.
int DigitsOf(ESeries series) { return SeriesSignificands(series).front() < 100 ? 2 : 3; }

// 10^e, exact for |e| <= 22, so that a standard value is one correctly
// rounded operation away from its significand.
double PowerOfTen(int e) {
    static constexpr std::array<double, 23> kExact = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (e >= 0 && e < int(kExact.size())) return kExact[std::size_t(e)];
    if (e < 0 && -e < int(kExact.size())) return 1.0 / kExact[std::size_t(-e)];
    return std::pow(10.0, e);
}

// significand x 10^exponent, one correctly rounded operation for |exponent| <= 22.
double ValueIn(int significand, int exponent) {
    if (exponent >= 0 && exponent <= 22) return significand * PowerOfTen(exponent);
    if (exponent < 0 && exponent >= -22) return significand / PowerOfTen(-exponent);
    return significand * PowerOfTen(exponent);
}

// The value of a significand in the decade [10^decade, 10^(decade+1)).
double ValueIn(ESeries series, int significand, int decade) {
    return ValueIn(significand, decade - (DigitsOf(series) - 1));
}

long long Pow10Int(int e) {
    long long power = 1;
    for (int i = 0; i < e; ++i) power *= 10;
    return power;
}

Candidate CandidateFor(double value, double wanted) { return {value, (value - wanted) / wanted}; }

// The decade whose first standard value is at or below the resistance and
// whose successor's first value lies above it.
int DecadeOf(ESeries series, double resistance) {
    const int first = SeriesSignificands(series).front();
    int decade = int(std::floor(std::log10(resistance)));
    while (ValueIn(series, first, decade) > resistance) --decade;
    while (ValueIn(series, first, decade + 1) <= resistance) ++decade;
    return decade;
}

// A formula's result as the solve command would store it, or nothing where
// the command would report a fault.
template <class Formula>
std::optional<double> AsSolved(Formula formula) {
    try {
        return ToDouble(formula());
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

}  // namespace

namespace {

// A standard value as its significand and power of ten, exactly.
struct ExactValue {
    int significand = 0;
    int exponent = 0;
};

ExactValue ExactIn(ESeries series, int significand, int decade) {
    return {significand, decade - (DigitsOf(series) - 1)};
}

double ValueOf(const ExactValue& exact) { return ValueIn(exact.significand, exact.exponent); }

// The point halfway between two standard values, read as a field reads the
// same decimal, so that a value typed exactly halfway is a tie in decimal
// and not decided by a rounding in binary.
double Midpoint(const ExactValue& a, const ExactValue& b) {
    const int exponent = std::min(a.exponent, b.exponent);
    const long long scaledA = a.significand * Pow10Int(a.exponent - exponent);
    const long long scaledB = b.significand * Pow10Int(b.exponent - exponent);
    // (A + B) / 2 = 5 (A + B) x 10^-1, in whole digits.
    return ToDouble(
        ParseNumber(std::to_string(5 * (scaledA + scaledB)) + 'E' + std::to_string(exponent - 1),
                    kFullStopFormat));
}

struct ExactNeighbours {
    ExactValue below;
    ExactValue above;
};

ExactNeighbours ExactNeighboursOf(ESeries series, double resistance) {
    const std::span<const int> significands = SeriesSignificands(series);
    const int decade = DecadeOf(series, resistance);
    ExactNeighbours n{ExactIn(series, significands.front(), decade),
                      ExactIn(series, significands.front(), decade + 1)};
    for (const int significand : significands) {
        const ExactValue exact = ExactIn(series, significand, decade);
        if (ValueOf(exact) <= resistance) n.below = exact;
        if (ValueOf(exact) >= resistance) {
            n.above = exact;
            break;
        }
    }
    return n;
}

}  // namespace

Neighbours NearestStandardValues(ESeries series, double resistance) {
    const ExactNeighbours n = ExactNeighboursOf(series, resistance);
    return {CandidateFor(ValueOf(n.below), resistance), CandidateFor(ValueOf(n.above), resistance)};
}

Candidate NearestStandardValue(ESeries series, double resistance) {
    const ExactNeighbours n = ExactNeighboursOf(series, resistance);
    const double below = ValueOf(n.below), above = ValueOf(n.above);
    if (below == above || !(resistance > Midpoint(n.below, n.above)))
        return CandidateFor(below, resistance);
    return CandidateFor(above, resistance);
}

std::optional<double> DividerVout(double vin, double r1, double r2) {
    return AsSolved([=] { return formulas::DividerVout(vin, r1, r2); });
}
std::optional<double> DividerVin(double vout, double r1, double r2) {
    return AsSolved([=] { return formulas::DividerVin(vout, r1, r2); });
}
std::optional<double> ParallelTotal(double r1, double r2) {
    return AsSolved([=] { return formulas::ParallelTotal(r1, r2); });
}
std::optional<double> RegulatorVout(double r1, double r2) {
    return AsSolved([=] { return formulas::RegulatorVout(r1, r2); });
}
double RegulatorR1Current(double r1) { return formulas::kReferenceVolts / r1; }
double RegulatorWorstR1Current(double r1, double tolerance) {
    return RegulatorDevice{}.referenceMinimum / (r1 * (1 + tolerance));
}

std::optional<Neighbours> NearestValuesIn(std::span<const double> ascending, double resistance) {
    if (ascending.empty()) return std::nullopt;
    const auto above = std::lower_bound(ascending.begin(), ascending.end(), resistance);
    const double upper = above == ascending.end() ? ascending.back() : *above;
    const double lower = above == ascending.end()     ? ascending.back()
                         : *above == resistance       ? *above
                         : above == ascending.begin() ? *above
                                                      : *(above - 1);
    return Neighbours{CandidateFor(lower, resistance), CandidateFor(upper, resistance)};
}

std::optional<Candidate> NearestValueIn(std::span<const double> ascending, double resistance) {
    const auto n = NearestValuesIn(ascending, resistance);
    if (!n) return std::nullopt;
    return std::abs(n->above.relativeError) < std::abs(n->below.relativeError) ? n->above
                                                                               : n->below;
}

std::vector<double> SeriesValuesAround(ESeries series, double resistance) {
    constexpr double kReach = 1000;
    const double lowest = std::max(kLowestStandardResistance, resistance / kReach);
    const double highest = std::min(kHighestStandardResistance, resistance * kReach);
    std::vector<double> values;
    if (!(lowest <= highest)) return values;
    for (int decade = DecadeOf(series, lowest);; ++decade) {
        for (const int significand : SeriesSignificands(series)) {
            const double value = ValueIn(series, significand, decade);
            if (value > highest) return values;
            if (value >= lowest) values.push_back(value);
        }
    }
}

// ------------------------------------------------------------ best pairs

namespace {

constexpr double kLowestPairValue = 10;
constexpr double kHighestPairValue = 1e6;

constexpr double kNoPartner = std::numeric_limits<double>::infinity();

// A search's estimate of a result is a few roundings away from the
// solvers'; comparisons of errors allow that much.
double Slack(double error) { return 1e-12 * (1 + error); }

// What the order of pairs looks at (RanksBefore).
struct PairRank {
    double error;  // its size
    double total;  // of all the parts, from left to right: R1's, then R2's
    std::size_t parts;
    double r1;
};

bool RankedBefore(const PairRank& a, const PairRank& b) {
    if (std::abs(a.error - b.error) >= kEqualErrorsWithin) return a.error < b.error;
    if (a.total != b.total) return a.total < b.total;
    if (a.parts != b.parts) return a.parts < b.parts;
    return a.r1 < b.r1;
}

// A leg's parts added to a running total, from left to right.
double AddParts(double total, const PairLeg& leg, double value) {
    if (leg.parts.empty()) return total + value;
    for (const double p : leg.parts) total += p;
    return total;
}

// The pairs' legs: the series from 10 ohms to 1 megohm, alone or, with legs
// of two, also joined two at a time; sorted by value.
class Legs {
public:
    explicit Legs(const PairSearch& search)
        : values_(PairValues(search)), list_(values_, 1, search.partsPerLeg) {}
    Legs(const Legs&) = delete;
    Legs& operator=(const Legs&) = delete;

    const SmallNetworkList& List() const { return list_; }
    PairLeg Leg(std::size_t i) const { return {list_.Parts(i), list_.Text(i)}; }
    // Leg i's parts added to a running total.
    double AddParts(double total, std::size_t i) const {
        const SmallNetwork& leg = list_[i];
        total += values_[leg.first];
        return leg.parts == 2 ? total + values_[leg.second] : total;
    }

private:
    std::vector<double> values_;
    SmallNetworkList list_;  // refers to values_
};

// A pair in the best list: its legs by their place among the legs.
struct Candidate {
    std::size_t leg1, leg2;
    double r1, r2, result, relativeError;
    PairRank rank;
};

// The best pairs seen so far, kept in order and cut at the wanted count.
class BestList {
public:
    BestList(double wanted, std::size_t count) : wanted_(wanted), count_(count) {}

    // Whether a pair whose result is about this (an estimate a few roundings
    // from the solvers') surely ranks after every listed one, a full list:
    // then so does every pair whose result lies further out.
    bool SurelyOut(double result) const {
        const double error = std::abs((result - wanted_) / wanted_);
        return pairs_.size() == count_ && error > worst_ + kEqualErrorsWithin + Slack(error);
    }

    // Whether a pair of this rank, its error only estimated, may still rank
    // before the last listed pair: false only when it surely does not.
    bool MayEnter(const PairRank& estimated) const {
        if (pairs_.size() < count_) return true;
        const PairRank& last = pairs_.back().rank;
        const double apart = std::abs(estimated.error - last.error);
        const double slack = Slack(estimated.error);
        if (apart >= kEqualErrorsWithin + slack) return estimated.error < last.error;
        if (apart < kEqualErrorsWithin - slack) return RankedBefore(estimated, last);
        return true;
    }

    void Offer(const Candidate& pair) {
        const auto before = [](const Candidate& a, const Candidate& b) {
            return RankedBefore(a.rank, b.rank);
        };
        if (pairs_.size() == count_ && !before(pair, pairs_.back())) return;
        pairs_.insert(std::upper_bound(pairs_.begin(), pairs_.end(), pair, before), pair);
        if (pairs_.size() > count_) pairs_.pop_back();
        worst_ = 0;
        for (const Candidate& p : pairs_) worst_ = std::max(worst_, p.rank.error);
    }

    std::vector<StandardPair> Take(const Legs& legs) const {
        std::vector<StandardPair> pairs;
        for (const Candidate& p : pairs_)
            pairs.push_back(
                {p.r1, p.r2, p.result, p.relativeError, legs.Leg(p.leg1), legs.Leg(p.leg2)});
        return pairs;
    }

private:
    double wanted_;
    std::size_t count_;
    std::vector<Candidate> pairs_;
    double worst_ = 0;  // the largest error listed
};

// Whether a search lets a regulator take this R1: one that carries the least
// current asked of it with the parts and the device at their worst, as a
// typical device and R1 may still stop regulating a unit built of others.
bool DrawsMinimumLoad(const PairSearch& search, double r1) {
    return !(search.regulatorMinimumLoad > 0) ||
           !(RegulatorWorstR1Current(r1, PartsTolerancePercent(search) / 100) <
             search.regulatorMinimumLoad);
}

// Which pairs a circuit takes besides the range: the parallel pair's two
// ways round are one pair; a regulator's R1 must draw its minimum load.
enum class PairRule { AnyPair, R1NotAboveR2, RegulatorLoad };

// An R1 leg and the run of R2 legs [first, last) it may pair with, by
// their places among the legs.
struct R1Run {
    std::uint32_t leg, first, last;
};

// The pairs a search may take: each R1 leg the rule allows (ascending, so
// that the first one refused ends the list) with the run of R2 legs that
// keeps R1 + R2 within the range (contiguous, since the total grows with
// R2; never empty). The run's ends fall as R1 grows, so each is looked up
// from the last.
std::vector<R1Run> R1Runs(const SmallNetworkList& legs, const PairSearch& search, PairRule rule) {
    std::vector<R1Run> runs;
    runs.reserve(legs.size());
    std::size_t lowest = legs.size(), highest = legs.size();
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const double r1 = legs.Ohms(i);
        if (rule == PairRule::RegulatorLoad && !DrawsMinimumLoad(search, r1)) break;
        lowest = legs.LowerBoundFrom(search.minTotal - r1, lowest);
        highest = legs.UpperBoundFrom(search.maxTotal - r1, highest);
        const std::size_t first = rule == PairRule::R1NotAboveR2 ? std::max(lowest, i) : lowest;
        if (first < highest)
            runs.push_back({std::uint32_t(i), std::uint32_t(first), std::uint32_t(highest)});
    }
    return runs;
}

// What one side of an R1's walk has offered: once as many R2s as are
// wanted surely rank before the next one, none further out can enter.
struct SideOffers {
    bool down;
    std::size_t count = 0;
    double largestError = 0;

    bool Outrank(double error, std::size_t wanted) const {
        return count >= wanted && error > largestError + kEqualErrorsWithin + Slack(error);
    }
    void Add(double error) {
        ++count;
        largestError = std::max(largestError, error);
    }
};

// The walk over one circuit's pairs. Its result grows with R2 for a fixed
// R1; `estimate` gives it in plain double arithmetic, to pass over pairs
// cheaply, and `result` as the solvers compute it, for the pairs that may
// still enter the list.
template <class Result, class Estimate>
class PairWalk {
public:
    PairWalk(double wanted, const PairSearch& search, const Legs& legs, Result result,
             Estimate estimate)
        : wanted_(wanted),
          count_(search.count),
          legs_(legs),
          list_(legs.List()),
          result_(result),
          estimate_(estimate),
          partsInPair_(search.partsInPair),
          best_(wanted, search.count) {}

    // The pairs of an R1 near its ideal R2, which lies at place `ideal`:
    // the error grows on both sides of it, so a side ends at the first R2
    // beyond the goal that surely no longer makes the list, or that as many
    // R2s nearer on that side surely outrank.
    void Around(const R1Run& run, std::size_t ideal) {
        const std::size_t start = std::clamp<std::size_t>(ideal, run.first, run.last);
        SideOffers down{true}, up{false};
        for (std::size_t j = start; j > run.first && Visit(run, down, --j);) {
        }
        for (std::size_t j = start; j < run.last && Visit(run, up, j); ++j) {
        }
    }

    std::vector<StandardPair> Take() const { return best_.Take(legs_); }

private:
    // Whether the side goes on after this R2.
    bool Visit(const R1Run& run, SideOffers& side, std::size_t j) {
        const double value = estimate_(list_.Ohms(run.leg), list_.Ohms(j));
        const double error = std::abs((value - wanted_) / wanted_);
        if (!best_.SurelyOut(value) && !side.Outrank(error, count_)) {
            if (partsInPair_ != 0 && list_[run.leg].parts + list_[j].parts != partsInPair_)
                return true;  // passed over: the side goes on to the parts asked for
            Offer(run, j, error);
            side.Add(error);
            return true;
        }
        return side.down ? value > wanted_ : value < wanted_;
    }

    // A pair that may still enter is computed as the solvers would.
    void Offer(const R1Run& run, std::size_t j, double estimatedError) {
        const double r1 = list_.Ohms(run.leg);
        PairRank rank{estimatedError, legs_.AddParts(legs_.AddParts(0, run.leg), j),
                      std::size_t(list_[run.leg].parts + list_[j].parts), r1};
        if (!best_.MayEnter(rank)) return;
        const double r2 = list_.Ohms(j);
        // Values of 10 ohms to 1 megohm give no fault; a pair that did would
        // simply rank last.
        const double value = result_(r1, r2).value_or(kNoPartner);
        const double error = (value - wanted_) / wanted_;
        rank.error = std::abs(error);
        best_.Offer({run.leg, j, r1, r2, value, error, rank});
    }

    double wanted_;
    std::size_t count_;
    const Legs& legs_;
    const SmallNetworkList& list_;
    Result result_;
    Estimate estimate_;
    std::size_t partsInPair_;
    BestList best_;
};

constexpr std::uint8_t kPassedOver = 4;

// The best pairs of a circuit. idealR2 gives the R2 that would hit the
// wanted result exactly (infinity when none does).
template <class Result, class Estimate, class IdealR2>
std::vector<StandardPair> SearchPairs(double wanted, const PairSearch& search, PairRule rule,
                                      Result result, Estimate estimate, IdealR2 idealR2) {
    if (!SearchableLegs(search) || search.count == 0) return {};
    const Legs legs(search);
    const SmallNetworkList& list = legs.List();
    PairWalk walk(wanted, search, legs, result, estimate);
    // Good pairs first, so that the list is soon near the goal and most R1s
    // are passed over after a look at their nearest R2s: single R1s whose
    // R2s can give the goal exactly, then such legs of two, then the rest.
    const std::vector<R1Run> runs = R1Runs(list, search, rule);
    std::vector<std::uint8_t> group(runs.size());
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const R1Run& run = runs[k];
        const double r1 = list.Ohms(run.leg);
        const bool reaches = estimate(r1, list.Ohms(run.first)) <= wanted &&
                             wanted <= estimate(r1, list.Ohms(run.last - 1));
        group[k] = std::uint8_t((reaches ? 0 : 2) + (list[run.leg].parts == 1 ? 0 : 1));
        // An R1 whose R2s cannot make the number of parts asked for is passed over.
        const std::size_t r2Parts = search.partsInPair - list[run.leg].parts;
        if (search.partsInPair != 0 && (search.partsInPair <= list[run.leg].parts ||
                                        r2Parts > std::size_t(search.partsPerLeg)))
            group[k] = kPassedOver;
    }
    std::size_t ideal = list.size();  // looked up from the last, as it moves little
    for (std::uint8_t g = 0; g < 4; ++g)
        for (std::size_t k = 0; k < runs.size(); ++k) {
            if (group[k] != g) continue;
            ideal = list.LowerBoundFrom(idealR2(list.Ohms(runs[k].leg)), ideal);
            walk.Around(runs[k], ideal);
        }
    return walk.Take();
}

// The lowest and highest result over the search's pairs: a result monotonic
// in R2 takes its extremes for each R1 at the ends of R1's run.
template <class Result>
std::optional<ResultReach> ReachOf(const PairSearch& search, PairRule rule, Result result) {
    if (!SearchableLegs(search)) return std::nullopt;
    std::optional<ResultReach> reach;
    const auto take = [&](std::optional<double> value) {
        if (!value) return;
        if (!reach) reach = ResultReach{*value, *value};
        reach->lowest = std::min(reach->lowest, *value);
        reach->highest = std::max(reach->highest, *value);
    };
    const Legs legs(search);
    const SmallNetworkList& list = legs.List();
    for (const R1Run& run : R1Runs(list, search, rule)) {
        take(result(list.Ohms(run.leg), list.Ohms(run.first)));
        take(result(list.Ohms(run.leg), list.Ohms(run.last - 1)));
    }
    return reach;
}

}  // namespace

bool RanksBefore(const StandardPair& a, const StandardPair& b) {
    const auto rankOf = [](const StandardPair& p) {
        const std::size_t parts = std::max<std::size_t>(1, p.leg1.parts.size()) +
                                  std::max<std::size_t>(1, p.leg2.parts.size());
        return PairRank{std::abs(p.relativeError),
                        AddParts(AddParts(0, p.leg1, p.r1), p.leg2, p.r2), parts, p.r1};
    };
    return RankedBefore(rankOf(a), rankOf(b));
}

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

std::vector<double> PairValues(ESeries series) {
    std::vector<double> values;
    for (int decade = 1;
         ValueIn(series, SeriesSignificands(series).front(), decade) < kHighestPairValue;
         ++decade) {
        for (const int significand : SeriesSignificands(series)) {
            const double value = ValueIn(series, significand, decade);
            if (value >= kLowestPairValue) values.push_back(value);
        }
    }
    values.push_back(kHighestPairValue);
    return values;
}

std::vector<double> PairValues(const PairSearch& search) {
    return search.partsAtHand ? *search.partsAtHand : PairValues(search.series);
}

double PartsTolerancePercent(const PairSearch& search) {
    return search.partsAtHand ? search.partsAtHandTolerancePercent
                              : SeriesTolerancePercent(search.series);
}

bool SearchableLegs(const PairSearch& search) {
    if (search.partsAtHand && search.partsAtHand->empty()) return false;
    if (search.partsPerLeg == 1) return true;
    const std::size_t values =
        search.partsAtHand ? search.partsAtHand->size() : PairValues(search.series).size();
    return search.partsPerLeg == 2 && values <= kMostLegOfTwoValues;
}

bool DividerGoalReachable(double vin, double vout) {
    return vout > 0 && vout < vin && std::isfinite(vin);
}

bool ParallelGoalReachable(double total) { return total > 0 && std::isfinite(total); }

bool RegulatorGoalReachable(double vout) {
    return vout > formulas::kReferenceVolts && std::isfinite(vout);
}

std::vector<StandardPair> BestDividerPairs(double vin, double vout, const PairSearch& search) {
    if (!DividerGoalReachable(vin, vout)) return {};
    return SearchPairs(
        vout, search, PairRule::AnyPair,
        [vin](double r1, double r2) { return DividerVout(vin, r1, r2); },
        [vin](double r1, double r2) { return vin / (r1 + r2) * r2; },
        [&](double r1) { return r1 * vout / (vin - vout); });
}

std::vector<StandardPair> BestParallelPairs(double total, const PairSearch& search) {
    if (!ParallelGoalReachable(total)) return {};
    return SearchPairs(
        total, search, PairRule::R1NotAboveR2, ParallelTotal,
        [](double r1, double r2) { return r1 * r2 / (r1 + r2); },
        [total](double r1) { return r1 > total ? total * r1 / (r1 - total) : kNoPartner; });
}

namespace {

// Where to start looking only: the results themselves are the solvers'.
double RegulatorIdealR2(double vout, double r1) {
    static const double adjustCurrent = ToDouble(formulas::kAdjustCurrent);
    constexpr double reference = formulas::kReferenceVolts;
    return (vout - reference) * r1 / (adjustCurrent * r1 + reference);
}

// The loaded regulator's pairs on target, least current first: R1 legs from
// the largest down, for each the R2 legs whose result lies within the band
// (the result grows with R2, so they are a run), until as many as wanted
// are found with every larger R1 taken in.
std::vector<StandardPair> OnTargetRegulatorPairs(double vout, const PairSearch& search,
                                                 double onTarget) {
    const Legs legs(search);
    const SmallNetworkList& list = legs.List();
    const std::vector<R1Run> runs = R1Runs(list, search, PairRule::RegulatorLoad);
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
        vout, search, PairRule::RegulatorLoad, RegulatorVout,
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

std::size_t PartsOf(const StandardPair& pair) {
    return std::max<std::size_t>(1, pair.leg1.parts.size()) +
           std::max<std::size_t>(1, pair.leg2.parts.size());
}

double OnTargetError(const PairSearch& search) { return PartsTolerancePercent(search) / 1000; }

bool SimplerRanksBefore(const StandardPair& a, const StandardPair& b, double onTargetError) {
    const bool aOnTarget = std::abs(a.relativeError) <= onTargetError;
    const bool bOnTarget = std::abs(b.relativeError) <= onTargetError;
    if (aOnTarget != bOnTarget) return aOnTarget;
    if (aOnTarget && PartsOf(a) != PartsOf(b)) return PartsOf(a) < PartsOf(b);
    return RanksBefore(a, b);  // by error, then the lower total
}

namespace {

// With legs of two, the best pairs of each number of parts, merged in the
// simpler order: the list's pairs on target are the best of their number of
// parts, and every other is among the best of its own.
template <class Best>
std::vector<StandardPair> Simplest(const PairSearch& search, Best best) {
    std::vector<StandardPair> pairs;
    if (search.partsPerLeg != 2) {
        pairs = best(search);
    } else {
        for (std::size_t parts = 2; parts <= 4; ++parts) {
            PairSearch some = search;
            some.partsInPair = parts;
            const std::vector<StandardPair> found = best(some);
            pairs.insert(pairs.end(), found.begin(), found.end());
        }
    }
    const double onTarget = OnTargetError(search);
    std::stable_sort(pairs.begin(), pairs.end(),
                     [onTarget](const StandardPair& a, const StandardPair& b) {
                         return SimplerRanksBefore(a, b, onTarget);
                     });
    if (pairs.size() > search.count) pairs.resize(search.count);
    return pairs;
}

}  // namespace

std::vector<StandardPair> SimplestDividerPairs(double vin, double vout, const PairSearch& search) {
    return Simplest(search, [&](const PairSearch& s) { return BestDividerPairs(vin, vout, s); });
}

std::vector<StandardPair> SimplestParallelPairs(double total, const PairSearch& search) {
    return Simplest(search, [&](const PairSearch& s) { return BestParallelPairs(total, s); });
}

namespace {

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
                      double tolerance) {
    static const double adjustCurrent = ToDouble(formulas::kAdjustCurrent);
    constexpr double reference = formulas::kReferenceVolts;
    const RegulatorDevice device;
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

std::vector<StandardPair> TechnicianRegulatorPairs(double vout, const PairSearch& search) {
    if (!RegulatorGoalReachable(vout) || !SearchableLegs(search) || search.count == 0) return {};
    const Legs legs(search);
    const SmallNetworkList& list = legs.List();
    const double tolerance = PartsTolerancePercent(search) / 100;
    const std::vector<R1Run> runs = R1Runs(list, search, PairRule::RegulatorLoad);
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
                list.LowerBound(RegulatorIdealR2(vout, r1)), run.first, run.last);
            const std::size_t from = ideal - std::min<std::size_t>(perSide, ideal - run.first);
            const std::size_t to = std::min<std::size_t>(run.last, ideal + perSide);
            for (std::size_t j = from; j < to; ++j) visit(Weigh(legs, run.leg, j, vout, tolerance));
            // Among many legs the nearest are networks; for a single R1 the
            // nearest single R2 each side is looked at too: the pair of two
            // resistors a technician fits where it cannot be told from them.
            if (perSide > 1 || list[run.leg].parts != 1) continue;
            const auto above = std::lower_bound(singles.begin(), singles.end(), to);
            if (above != singles.end() && *above < run.last)
                visit(Weigh(legs, run.leg, *above, vout, tolerance));
            const auto below = std::lower_bound(singles.begin(), singles.end(), from);
            if (below != singles.begin() && below[-1] >= run.first)
                visit(Weigh(legs, run.leg, below[-1], vout, tolerance));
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
            const double value = RegulatorVout(c.r1, c.r2).value_or(kNoPartner);
            pairs.push_back(
                {c.r1, c.r2, value, (value - vout) / vout, legs.Leg(c.leg1), legs.Leg(c.leg2)});
        }
    }
    return pairs;
}

std::optional<ResultReach> DividerPairReach(double vin, const PairSearch& search) {
    if (!std::isfinite(vin)) return std::nullopt;
    return ReachOf(search, PairRule::AnyPair,
                   [vin](double r1, double r2) { return DividerVout(vin, r1, r2); });
}

std::optional<ResultReach> ParallelPairReach(const PairSearch& search) {
    return ReachOf(search, PairRule::R1NotAboveR2, ParallelTotal);
}

std::optional<ResultReach> RegulatorPairReach(const PairSearch& search) {
    std::optional<ResultReach> reach = ReachOf(search, PairRule::RegulatorLoad, RegulatorVout);
    if (!reach || reach->lowest > kRegulatorHighestOutput) return std::nullopt;
    reach->highest = std::min(reach->highest, kRegulatorHighestOutput);
    return reach;
}

}  // namespace ohmira
