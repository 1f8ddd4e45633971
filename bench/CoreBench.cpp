// Core speed beside its floor: the C library's correctly rounded reader and
// the standard shortest-round-trip writer doing the same work.
#include <benchmark/benchmark.h>

#include <locale.h>
#include <stdlib.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/Circuit.h"
#include "core/DrawerList.h"
#include "core/ResistanceNotation.h"
#include "core/SeriesDividerCalc.h"
#include "core/StandardValues.h"
#include "core/circuits/Divider.h"
#include "core/circuits/Parallel.h"
#include "core/circuits/Regulator.h"
#include "core/circuits/RegulatorDevices.h"
#include "core/number/NumberRules.h"

namespace {

// Both the core's parser and its floor read this text, so their times compare directly.
const std::string kNumberText = "1234.5678";
// Beyond the exact fast path: the core's big-integer reading.
const std::string kLongNumberText = "3.14159265358979323846264338327950288419716939937510e-300";
// About 714.2857, a fraction that never ends in decimal, so the shortest text that reads back
// exactly is a long one.
constexpr double kValue = 5000.0 / 7;

locale_t CLocale() {
    // Created at the first call and kept for the life of the process, so later calls cost almost
    // nothing. It fixes the decimal point whatever locale the process runs in.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

void BM_ParseNumber(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ohmira::ParseNumber(kNumberText, ohmira::kFullStopFormat));
}
BENCHMARK(BM_ParseNumber);

void BM_Floor_strtold_l(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(strtold_l(kNumberText.c_str(), nullptr, CLocale()));
}
BENCHMARK(BM_Floor_strtold_l);

void BM_ParseNumber_LongText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ohmira::ParseNumber(kLongNumberText, ohmira::kFullStopFormat));
}
BENCHMARK(BM_ParseNumber_LongText);

void BM_Floor_strtold_l_LongText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(strtold_l(kLongNumberText.c_str(), nullptr, CLocale()));
}
BENCHMARK(BM_Floor_strtold_l_LongText);

void BM_FormatResult(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ohmira::FormatResult(kValue, ohmira::kFullStopFormat));
}
BENCHMARK(BM_FormatResult);

void BM_Floor_to_chars(benchmark::State& state) {
    // The shortest text of a double takes at most 24 characters, so 64 are enough and the error
    // code needs no check.
    char buffer[64];
    for (auto _ : state) {
        auto result = std::to_chars(buffer, buffer + sizeof buffer, kValue);
        // to_chars writes no terminating zero, so the string is made from the pointer range.
        // Making it counts in the measured time.
        benchmark::DoNotOptimize(std::string(buffer, result.ptr));
    }
}
BENCHMARK(BM_Floor_to_chars);

// One whole command: three fields read, the formula, the result and marker texts.
void BM_SolveVout(benchmark::State& state) {
    // The empty second text is the output voltage, the value to be solved for.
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
        // Computed in long double and narrowed only at the end: 12 / (1000 + 2200) * 2200 = 8.25.
        const double v = static_cast<double>(a / (b + c) * c);
        auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
        benchmark::DoNotOptimize(std::string(buffer, result.ptr));
    }
}
BENCHMARK(BM_Floor_SolveVout);

// The best standard pairs while the user watches: E96 from 10 ohms to
// 1 megohm is about 230,000 pairs, searched by each value's ideal partner.
void BM_BestDividerPairs(benchmark::State& state) {
    // The benchmark argument carries the series as an integer, so the cast must mirror the
    // int(...) in the registration below.
    const ohmira::PairSearch search{static_cast<ohmira::ESeries>(state.range(0))};
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::BestDividerPairs(12, 5, search));
}
BENCHMARK(BM_BestDividerPairs)
    ->Arg(int(ohmira::ESeries::E12))
    ->Arg(int(ohmira::ESeries::E24))
    ->Arg(int(ohmira::ESeries::E96))
    ->Unit(benchmark::kMicrosecond);

void BM_BestParallelPairsE96(benchmark::State& state) {
    // The empty braces leave the search options at their defaults, so this time moves if those
    // defaults change.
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

// The finder's own order, as its window asks for it: with legs of two the
// best of each number of parts merged; the regulator's pairs weighed by
// their spreads and currents, with and without its minimum load.
void BM_SimplestDividerPairsLegsOfTwoE96(benchmark::State& state) {
    ohmira::PairSearch search;
    search.partsPerLeg = 2;
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::SimplestDividerPairs(12, 5, search));
}
BENCHMARK(BM_SimplestDividerPairsLegsOfTwoE96)->Unit(benchmark::kMillisecond);

void BM_TechnicianRegulatorPairsE24(benchmark::State& state) {
    ohmira::PairSearch search{ohmira::ESeries::E24, 10};
    search.regulatorMinimumLoad = ohmira::kRegulatorMinimumLoad;
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::TechnicianRegulatorPairs(12, search));
}
BENCHMARK(BM_TechnicianRegulatorPairsE24)->Unit(benchmark::kMicrosecond);

void BM_TechnicianRegulatorPairsLegsOfTwoE96(benchmark::State& state) {
    ohmira::PairSearch search;
    search.partsPerLeg = 2;
    search.regulatorMinimumLoad = state.range(0) ? ohmira::kRegulatorMinimumLoad : 0;
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::TechnicianRegulatorPairs(5, search));
}
BENCHMARK(BM_TechnicianRegulatorPairsLegsOfTwoE96)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A device chosen in the pair finder re-answers it: the search with the
// device's figures, E96, one part per leg (< 1 ms) and legs of two (< 50 ms);
// arg 0 the LM1117-ADJ, 1 the 0.8 V feedback reference.
void BM_DevicePairsE96(benchmark::State& state) {
    const auto presets = ohmira::RegulatorDevicePresets();
    const bool feedback = state.range(0) == 1;
    const ohmira::DeviceFigures& device = presets[feedback ? presets.size() - 1 : 4];
    ohmira::Circuit circuit = ohmira::Circuit(ohmira::CircuitKind::Regulator).WithDevice(device);
    circuit.Read(ohmira::Role::Goal, feedback ? "3.3" : "5", ohmira::kFullStopFormat);
    ohmira::PairSearch search = circuit.DefaultPairSearch();
    search.series = ohmira::ESeries::E96;
    search.count = 8;
    search.partsPerLeg = int(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(circuit.FindPairs(search));
}
BENCHMARK(BM_DevicePairsE96)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

// The pair finder's answer under a 10k load (second argument 1; 0 without
// it, as today), E96, with one part a leg (first argument 0) or legs of two
// (1): the whole Circuit::FindPairs a typed load asks for, reach and rows
// with their spreads and powers.
void BM_LoadedDividerFindPairsE96(benchmark::State& state) {
    ohmira::Circuit circuit(ohmira::CircuitKind::Divider);
    circuit.Read(ohmira::Role::Vin, "12", ohmira::kFullStopFormat);
    circuit.Read(ohmira::Role::Goal, "4", ohmira::kFullStopFormat);
    ohmira::PairSearch search = circuit.DefaultPairSearch();
    search.series = ohmira::ESeries::E96;
    search.partsPerLeg = int(state.range(0)) + 1;
    if (state.range(1)) search.dividerLoad = 1e4;
    for (auto _ : state) benchmark::DoNotOptimize(circuit.FindPairs(search));
}
BENCHMARK(BM_LoadedDividerFindPairsE96)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

// The divider's pair finder as ohmira-cli's `pairs divider --vin 12 --vout 5
// --series E96 --legs 2` asks it, without a load: the whole
// Circuit::FindPairs (aim: well under 50 ms), and its two costly parts
// alone, the reach over every pair and the finder's own order. Argument 0:
// the first answer for these values, their legs built (the legs of other
// values asked for in between, untimed); 1: the finder asked again, the
// legs kept.
void BM_DividerFindPairsLegsOfTwoE96(benchmark::State& state) {
    ohmira::Circuit circuit(ohmira::CircuitKind::Divider);
    circuit.Read(ohmira::Role::Vin, "12", ohmira::kFullStopFormat);
    circuit.Read(ohmira::Role::Goal, "5", ohmira::kFullStopFormat);
    ohmira::PairSearch search = circuit.DefaultPairSearch();
    search.series = ohmira::ESeries::E96;
    search.partsPerLeg = 2;
    ohmira::PairSearch other = search;
    other.series = ohmira::ESeries::E6;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            state.PauseTiming();
            benchmark::DoNotOptimize(ohmira::DividerPairReach(12, other));
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(circuit.FindPairs(search));
    }
}
BENCHMARK(BM_DividerFindPairsLegsOfTwoE96)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DividerPairReachLegsOfTwoE96(benchmark::State& state) {
    ohmira::PairSearch search;
    search.partsPerLeg = 2;
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::DividerPairReach(12, search));
}
BENCHMARK(BM_DividerPairReachLegsOfTwoE96)->Unit(benchmark::kMillisecond);

// The best 8 loaded pairs alone, E96, and with a bound on R1 ∥ R2 of 2 kΩ.
void BM_BestLoadedDividerPairsE96(benchmark::State& state) {
    ohmira::PairSearch search;
    search.dividerLoad = 1e4;
    search.highestSourceResistance = state.range(0) ? 2e3 : 0;
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::BestDividerPairs(12, 4, search));
}
BENCHMARK(BM_BestLoadedDividerPairsE96)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BestLoadedDividerPairsLegsOfTwoE96(benchmark::State& state) {
    ohmira::PairSearch search;
    search.partsPerLeg = 2;
    search.dividerLoad = 1e4;
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::SimplestDividerPairs(12, 4, search));
}
BENCHMARK(BM_BestLoadedDividerPairsLegsOfTwoE96)->Unit(benchmark::kMillisecond);

// The floor: trying every pair of E96 once, with nothing kept.
void BM_Floor_EveryE96Pair(benchmark::State& state) {
    // Built before the loop, so that only the trying of pairs is timed.
    const std::vector<double> values = ohmira::PairValues(ohmira::ESeries::E96);
    for (auto _ : state) {
        // Larger than any error that can occur here, so the first pair always replaces it.
        double best = 1e300;
        // Swapping the resistors changes a divider's output, so both orders are tried. Five
        // decades of 96 values plus the end value make 481, hence 481 * 481 = 231,361 pairs.
        for (const double r1 : values)
            for (const double r2 : values)
                best = std::min(best, std::abs(*ohmira::DividerVout(12, r1, r2) - 5));
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_Floor_EveryE96Pair)->Unit(benchmark::kMicrosecond);

// ------------------------------------------------------------ the drawer

void BM_ReadResistanceNotation(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ohmira::ReadResistanceNotation("4.7 k\u03A9"));
}
BENCHMARK(BM_ReadResistanceNotation);

void BM_Floor_from_chars(benchmark::State& state) {
    const std::string text = "4.7e3";
    for (auto _ : state) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_Floor_from_chars);

// A drawer of 5,000 lines, every notation of the trade in turn, a comment now and then.
std::string DrawerOf5000Lines() {
    std::string text;
    for (int i = 0; i < 5000; ++i) {
        const std::string s = std::to_string(100 + (i * 37) % 900);  // three digits
        const std::string a = s.substr(0, 1), bc = s.substr(1);
        const std::string lines[] = {a + "." + bc + "k",
                                     a + "K" + bc,
                                     s + "R",
                                     a + "." + bc + " k\u03A9",
                                     a + "M" + bc,
                                     "R" + s,
                                     s,
                                     a + "." + bc + " M \u2126",
                                     s + " ohm",
                                     a + "k" + bc + ", " + s + "m # spare"};
        text += lines[i % std::size(lines)] + "\n";
    }
    return text;
}

void ReadDrawer(benchmark::State& state, const std::string& text) {
    ohmira::DrawerReading reading;
    for (auto _ : state) {
        reading = ohmira::ReadDrawerList(text);
        benchmark::DoNotOptimize(reading.values.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["values"] = double(reading.values.size());
    state.counters["problems"] = double(reading.problemCount);
}

void BM_ReadDrawer5000Lines(benchmark::State& state) { ReadDrawer(state, DrawerOf5000Lines()); }
BENCHMARK(BM_ReadDrawer5000Lines)->Unit(benchmark::kMillisecond);

constexpr std::size_t kTenMiB = std::size_t(10) << 20;

// 10 MiB of junk: random bytes; lines of 100 KiB of notation-like letters
// and digits without a blank; one line of 10 MiB of digits, which is a notation.
std::string Junk(int kind) {
    std::mt19937 random(42);
    std::string text(kTenMiB, '\0');
    if (kind == 0) {
        for (char& c : text) c = char(random() & 0xFF);
    } else if (kind == 1) {
        const std::string_view alphabet = "0123456789.RkKmMGT\xCE\xA9N";
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = (i + 1) % (100 << 10) == 0 ? '\n' : alphabet[random() % alphabet.size()];
    } else {
        for (char& c : text) c = char('0' + random() % 10);
    }
    return text;
}

void BM_ReadDrawerJunk10MiB(benchmark::State& state) {
    ReadDrawer(state, Junk(int(state.range(0))));
}
BENCHMARK(BM_ReadDrawerJunk10MiB)
    ->ArgName("random_bytes0_long_lines1_digits2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

// The floor: one pass over the same 10 MiB that only counts the line ends.
void BM_Floor_CountLines10MiB(benchmark::State& state) {
    const std::string text = Junk(0);
    for (auto _ : state) benchmark::DoNotOptimize(std::count(text.begin(), text.end(), '\n'));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_Floor_CountLines10MiB)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
