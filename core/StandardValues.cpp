/*
 * Finds the standard values of a series, or of a given list, on either side of a resistance, and
 * supplies the values and the ranking for a search of resistor pairs. A series lookup first
 * settles the decade, then scans its significands, keeping both neighbours as integers with a
 * power of ten until the halfway point is decided. The pair functions draw on either a series or
 * the parts at hand. Series lookups need a positive, finite resistance, since the decade comes
 * from its logarithm.
 */
#include "core/StandardValues.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/CircuitFormulas.h"
#include "core/SmallNetworks.h"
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
    // Dividing by the exact 10^n rounds once; multiplying by 10^-n would round twice, as 10^-n has
    // no exact binary form. So 47 with exponent -1 is 47 / 10, the double nearest 4.7.
    if (exponent < 0 && exponent >= -22) return significand / PowerOfTen(-exponent);
    return significand * PowerOfTen(exponent);
}

// The value of a significand in the decade [10^decade, 10^(decade+1)).
double ValueIn(ESeries series, int significand, int decade) {
    // E24's 47 in decade 3 gets exponent 2 and gives 4700; E96's 475 there gets exponent 1 and
    // gives 4750.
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
    // The logarithm may round across a power of ten, so it is only a first guess; the loops settle
    // it with the same ValueIn the neighbours are compared by. 4800 gives floor(3.68) = 3, and
    // 1000 <= 4800 < 10000 holds at once.
    int decade = int(std::floor(std::log10(resistance)));
    while (ValueIn(series, first, decade) > resistance) --decade;
    while (ValueIn(series, first, decade + 1) <= resistance) ++decade;
    return decade;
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
    // Both significands are brought to the smaller exponent so that they add as integers. For 9100
    // and 10000 in E24, 91 x 10^2 and 10 x 10^3 become 91 and 100 at exponent 2; 5 x 191 = 955,
    // read as 955E1, is 9550.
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
    // above starts at the next decade's first value, for a resistance past the last significand:
    // 9500 in E24 lies between 9100 and 10000.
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
    // A tie goes to the lower value: 4.9, halfway between 4.7 and 5.1 in E24, gives 4.7.
    if (below == above || !(resistance > Midpoint(n.below, n.above)))
        return CandidateFor(below, resistance);
    return CandidateFor(above, resistance);
}

std::optional<Neighbours> NearestValuesIn(std::span<const double> ascending, double resistance) {
    if (ascending.empty()) return std::nullopt;
    const auto above = std::lower_bound(ascending.begin(), ascending.end(), resistance);
    const double upper = above == ascending.end() ? ascending.back() : *above;
    // Outside the list both neighbours are its nearest end, so lower can lie above the resistance.
    // The end test comes first because *above may be read only after it.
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
    // Empty when the window misses the range of standard values, as for 1e16, whose lower limit
    // 1e13 is above 1e12. Past this test lowest is at least 1e-3, which DecadeOf can take.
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

// A leg's parts added to a running total, from left to right.
double AddParts(double total, const PairLeg& leg, double value) {
    if (leg.parts.empty()) return total + value;
    for (const double p : leg.parts) total += p;
    return total;
}

}  // namespace

bool RanksBefore(const StandardPair& a, const StandardPair& b) {
    const auto rankOf = [](const StandardPair& p) {
        const std::size_t parts = std::max<std::size_t>(1, p.leg1.parts.size()) +
                                  std::max<std::size_t>(1, p.leg2.parts.size());
        // The total adds the parts themselves, so a leg of two 1000 ohm parts counts 2000 whatever
        // r1 is.
        return PairRank{std::abs(p.relativeError),
                        AddParts(AddParts(0, p.leg1, p.r1), p.leg2, p.r2), parts, p.r1};
    };
    return RankedBefore(rankOf(a), rankOf(b));
}

std::vector<double> PairValues(ESeries series) {
    std::vector<double> values;
    // Decades 1 to 5, since decade 6 begins at the limit itself; the limit is then added alone,
    // giving 5 x 24 + 1 = 121 values for E24.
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
    // Legs of two are limited because n values form n x (n + 1) two-part networks: 121 values give
    // 14762. Other counts of parts per leg are refused.
    if (search.partsPerLeg == 1) return true;
    const std::size_t values =
        search.partsAtHand ? search.partsAtHand->size() : PairValues(search.series).size();
    return search.partsPerLeg == 2 && values <= kMostLegOfTwoValues;
}

std::size_t PartsOf(const StandardPair& pair) {
    return std::max<std::size_t>(1, pair.leg1.parts.size()) +
           std::max<std::size_t>(1, pair.leg2.parts.size());
}

// A tenth of the tolerance, as a fraction: 5 per cent gives 0.005, which is 0.5 per cent.
double OnTargetError(const PairSearch& search) { return PartsTolerancePercent(search) / 1000; }

bool SimplerRanksBefore(const StandardPair& a, const StandardPair& b, double onTargetError) {
    const bool aOnTarget = std::abs(a.relativeError) <= onTargetError;
    const bool bOnTarget = std::abs(b.relativeError) <= onTargetError;
    if (aOnTarget != bOnTarget) return aOnTarget;
    // Fewer parts outweigh a smaller error only when both pairs are on target. At a limit of
    // 0.005, two parts with an error of 0.004 go before four with 0.0001, but two parts at 0.006
    // go after them.
    if (aOnTarget && PartsOf(a) != PartsOf(b)) return PartsOf(a) < PartsOf(b);
    return RanksBefore(a, b);  // by error, then the lower total
}

}  // namespace ohmira
