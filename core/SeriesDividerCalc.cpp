#include "core/SeriesDividerCalc.h"

#include "core/CircuitFormulas.h"
#include "core/SolverSteps.h"

namespace ohmira {

namespace {

using namespace steps;

constexpr Field kVin = Field::Edit1;
constexpr Field kVout = Field::Edit2;
constexpr Field kR1 = Field::Edit3;
constexpr Field kR2 = Field::Edit4;

// This command's R1 prompt has always lacked the character 入.
constexpr std::string_view kEnterR1Short = "请输R1阻值！";
// Reads "the output voltage may not exceed the output voltage": users have
// always seen it so, and it stays exactly as it is. Do not correct it.
constexpr std::string_view kVoutAboveVin = "输出电压不能大于输出电压！";

constexpr std::array<MarkerSource, 4> kMarkers{{
    {kVin, kVoltSuffix}, {kVout, kVoltSuffix}, {kR1, kOhmSuffix}, {kR2, kOhmSuffix}}};

SolveOutcome Solved(const SeriesDividerCalc::Texts& texts, Field target, Extended result) {
    return MakeSolution(texts, target, result, kMarkers);
}

}  // namespace

SolveOutcome SeriesDividerCalc::SolveVin(const Texts& texts) {
    if (auto refusal = FirstEmpty(texts, std::array<EmptinessCheck, 3>{
                                             {{kR1, kEnterR1Short}, {kR2, kEnterR2}, {kVout, kEnterVout}}}))
        return *refusal;
    const Extended vout = ReadRounded(texts, kVout);
    const Extended r1 = ReadRounded(texts, kR1);
    const Extended r2 = ReadRounded(texts, kR2);
    return Solved(texts, kVin, formulas::DividerVin(vout, r1, r2));
}

SolveOutcome SeriesDividerCalc::SolveVout(const Texts& texts) {
    if (auto refusal = FirstEmpty(texts, std::array<EmptinessCheck, 3>{
                                             {{kVin, kEnterVin}, {kR1, kEnterR1}, {kR2, kEnterR2}}}))
        return *refusal;
    const Extended vin = ReadRounded(texts, kVin);
    const Extended r1 = ReadRounded(texts, kR1);
    const Extended r2 = ReadRounded(texts, kR2);
    return Solved(texts, kVout, formulas::DividerVout(vin, r1, r2));
}

SolveOutcome SeriesDividerCalc::SolveR1(const Texts& texts) {
    if (auto refusal = FirstEmpty(texts, std::array<EmptinessCheck, 3>{
                                             {{kVin, kEnterVin}, {kR2, kEnterR2}, {kVout, kEnterVout}}}))
        return *refusal;
    const Extended vin = ReadRounded(texts, kVin);
    const Extended vout = ReadRounded(texts, kVout);
    const Extended r2 = ReadRounded(texts, kR2);
    if (vout > vin) return Refusal{std::string(kVoutAboveVin), kVin};
    return Solved(texts, kR1, formulas::DividerR1(vin, vout, r2));
}

SolveOutcome SeriesDividerCalc::SolveR2(const Texts& texts) {
    if (auto refusal = FirstEmpty(texts, std::array<EmptinessCheck, 3>{
                                             {{kVin, kEnterVin}, {kR1, kEnterR1}, {kVout, kEnterVout}}}))
        return *refusal;
    const Extended vin = ReadRounded(texts, kVin);
    const Extended vout = ReadRounded(texts, kVout);
    const Extended r1 = ReadRounded(texts, kR1);
    if (vout > vin) return Refusal{std::string(kVoutAboveVin), kVin};
    return Solved(texts, kR2, formulas::DividerR2(vin, vout, r1));
}

}  // namespace ohmira
