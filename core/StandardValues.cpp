#include "core/StandardValues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/CheckedMath.h"
#include "core/CircuitFormulas.h"
#include "core/FieldReading.h"
#include "core/NumberRules.h"

namespace ohmira {

namespace {

// IEC 60063. E6 and E12 take every fourth and every second value of E24,
// which keeps its historic values (2.7, 3.0 ... 8.2) rather than those of
// the formula 10^(i/24). E48 takes every second value of E96. E192 holds
// 920 where the formula gives 919.
constexpr std::array<int, 6> kE6 = {10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 48> kE48 = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                      178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                      316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                      562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr std::array<int, 192> kE192 = {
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
    if (exponent < 0 && exponent >= -22) return significand / PowerOfTen(-exponent);
    return significand * PowerOfTen(exponent);
}

// The value of a significand in the decade [10^decade, 10^(decade+1)).
double ValueIn(ESeries series, int significand, int decade) {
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
    int decade = int(std::floor(std::log10(resistance)));
    while (ValueIn(series, first, decade) > resistance) --decade;
    while (ValueIn(series, first, decade + 1) <= resistance) ++decade;
    return decade;
}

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

}  // namespace

bool HasStandardValues(double resistance) {
    return resistance >= kLowestStandardResistance && resistance <= kHighestStandardResistance;
}

std::string_view SeriesName(ESeries series) {
    switch (series) {
        case ESeries::E6: return "E6";
        case ESeries::E12: return "E12";
        case ESeries::E24: return "E24";
        case ESeries::E48: return "E48";
        case ESeries::E96: return "E96";
        case ESeries::E192: return "E192";
    }
    return {};
}

std::span<const int> SeriesSignificands(ESeries series) {
    switch (series) {
        case ESeries::E6: return kE6;
        case ESeries::E12: return kE12;
        case ESeries::E24: return kE24;
        case ESeries::E48: return kE48;
        case ESeries::E96: return kE96;
        case ESeries::E192: return kE192;
    }
    return {};
}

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
    const int exponent = std::min(a.exponent, b.exponent);
    const long long scaledA = a.significand * Pow10Int(a.exponent - exponent);
    const long long scaledB = b.significand * Pow10Int(b.exponent - exponent);
    // (A + B) / 2 = 5 (A + B) x 10^-1, in whole digits.
    return ToDouble(
        ParseNumber(std::to_string(5 * (scaledA + scaledB)) + 'E' + std::to_string(exponent - 1)));
}

struct ExactNeighbours {
    ExactValue below;
    ExactValue above;
};

ExactNeighbours ExactNeighboursOf(ESeries series, double resistance) {
    const std::span<const int> significands = SeriesSignificands(series);
    const int decade = DecadeOf(series, resistance);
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
    if (below == above || !(resistance > Midpoint(n.below, n.above)))
        return CandidateFor(below, resistance);
    return CandidateFor(above, resistance);
}

std::optional<double> ReadNumber(std::string_view text) { return ReadField(text).Number(); }

std::optional<double> ReadPositive(std::string_view text) {
    const std::optional<double> value = ReadNumber(text);
    if (value && *value > 0) return value;
    return std::nullopt;
}

std::optional<double> DividerVout(double vin, double r1, double r2) {
    return AsSolved([=] { return formulas::DividerVout(vin, r1, r2); });
}
std::optional<double> DividerVin(double vout, double r1, double r2) {
    return AsSolved([=] { return formulas::DividerVin(vout, r1, r2); });
}
std::optional<double> ParallelTotal(double r1, double r2) {
    return AsSolved([=] { return formulas::ParallelTotal(r1, r2); });
}
std::optional<double> RegulatorVout(double r1, double r2) {
    return AsSolved([=] { return formulas::RegulatorVout(r1, r2); });
}
double RegulatorR1Current(double r1) { return formulas::kReferenceVolts / r1; }

// ------------------------------------------------------------ best pairs

namespace {

constexpr double kLowestPairValue = 10;
constexpr double kHighestPairValue = 1e6;

constexpr double kNoPartner = std::numeric_limits<double>::infinity();

// The best pairs seen so far, kept in order and cut at the wanted count.
class BestList {
public:
    explicit BestList(std::size_t count) : count_(count) {}
    // Whether the pair made it into the list.
    bool Offer(const StandardPair& pair) {
        if (count_ == 0 || (pairs_.size() == count_ && !RanksBefore(pair, pairs_.back())))
            return false;
        pairs_.insert(std::upper_bound(pairs_.begin(), pairs_.end(), pair, RanksBefore), pair);
        if (pairs_.size() > count_) pairs_.pop_back();
        return true;
    }
    std::vector<StandardPair> Take() { return std::move(pairs_); }

private:
    std::size_t count_;
    std::vector<StandardPair> pairs_;
};

// Whether a search lets a regulator take this R1: one that carries the least
// current asked of it, by the same test as the warning on a field's R1.
bool DrawsMinimumLoad(const PairSearch& search, double r1) {
    return !(search.regulatorMinimumLoad > 0) ||
           !(RegulatorR1Current(r1) < search.regulatorMinimumLoad);
}

// Which pairs a circuit takes besides the range: the parallel pair's two
// ways round are one pair; a regulator's R1 must draw its minimum load.
enum class PairRule { AnyPair, R1NotAboveR2, RegulatorLoad };

// The pairs a search may take: for each R1 the rule allows (ascending, so
// that the first one refused ends the list), the run of R2s that keeps
// R1 + R2 within the range (contiguous, since the total grows with R2).
// Visit gets R1 and the run [first, last), never empty.
template <class Visit>
void ForEachR1Run(const std::vector<double>& values, const PairSearch& search, PairRule rule,
                  Visit visit) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (rule == PairRule::RegulatorLoad && !DrawsMinimumLoad(search, values[i])) break;
        const double r1 = values[i];
        auto first = std::lower_bound(values.begin(), values.end(), search.minTotal - r1);
        if (rule == PairRule::R1NotAboveR2)
            first = std::max(first, values.begin() + std::ptrdiff_t(i));
        const auto last = std::upper_bound(values.begin(), values.end(), search.maxTotal - r1);
        if (first < last) visit(r1, first, last);
    }
}

// A circuit as the search sees it: its result is monotonic in R2 for a
// fixed R1, and idealR2 gives the R2 that would hit the wanted result
// exactly (infinity when none does).
template <class Result, class IdealR2>
std::vector<StandardPair> SearchPairs(double wanted, const PairSearch& search, PairRule rule,
                                      Result result, IdealR2 idealR2) {
    const std::vector<double> values = PairValues(search.series);
    const std::ptrdiff_t reach = std::ptrdiff_t(search.count);
    BestList best(search.count);
    ForEachR1Run(values, search, rule, [&](double r1, auto first, auto last) {
        // The error grows on both sides of the ideal partner, so the best
        // R2s are the nearest ones on each side, and a side ends at the first
        // R2 that no longer makes the list.
        const auto ideal = std::lower_bound(first, last, idealR2(r1));
        const auto offer = [&](auto r2) {
            // Values of 10 ohms to 1 megohm give no fault; a pair that did
            // would simply rank last.
            const double value = result(r1, *r2).value_or(kNoPartner);
            return best.Offer({r1, *r2, value, (value - wanted) / wanted});
        };
        for (auto r2 = ideal; r2 != first && ideal - r2 < reach;)
            if (!offer(--r2)) break;
        for (auto r2 = ideal; r2 != last && r2 - ideal < reach; ++r2)
            if (!offer(r2)) break;
    });
    return best.Take();
}

// The lowest and highest result over the search's pairs: a result monotonic
// in R2 takes its extremes for each R1 at the ends of R1's run.
template <class Result>
std::optional<ResultReach> ReachOf(const PairSearch& search, PairRule rule, Result result) {
    std::optional<ResultReach> reach;
    const auto take = [&](std::optional<double> value) {
        if (!value) return;
        if (!reach) reach = ResultReach{*value, *value};
        reach->lowest = std::min(reach->lowest, *value);
        reach->highest = std::max(reach->highest, *value);
    };
    ForEachR1Run(PairValues(search.series), search, rule, [&](double r1, auto first, auto last) {
        take(result(r1, *first));
        take(result(r1, *(last - 1)));
    });
    return reach;
}

}  // namespace

bool RanksBefore(const StandardPair& a, const StandardPair& b) {
    const double errorA = std::abs(a.relativeError), errorB = std::abs(b.relativeError);
    if (std::abs(errorA - errorB) >= kEqualErrorsWithin) return errorA < errorB;
    const double totalA = a.r1 + a.r2, totalB = b.r1 + b.r2;
    if (totalA != totalB) return totalA < totalB;
    return a.r1 < b.r1;
}

std::vector<double> PairValues(ESeries series) {
    std::vector<double> values;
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

bool DividerGoalReachable(double vin, double vout) {
    return vout > 0 && vout < vin && std::isfinite(vin);
}

bool ParallelGoalReachable(double total) { return total > 0 && std::isfinite(total); }

bool RegulatorGoalReachable(double vout) {
    return vout > formulas::kReferenceVolts && std::isfinite(vout);
}

std::vector<StandardPair> BestDividerPairs(double vin, double vout, const PairSearch& search) {
    if (!DividerGoalReachable(vin, vout)) return {};
    return SearchPairs(
        vout, search, PairRule::AnyPair,
        [vin](double r1, double r2) { return DividerVout(vin, r1, r2); },
        [&](double r1) { return r1 * vout / (vin - vout); });
}

std::vector<StandardPair> BestParallelPairs(double total, const PairSearch& search) {
    if (!ParallelGoalReachable(total)) return {};
    return SearchPairs(total, search, PairRule::R1NotAboveR2, ParallelTotal, [total](double r1) {
        return r1 > total ? total * r1 / (r1 - total) : kNoPartner;
    });
}

std::vector<StandardPair> BestRegulatorPairs(double vout, const PairSearch& search) {
    if (!RegulatorGoalReachable(vout)) return {};
    // Where to start looking only: the results themselves are the solvers'.
    static const double adjustCurrent = ToDouble(formulas::kAdjustCurrent);
    constexpr double reference = formulas::kReferenceVolts;
    return SearchPairs(vout, search, PairRule::RegulatorLoad, RegulatorVout, [vout](double r1) {
        return (vout - reference) * r1 / (adjustCurrent * r1 + reference);
    });
}

std::optional<ResultReach> DividerPairReach(double vin, const PairSearch& search) {
    if (!std::isfinite(vin)) return std::nullopt;
    return ReachOf(search, PairRule::AnyPair,
                   [vin](double r1, double r2) { return DividerVout(vin, r1, r2); });
}

std::optional<ResultReach> ParallelPairReach(const PairSearch& search) {
    return ReachOf(search, PairRule::R1NotAboveR2, ParallelTotal);
}

std::optional<ResultReach> RegulatorPairReach(const PairSearch& search) {
    return ReachOf(search, PairRule::RegulatorLoad, RegulatorVout);
}

double SeriesTolerance(ESeries series) {
    switch (series) {
        case ESeries::E6: return 0.2;
        case ESeries::E12: return 0.1;
        case ESeries::E24: return 0.05;
        case ESeries::E48: return 0.02;
        case ESeries::E96: return 0.01;
        case ESeries::E192: return 0.005;
    }
    return 0;
}

}  // namespace ohmira
