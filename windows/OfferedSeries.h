#pragma once
// The series each tool window offers, all in one place: each a filter over
// the core's table of series (core/Series.h), so that a new row shows
// wherever its place or tolerance falls and nowhere else.

#include "core/Series.h"

namespace ohmira::windows {

// The finders offer every series from E12 on, the pair finder up to E96.
inline constexpr SeriesList kPairFinderSeries = SeriesFromTo(ESeries::E12, ESeries::E96);
inline constexpr SeriesList kNetworkFinderSeries = SeriesFromTo(ESeries::E12, ESeries::E192);

// The parts view offers the series of the parts stocked most: 5 % carbon
// film, 1 % and 0.5 % metal film; their parts come in the series' tolerance.
inline constexpr SeriesList kPartSeries = SeriesWhere([](const SeriesRow& row) {
    return row.tolerancePercent == 5 || row.tolerancePercent == 1 || row.tolerancePercent == 0.5;
});

// A resistor field's tooltip shows its neighbours in the two most common,
// and its menu offers the nearest of each.
inline constexpr SeriesList kTipSeries = SeriesWhere(
    [](const SeriesRow& row) { return row.tolerancePercent == 5 || row.tolerancePercent == 1; });

}  // namespace ohmira::windows
