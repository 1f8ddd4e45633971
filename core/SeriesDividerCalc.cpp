/*
 * Solves a two-resistor voltage divider for any one of its four quantities from the texts of the
 * other three fields. Each command takes the same path: refuse on the first empty input, read the
 * three inputs as doubles, apply the divider formula, and let Solved write the answer and the
 * marker texts. The two resistor commands also refuse an output voltage above the input voltage,
 * after reading and before the formula. Nothing is kept between calls.
 */
#include "core/SeriesDividerCalc.h"

#include "core/CircuitFormulas.h"
#include "core/SolverSteps.h"

namespace ohmira {

namespace {

using namespace steps;

using namespace divider;  // the fields by their quantities

// This command's R1 prompt has always lacked the character 入.
constexpr std::string_view kEnterR1Short = "请输R1阻值！";
// Reads "the output voltage may not exceed the output voltage": users have
// always seen it so, and it stays exactly as it is. Do not correct it.
constexpr std::string_view kVoutAboveVin = "输出电压不能大于输出电压！";

// In the order of Edit1 to Edit4. A solution carries all four, so the markers of the inputs are
// renewed along with the solved one.
constexpr std::array<MarkerSource, 4> kMarkers{
    {{Vin, kVoltSuffix}, {Vout, kVoltSuffix}, {R1, kOhmSuffix}, {R2, kOhmSuffix}}};

SolveOutcome Solved(FieldTexts texts, NumberFormat format, Field target, Extended result) {
    return MakeSolution(texts, target, result, kMarkers, format);
}

}  // namespace

SolveOutcome divider::SolveVin(FieldTexts texts, NumberFormat format) {
    // The order of the checks picks the prompt: with all three empty, R1 is asked for and gets the
    // focus.
    if (auto refusal =
            FirstEmpty(texts, std::array<EmptinessCheck, 3>{
                                  {{R1, kEnterR1Short}, {R2, kEnterR2}, {Vout, kEnterVout}}}))
        return *refusal;
    const Extended vout = ReadRounded(texts, Vout, format);
    const Extended r1 = ReadRounded(texts, R1, format);
    const Extended r2 = ReadRounded(texts, R2, format);
    return Solved(texts, format, Vin, formulas::DividerVin(vout, r1, r2));
}

SolveOutcome divider::SolveVout(FieldTexts texts, NumberFormat format) {
    if (auto refusal = FirstEmpty(texts, std::array<EmptinessCheck, 3>{
                                             {{Vin, kEnterVin}, {R1, kEnterR1}, {R2, kEnterR2}}}))
        return *refusal;
    const Extended vin = ReadRounded(texts, Vin, format);
    const Extended r1 = ReadRounded(texts, R1, format);
    const Extended r2 = ReadRounded(texts, R2, format);
    return Solved(texts, format, Vout, formulas::DividerVout(vin, r1, r2));
}

SolveOutcome divider::SolveR1(FieldTexts texts, NumberFormat format) {
    if (auto refusal = FirstEmpty(
            texts,
            std::array<EmptinessCheck, 3>{{{Vin, kEnterVin}, {R2, kEnterR2}, {Vout, kEnterVout}}}))
        return *refusal;
    const Extended vin = ReadRounded(texts, Vin, format);
    const Extended vout = ReadRounded(texts, Vout, format);
    const Extended r2 = ReadRounded(texts, R2, format);
    // A divider cannot raise its input: 6 V out of 5 V with R2 = 1000 would need R1 near -167.
    // Equal voltages pass on to the formula.
    if (vout > vin) return Refusal{std::string(kVoutAboveVin), Vin};
    return Solved(texts, format, R1, formulas::DividerR1(vin, vout, r2));
}

SolveOutcome divider::SolveR2(FieldTexts texts, NumberFormat format) {
    if (auto refusal = FirstEmpty(
            texts,
            std::array<EmptinessCheck, 3>{{{Vin, kEnterVin}, {R1, kEnterR1}, {Vout, kEnterVout}}}))
        return *refusal;
    const Extended vin = ReadRounded(texts, Vin, format);
    const Extended vout = ReadRounded(texts, Vout, format);
    const Extended r1 = ReadRounded(texts, R1, format);
    if (vout > vin) return Refusal{std::string(kVoutAboveVin), Vin};
    return Solved(texts, format, R2, formulas::DividerR2(vin, vout, r1));
}

}  // namespace ohmira
