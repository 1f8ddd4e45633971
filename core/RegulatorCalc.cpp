#include "core/RegulatorCalc.h"

#include "core/CircuitFormulas.h"
#include "core/SolverSteps.h"

namespace ohmira {

namespace {

using namespace steps;

constexpr Field kVout = Field::Edit1;
constexpr Field kR1 = Field::Edit2;
constexpr Field kR2 = Field::Edit3;

using formulas::kReference;

constexpr std::string_view kVoutBelowReference = "输出电压不能小于1.25V";

SolveOutcome Solved(const RegulatorCalc::Texts& texts, Field target, Extended result) {
    return MakeSolution(texts, target, result, std::array<MarkerSource, 0>{});
}

// The output voltage is read and checked at full precision before the
// resistor field is even read; a refusal then hides an unreadable resistor.
std::optional<Refusal> CheckVout(const Extended& voutRead) {
    if (voutRead < kReference) return Refusal{std::string(kVoutBelowReference), kVout};
    return std::nullopt;
}

}  // namespace

SolveOutcome RegulatorCalc::SolveVout(const Texts& texts) {
    if (auto refusal = FirstEmpty(texts, std::array<EmptinessCheck, 2>{{{kR1, kEnterR1}, {kR2, kEnterR2}}}))
        return *refusal;
    const Extended r1 = ReadRounded(texts, kR1);
    const Extended r2 = ReadRounded(texts, kR2);
    return Solved(texts, kVout, formulas::RegulatorVout(r1, r2));
}

SolveOutcome RegulatorCalc::SolveR1(const Texts& texts) {
    if (auto refusal = FirstEmpty(texts, std::array<EmptinessCheck, 2>{{{kR2, kEnterR2}, {kVout, kEnterVout}}}))
        return *refusal;
    const Extended voutRead = ReadExtended(texts, kVout);
    if (auto refusal = CheckVout(voutRead)) return *refusal;
    const Extended vout = ToDouble(voutRead);
    const Extended r2 = ReadRounded(texts, kR2);
    return Solved(texts, kR1, formulas::RegulatorR1(vout, r2));
}

SolveOutcome RegulatorCalc::SolveR2(const Texts& texts) {
    if (auto refusal = FirstEmpty(texts, std::array<EmptinessCheck, 2>{{{kR1, kEnterR1}, {kVout, kEnterVout}}}))
        return *refusal;
    const Extended voutRead = ReadExtended(texts, kVout);
    if (auto refusal = CheckVout(voutRead)) return *refusal;
    const Extended vout = ToDouble(voutRead);
    const Extended r1 = ReadRounded(texts, kR1);
    return Solved(texts, kR2, formulas::RegulatorR2(vout, r1));
}

}  // namespace ohmira
