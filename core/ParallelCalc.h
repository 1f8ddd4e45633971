#pragma once
#include <array>
#include <string>

#include "core/SolveOutcome.h"

namespace ohmira {

// Two resistors in parallel: which field holds which quantity.
namespace parallel {
inline constexpr Field Total = Field::Edit1;
inline constexpr Field R1 = Field::Edit2;
inline constexpr Field R2 = Field::Edit3;
}  // namespace parallel

// Texts are indexed by Field. Markers come as R1, R2, total.
struct ParallelCalc {
    using Texts = std::array<std::string, 3>;
    static SolveOutcome SolveRTotal(const Texts&);
    static SolveOutcome SolveR1(const Texts&);
    static SolveOutcome SolveR2(const Texts&);
    static Texts ResetTexts() { return {}; }
    static std::array<std::string, 3> ResetMarkers() { return {" ", " ", " "}; }
    static constexpr Field kResetFocus = parallel::R1;
};

}  // namespace ohmira
