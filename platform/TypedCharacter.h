#pragma once
// The character a keystroke types, as the entry filter sees it.

#include <optional>

class QKeyEvent;

namespace ohmira::platform {

// Ctrl+letter gives 1..26, Ctrl+Enter 10, Ctrl+Backspace 127, Escape 27,
// Backspace 8, Enter 13. Tab, Shift+Tab, Alt with any key (a mnemonic) and
// keys without a character (arrows, Home, End, Delete, Insert, F-keys, bare
// modifiers) give nothing.
// Worked out from the key and modifiers, not only from QKeyEvent::text().
std::optional<char32_t> TypedCharacter(const QKeyEvent& event);
// Alt with a key presses a button through its mnemonic; it types nothing.
bool IsMnemonicKey(const QKeyEvent& event);

}  // namespace ohmira::platform
