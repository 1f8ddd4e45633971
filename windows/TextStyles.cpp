#include "windows/TextStyles.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

#include "platform/ButtonFace.h"
#include "platform/Fonts.h"

namespace ohmira::windows {
namespace {

const QString& kFamily = platform::families::kMsSansSerif;

struct StyleLook {
    int pixelHeight;
    bool italic;
    QColor colour;  // invalid: the system's window-text colour
};

StyleLook LookOf(TextStyle style) {
    switch (style) {
        case TextStyle::Title: return {19, true, QColor(255, 0, 255)};
        case TextStyle::Field: return {19, false, QColor(0, 0, 255)};
        case TextStyle::Button: return {19, false, QColor()};
        case TextStyle::Unit: return {19, false, QColor(0, 255, 0)};
        case TextStyle::Marker: return {16, false, QColor(0, 0, 0)};
    }
    return {19, false, QColor()};
}

// A fixed text colour keeps the background it was chosen for, so that a dark
// theme cannot put it on a dark ground; nothing else of the theme changes.
void FixBackground(QPalette& palette, TextStyle style) {
    switch (style) {
        case TextStyle::Field: palette.setColor(QPalette::Base, Qt::white); break;
        case TextStyle::Unit:
            palette.setColor(QPalette::Window, platform::LightButtonFace());
            break;
        default: break;  // markers fill with their own colour; the rest follow the theme
    }
}

}  // namespace

void ApplyTextStyle(QWidget& widget, TextStyle style) {
    const StyleLook look = LookOf(style);
    widget.setFont(platform::PixelFont(kFamily, look.pixelHeight, true, look.italic));
    // Set every text role, so that a colour never leaks from a parent
    // (the group frame's fuchsia) into a child that draws with another role.
    const QColor colour =
        look.colour.isValid() ? look.colour : QApplication::palette().color(QPalette::WindowText);
    QPalette palette = widget.palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colour);
    }
    FixBackground(palette, style);
    widget.setPalette(palette);
}

}  // namespace ohmira::windows
