#pragma once
#include <array>
#include <string>

#include "core/SolveOutcome.h"
#include "core/number/NumberFormat.h"

namespace ohmira {

// Two resistors in parallel: which field holds which quantity, and the solve
// commands on the three field texts as the window holds them.
namespace parallel {
inline constexpr Field Total = Field::Edit1;
inline constexpr Field R1 = Field::Edit2;
inline constexpr Field R2 = Field::Edit3;

SolveOutcome SolveRTotal(FieldTexts texts, NumberFormat format);
SolveOutcome SolveR1(FieldTexts texts, NumberFormat format);
SolveOutcome SolveR2(FieldTexts texts, NumberFormat format);
}  // namespace parallel

// The same commands on exactly three texts, read with a full stop. Texts are
// indexed by Field.
// Markers come as R1, R2, total.
struct ParallelCalc {
    using Texts = std::array<std::string, 3>;
    static SolveOutcome SolveRTotal(const Texts& texts) {
        return parallel::SolveRTotal(texts, kFullStopFormat);
    }
    static SolveOutcome SolveR1(const Texts& texts) {
        return parallel::SolveR1(texts, kFullStopFormat);
    }
    static SolveOutcome SolveR2(const Texts& texts) {
        return parallel::SolveR2(texts, kFullStopFormat);
    }
    static Texts ResetTexts() { return {}; }
    static std::array<std::string, 3> ResetMarkers() { return {" ", " ", " "}; }
    static constexpr Field kResetFocus = parallel::R1;
};

}  // namespace ohmira
