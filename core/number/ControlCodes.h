#pragma once
// The control characters that typing produces and the entry rules name.

namespace ohmira::control {

inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kLineFeed = 10;        // Ctrl+Enter
inline constexpr char32_t kCarriageReturn = 13;  // Enter
inline constexpr char32_t kEscape = 27;
inline constexpr char32_t kDelete = 127;  // Ctrl+Backspace

}  // namespace ohmira::control
