// Networks for any resistance: the best networks of up to four parts from a
// whole series, 10 ohms to 1 megohm. Each row also reports the peak of the
// heap during one search (peak_MiB), counted by the allocator below.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/Networks.h"
#include "core/StandardValues.h"

namespace {

// Live heap bytes, and the most seen since the last reset. Each block
// carries its size in front of it, so that every delete can be counted.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t live = liveBytes += size;
    std::size_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return block + kHeader;
}

void Release(void* p) {
    if (!p) return;
    auto* block = static_cast<unsigned char*>(p) - kHeader;
    liveBytes -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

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

// Args: the series, the target's index in kTargets.
void BM_BestNetworks(benchmark::State& state) {
    const std::vector<double> values = ohmira::PairValues(static_cast<ESeries>(state.range(0)));
    const double target = kTargets[state.range(1)];
    const std::size_t before = liveBytes.load();
    peakBytes = before;
    benchmark::DoNotOptimize(ohmira::BestNetworks(target, values, 4, kCount));
    state.counters["peak_MiB"] = double(peakBytes.load() - before) / (1 << 20);
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::BestNetworks(target, values, 4, kCount));
}
BENCHMARK(BM_BestNetworks)
    ->ArgsProduct({{int(ESeries::E24), int(ESeries::E96), int(ESeries::E192)}, {0, 1, 2, 3, 4}})
    ->ArgNames({"series", "target"})
    ->Unit(benchmark::kMillisecond);

// Three parts from E192: the two-part networks sorted, one lookup per value.
void BM_BestNetworksThreePartsE192(benchmark::State& state) {
    const std::vector<double> values = ohmira::PairValues(ESeries::E192);
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::BestNetworks(714.29, values, 3, kCount));
}
BENCHMARK(BM_BestNetworksThreePartsE192)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
