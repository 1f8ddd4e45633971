#pragma once
// What counts as a click on the dialog's link controls: a left press on the
// control followed by the left release over it, as with a button.

#include <QMouseEvent>
#include <QWidget>

namespace ohmira::about {

// Accepting the press makes the release come back to the same control.
inline void AcceptClickStart(QMouseEvent& press) {
    press.setAccepted(press.button() == Qt::LeftButton);
}

inline bool EndsClick(const QWidget& control, const QMouseEvent& release) {
    return release.button() == Qt::LeftButton &&
           control.rect().contains(release.position().toPoint());
}

}  // namespace ohmira::about
