#pragma once
// The shapes a display text may take, judged from the text alone.

#include <optional>
#include <string_view>

namespace ohmira::fuzz {

enum class GeneralForm { Zero, Positional, Exponent };

// "0"; or [-] positional digits with at most 15 significant ones and no
// trailing zero after the point; or [-] d[.ddd]E[-]n with at most 15 digits
// before the E. Anything else gives nothing.
std::optional<GeneralForm> GeneralShape(std::string_view text);

// [-]I.dd: exactly two decimals, no superfluous leading zero, never "-0.00".
bool IsTwoDecimalsText(std::string_view text);

}  // namespace ohmira::fuzz
