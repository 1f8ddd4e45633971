#pragma once
// Every network of one or two parts from a set of values, sorted by value:
// where the network search and the pair finder's legs look a partner up.
// Values, texts and joins are those of core/Networks.h.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/NetworkJoin.h"
#include "core/Series.h"

namespace ohmira {

// The two joins of two values, as every network's value is computed.
inline double SeriesOhms(double a, double b) { return a + b; }
inline double ParallelOhms(double a, double b) { return 1 / (1 / a + 1 / b); }
inline double JoinedOhms(Join join, double a, double b) {
    return join == Join::Series ? SeriesOhms(a, b) : ParallelOhms(a, b);
}

// " + " or " ∥ ", between the members of a written network.
std::string_view JoinSign(Join join);

// A part, or two parts joined: indices into the values, first <= second.
struct SmallNetwork {
    double ohms;
    std::uint16_t first;
    std::uint16_t second;  // the same as first for a single part
    std::uint8_t parts;    // 1 or 2
    bool parallel;         // two parts only; a byte, to keep an entry at 16

    Join join() const { return parallel ? Join::Parallel : Join::Series; }
};

class SmallNetworkList {
public:
    // values: distinct, ascending, positive, at most 32,768 (kMostNetworkValues) of
    // them, and outliving the list. Holds the networks of minParts to
    // maxParts parts (1 to 2).
    SmallNetworkList(const std::vector<double>& values, int minParts, int maxParts);

    std::size_t size() const { return size_; }
    SmallNetwork operator[](std::size_t i) const {
        const std::uint32_t s = shape_[i];
        return {ohms_[i], std::uint16_t(s & kPartMask), std::uint16_t((s >> kPartBits) & kPartMask),
                std::uint8_t(s & kPairBit ? 2 : 1), (s & kParallelBit) != 0};
    }
    double Ohms(std::size_t i) const { return ohms_[i]; }
    double Lowest() const { return ohms_[0]; }
    double Highest() const { return ohms_[size_ - 1]; }

    // The first network of at least this value (size() when none), and the
    // first of more than it.
    std::size_t LowerBound(double ohms) const;
    std::size_t UpperBound(double ohms) const;
    // LowerBound, found by stepping from a place near it when there is one:
    // lookups whose values move a little at a time then read the list in
    // order instead of jumping about it.
    std::size_t LowerBoundFrom(double ohms, std::size_t near) const;
    std::size_t UpperBoundFrom(double ohms, std::size_t near) const;

    // The parts in written order (ascending), their sum, and the text.
    std::vector<double> Parts(std::size_t i) const;
    double Total(std::size_t i) const;
    std::string Text(std::size_t i) const;

private:
    // A network's parts and join in 32 bits: the values' indices in 15 bits
    // each, whether a pair, whether parallel.
    static constexpr int kPartBits = 15;
    static constexpr std::uint32_t kPartMask = (1u << kPartBits) - 1;
    static constexpr std::uint32_t kPairBit = 1u << 30;
    static constexpr std::uint32_t kParallelBit = 1u << 31;
    static std::uint32_t ShapeOf(const SmallNetwork& s) {
        return s.first | std::uint32_t(s.second) << kPartBits | (s.parts == 2 ? kPairBit : 0) |
               (s.parallel ? kParallelBit : 0);
    }

    void ChooseBuckets(double lowest, double highest, std::size_t networks);
    std::size_t BucketOf(double ohms) const;
    void SortBucket(std::size_t first, std::size_t last);

    const std::vector<double>& values_;
    // Written once, by bucket: the values apart from the rest, so that a
    // lookup reads 8 bytes a network, and 12 bytes a network in all.
    std::unique_ptr<double[]> ohms_;
    std::unique_ptr<std::uint32_t[]> shape_;
    std::size_t size_ = 0;
    // A lookup goes by bucket first: the leading bits of a positive double
    // grow with its value, so they index the list directly, and a short
    // binary search in the bucket ends it.
    std::vector<std::uint32_t> bucketStart_;  // each bucket's first entry; then the end
    std::uint64_t lowestBits_ = 0;
    int shift_ = 0;
};

// Every two-part network of a set of values, with the values it indexes.
struct TwoPartTable {
    explicit TwoPartTable(std::vector<double> distinct)
        : values(std::move(distinct)), networks(values, 2, 2) {}
    TwoPartTable(const TwoPartTable&) = delete;
    TwoPartTable& operator=(const TwoPartTable&) = delete;

    const std::vector<double> values;  // distinct, ascending
    const SmallNetworkList networks;   // refers to values
};

// Where the tables are kept between searches: each place holds the table of
// the last values asked for there, for the life of the program, so that a
// series searched again finds its table built, and the drawer's place holds
// only the table of its current contents. Any thread may ask; a search
// keeps the table it was given while a newer one replaces it.
// Every series has a place of its own after these two, at its place in the
// table of series (SeriesTablePlace).
enum class TablePlace : std::size_t { Other, Drawer };
inline constexpr std::size_t kTablePlaces = 2 + kSeriesCount;
constexpr TablePlace SeriesTablePlace(ESeries series) {
    return TablePlace(std::size_t(TablePlace::Drawer) + 1 + std::size_t(series));
}

std::shared_ptr<const TwoPartTable> KeptTwoPartTable(TablePlace place,
                                                     std::span<const double> distinct);

}  // namespace ohmira
