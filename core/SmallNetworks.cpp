#include "core/SmallNetworks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <mutex>
#include <tuple>
#include <utility>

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
    // 1 / (1/a + 1/b) with each 1/a divided once: the same roundings.
    std::vector<double> reciprocals(n);
    for (std::size_t i = 0; i < n; ++i) reciprocals[i] = 1 / values[i];
    const auto forEach = [&](auto visit) {
        for (std::size_t i = 0; i < n; ++i) {
            const auto part = std::uint16_t(i);
            if (singles) visit(SmallNetwork{values[i], part, part, 1, false});
            if (!pairs) continue;
            for (std::size_t j = i; j < n; ++j) {
                visit(SmallNetwork{SeriesOhms(values[i], values[j]), part, std::uint16_t(j), 2,
                                   false});
                visit(SmallNetwork{1 / (reciprocals[i] + reciprocals[j]), part, std::uint16_t(j), 2,
                                   true});
            }
        }
    };
    // Each join grows with each side, so the ends are known at once.
    const double front = values.front(), back = values.back();
    ChooseBuckets(pairs ? ParallelOhms(front, front) : front, pairs ? SeriesOhms(back, back) : back,
                  (singles ? n : 0) + (pairs ? n * (n + 1) : 0));
    forEach([&](const SmallNetwork& s) { ++bucketStart_[BucketOf(s.ohms) + 1]; });
    for (std::size_t b = 1; b < bucketStart_.size(); ++b) bucketStart_[b] += bucketStart_[b - 1];
    size_ = bucketStart_.back();
    ohms_ = std::make_unique_for_overwrite<double[]>(size_);
    shape_ = std::make_unique_for_overwrite<std::uint32_t[]>(size_);
    std::vector<std::uint32_t> next(bucketStart_.begin(), bucketStart_.end() - 1);
    forEach([&](const SmallNetwork& s) {
        const std::uint32_t at = next[BucketOf(s.ohms)]++;
        ohms_[at] = s.ohms;
        shape_[at] = ShapeOf(s);
    });
    for (std::size_t b = 0; b + 1 < bucketStart_.size(); ++b)
        SortBucket(bucketStart_[b], bucketStart_[b + 1]);
}

// A bucket holds a few networks as a rule: those are sorted in place, the
// values and shapes together; a crowded one by way of a copy.
void SmallNetworkList::SortBucket(std::size_t first, std::size_t last) {
    constexpr std::size_t kFew = 24;
    if (last - first <= kFew) {
        for (std::size_t i = first + 1; i < last; ++i) {
            const double ohms = ohms_[i];
            const std::uint32_t shape = shape_[i];
            std::size_t j = i;
            for (; j > first && ohms_[j - 1] > ohms; --j) {
                ohms_[j] = ohms_[j - 1];
                shape_[j] = shape_[j - 1];
            }
            ohms_[j] = ohms;
            shape_[j] = shape;
        }
        return;
    }
    std::vector<std::pair<double, std::uint32_t>> crowd;
    crowd.reserve(last - first);
    for (std::size_t i = first; i < last; ++i) crowd.emplace_back(ohms_[i], shape_[i]);
    std::stable_sort(crowd.begin(), crowd.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (std::size_t i = first; i < last; ++i) std::tie(ohms_[i], shape_[i]) = crowd[i - first];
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
    const double* first = ohms_.get() + bucketStart_[b];
    std::size_t length = bucketStart_[b + 1] - bucketStart_[b];
    if (length == 0) return bucketStart_[b];
    // Without branches: a bucket's few values take as many steps whatever they are.
    while (length > 1) {
        const std::size_t half = length / 2;
        first = first[half] < ohms ? first + half : first;
        length -= half;
    }
    return std::size_t(first - ohms_.get()) + (*first < ohms ? 1 : 0);
}

// For doubles, the first above x is the first at or above the next double.
std::size_t SmallNetworkList::UpperBound(double ohms) const {
    return LowerBound(std::nextafter(ohms, std::numeric_limits<double>::infinity()));
}

std::size_t SmallNetworkList::LowerBoundFrom(double ohms, std::size_t near) const {
    constexpr int kSteps = 8;
    std::size_t i = std::min(near, size_);
    for (int step = 0; step < kSteps; ++step) {
        if (i > 0 && !(ohms_[i - 1] < ohms)) {
            --i;
        } else if (i < size_ && ohms_[i] < ohms) {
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
    const SmallNetwork s = (*this)[i];
    if (s.parts == 1) return {values_[s.first]};
    return {values_[s.first], values_[s.second]};
}

double SmallNetworkList::Total(std::size_t i) const {
    const SmallNetwork s = (*this)[i];
    return s.parts == 1 ? values_[s.first] : values_[s.first] + values_[s.second];
}

std::string SmallNetworkList::Text(std::size_t i) const {
    const SmallNetwork s = (*this)[i];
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
