#pragma once
// A widget's tooltip on the timing of the desktop the program was made for,
// in place of the toolkit's own (which waits longer and stays up for seconds
// more, depending on the text's length).

#include <chrono>

class QWidget;

namespace ohmira::about {

struct ToolTipTiming {
    std::chrono::milliseconds showAfter;  // the pointer resting this long shows it
    std::chrono::milliseconds hideAfter;  // shown this long, then hidden
};

inline constexpr ToolTipTiming kDesktopToolTipTiming{std::chrono::milliseconds(500),
                                                     std::chrono::milliseconds(2500)};

// The widget's toolTip() is shown with this timing from now on.
void UseToolTipTiming(QWidget& widget, ToolTipTiming timing = kDesktopToolTipTiming);

}  // namespace ohmira::about
