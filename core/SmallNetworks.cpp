#include "core/SmallNetworks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <mutex>

#include "core/ResistanceText.h"

namespace ohmira {

namespace {

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

}  // namespace

std::string_view JoinSign(Join join) { return join == Join::Series ? " + " : " \u2225 "; }

SmallNetworkList::SmallNetworkList(const std::vector<double>& values, int minParts, int maxParts)
    : values_(values) {
    const std::size_t n = values.size();
    const bool singles = minParts <= 1, pairs = maxParts >= 2;
    const auto forEach = [&](auto visit) {
        for (std::size_t i = 0; i < n; ++i) {
            const auto part = std::uint16_t(i);
            if (singles) visit(SmallNetwork{values[i], part, part, 1, false});
            if (!pairs) continue;
            for (std::size_t j = i; j < n; ++j)
                for (const Join join : {Join::Series, Join::Parallel})
                    visit(SmallNetwork{JoinedOhms(join, values[i], values[j]), part,
                                       std::uint16_t(j), 2, join == Join::Parallel});
        }
    };
    // Each join grows with each side, so the ends are known at once.
    const double front = values.front(), back = values.back();
    ChooseBuckets(pairs ? ParallelOhms(front, front) : front, pairs ? SeriesOhms(back, back) : back,
                  (singles ? n : 0) + (pairs ? n * (n + 1) : 0));
    forEach([&](const SmallNetwork& s) { ++bucketStart_[BucketOf(s.ohms) + 1]; });
    for (std::size_t b = 1; b < bucketStart_.size(); ++b) bucketStart_[b] += bucketStart_[b - 1];
    size_ = bucketStart_.back();
    all_ = std::make_unique_for_overwrite<SmallNetwork[]>(size_);
    std::vector<std::uint32_t> next(bucketStart_.begin(), bucketStart_.end() - 1);
    forEach([&](const SmallNetwork& s) { all_[next[BucketOf(s.ohms)]++] = s; });
    for (std::size_t b = 0; b + 1 < bucketStart_.size(); ++b)
        std::sort(all_.get() + bucketStart_[b], all_.get() + bucketStart_[b + 1],
                  [](const SmallNetwork& x, const SmallNetwork& y) { return x.ohms < y.ohms; });
}

// About four networks to a bucket, from the lowest value to the highest.
void SmallNetworkList::ChooseBuckets(double lowest, double highest, std::size_t networks) {
    lowestBits_ = Bits(lowest);
    const std::uint64_t span = Bits(highest) - lowestBits_;
    const std::size_t wanted = std::max<std::size_t>(1, networks / 4);
    while ((span >> shift_) >= wanted) ++shift_;
    bucketStart_.assign(std::size_t(span >> shift_) + 2, 0);
}

std::size_t SmallNetworkList::BucketOf(double ohms) const {
    return std::size_t((Bits(ohms) - lowestBits_) >> shift_);
}

std::size_t SmallNetworkList::LowerBound(double ohms) const {
    if (!(ohms > Lowest())) return 0;
    if (ohms > Highest()) return size_;
    const std::size_t b = BucketOf(ohms);
    const SmallNetwork* first = all_.get() + bucketStart_[b];
    const SmallNetwork* last = all_.get() + bucketStart_[b + 1];
    return std::size_t(
        std::lower_bound(first, last, ohms,
                         [](const SmallNetwork& s, double v) { return s.ohms < v; }) -
        all_.get());
}

// For doubles, the first above x is the first at or above the next double.
std::size_t SmallNetworkList::UpperBound(double ohms) const {
    return LowerBound(std::nextafter(ohms, std::numeric_limits<double>::infinity()));
}

std::size_t SmallNetworkList::LowerBoundFrom(double ohms, std::size_t near) const {
    constexpr int kSteps = 8;
    std::size_t i = std::min(near, size_);
    for (int step = 0; step < kSteps; ++step) {
        if (i > 0 && !(all_[i - 1].ohms < ohms)) {
            --i;
        } else if (i < size_ && all_[i].ohms < ohms) {
            ++i;
        } else {
            return i;
        }
    }
    return LowerBound(ohms);
}

std::size_t SmallNetworkList::UpperBoundFrom(double ohms, std::size_t near) const {
    return LowerBoundFrom(std::nextafter(ohms, std::numeric_limits<double>::infinity()), near);
}

std::vector<double> SmallNetworkList::Parts(std::size_t i) const {
    const SmallNetwork& s = all_[i];
    if (s.parts == 1) return {values_[s.first]};
    return {values_[s.first], values_[s.second]};
}

double SmallNetworkList::Total(std::size_t i) const {
    const SmallNetwork& s = all_[i];
    return s.parts == 1 ? values_[s.first] : values_[s.first] + values_[s.second];
}

std::string SmallNetworkList::Text(std::size_t i) const {
    const SmallNetwork& s = all_[i];
    std::string text = CompactResistanceText(values_[s.first]);
    if (s.parts == 2) {
        text += JoinSign(s.join());
        text += CompactResistanceText(values_[s.second]);
    }
    return text;
}

std::shared_ptr<const TwoPartTable> KeptTwoPartTable(TablePlace place,
                                                     std::span<const double> distinct) {
    static std::mutex guard;
    static std::shared_ptr<const TwoPartTable> kept[kTablePlaces];
    std::shared_ptr<const TwoPartTable>& slot = kept[std::size_t(place)];
    const auto same = [&](const std::shared_ptr<const TwoPartTable>& table) {
        return table && std::equal(table->values.begin(), table->values.end(), distinct.begin(),
                                   distinct.end());
    };
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (same(slot)) return slot;
        // The old table goes now, not after the new one is built: only
        // searches still running hold it.
        slot.reset();
    }
    // Built outside the lock, so that a search from another place need not
    // wait; two searches of the same new values may both build it.
    auto table =
        std::make_shared<const TwoPartTable>(std::vector<double>(distinct.begin(), distinct.end()));
    const std::lock_guard<std::mutex> lock(guard);
    slot = table;
    return table;
}

}  // namespace ohmira
