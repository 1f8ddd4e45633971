/*
 * Edits a copy of the widget's palette, taking the application's Button colour as it stands at the
 * call.
 */
#include "platform/ButtonFace.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace ohmira::platform {

void PaintInButtonFace(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    widget.setPalette(palette);
}

}  // namespace ohmira::platform
