/*
 * Turns a QLabel into a link for both mouse and keyboard. Pointer, button and key events become
 * the signals Entered, Left and Clicked, and the owner answers them, calling ShowHovered or
 * ShowResting to change the look. Both looks go through Restyle and StyleLabel, which also fit the
 * label to its text again.
 */
#include "about/LinkLabel.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "about/Click.h"

namespace ohmira::about {

namespace {

const QString kKeyHint = QStringLiteral("链接：按空格键或回车键打开");

}  // namespace

void StyleLabel(QLabel* label, const QColor& colour, const QFont& font) {
    // Edits a copy of the label's palette, so its other colours stay as they are.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setFont(font);
    label->adjustSize();
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setFocusPolicy(Qt::TabFocus);
    // Needed for links that never get a tooltip, since no ToolTipChange event would then set the
    // description.
    Describe();
}

// A screen reader announces the description in place of the tooltip, so
// the tooltip leads it and the key hint follows.
void LinkLabel::Describe() {
    const QString tip = toolTip();
    setAccessibleDescription(tip.isEmpty() ? kKeyHint : tip + QLatin1Char(' ') + kKeyHint);
}

bool LinkLabel::event(QEvent* event) {
    // Qt sends this event after storing the new tip, so Describe already reads the new text.
    if (event->type() == QEvent::ToolTipChange) Describe();
    return QLabel::event(event);
}

void LinkLabel::ShowHovered() {
    setCursor(Qt::PointingHandCursor);
    Restyle(Qt::red, true);
}

void LinkLabel::ShowResting(const QColor& colour) {
    unsetCursor();
    Restyle(colour, false);
}

void LinkLabel::Restyle(const QColor& colour, bool underlined) {
    QFont linkFont = font();
    // Both looks clear bold, so a link created bold becomes lighter and narrower at the first
    // hover and stays so.
    linkFont.setBold(false);
    linkFont.setUnderline(underlined);
    StyleLabel(this, colour, linkFont);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit Entered();
}

void LinkLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit Left();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) { AcceptClickStart(*event); }

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (EndsClick(*this, *event)) emit Clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The keypad's Enter arrives with KeypadModifier set and must count as plain; Ctrl+Enter, for
    // example, goes on to QLabel.
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit Clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

}  // namespace ohmira::about
