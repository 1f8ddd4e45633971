#pragma once
// What each circuit's pair search is built from (core/circuits/): the legs
// of a search, the run of R2 legs each R1 takes, the walk that keeps the
// best pairs of a result that grows with R2, the reach over them, and the
// merge of the best of each number of parts. A circuit gives its result as
// the solvers compute it, a cheap estimate of it and its ideal R2.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "core/SmallNetworks.h"
#include "core/StandardValues.h"
#include "core/number/CheckedMath.h"
#include "core/number/NumberRules.h"

namespace ohmira::pairwalk {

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

constexpr double kNoPartner = std::numeric_limits<double>::infinity();

// A search's estimate of a result is a few roundings away from the
// solvers'; comparisons of errors allow that much.
inline double Slack(double error) { return 1e-12 * (1 + error); }

// The pairs' legs: the series from 10 ohms to 1 megohm, alone or, with legs
// of two, also joined two at a time; sorted by value.
class Legs {
public:
    Legs(std::vector<double> values, int partsPerLeg)
        : values_(std::move(values)), partsPerLeg_(partsPerLeg), list_(values_, 1, partsPerLeg) {}
    explicit Legs(const PairSearch& search) : Legs(PairValues(search), search.partsPerLeg) {}
    Legs(const Legs&) = delete;
    Legs& operator=(const Legs&) = delete;

    // Whether these are the legs of the search's values.
    bool Serve(const PairSearch& search, const std::vector<double>& values) const {
        return partsPerLeg_ == search.partsPerLeg && values_ == values;
    }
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
    int partsPerLeg_;
    SmallNetworkList list_;  // refers to values_
};

// The legs of a search, built once for the values asked for last and kept
// until others are asked for: the pair finder's answer takes its reach and
// the best of each number of parts from the same legs, and is asked again
// as the user types; with legs of two, building them is the dearest part.
// Any thread may ask; a search keeps the legs it was given while newer
// ones replace them.
inline std::shared_ptr<const Legs> KeptLegs(const PairSearch& search) {
    static std::mutex guard;
    static std::shared_ptr<const Legs> kept;
    std::vector<double> values = PairValues(search);
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (kept && kept->Serve(search, values)) return kept;
        kept.reset();  // the old legs go now: only searches still running hold them
    }
    auto legs = std::make_shared<const Legs>(std::move(values), search.partsPerLeg);
    const std::lock_guard<std::mutex> lock(guard);
    kept = legs;
    return legs;
}

// A pair in the best list: its legs by their place among the legs.
struct ListedPair {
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

    void Offer(const ListedPair& pair) {
        const auto before = [](const ListedPair& a, const ListedPair& b) {
            return RankedBefore(a.rank, b.rank);
        };
        if (pairs_.size() == count_ && !before(pair, pairs_.back())) return;
        pairs_.insert(std::upper_bound(pairs_.begin(), pairs_.end(), pair, before), pair);
        if (pairs_.size() > count_) pairs_.pop_back();
        worst_ = 0;
        for (const ListedPair& p : pairs_) worst_ = std::max(worst_, p.rank.error);
    }

    std::vector<StandardPair> Take(const Legs& legs) const {
        std::vector<StandardPair> pairs;
        for (const ListedPair& p : pairs_)
            pairs.push_back(
                {p.r1, p.r2, p.result, p.relativeError, legs.Leg(p.leg1), legs.Leg(p.leg2)});
        return pairs;
    }

private:
    double wanted_;
    std::size_t count_;
    std::vector<ListedPair> pairs_;
    double worst_ = 0;  // the largest error listed
};

// Which pairs a circuit takes besides the range: the parallel pair's two
// ways round are one pair; a regulator's R1 must draw its minimum load.
struct PairRule {
    bool r1NotAboveR2 = false;
    // Whether the circuit takes this R1: asked in ascending order, the first
    // one refused ends them; nothing takes every one.
    bool (*takesR1)(const PairSearch& search, double r1) = nullptr;
    // The highest R2 the circuit takes with this R1, falling (or staying)
    // as R1 grows; nothing bounds R2 but the range.
    double (*highestR2)(const PairSearch& search, double r1) = nullptr;
};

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
inline std::vector<R1Run> R1Runs(const SmallNetworkList& legs, const PairSearch& search,
                                 PairRule rule) {
    std::vector<R1Run> runs;
    runs.reserve(legs.size());
    std::size_t lowest = legs.size(), highest = legs.size();
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const double r1 = legs.Ohms(i);
        if (rule.takesR1 && !rule.takesR1(search, r1)) break;
        lowest = legs.LowerBoundFrom(search.minTotal - r1, lowest);
        const double ceiling = rule.highestR2
                                   ? std::min(search.maxTotal - r1, rule.highestR2(search, r1))
                                   : search.maxTotal - r1;
        highest = legs.UpperBoundFrom(ceiling, highest);
        const std::size_t first = rule.r1NotAboveR2 ? std::max(lowest, i) : lowest;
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
    const std::shared_ptr<const Legs> kept = KeptLegs(search);
    const Legs& legs = *kept;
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
    const std::shared_ptr<const Legs> kept = KeptLegs(search);
    const Legs& legs = *kept;
    const SmallNetworkList& list = legs.List();
    for (const R1Run& run : R1Runs(list, search, rule)) {
        take(result(list.Ohms(run.leg), list.Ohms(run.first)));
        take(result(list.Ohms(run.leg), list.Ohms(run.last - 1)));
    }
    return reach;
}

// The same where the result costs more than a look: the result is the
// circuit's input times a shape of the pair, which `shape` gives in plain
// double arithmetic (positive, a few roundings from the solvers' own, the
// input divided out so that neither a tiny nor a huge one spoils it). The
// result grows or, for a negative input, falls with the shape alike for
// every pair, so its extremes lie at the shape's: only the run ends whose
// shape lies within a part in 10^9 of its lowest or highest are computed
// as the solvers would. Should one of those fault, every end is.
template <class Result, class Shape>
std::optional<ResultReach> ReachOf(const PairSearch& search, PairRule rule, Result result,
                                   Shape shape) {
    if (!SearchableLegs(search)) return std::nullopt;
    const std::shared_ptr<const Legs> kept = KeptLegs(search);
    const Legs& legs = *kept;
    const SmallNetworkList& list = legs.List();
    const std::vector<R1Run> runs = R1Runs(list, search, rule);
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const R1Run& run : runs) {
        const double r1 = list.Ohms(run.leg);
        const double first = shape(r1, list.Ohms(run.first));
        const double last = shape(r1, list.Ohms(run.last - 1));
        low = std::min({low, first, last});
        high = std::max({high, first, last});
    }
    const auto near = [](double a, double b) {
        return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
    };
    std::optional<ResultReach> reach;
    bool faulted = false;
    const auto take = [&](double r1, double r2) {
        const double s = shape(r1, r2);
        if (!near(s, low) && !near(s, high)) return;
        const std::optional<double> value = result(r1, r2);
        if (!value) {
            faulted = true;
            return;
        }
        if (!reach) reach = ResultReach{*value, *value};
        reach->lowest = std::min(reach->lowest, *value);
        reach->highest = std::max(reach->highest, *value);
    };
    for (const R1Run& run : runs) {
        const double r1 = list.Ohms(run.leg);
        take(r1, list.Ohms(run.first));
        if (run.last - 1 != run.first) take(r1, list.Ohms(run.last - 1));
    }
    if (faulted) return ReachOf(search, rule, result);
    return reach;
}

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

}  // namespace ohmira::pairwalk
