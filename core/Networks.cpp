#include "core/Networks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

#include "core/ResistanceText.h"
#include "core/ResistorRange.h"
#include "core/SmallNetworks.h"

namespace ohmira {

// A small network indexes its parts in 15 bits.
static_assert(kMostNetworkValues <= 32768);

namespace {

// A distinct value, by its place among the values in ascending order.
using Index = std::uint16_t;

// The partner that joined to x would give the target exactly: below zero
// when in series x alone is too much, infinity when in parallel it is too
// little. Only where to start looking: the walk does not trust it further.
double IdealPartner(Join join, double target, double x) {
    if (join == Join::Series) return target - x;
    return x > target ? 1 / (1 / target - 1 / x) : std::numeric_limits<double>::infinity();
}

std::vector<double> DistinctValues(std::span<const double> values) {
    std::vector<double> distinct(values.begin(), values.end());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    return distinct;
}

// ------------------------------------------------------------ written form

// A network in its written form (Networks.h): a part, or a group whose
// members are parts and groups of the other join, in written order.
struct Form {
    double ohms = 0;
    std::size_t parts = 1;
    Index part = 0;             // when a single part
    Join join = Join::Series;   // when a group
    std::vector<Form> members;  // empty for a single part

    bool IsGroup() const { return !members.empty(); }
};

// Written order: parts before groups, fewer parts first, then lower value;
// what remains tells equal values apart, so that one network has one form.
int Compare(const Form& a, const Form& b) {
    if (a.parts != b.parts) return a.parts < b.parts ? -1 : 1;
    if (a.ohms != b.ohms) return a.ohms < b.ohms ? -1 : 1;
    if (!a.IsGroup()) return int(a.part) - int(b.part);
    if (a.join != b.join) return a.join == Join::Series ? -1 : 1;
    if (a.members.size() != b.members.size()) return a.members.size() < b.members.size() ? -1 : 1;
    for (std::size_t i = 0; i < a.members.size(); ++i)
        if (const int c = Compare(a.members[i], b.members[i]); c != 0) return c;
    return 0;
}

bool WrittenBefore(const Form& a, const Form& b) { return Compare(a, b) < 0; }

double GroupOhms(const Form& group) {
    if (group.join == Join::Series) {
        double sum = 0;
        for (const Form& m : group.members) sum += m.ohms;
        return sum;
    }
    double conductance = 0;
    for (const Form& m : group.members) conductance += 1 / m.ohms;
    return 1 / conductance;
}

Form PartForm(const std::vector<double>& values, Index part) {
    Form form;
    form.ohms = values[part];
    form.part = part;
    return form;
}

// Two networks joined, flattened into one group of that join.
Form JoinedForm(Join join, Form a, Form b) {
    Form group;
    group.join = join;
    group.parts = a.parts + b.parts;
    for (Form* side : {&a, &b}) {
        if (side->IsGroup() && side->join == join) {
            for (Form& member : side->members) group.members.push_back(std::move(member));
        } else {
            group.members.push_back(std::move(*side));
        }
    }
    std::sort(group.members.begin(), group.members.end(), WrittenBefore);
    group.ohms = GroupOhms(group);
    return group;
}

void CollectParts(const Form& form, const std::vector<double>& values, std::vector<double>& parts) {
    if (!form.IsGroup()) {
        parts.push_back(values[form.part]);
        return;
    }
    for (const Form& m : form.members) CollectParts(m, values, parts);
}

void Write(const Form& form, const std::vector<double>& values, bool member, std::string& text) {
    if (!form.IsGroup()) {
        text += CompactResistanceText(values[form.part]);
        return;
    }
    if (member) text += '(';
    for (std::size_t i = 0; i < form.members.size(); ++i) {
        if (i > 0) text += JoinSign(form.join);
        Write(form.members[i], values, true, text);
    }
    if (member) text += ')';
}

double TotalOf(const std::vector<double>& parts) {
    double total = 0;
    for (const double p : parts) total += p;
    return total;
}

// ------------------------------------------------------------ the best list

// A search's estimate of a network's value and total is a few roundings away
// from its written form's; comparisons with listed networks allow that much.
double Slack(double x) { return 1e-12 * (1 + x); }

// The networks that may still be among the best, each once, and their order.
// Offers are gathered and settled from time to time: duplicates dropped, and
// every network that surely ranks after as many others as are wanted.
class BestList {
public:
    // exactOnce: errors below kExactNetworkWithin count as 0, and of
    // networks alike in error, parts and total only the first found is
    // kept; many networks of four parts may hit a target, all in series,
    // with one total.
    BestList(double target, const std::vector<double>& values, std::size_t count, bool exactOnce)
        : target_(target), values_(values), count_(count), exactOnce_(exactOnce) {}

    // Whether a network of about this value surely falls in a tier after as
    // many listed networks as are wanted: then so does every network further
    // from the target.
    bool SurelyOut(double ohms) const {
        const double error = Error(ohms);
        return error > bound_ + Slack(error);
    }

    // Values beyond these surely fall in a tier after as many listed
    // networks as are wanted (SurelyOut), with room for the roundings of
    // the search's estimates: the lowest may be 0 or less, the highest
    // infinite.
    struct Reach {
        double lowest, highest;
    };
    // Whether as many networks as are wanted are listed: until then every
    // network may enter.
    bool Bounded() const { return bound_ < std::numeric_limits<double>::infinity(); }
    Reach Within() const {
        if (!(bound_ < std::numeric_limits<double>::infinity()))
            return {0, std::numeric_limits<double>::infinity()};
        const double wide = bound_ + 1e-10 * (1 + bound_);
        return {target_ * (1 - wide), target_ * (1 + wide)};
    }

    // Whether as many listed networks as are wanted lie no further from the
    // target and come first within a tier: fewer parts, or as many and a
    // lower total. Then this network ranks after all of them, wherever the
    // tiers fall.
    bool Outranked(double ohms, std::size_t parts, double total) const {
        const Step* step = StepAt(Error(ohms) - Slack(Error(ohms)));
        if (!step) return false;
        if (parts != step->parts) return parts > step->parts;
        return exactOnce_ ? total >= step->total - Slack(step->total)
                          : total > step->total + Slack(step->total);
    }

    // Whether networks of fewer parts outrank every network of this many
    // parts at this error or beyond.
    bool FewerPartsOutrank(double error, std::size_t parts) const {
        const Step* step = StepAt(error);
        return step && parts > step->parts;
    }
    bool FewerPartsOutrankNear(double ohms, std::size_t parts) const {
        return FewerPartsOutrank(Error(ohms) - Slack(Error(ohms)), parts);
    }

    void Offer(Form form) {
        const double error = Error(form.ohms);
        if (error > bound_) return;
        std::vector<double> parts;
        CollectParts(form, values_, parts);
        offered_.push_back(Kept{std::move(form), error, parts.size(), TotalOf(parts)});
        if (offered_.size() >= 64 && offered_.size() >= kept_.size()) Settle();
    }

    // Takes in what was offered since the last time.
    void Settle() {
        Gather();
        if (kept_.size() >= count_) {
            // Every tier that holds one of the nearest networks ends below
            // this, as its opener lies no further out than they do.
            const double nth = kept_[count_ - 1].error;
            bound_ = nth + kEqualErrorsWithin * (1 + nth);
        }
        DropOutranked();
    }

    std::vector<Network> Take() {
        Settle();
        std::vector<Network> networks;
        for (std::size_t first = 0; first < kept_.size() && networks.size() < count_;) {
            const double width = kEqualErrorsWithin * kept_[first].form.ohms / target_;
            std::size_t end = first + 1;
            while (end < kept_.size() && kept_[end].error - kept_[first].error < width) ++end;
            std::sort(kept_.begin() + std::ptrdiff_t(first), kept_.begin() + std::ptrdiff_t(end),
                      RanksFirstInTier);
            for (std::size_t i = first; i < end && networks.size() < count_; ++i)
                networks.push_back(NetworkOf(kept_[i].form));
            first = end;
        }
        return networks;
    }

private:
    struct Kept {
        Form form;
        double error;  // its size
        std::size_t parts;
        double total;
    };
    // From this error on, as many networks as are wanted outrank every
    // network beyond these parts and total.
    struct Step {
        double error;
        std::size_t parts;
        double total;
    };

    // The step that holds for every network of this error or beyond, if any.
    const Step* StepAt(double error) const {
        const auto after = std::upper_bound(steps_.begin(), steps_.end(), std::max(error, 0.0),
                                            [](double e, const Step& s) { return e < s.error; });
        return after == steps_.begin() ? nullptr : &*std::prev(after);
    }

    static bool RanksFirstInTier(const Kept& a, const Kept& b) {
        if (a.parts != b.parts) return a.parts < b.parts;
        if (a.total != b.total) return a.total < b.total;
        return Compare(a.form, b.form) < 0;
    }
    static bool ByError(const Kept& a, const Kept& b) {
        return a.error != b.error ? a.error < b.error : RanksFirstInTier(a, b);
    }

    // The offered networks among the kept ones, by error, each once.
    void Gather() {
        for (Kept& k : offered_) kept_.push_back(std::move(k));
        offered_.clear();
        std::sort(kept_.begin(), kept_.end(), ByError);
        const auto same = [](const Kept& a, const Kept& b) {
            return a.error == b.error && Compare(a.form, b.form) == 0;
        };
        kept_.erase(std::unique(kept_.begin(), kept_.end(), same), kept_.end());
    }

    // Drops each network beyond the bound or after as many no further out
    // that come first within a tier, and notes the steps for Outranked.
    // The wanted number of those first ones is kept in a heap whose top
    // ranks last.
    void DropOutranked() {
        std::vector<Kept> settled;
        settled.reserve(kept_.size());
        std::vector<const Kept*> first;
        const auto later = [](const Kept* a, const Kept* b) { return RanksFirstInTier(*a, *b); };
        steps_.clear();
        for (Kept& k : kept_) {
            if (k.error > bound_) break;
            if (first.size() == count_ && RanksFirstInTier(*first.front(), k)) continue;
            settled.push_back(std::move(k));
            first.push_back(&settled.back());
            std::push_heap(first.begin(), first.end(), later);
            if (first.size() > count_) {
                std::pop_heap(first.begin(), first.end(), later);
                first.pop_back();
            }
            if (first.size() == count_)
                steps_.push_back(
                    {settled.back().error, first.front()->parts, first.front()->total});
        }
        kept_ = std::move(settled);
    }

    double RelativeError(double ohms) const { return (ohms - target_) / target_; }
    double Error(double ohms) const {
        const double error = std::abs(RelativeError(ohms));
        return exactOnce_ && error < kExactNetworkWithin ? 0 : error;
    }

    Network NetworkOf(const Form& form) const {
        Network network{form.ohms, RelativeError(form.ohms), {}, {}};
        CollectParts(form, values_, network.parts);
        Write(form, values_, false, network.text);
        return network;
    }

    double target_;
    const std::vector<double>& values_;
    std::size_t count_;
    std::vector<Kept> kept_;     // settled: by error, then as within a tier
    std::vector<Kept> offered_;  // since
    std::vector<Step> steps_;
    bool exactOnce_;
    double bound_ = std::numeric_limits<double>::infinity();
};

// ------------------------------------------------------------ the search

// The two-part networks of a search's values, read from a table of the
// same values or of others at a scale (TwoPartSource): the table's networks
// of parts beyond the search's values are not there.
class PairView {
public:
    PairView(const TwoPartSource& source, const std::vector<double>& values)
        : list_(source.table->networks),
          values_(values),
          offset_(source.offset),
          scale_(source.scale),
          whole_(source.offset == 0 && source.table->values.size() == values.size()) {}

    std::size_t size() const { return list_.size(); }
    // Values at the scale, a rounding or two from those of the search's own
    // parts: the search allows for that much (Slack, BestList::Within).
    double Ohms(std::size_t j) const { return list_.Ohms(j) * scale_; }
    // The table's ends, at or beyond those of the search's networks.
    double Lowest() const { return list_.Lowest() * scale_; }
    double Highest() const { return list_.Highest() * scale_; }
    std::size_t LowerBound(double ohms) const { return list_.LowerBound(ohms / scale_); }
    std::size_t LowerBoundFrom(double ohms, std::size_t near) const {
        return list_.LowerBoundFrom(ohms / scale_, near);
    }

    bool Holds(std::size_t j) const {
        if (whole_) return true;
        const SmallNetwork s = list_[j];
        return s.first >= offset_ && s.second - offset_ < values_.size();
    }
    // Its parts as indices into the search's values.
    SmallNetwork operator[](std::size_t j) const {
        SmallNetwork s = list_[j];
        s.ohms *= scale_;
        s.first = std::uint16_t(s.first - offset_);
        s.second = std::uint16_t(s.second - offset_);
        return s;
    }
    double Total(std::size_t j) const {
        const SmallNetwork s = (*this)[j];
        return values_[s.first] + values_[s.second];
    }

private:
    const SmallNetworkList& list_;
    const std::vector<double>& values_;
    std::size_t offset_;
    double scale_;
    bool whole_;
};

bool Holds(const SmallNetworkList&, std::size_t) { return true; }
bool Holds(const PairView& list, std::size_t j) { return list.Holds(j); }

class Search {
public:
    Search(double target, const std::vector<double>& values, std::size_t count,
           bool exactOnce = false)
        : target_(target),
          values_(values),
          parts_(values, 1, 1),
          best_(target, values, count, exactOnce) {}

    void OnePart() {
        AroundIdeal(
            parts_, 0, parts_.size(), target_, {0, 0}, [](double y) { return y; },
            [&](std::size_t j) { return Part(j); });
    }

    // a ⊗ b, b not below a.
    void TwoParts() {
        for (std::size_t i = 0; i < values_.size(); ++i)
            for (const Join join : {Join::Series, Join::Parallel}) {
                const double a = values_[i];
                AroundIdeal(
                    parts_, i, parts_.size(), IdealPartner(join, target_, a), {1, a},
                    [&](double y) { return JoinedOhms(join, a, y); },
                    [&](std::size_t j) { return JoinedForm(join, Part(i), Part(j)); });
            }
    }

    // a ⊗ N2.
    void ThreeParts(const PairView& pairs) {
        for (std::size_t i = 0; i < values_.size(); ++i)
            for (const Join join : {Join::Series, Join::Parallel}) {
                const double a = values_[i];
                AroundIdeal(
                    pairs, 0, pairs.size(), IdealPartner(join, target_, a), {1, a},
                    [&](double y) { return JoinedOhms(join, a, y); },
                    [&](std::size_t j) { return JoinedForm(join, Part(i), PairForm(pairs[j])); });
            }
    }

    void FourParts(const PairView& pairs) {
        PairsOfPairs(pairs, Join::Series);
        PairsOfPairs(pairs, Join::Parallel);
        PartWithSeriesOfParallel(pairs);
        PartInParallelWithSeries(pairs);
    }

    // The networks of exactly this many parts, and no others.
    void OnlyOf(int parts, const PairView* pairs) {
        switch (parts) {
            case 1: OnePart(); break;
            case 2: TwoParts(); break;
            case 3: ThreeParts(*pairs); break;
            case 4: FourParts(*pairs); break;
            default: break;
        }
    }

    // Whether networks of this many parts may still enter, even at no error.
    bool Wanted(std::size_t parts) {
        best_.Settle();
        return !best_.FewerPartsOutrank(0, parts);
    }

    std::vector<Network> Take() { return best_.Take(); }

private:
    // The parts fixed around a partner from a list.
    struct Fixed {
        std::size_t parts;
        double total;
    };

    // Offers the networks valueOf(list[j]) for j in [first, last) nearest the
    // ideal partner. valueOf must not fall as its argument grows; then on
    // each side, once a network lies beyond the target and is surely out,
    // so is every one further out. A network outranked by listed ones is not
    // even built.
    template <class List, class ValueOf, class FormOf>
    void AroundIdeal(const List& list, std::size_t first, std::size_t last, double ideal,
                     Fixed fixed, ValueOf valueOf, FormOf formOf) {
        AroundPlace(list, first, last, list.LowerBound(ideal), fixed, valueOf, formOf);
    }

    // The same from the ideal partner's place in the list.
    template <class List, class ValueOf, class FormOf>
    void AroundPlace(const List& list, std::size_t first, std::size_t last, std::size_t place,
                     Fixed fixed, ValueOf valueOf, FormOf formOf) {
        const std::size_t parts = fixed.parts + list[0].parts;  // alike in each list here
        // Whether this network and, on its side of the target, every one
        // further out cannot enter.
        const auto out = [&](double ohms) {
            return best_.SurelyOut(ohms) || best_.FewerPartsOutrankNear(ohms, parts);
        };
        const auto offer = [&](std::size_t j, double ohms) {
            if (!best_.Outranked(ohms, parts, fixed.total + list.Total(j))) best_.Offer(formOf(j));
        };
        const std::size_t start = std::clamp(place, first, last);
        for (std::size_t j = start; j > first;) {
            --j;
            const double ohms = valueOf(list.Ohms(j));
            if (!out(ohms)) {
                if (Holds(list, j)) offer(j, ohms);
            } else if (ohms <= target_) {
                break;
            }
        }
        for (std::size_t j = start; j < last; ++j) {
            const double ohms = valueOf(list.Ohms(j));
            if (!out(ohms)) {
                if (Holds(list, j)) offer(j, ohms);
            } else if (ohms >= target_) {
                break;
            }
        }
    }

    using Reach = BestList::Reach;

    // The partners y that joined to x give a value within the reach: each
    // join grows with y. None where lowest > highest.
    static Reach SeriesPartners(Reach r, double x) { return {r.lowest - x, r.highest - x}; }
    static Reach ParallelPartners(Reach r, double x) {
        constexpr double kNone = std::numeric_limits<double>::infinity();
        // x ∥ y stays below x, and below the lowest for every y once x is.
        const double lowest = r.lowest <= 0   ? 0
                              : r.lowest >= x ? kNone
                                              : 1 / (1 / r.lowest - 1 / x);
        const double highest = r.highest >= x ? kNone : 1 / (1 / r.highest - 1 / x);
        return {lowest, highest};
    }
    static Reach Partners(Join join, Reach r, double x) {
        return join == Join::Series ? SeriesPartners(r, x) : ParallelPartners(r, x);
    }

    // Offers the networks valueOf(list[j]) for j from `from` (the first
    // partner at the lowest of the reach or beyond) while the partner lies
    // within its highest: every partner outside the reach gives a network
    // surely out. valueOf must not fall as its argument grows.
    template <class List, class ValueOf, class FormOf>
    void UpTo(const List& list, std::size_t from, std::size_t last, double highest, Fixed fixed,
              ValueOf valueOf, FormOf formOf) {
        const std::size_t parts = fixed.parts + list[0].parts;
        for (std::size_t j = from; j < last; ++j) {
            const double y = list.Ohms(j);
            if (y > highest) break;
            if (!Holds(list, j)) continue;
            const double ohms = valueOf(y);
            if (best_.SurelyOut(ohms) || best_.FewerPartsOutrankNear(ohms, parts)) {
                if (ohms >= target_) break;
                continue;
            }
            if (!best_.Outranked(ohms, parts, fixed.total + list.Total(j))) best_.Offer(formOf(j));
        }
    }

    // UpTo once the list is bounded; before, from the ideal partner outward,
    // so that the nearest networks come first and bound it at once.
    template <class IdealOf, class ValueOf, class FormOf>
    void Partnered(const PairView& list, std::size_t from, double highest, IdealOf idealOf,
                   Fixed fixed, ValueOf valueOf, FormOf formOf) {
        if (best_.Bounded()) {
            UpTo(list, from, list.size(), highest, fixed, valueOf, formOf);
        } else {
            AroundPlace(list, from, list.size(), list.LowerBound(idealOf()), fixed, valueOf,
                        formOf);
        }
    }

    // (x ⊗ y) for x, y two-part networks, y not before x in the list. The
    // partners within reach fall as x grows.
    void PairsOfPairs(const PairView& pairs, Join join) {
        std::size_t place = pairs.size();
        // x ∥ y lies below x: an x below the reach gives nothing.
        const double lowest = best_.Within().lowest;
        const std::size_t first =
            join == Join::Parallel && lowest > 0 ? pairs.LowerBound(lowest) : 0;
        for (std::size_t k = first; k < pairs.size(); ++k) {
            // A network beyond the search's values is passed by; the next
            // within them ends the search as well as it would.
            if (!pairs.Holds(k)) continue;
            const double x = pairs.Ohms(k);
            const Reach partners = Partners(join, best_.Within(), x);
            if (partners.highest < x) break;  // x ⊗ x is too much, and more so further on
            if (partners.lowest > pairs.Highest()) continue;
            place = pairs.LowerBoundFrom(partners.lowest, place);
            Partnered(
                pairs, std::max(place, k), partners.highest,
                [&] { return IdealPartner(join, target_, x); }, {2, pairs.Total(k)},
                [&](double y) { return JoinedOhms(join, x, y); },
                [&](std::size_t j) {
                    return JoinedForm(join, PairForm(pairs[k]), PairForm(pairs[j]));
                });
        }
    }

    // a + (b ∥ m), m a two-part network.
    void PartWithSeriesOfParallel(const PairView& pairs) {
        const double leastGroup = ParallelOhms(values_.front(), pairs.Lowest());
        for (std::size_t i = 0; i < values_.size(); ++i) {
            const double a = values_[i];
            const Reach groups = SeriesPartners(best_.Within(), a);  // for b ∥ m
            if (groups.highest < leastGroup) break;                  // larger parts give more
            for (std::size_t k = values_.size(); k-- > 0;) {
                const double b = values_[k];
                const Reach partners = ParallelPartners(groups, b);
                if (partners.lowest > pairs.Highest()) break;  // smaller b give less
                if (partners.highest < pairs.Lowest()) continue;
                const std::size_t place = pairs.LowerBound(partners.lowest);
                Partnered(
                    pairs, place, partners.highest,
                    [&] {
                        const double rest = IdealPartner(Join::Series, target_, a);
                        return rest > 0 ? IdealPartner(Join::Parallel, rest, b) : 0;
                    },
                    {2, a + b}, [&](double m) { return SeriesOhms(a, ParallelOhms(b, m)); },
                    [&](std::size_t j) {
                        return JoinedForm(Join::Series, Part(i),
                                          JoinedForm(Join::Parallel, Part(k), PairForm(pairs[j])));
                    });
            }
        }
    }

    // a ∥ (b + m), m a two-part network.
    void PartInParallelWithSeries(const PairView& pairs) {
        const double mostGroup = SeriesOhms(values_.back(), pairs.Highest());
        for (std::size_t i = values_.size(); i-- > 0;) {
            const double a = values_[i];
            const Reach groups = ParallelPartners(best_.Within(), a);  // for b + m
            if (groups.lowest > mostGroup) break;                      // smaller parts give less
            for (std::size_t k = 0; k < values_.size(); ++k) {
                const double b = values_[k];
                const Reach partners = SeriesPartners(groups, b);
                if (partners.highest < pairs.Lowest()) break;  // larger b give more
                if (partners.lowest > pairs.Highest()) continue;
                const std::size_t place = pairs.LowerBound(partners.lowest);
                Partnered(
                    pairs, place, partners.highest,
                    [&] {
                        return IdealPartner(Join::Series, IdealPartner(Join::Parallel, target_, a),
                                            b);
                    },
                    {2, a + b}, [&](double m) { return ParallelOhms(a, SeriesOhms(b, m)); },
                    [&](std::size_t j) {
                        return JoinedForm(Join::Parallel, Part(i),
                                          JoinedForm(Join::Series, Part(k), PairForm(pairs[j])));
                    });
            }
        }
    }

    Form Part(std::size_t i) const { return PartForm(values_, Index(i)); }
    Form PairForm(const SmallNetwork& pair) const {
        return JoinedForm(pair.join(), Part(pair.first), Part(pair.second));
    }

    double target_;
    const std::vector<double>& values_;
    SmallNetworkList parts_;
    BestList best_;
};

}  // namespace

std::optional<NetworkRefusal> WhyNoNetworks(double target, std::span<const double> values,
                                            int maxParts) {
    if (!HasStandardValues(target)) return NetworkRefusal::TargetOutOfRange;
    if (values.empty()) return NetworkRefusal::NoValues;
    if (!std::all_of(values.begin(), values.end(), HasStandardValues))
        return NetworkRefusal::ValueOutOfRange;
    if (maxParts < 1 || maxParts > kMostNetworkParts) return NetworkRefusal::PartsOutOfRange;
    if (DistinctValues(values).size() > MostNetworkValues(maxParts))
        return NetworkRefusal::TooManyValues;
    return std::nullopt;
}

namespace {

TwoPartSourceFor KeptAt(TablePlace place) {
    return [place](const std::vector<double>& distinct) {
        return TwoPartSource{KeptTwoPartTable(place, distinct)};
    };
}

}  // namespace

std::vector<Network> BestNetworks(double target, std::span<const double> values, int maxParts,
                                  std::size_t count, TablePlace place) {
    return BestNetworks(target, values, maxParts, count, KeptAt(place));
}

std::vector<Network> BestNetworks(double target, std::span<const double> values, int maxParts,
                                  std::size_t count, const TwoPartSourceFor& pairsFor) {
    if (WhyNoNetworks(target, values, maxParts) || count == 0) return {};
    const std::vector<double> distinct = DistinctValues(values);
    Search search(target, distinct, count);
    search.OnePart();
    if (maxParts >= 2) search.TwoParts();
    // Exact networks of fewer parts, enough of them, make the rest needless.
    if (maxParts >= 3 && search.Wanted(3)) {
        const TwoPartSource source = pairsFor(distinct);
        const PairView pairs(source, distinct);
        search.ThreeParts(pairs);
        if (maxParts >= 4 && search.Wanted(4)) search.FourParts(pairs);
    }
    return search.Take();
}

namespace {

// A network of the technician's list, with what its order looks at.
struct Row {
    Network network;
    bool onTarget;
    bool bestOfItsParts;  // the first network of its number of parts
    std::size_t tier = 0;
    double total = 0;
};

bool TechnicianFirst(const Row& a, const Row& b) {
    const std::size_t aParts = a.network.parts.size(), bParts = b.network.parts.size();
    if (a.onTarget != b.onTarget) return a.onTarget;
    if (a.onTarget && aParts != bParts) return aParts < bParts;
    if (a.tier != b.tier) return a.tier < b.tier;
    if (aParts != bParts) return aParts < bParts;
    if (a.total != b.total) return a.total < b.total;
    return a.network.text < b.network.text;
}

// Errors in tiers as BestList::Take has them, over all the rows at once.
void PlaceInTiers(std::vector<Row>& rows, double target) {
    std::vector<Row*> byError;
    for (Row& row : rows) byError.push_back(&row);
    std::stable_sort(byError.begin(), byError.end(), [](const Row* a, const Row* b) {
        return std::abs(a->network.relativeError) < std::abs(b->network.relativeError);
    });
    std::size_t tier = 0;
    for (std::size_t first = 0; first < byError.size(); ++tier) {
        const double opener = std::abs(byError[first]->network.relativeError);
        const double width = kEqualErrorsWithin * byError[first]->network.ohms / target;
        std::size_t end = first;
        while (end < byError.size() &&
               std::abs(byError[end]->network.relativeError) - opener < width)
            byError[end++]->tier = tier;
        first = end;
    }
}

}  // namespace

std::vector<Network> TechnicianNetworks(double target, std::span<const double> values, int maxParts,
                                        std::size_t count, double tolerancePercent,
                                        TablePlace place) {
    return TechnicianNetworks(target, values, maxParts, count, tolerancePercent, KeptAt(place));
}

std::vector<Network> TechnicianNetworks(double target, std::span<const double> values, int maxParts,
                                        std::size_t count, double tolerancePercent,
                                        const TwoPartSourceFor& pairsFor) {
    if (WhyNoNetworks(target, values, maxParts) || count == 0) return {};
    const std::vector<double> distinct = DistinctValues(values);
    std::optional<TwoPartSource> source;
    std::optional<PairView> pairs;
    if (maxParts >= 3) pairs.emplace(*(source = pairsFor(distinct)), distinct);
    const double onTargetError = tolerancePercent / 1000;  // a tenth, as a fraction
    // Each number of parts searched alone, by error. Networks on target of
    // fewer parts come before every network of more, so of these only as
    // many can still enter as those leave room for, and at least their best.
    std::vector<Row> rows;
    std::size_t onTargetFewer = 0;
    for (int parts = 1; parts <= maxParts; ++parts) {
        Search search(target, distinct, count - std::min(count - 1, onTargetFewer), true);
        search.OnlyOf(parts, pairs ? &*pairs : nullptr);
        std::vector<Network> found = search.Take();
        for (std::size_t i = 0; i < found.size(); ++i) {
            Network& network = found[i];
            if (IsExactNetwork(network.relativeError)) network.relativeError = 0;
            const bool onTarget = std::abs(network.relativeError) <= onTargetError;
            onTargetFewer += onTarget ? 1 : 0;
            rows.push_back({std::move(network), onTarget, i == 0});
            rows.back().total = TotalOf(rows.back().network.parts);
        }
    }
    PlaceInTiers(rows, target);
    std::sort(rows.begin(), rows.end(), TechnicianFirst);
    std::size_t bests = 0;
    for (const Row& row : rows) bests += row.bestOfItsParts ? 1 : 0;
    const std::size_t others = count > bests ? count - bests : 0;
    std::vector<Network> networks;
    std::size_t othersTaken = 0;
    for (Row& row : rows) {
        if (!row.bestOfItsParts) {
            if (othersTaken == others) continue;
            ++othersTaken;
        }
        networks.push_back(std::move(row.network));
    }
    return networks;
}

}  // namespace ohmira
