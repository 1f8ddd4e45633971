#include "core/ParallelCalc.h"

#include "core/CircuitFormulas.h"
#include "core/SolverSteps.h"

namespace ohmira {

namespace {

using namespace steps;

using namespace parallel;  // the fields by their quantities

constexpr std::string_view kEnterTotal = "请输入总阻值！";
constexpr std::string_view kTotalAboveR1 = "总电阻不能大于R1";
constexpr std::string_view kTotalAboveR2 = "总电阻不能大于R2";

constexpr std::array<MarkerSource, 3> kMarkers{
    {{R1, kOhmSuffix}, {R2, kOhmSuffix}, {Total, kOhmSuffix}}};

SolveOutcome Solved(FieldTexts texts, NumberFormat format, Field target, Extended result) {
    return MakeSolution(texts, target, result, kMarkers, format);
}

// Solving one resistor from the total and the other one. The total may not
// exceed the given resistor, judged at full precision before rounding.
SolveOutcome SolveBranch(FieldTexts texts, NumberFormat format, Field target, Field given,
                         std::string_view enterGiven, std::string_view totalTooLarge) {
    if (auto refusal = FirstEmpty(
            texts, std::array<EmptinessCheck, 2>{{{given, enterGiven}, {Total, kEnterTotal}}}))
        return *refusal;
    const Extended totalRead = ReadExtended(texts, Total, format);
    const Extended givenRead = ReadExtended(texts, given, format);
    if (totalRead > givenRead) return Refusal{std::string(totalTooLarge), Total};
    const Extended total = ToDouble(totalRead);
    const Extended resistor = ToDouble(givenRead);
    return Solved(texts, format, target, formulas::ParallelBranch(total, resistor));
}

}  // namespace

SolveOutcome parallel::SolveRTotal(FieldTexts texts, NumberFormat format) {
    if (auto refusal =
            FirstEmpty(texts, std::array<EmptinessCheck, 2>{{{R1, kEnterR1}, {R2, kEnterR2}}}))
        return *refusal;
    // Both texts are read before either is rounded, so an unreadable R2 is
    // reported even when R1 is too large for a double.
    const Extended r1Read = ReadExtended(texts, R1, format);
    const Extended r2Read = ReadExtended(texts, R2, format);
    const Extended r1 = ToDouble(r1Read);
    const Extended r2 = ToDouble(r2Read);
    return Solved(texts, format, Total, formulas::ParallelTotal(r1, r2));
}

SolveOutcome parallel::SolveR1(FieldTexts texts, NumberFormat format) {
    return SolveBranch(texts, format, R1, R2, kEnterR2, kTotalAboveR2);
}

SolveOutcome parallel::SolveR2(FieldTexts texts, NumberFormat format) {
    return SolveBranch(texts, format, R2, R1, kEnterR1, kTotalAboveR1);
}

}  // namespace ohmira
