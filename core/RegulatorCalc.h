#pragma once
#include <array>
#include <string>

#include "core/SolveOutcome.h"
#include "core/number/NumberFormat.h"

namespace ohmira {

// Adjustable three-terminal regulator, its reference across R1 and its adjust
// current through R2 (core/CircuitFormulas.h): which field holds which
// quantity, and the solve commands on the three field texts as the window
// holds them.
namespace regulator {
inline constexpr Field Vout = Field::Edit1;
inline constexpr Field R1 = Field::Edit2;
inline constexpr Field R2 = Field::Edit3;

SolveOutcome SolveVout(FieldTexts texts, NumberFormat format);
SolveOutcome SolveR1(FieldTexts texts, NumberFormat format);
SolveOutcome SolveR2(FieldTexts texts, NumberFormat format);
}  // namespace regulator

// The same commands on exactly three texts, read with a full stop. Texts are
// indexed by Field. No markers.
struct RegulatorCalc {
    using Texts = std::array<std::string, 3>;
    static SolveOutcome SolveVout(const Texts& texts) {
        return regulator::SolveVout(texts, kFullStopFormat);
    }
    static SolveOutcome SolveR1(const Texts& texts) {
        return regulator::SolveR1(texts, kFullStopFormat);
    }
    static SolveOutcome SolveR2(const Texts& texts) {
        return regulator::SolveR2(texts, kFullStopFormat);
    }
    static Texts ResetTexts() { return {}; }
    static constexpr Field kResetFocus = regulator::R1;
};

}  // namespace ohmira
