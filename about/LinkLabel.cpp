#include "about/LinkLabel.h"

#include "about/Click.h"

namespace ohmira::about {

void StyleLabel(QLabel* label, const QColor& colour, const QFont& font)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setFont(font);
    label->adjustSize();
}

void LinkLabel::showHovered()
{
    setCursor(Qt::PointingHandCursor);
    restyle(Qt::red, true);
}

void LinkLabel::showResting(const QColor& colour)
{
    unsetCursor();
    restyle(colour, false);
}

void LinkLabel::restyle(const QColor& colour, bool underlined)
{
    QFont linkFont = font();
    linkFont.setBold(false);
    linkFont.setUnderline(underlined);
    StyleLabel(this, colour, linkFont);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void LinkLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit left();
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    AcceptClickStart(*event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (EndsClick(*this, *event))
        emit clicked();
}

}  // namespace ohmira::about
