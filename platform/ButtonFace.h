#pragma once
// The windows of the application are painted in the system's button-face colour.

class QWidget;

namespace ohmira::platform {

// Only the background changes: a background role of Button would also turn
// the text of child labels to the button-text colour.
void PaintInButtonFace(QWidget& widget);

}  // namespace ohmira::platform
