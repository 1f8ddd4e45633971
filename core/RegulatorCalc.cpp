#include "core/RegulatorCalc.h"

#include "core/CircuitFormulas.h"
#include "core/SolverSteps.h"

namespace ohmira {

namespace {

using namespace steps;

using namespace regulator;  // the fields by their quantities

using formulas::kReference;

// The reference as users have always read it, whatever the decimal symbol.
constexpr std::string_view kVoutBelowReference = "输出电压不能小于1.25V";

SolveOutcome Solved(FieldTexts texts, NumberFormat format, Field target, Extended result) {
    return MakeSolution(texts, target, result, std::array<MarkerSource, 0>{}, format);
}

// The output voltage is read and checked at full precision before the
// resistor field is even read; a refusal then hides an unreadable resistor.
std::optional<Refusal> CheckVout(const Extended& voutRead) {
    // Equality passes: 1.2 is refused with the focus on Vout, 1.25 goes on to the formula.
    if (voutRead < kReference) return Refusal{std::string(kVoutBelowReference), Vout};
    return std::nullopt;
}

}  // namespace

SolveOutcome regulator::SolveVout(FieldTexts texts, NumberFormat format) {
    if (auto refusal =
            FirstEmpty(texts, std::array<EmptinessCheck, 2>{{{R1, kEnterR1}, {R2, kEnterR2}}}))
        return *refusal;
    const Extended r1 = ReadRounded(texts, R1, format);
    const Extended r2 = ReadRounded(texts, R2, format);
    return Solved(texts, format, Vout, formulas::RegulatorVout(r1, r2));
}

SolveOutcome regulator::SolveR1(FieldTexts texts, NumberFormat format) {
    if (auto refusal =
            FirstEmpty(texts, std::array<EmptinessCheck, 2>{{{R2, kEnterR2}, {Vout, kEnterVout}}}))
        return *refusal;
    const Extended voutRead = ReadExtended(texts, Vout, format);
    if (auto refusal = CheckVout(voutRead)) return *refusal;
    const Extended vout = ToDouble(voutRead);
    const Extended r2 = ReadRounded(texts, R2, format);
    return Solved(texts, format, R1, formulas::RegulatorR1(vout, r2));
}

SolveOutcome regulator::SolveR2(FieldTexts texts, NumberFormat format) {
    if (auto refusal =
            FirstEmpty(texts, std::array<EmptinessCheck, 2>{{{R1, kEnterR1}, {Vout, kEnterVout}}}))
        return *refusal;
    const Extended voutRead = ReadExtended(texts, Vout, format);
    if (auto refusal = CheckVout(voutRead)) return *refusal;
    const Extended vout = ToDouble(voutRead);
    const Extended r1 = ReadRounded(texts, R1, format);
    return Solved(texts, format, R2, formulas::RegulatorR2(vout, r1));
}

}  // namespace ohmira
