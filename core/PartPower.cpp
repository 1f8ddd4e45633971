#include "core/PartPower.h"

#include <cmath>

namespace ohmira {

namespace {

// A part may turn into heat at most this share of its rating.
constexpr double kDerating = 0.5;
// A power computed in doubles carries rounding: 5 V across 100 ohms comes out
// a bit above 0.25 W. Within a part in 10^9 of half a rating counts as at it.
constexpr double kSameValue = 1e-9;

bool IsPositiveFinite(double x) { return x > 0 && std::isfinite(x); }
bool IsNotNegativeFinite(double x) { return x >= 0 && std::isfinite(x); }

// The load of a resistor with this current; nothing when the power overflows.
std::optional<ResistorLoad> LoadOf(double amperes, double ohms) {
    const double watts = amperes * amperes * ohms;
    if (!std::isfinite(amperes) || !std::isfinite(watts)) return std::nullopt;
    return ResistorLoad{amperes, watts, SmallestRating(watts)};
}

std::optional<PairLoads> PairOf(std::optional<ResistorLoad> r1, std::optional<ResistorLoad> r2) {
    if (!r1 || !r2) return std::nullopt;
    return PairLoads{*r1, *r2};
}

}  // namespace

std::optional<double> SmallestRating(double watts) {
    if (!IsNotNegativeFinite(watts)) return std::nullopt;
    for (const double rating : kPowerRatings)
        if (watts <= rating * kDerating * (1 + kSameValue)) return rating;
    return std::nullopt;
}

std::optional<PairLoads> DividerLoads(double vin, double r1, double r2) {
    if (!std::isfinite(vin) || !IsPositiveFinite(r1) || !IsPositiveFinite(r2)) return std::nullopt;
    const double total = r1 + r2;
    if (!std::isfinite(total)) return std::nullopt;
    const double amperes = vin / total;
    return PairOf(LoadOf(amperes, r1), LoadOf(amperes, r2));
}

std::optional<PairLoads> ParallelLoads(double volts, double r1, double r2) {
    if (!std::isfinite(volts) || !IsPositiveFinite(r1) || !IsPositiveFinite(r2))
        return std::nullopt;
    return PairOf(LoadOf(volts / r1, r1), LoadOf(volts / r2, r2));
}

std::optional<PairLoads> RegulatorLoads(double r1, double r2, double referenceVolts,
                                        double adjustAmperes) {
    if (!IsPositiveFinite(r1) || !IsPositiveFinite(r2) || !IsNotNegativeFinite(referenceVolts) ||
        !IsNotNegativeFinite(adjustAmperes))
        return std::nullopt;
    const double r1Amperes = referenceVolts / r1;
    return PairOf(LoadOf(r1Amperes, r1), LoadOf(r1Amperes + adjustAmperes, r2));
}

}  // namespace ohmira
