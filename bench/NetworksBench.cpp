// Networks for any resistance: the best networks of up to four parts from a
// whole series, 10 ohms to 1 megohm, and what the network finder asks. Rows
// also report the peak of the heap during a search (peak_MiB), counted by
// the allocator below.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <new>
#include <utility>
#include <vector>

#include "core/FieldReading.h"
#include "core/NetworkSearch.h"
#include "core/Networks.h"
#include "core/SmallNetworks.h"
#include "core/StandardValues.h"

namespace {

// Live heap bytes; since the last reset the least seen, and the most seen
// above the least before it: what a search needs even where it first lets
// go of a table another search left. Each block carries its size in front
// of it, so that every delete can be counted. The benchmarks run on one
// thread.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> troughBytes{0};
std::atomic<std::size_t> growthBytes{0};
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t growth = (liveBytes += size) - troughBytes.load();
    if (growth > growthBytes.load()) growthBytes = growth;
    return block + kHeader;
}

void Release(void* p) {
    if (!p) return;
    auto* block = static_cast<unsigned char*>(p) - kHeader;
    const std::size_t live = liveBytes -= *reinterpret_cast<std::size_t*>(block);
    if (live < troughBytes.load()) troughBytes = live;
    std::free(block);
}

void ResetPeak() {
    troughBytes = liveBytes.load();
    growthBytes = 0;
}
double PeakMiB() { return double(growthBytes.load()) / (1 << 20); }

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

using ohmira::ESeries;

// Below, inside and above what single values give; the last was the slowest
// of 300 random targets (log-uniform from 0.1 ohm to 100 megohms) for E96
// and E192.
constexpr double kTargets[] = {2.2, 714.29, 33333, 2.7e6, 56400.446832185771};
constexpr std::size_t kCount = 8;

// Args: the series, the target's index in kTargets. The peak heap of target
// 0 is that of a series' first search, its table built; the others find it.
void BM_BestNetworks(benchmark::State& state) {
    const std::vector<double> values = ohmira::PairValues(static_cast<ESeries>(state.range(0)));
    const double target = kTargets[state.range(1)];
    // Each series keeps its table in its own place, as the network finder's
    // searches do: the first target's search builds it.
    const auto place = ohmira::SeriesTablePlace(static_cast<ESeries>(state.range(0)));
    // The benchmark runs this more than once; the peak is the first run's.
    static std::map<std::pair<std::int64_t, std::int64_t>, double> firstPeak;
    const auto run = std::pair(state.range(0), state.range(1));
    if (!firstPeak.contains(run)) {
        ResetPeak();
        benchmark::DoNotOptimize(ohmira::BestNetworks(target, values, 4, kCount, place));
        firstPeak[run] = PeakMiB();
    }
    state.counters["peak_MiB"] = firstPeak[run];
    for (auto _ : state)
        benchmark::DoNotOptimize(ohmira::BestNetworks(target, values, 4, kCount, place));
}
BENCHMARK(BM_BestNetworks)
    ->ArgsProduct({{int(ESeries::E24), int(ESeries::E96), int(ESeries::E192)}, {0, 1, 2, 3, 4}})
    ->ArgNames({"series", "target"})
    ->Unit(benchmark::kMillisecond);

// Three parts: once the series' two-part networks are kept, one lookup per
// value and join. Args: the series.
void BM_BestNetworksThreeParts(benchmark::State& state) {
    const std::vector<double> values = ohmira::PairValues(static_cast<ESeries>(state.range(0)));
    ohmira::BestNetworks(714.29, values, 3, kCount);
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::BestNetworks(714.29, values, 3, kCount));
}
BENCHMARK(BM_BestNetworksThreeParts)
    ->ArgsProduct({{int(ESeries::E96), int(ESeries::E192)}})
    ->ArgNames({"series"})
    ->Unit(benchmark::kMillisecond);

// The first search of a series, its two-part networks built: each round
// asks for the series with its top value or without, so that the table kept
// is never the one wanted. Args: the series, the target's index in kTargets.
void BM_FirstSearch(benchmark::State& state) {
    const std::vector<double> whole = ohmira::PairValues(static_cast<ESeries>(state.range(0)));
    const std::vector<double> shorter(whole.begin(), whole.end() - 1);
    const double target = kTargets[state.range(1)];
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(ohmira::BestNetworks(target, flip ? whole : shorter, 4, kCount,
                                                      ohmira::TablePlace::Drawer));
    }
}
BENCHMARK(BM_FirstSearch)
    ->ArgsProduct({{int(ESeries::E96), int(ESeries::E192)}, {1, 4}})
    ->ArgNames({"series", "target"})
    ->Unit(benchmark::kMillisecond);

// What the network finder asks: the technician's order, the parts of 1 %.
void BM_TechnicianNetworks(benchmark::State& state) {
    const std::vector<double> values = ohmira::PairValues(static_cast<ESeries>(state.range(0)));
    const double target = kTargets[state.range(1)];
    const int parts = int(state.range(2));
    ohmira::TechnicianNetworks(target, values, parts, 12, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(ohmira::TechnicianNetworks(target, values, parts, 12, 1));
}
BENCHMARK(BM_TechnicianNetworks)
    ->ArgsProduct({{int(ESeries::E96), int(ESeries::E192)}, {1, 4}, {3, 4}})
    ->ArgNames({"series", "target", "parts"})
    ->Unit(benchmark::kMillisecond);

// A drawer of as many values as a search of four parts takes, E192 over
// the whole range of parts, spread evenly: its first search, table built, and
// the peak heap of that. Args: the target's index in kTargets.
void BM_DrawerAtTheLimit(benchmark::State& state) {
    std::vector<double> all;
    for (const double around : {1.0, 1e6, 1e12})
        for (const double v : ohmira::SeriesValuesAround(ESeries::E192, around))
            if (all.empty() || v > all.back()) all.push_back(v);
    const std::size_t wanted = ohmira::MostNetworkValues(4);
    std::vector<double> drawer;
    for (std::size_t i = 0; i < wanted; ++i) drawer.push_back(all[i * all.size() / wanted]);
    const std::vector<double> shorter(drawer.begin(), drawer.end() - 1);
    const double target = kTargets[state.range(0)];
    ResetPeak();
    benchmark::DoNotOptimize(
        ohmira::BestNetworks(target, drawer, 4, kCount, ohmira::TablePlace::Drawer));
    state.counters["peak_MiB"] = PeakMiB();
    state.counters["values"] = double(drawer.size());
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(ohmira::BestNetworks(target, flip ? shorter : drawer, 4, kCount,
                                                      ohmira::TablePlace::Drawer));
    }
}
BENCHMARK(BM_DrawerAtTheLimit)
    ->DenseRange(0, 4)
    ->ArgNames({"target"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// What the network finder asks for a field's value: the series from a
// thousandth to a thousand times the target, in the technician's order,
// after a first search of the series in another decade. Args: the series,
// the target's index in kTargets, the most parts.
void BM_FindNetworks(benchmark::State& state) {
    const auto series = static_cast<ESeries>(state.range(0));
    ohmira::NetworkSearch search{
        series, {}, int(state.range(2)), 12, ohmira::NetworkOrder::Technician};
    // The series' first search, its table built: its CPU time and peak heap,
    // from the first run.
    static std::map<std::int64_t, std::pair<double, double>> first;
    if (!first.contains(state.range(0))) {
        ResetPeak();
        const std::clock_t start = std::clock();
        ohmira::FindNetworks(ohmira::ReadField("0.47", ohmira::kFullStopFormat), search);
        const double ms = 1e3 * double(std::clock() - start) / CLOCKS_PER_SEC;
        first[state.range(0)] = {ms, PeakMiB()};
    }
    state.counters["first_ms"] = first[state.range(0)].first;
    state.counters["first_peak_MiB"] = first[state.range(0)].second;
    const ohmira::FieldValue field =
        ohmira::ReadField(std::to_string(kTargets[state.range(1)]), ohmira::kFullStopFormat);
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::FindNetworks(field, search));
}
BENCHMARK(BM_FindNetworks)
    ->ArgsProduct({{int(ESeries::E96), int(ESeries::E192)}, {1, 4}, {3, 4}})
    ->ArgNames({"series", "target", "parts"})
    ->Unit(benchmark::kMillisecond);

// The two-part networks of a series built and sorted, beside a radix sort of
// as many 64-bit keys (the same values, in the order they are made), 11
// bits a pass, passes that change nothing skipped: the floor of a sort.
void BM_TwoPartTable(benchmark::State& state) {
    const std::vector<double> values = ohmira::PairValues(static_cast<ESeries>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::TwoPartTable(values).networks.size());
}
BENCHMARK(BM_TwoPartTable)
    ->ArgsProduct({{int(ESeries::E96), int(ESeries::E192)}})
    ->ArgNames({"series"})
    ->Unit(benchmark::kMillisecond);

void RadixSort(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& spare) {
    constexpr int kBits = 11;
    constexpr std::size_t kDigits = std::size_t(1) << kBits;
    spare.resize(keys.size());
    for (int shift = 0; shift < 64; shift += kBits) {
        std::vector<std::size_t> count(kDigits + 1, 0);
        for (const std::uint64_t k : keys) ++count[((k >> shift) & (kDigits - 1)) + 1];
        if (std::find(count.begin(), count.end(), keys.size()) != count.end()) continue;
        for (std::size_t d = 1; d <= kDigits; ++d) count[d] += count[d - 1];
        for (const std::uint64_t k : keys) spare[count[(k >> shift) & (kDigits - 1)]++] = k;
        keys.swap(spare);
    }
}

void BM_RadixSortFloor(benchmark::State& state) {
    const std::vector<double> values = ohmira::PairValues(static_cast<ESeries>(state.range(0)));
    std::vector<std::uint64_t> made;
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = i; j < values.size(); ++j) {
            made.push_back(std::bit_cast<std::uint64_t>(values[i] + values[j]));
            made.push_back(std::bit_cast<std::uint64_t>(1 / (1 / values[i] + 1 / values[j])));
        }
    std::vector<std::uint64_t> keys, spare;
    for (auto _ : state) {
        keys = made;
        RadixSort(keys, spare);
        benchmark::DoNotOptimize(keys.data());
    }
}
BENCHMARK(BM_RadixSortFloor)
    ->ArgsProduct({{int(ESeries::E96), int(ESeries::E192)}})
    ->ArgNames({"series"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
