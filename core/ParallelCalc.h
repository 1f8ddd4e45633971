#pragma once
#include <array>
#include <string>

#include "core/SolveOutcome.h"

namespace ohmira {

// Two resistors in parallel. Edit1 total, Edit2 R1, Edit3 R2.
// Markers come as R1, R2, total.
struct ParallelCalc {
    using Texts = std::array<std::string, 3>;
    static SolveOutcome SolveRTotal(const Texts&);
    static SolveOutcome SolveR1(const Texts&);
    static SolveOutcome SolveR2(const Texts&);
    static Texts ResetTexts() { return {}; }
    static std::array<std::string, 3> ResetMarkers() { return {" ", " ", " "}; }
    static constexpr Field kResetFocus = Field::Edit2;
};

}  // namespace ohmira
