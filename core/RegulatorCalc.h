#pragma once
#include <array>
#include <string>

#include "core/SolveOutcome.h"

namespace ohmira {

// Adjustable three-terminal regulator: 1.25 V across R1, 50 uA through R2.
// Edit1 Vout, Edit2 R1, Edit3 R2. No markers.
struct RegulatorCalc {
    using Texts = std::array<std::string, 3>;
    static SolveOutcome SolveVout(const Texts&);
    static SolveOutcome SolveR1(const Texts&);
    static SolveOutcome SolveR2(const Texts&);
    static Texts ResetTexts() { return {}; }
    static constexpr Field kResetFocus = Field::Edit2;
};

}  // namespace ohmira
