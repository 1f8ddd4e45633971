#pragma once
#include <array>
#include <string>

#include "core/SolveOutcome.h"

namespace ohmira {

// Vin -- R1 -- Vout -- R2 -- ground.
// Texts[0] is Edit1 (Vin), [1] Edit2 (Vout), [2] Edit3 (R1), [3] Edit4 (R2).
struct SeriesDividerCalc {
    using Texts = std::array<std::string, 4>;
    static SolveOutcome SolveVin(const Texts&);
    static SolveOutcome SolveVout(const Texts&);
    static SolveOutcome SolveR1(const Texts&);
    static SolveOutcome SolveR2(const Texts&);
    // What Reset leaves: empty fields, markers of one blank, focus on Edit1.
    static Texts ResetTexts() { return {}; }
    static std::array<std::string, 4> ResetMarkers() { return {" ", " ", " ", " "}; }
    static constexpr Field kResetFocus = Field::Edit1;
};

}  // namespace ohmira
