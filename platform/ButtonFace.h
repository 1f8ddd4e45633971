#pragma once
// The windows of the application are painted in the system's button-face colour.

#include <QColor>

class QWidget;

namespace ohmira::platform {

// Only the background changes: a background role of Button would also turn
// the text of child labels to the button-text colour.
void PaintInButtonFace(QWidget& widget);
// The light face the program's fixed colours were chosen for: the system's
// own where it is light, the classic one under a dark theme.
QColor LightButtonFace();
// Where the system's face is dark, the widget gets that light face as a
// background of its own, so that a fixed colour keeps its ground; under a
// light theme it is left exactly as it was.
void KeepLightFaceBehind(QWidget& widget);

}  // namespace ohmira::platform
