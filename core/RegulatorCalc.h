#pragma once
#include <array>
#include <string>

#include "core/SolveOutcome.h"

namespace ohmira {

// Adjustable three-terminal regulator, its reference across R1 and its adjust
// current through R2 (core/CircuitFormulas.h): which field holds which quantity.
namespace regulator {
inline constexpr Field Vout = Field::Edit1;
inline constexpr Field R1 = Field::Edit2;
inline constexpr Field R2 = Field::Edit3;
}  // namespace regulator

// Texts are indexed by Field. No markers.
struct RegulatorCalc {
    using Texts = std::array<std::string, 3>;
    static SolveOutcome SolveVout(const Texts&);
    static SolveOutcome SolveR1(const Texts&);
    static SolveOutcome SolveR2(const Texts&);
    static Texts ResetTexts() { return {}; }
    static constexpr Field kResetFocus = regulator::R1;
};

}  // namespace ohmira
