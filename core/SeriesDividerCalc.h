#pragma once
#include <array>
#include <string>

#include "core/SolveOutcome.h"
#include "core/number/NumberFormat.h"

namespace ohmira {

// Vin -- R1 -- Vout -- R2 -- ground: which field holds which quantity, and
// the solve commands on the four field texts as the window holds them.
namespace divider {
inline constexpr Field Vin = Field::Edit1;
inline constexpr Field Vout = Field::Edit2;
inline constexpr Field R1 = Field::Edit3;
inline constexpr Field R2 = Field::Edit4;

SolveOutcome SolveVin(FieldTexts texts, NumberFormat format);
SolveOutcome SolveVout(FieldTexts texts, NumberFormat format);
SolveOutcome SolveR1(FieldTexts texts, NumberFormat format);
SolveOutcome SolveR2(FieldTexts texts, NumberFormat format);
}  // namespace divider

// The same commands on exactly four texts, read with a full stop. Texts are
// indexed by Field: Texts[0] is Edit1's text.
struct SeriesDividerCalc {
    using Texts = std::array<std::string, 4>;
    static SolveOutcome SolveVin(const Texts& texts) {
        return divider::SolveVin(texts, kFullStopFormat);
    }
    static SolveOutcome SolveVout(const Texts& texts) {
        return divider::SolveVout(texts, kFullStopFormat);
    }
    static SolveOutcome SolveR1(const Texts& texts) {
        return divider::SolveR1(texts, kFullStopFormat);
    }
    static SolveOutcome SolveR2(const Texts& texts) {
        return divider::SolveR2(texts, kFullStopFormat);
    }
    // What Reset leaves: empty fields, markers of one blank, focus on Edit1.
    static Texts ResetTexts() { return {}; }
    static std::array<std::string, 4> ResetMarkers() { return {" ", " ", " ", " "}; }
    static constexpr Field kResetFocus = divider::Vin;
};

}  // namespace ohmira
