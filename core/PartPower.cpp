#include "core/PartPower.h"

#include <cmath>

namespace ohmira {

namespace {

// A part may turn into heat at most this share of its rating.
constexpr double kDerating = 0.5;
// A power computed in doubles carries rounding: 5 V across 100 ohms comes out
// a bit above 0.25 W. Within a part in 10^9 of half a rating counts as at it.
constexpr double kSameValue = 1e-9;

bool IsNotNegativeFinite(double x) { return x >= 0 && std::isfinite(x); }

}  // namespace

std::optional<ResistorLoad> LoadOf(double amperes, double ohms) {
    const double watts = amperes * amperes * ohms;
    if (!std::isfinite(amperes) || !std::isfinite(watts)) return std::nullopt;
    return ResistorLoad{amperes, watts, SmallestRating(watts)};
}

std::optional<PairLoads> PairOf(std::optional<ResistorLoad> r1, std::optional<ResistorLoad> r2) {
    if (!r1 || !r2) return std::nullopt;
    return PairLoads{*r1, *r2};
}

std::optional<double> SmallestRating(double watts) {
    if (!IsNotNegativeFinite(watts)) return std::nullopt;
    for (const double rating : kPowerRatings)
        if (watts <= rating * kDerating * (1 + kSameValue)) return rating;
    return std::nullopt;
}

}  // namespace ohmira
