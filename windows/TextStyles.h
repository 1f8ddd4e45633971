#pragma once
// The five text styles of the calculator windows: font and colour together.

class QWidget;

namespace ohmira::windows {

enum class TextStyle {
    Title,   // group frame caption
    Field,   // entry fields
    Button,  // push buttons
    Unit,    // unit labels
    Marker,  // value markers on the pictures
};

// Gives the widget the style's font and text colour.
void ApplyTextStyle(QWidget& widget, TextStyle style);

}  // namespace ohmira::windows
