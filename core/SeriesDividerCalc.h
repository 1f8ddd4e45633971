#pragma once
#include <array>
#include <string>

#include "core/SolveOutcome.h"

namespace ohmira {

// Vin -- R1 -- Vout -- R2 -- ground: which field holds which quantity.
namespace divider {
inline constexpr Field Vin = Field::Edit1;
inline constexpr Field Vout = Field::Edit2;
inline constexpr Field R1 = Field::Edit3;
inline constexpr Field R2 = Field::Edit4;
}  // namespace divider

// Texts are indexed by Field: Texts[0] is Edit1's text.
struct SeriesDividerCalc {
    using Texts = std::array<std::string, 4>;
    static SolveOutcome SolveVin(const Texts&);
    static SolveOutcome SolveVout(const Texts&);
    static SolveOutcome SolveR1(const Texts&);
    static SolveOutcome SolveR2(const Texts&);
    // What Reset leaves: empty fields, markers of one blank, focus on Edit1.
    static Texts ResetTexts() { return {}; }
    static std::array<std::string, 4> ResetMarkers() { return {" ", " ", " ", " "}; }
    static constexpr Field kResetFocus = divider::Vin;
};

}  // namespace ohmira
