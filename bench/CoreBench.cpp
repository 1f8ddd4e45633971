// Core speed beside its floor: the C library's correctly rounded reader and
// the standard shortest-round-trip writer doing the same work.
#include <benchmark/benchmark.h>

#include <locale.h>
#include <stdlib.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/NumberRules.h"
#include "core/SeriesDividerCalc.h"
#include "core/StandardValues.h"

namespace {

const std::string kNumberText = "1234.5678";
// Beyond the exact fast path: the core's big-integer reading.
const std::string kLongNumberText = "3.14159265358979323846264338327950288419716939937510e-300";
constexpr double kValue = 5000.0 / 7;

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

void BM_ParseNumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::ParseNumber(kNumberText));
}
BENCHMARK(BM_ParseNumber);

void BM_Floor_strtold_l(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(strtold_l(kNumberText.c_str(), nullptr, CLocale()));
}
BENCHMARK(BM_Floor_strtold_l);

void BM_ParseNumber_LongText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::ParseNumber(kLongNumberText));
}
BENCHMARK(BM_ParseNumber_LongText);

void BM_Floor_strtold_l_LongText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(strtold_l(kLongNumberText.c_str(), nullptr, CLocale()));
}
BENCHMARK(BM_Floor_strtold_l_LongText);

void BM_FormatResult(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::FormatResult(kValue));
}
BENCHMARK(BM_FormatResult);

void BM_Floor_to_chars(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        auto result = std::to_chars(buffer, buffer + sizeof buffer, kValue);
        benchmark::DoNotOptimize(std::string(buffer, result.ptr));
    }
}
BENCHMARK(BM_Floor_to_chars);

// One whole command: three fields read, the formula, the result and marker texts.
void BM_SolveVout(benchmark::State& state) {
    const ohmira::SeriesDividerCalc::Texts texts{"12", "", "1000", "2200"};
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::SeriesDividerCalc::SolveVout(texts));
}
BENCHMARK(BM_SolveVout);

void BM_Floor_SolveVout(benchmark::State& state) {
    const std::string vin = "12", r1 = "1000", r2 = "2200";
    char buffer[64];
    for (auto _ : state) {
        const long double a = strtold_l(vin.c_str(), nullptr, CLocale());
        const long double b = strtold_l(r1.c_str(), nullptr, CLocale());
        const long double c = strtold_l(r2.c_str(), nullptr, CLocale());
        const double v = static_cast<double>(a / (b + c) * c);
        auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
        benchmark::DoNotOptimize(std::string(buffer, result.ptr));
    }
}
BENCHMARK(BM_Floor_SolveVout);

// The best standard pairs while the user watches: E96 from 10 ohms to
// 1 megohm is about 230,000 pairs, searched by each value's ideal partner.
void BM_BestDividerPairs(benchmark::State& state) {
    const ohmira::PairSearch search{static_cast<ohmira::ESeries>(state.range(0))};
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::BestDividerPairs(12, 5, search));
}
BENCHMARK(BM_BestDividerPairs)
    ->Arg(int(ohmira::ESeries::E12))
    ->Arg(int(ohmira::ESeries::E24))
    ->Arg(int(ohmira::ESeries::E96))
    ->Unit(benchmark::kMicrosecond);

void BM_BestParallelPairsE96(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::BestParallelPairs(714.29, {}));
}
BENCHMARK(BM_BestParallelPairsE96)->Unit(benchmark::kMicrosecond);

void BM_BestRegulatorPairsE96(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::BestRegulatorPairs(5, {}));
}
BENCHMARK(BM_BestRegulatorPairsE96)->Unit(benchmark::kMicrosecond);

// Legs of two: R1 and R2 each a resistor or a series or parallel pair of
// E96, about 232,000 legs, each R1 leg's R2 looked up by its ideal value.
void BM_BestDividerPairsLegsOfTwoE96(benchmark::State& state) {
    ohmira::PairSearch search;
    search.partsPerLeg = 2;
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::BestDividerPairs(12, 5, search));
}
BENCHMARK(BM_BestDividerPairsLegsOfTwoE96)->Unit(benchmark::kMillisecond);

void BM_BestParallelPairsLegsOfTwoE96(benchmark::State& state) {
    ohmira::PairSearch search;
    search.partsPerLeg = 2;
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::BestParallelPairs(714.29, search));
}
BENCHMARK(BM_BestParallelPairsLegsOfTwoE96)->Unit(benchmark::kMillisecond);

void BM_BestRegulatorPairsLegsOfTwoE96(benchmark::State& state) {
    ohmira::PairSearch search;
    search.partsPerLeg = 2;
    search.regulatorMinimumLoad = ohmira::kRegulatorMinimumLoad;
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::BestRegulatorPairs(5, search));
}
BENCHMARK(BM_BestRegulatorPairsLegsOfTwoE96)->Unit(benchmark::kMillisecond);

// The floor: trying every pair of E96 once, with nothing kept.
void BM_Floor_EveryE96Pair(benchmark::State& state) {
    const std::vector<double> values = ohmira::PairValues(ohmira::ESeries::E96);
    for (auto _ : state) {
        double best = 1e300;
        for (const double r1 : values)
            for (const double r2 : values)
                best = std::min(best, std::abs(*ohmira::DividerVout(12, r1, r2) - 5));
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_Floor_EveryE96Pair)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
