#pragma once
// The IEC 60063 E series as one table: each series' name, significands,
// tolerance and marking digits. Every use of a series (its nearest values,
// its marking, the lists the tool windows offer) reads this table, so that a
// new series is one row.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace ohmira {

// In the table's order, fewest values first.
enum class ESeries { E3, E6, E12, E24, E48, E96, E192 };

namespace series_detail {

// The standard's two tables from which the others take every n-th value: the
// two-digit E24 keeps its historic values (2.7, 3.0 ... 8.2) rather than
// those of the formula 10^(i/24); E192 holds 920 where the formula gives 919.
inline constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                             33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
inline constexpr std::array<int, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// Every step-th value of a table, from its first.
template <std::size_t Step, std::size_t N>
constexpr std::array<int, N / Step> EveryNth(const std::array<int, N>& table) {
    static_assert(N % Step == 0);
    std::array<int, N / Step> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = table[i * Step];
    return values;
}

inline constexpr auto kE3 = EveryNth<8>(kE24);
inline constexpr auto kE6 = EveryNth<4>(kE24);
inline constexpr auto kE12 = EveryNth<2>(kE24);
inline constexpr auto kE48 = EveryNth<4>(kE192);
inline constexpr auto kE96 = EveryNth<2>(kE192);

}  // namespace series_detail

struct SeriesRow {
    ESeries series;
    std::string_view name;  // "E24"
    // One decade, ascending: two digits (10..82) for E3 to E24, three
    // (100..988) for E48 to E192, as the standard's table has them.
    std::span<const int> significands;
    // The tolerance parts of the series are commonly made in, in per cent;
    // for E3 the standard says only that it lies above this.
    double tolerancePercent;
    bool toleranceAbove;
    int markingDigits;  // significant digits of its colour bands and codes
};

inline constexpr SeriesRow kSeriesTable[] = {
    {ESeries::E3, "E3", series_detail::kE3, 20, true, 2},
    {ESeries::E6, "E6", series_detail::kE6, 20, false, 2},
    {ESeries::E12, "E12", series_detail::kE12, 10, false, 2},
    {ESeries::E24, "E24", series_detail::kE24, 5, false, 2},
    {ESeries::E48, "E48", series_detail::kE48, 2, false, 3},
    {ESeries::E96, "E96", series_detail::kE96, 1, false, 3},
    {ESeries::E192, "E192", series_detail::kE192, 0.5, false, 3},
};
inline constexpr std::size_t kSeriesCount = std::size(kSeriesTable);

namespace series_detail {
constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kSeriesCount; ++i)
        if (kSeriesTable[i].series != ESeries(i)) return false;
    return true;
}
static_assert(RowsInOrder(), "a series' row stands at its place in ESeries");
}  // namespace series_detail

constexpr const SeriesRow& RowOf(ESeries series) { return kSeriesTable[std::size_t(series)]; }

constexpr std::string_view SeriesName(ESeries series) { return RowOf(series).name; }
constexpr std::span<const int> SeriesSignificands(ESeries series) {
    return RowOf(series).significands;
}
constexpr double SeriesTolerancePercent(ESeries series) { return RowOf(series).tolerancePercent; }

// A choice of series from the table, in its order.
struct SeriesList {
    std::array<ESeries, kSeriesCount> items{};
    std::size_t count = 0;

    constexpr std::size_t size() const { return count; }
    constexpr ESeries operator[](std::size_t i) const { return items[i]; }
    constexpr const ESeries* begin() const { return items.data(); }
    constexpr const ESeries* end() const { return items.data() + count; }
    constexpr operator std::span<const ESeries>() const { return {items.data(), count}; }
    // The place of a series in the list, or -1 where it is not.
    constexpr int IndexOf(ESeries series) const {
        for (std::size_t i = 0; i < count; ++i)
            if (items[i] == series) return int(i);
        return -1;
    }
};

// The series whose rows the filter keeps.
template <class Keep>
constexpr SeriesList SeriesWhere(Keep keep) {
    SeriesList list;
    for (const SeriesRow& row : kSeriesTable)
        if (keep(row)) list.items[list.count++] = row.series;
    return list;
}

// first, last and every series between them.
constexpr SeriesList SeriesFromTo(ESeries first, ESeries last) {
    return SeriesWhere(
        [=](const SeriesRow& row) { return row.series >= first && row.series <= last; });
}

}  // namespace ohmira
