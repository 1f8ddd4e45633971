/*
 * Copies a widget's palette, changes only its Window role from the application's Button colour,
 * and sets it back.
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

QColor LightButtonFace() {
    const QColor face = QApplication::palette().color(QPalette::Button);
    // Lightness runs from 0 to 255, so a face of 127 already gives the grey.
    return face.lightness() >= 128 ? face : QColor(240, 240, 240);
}

void KeepLightFaceBehind(QWidget& widget) {
    const QColor light = LightButtonFace();
    if (light == QApplication::palette().color(QPalette::Button)) return;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, light);
    widget.setPalette(palette);
    // Without this a child widget would not paint its own Window colour.
    widget.setAutoFillBackground(true);
}

}  // namespace ohmira::platform
