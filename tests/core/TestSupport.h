/*
 * Runs a solve command under test and checks how it ended against one expected ending. A solve can
 * end in a refusal, a solution or a thrown CalcFault, and Refused, Solved and Faulted each build
 * the Expected for one of these. ExpectOutcome looks at the fault first, since a solve that threw
 * has left no outcome to read.
 */
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <cstdint>
#include <ios>
#include <ostream>
#include <variant>

#include "core/SolveOutcome.h"
#include "core/number/NumberRules.h"

namespace ohmira {

// Failures show the exact encoding: sign, biased exponent, significand.
inline void PrintTo(Extended x, std::ostream* os) {
    *os << (x.Negative() ? '-' : '+') << std::hex << "0x" << x.BiasedExponent() << ":0x"
        << x.Significand() << std::dec << " (~" << RoundToDouble(x) << ')';
}

}  // namespace ohmira

namespace ohmira::test {

inline Extended Bits(bool negative, std::uint16_t biasedExponent, std::uint64_t significand) {
    return Extended::FromEncoding(negative, biasedExponent, significand);
}

// The message of the CalcFault a call raises, or "no fault".
template <class Call>
std::string FaultOf(Call&& call) {
    // Only CalcFault is turned into text; another exception type passes through to the caller.
    try {
        call();
    } catch (const CalcFault& fault) {
        return fault.message();
    }
    return "no fault";
}

inline const std::string kInvalid(kInvalidOperationMessage);
inline const std::string kDivByZero(kDivisionByZeroMessage);
inline const std::string kOverflow(kOverflowMessage);

// What one solve command is expected to end in.
struct Expected {
    // ExpectOutcome picks the branch by the first non-empty string, fault before refusal, and
    // otherwise expects a solution. An expected message must therefore not be empty.
    std::string refusal;  // message, when refused
    Field focusOrTarget = Field::Edit1;
    std::string result;  // result text, when solved
    std::string fault;   // CalcFault message, when faulted
    std::vector<std::string> markers = {};
};

inline Expected Refused(std::string message, Field focus) {
    return {std::move(message), focus, {}, {}};
}
inline Expected Solved(Field target, std::string text, std::vector<std::string> markers = {}) {
    return {{}, target, std::move(text), {}, std::move(markers)};
}
inline Expected Faulted(std::string message) { return {{}, Field::Edit1, {}, std::move(message)}; }

template <class Solve, class Texts>
void ExpectOutcome(Solve solve, const Texts& texts, const Expected& expected) {
    SolveOutcome outcome;
    const std::string fault = FaultOf([&] { outcome = solve(texts); });
    if (!expected.fault.empty()) {
        EXPECT_EQ(fault, expected.fault);
        return;
    }
    // A failed ASSERT returns from this function only; the calling test carries on.
    ASSERT_EQ(fault, "no fault");
    if (!expected.refusal.empty()) {
        const auto* refusal = std::get_if<Refusal>(&outcome);
        ASSERT_NE(refusal, nullptr) << "expected a refusal";
        EXPECT_EQ(refusal->message, expected.refusal);
        EXPECT_EQ(refusal->focus, expected.focusOrTarget);
        return;
    }
    const auto* solution = std::get_if<Solution>(&outcome);
    // The streamed text is evaluated only on failure, so get<Refusal> is not reached while a
    // Solution is held.
    ASSERT_NE(solution, nullptr) << "expected a solution, got refusal "
                                 << std::get<Refusal>(outcome).message;
    EXPECT_EQ(solution->target, expected.focusOrTarget);
    EXPECT_EQ(solution->text, expected.result);
    // Markers are compared only when some are expected; leaving them out does not claim there are
    // none.
    if (!expected.markers.empty()) {
        EXPECT_EQ(solution->markers, expected.markers);
    }
}

}  // namespace ohmira::test
