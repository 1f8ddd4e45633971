#pragma once
// The two texts the program derives rather than quotes, both shown by the
// error box: its caption, the application title taken from the executable's
// file name (the taskbar entry shows it too), and the fault's message with
// its closing full stop.

#include <string>
#include <string_view>

namespace ohmira {

// The message followed by a full stop, unless it is empty or its last byte
// sorts at or before '.' ("done.", "what!", "a-" stay as they are).
std::string ErrorBoxText(std::string_view message);
// The file name up to its first dot, every letter after the first lowered:
// "C:\Tools\DIVIDER.EXE" gives "Divider".
std::string ApplicationTitle(std::string_view executablePath);

}  // namespace ohmira
