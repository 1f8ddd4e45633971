#include "about/PictureBox.h"

#include <QPainter>

#include "about/Click.h"

namespace ohmira::about {

QPoint CentredPictureOrigin(QSize box, QSize picture)
{
    // Integer division truncates toward zero, which is the rule.
    return {(box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2};
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // The painter clips to the widget, so an oversized picture is cut off.
    QPainter painter(this);
    painter.drawImage(CentredPictureOrigin(size(), picture_.size()), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    AcceptClickStart(*event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (EndsClick(*this, *event))
        emit clicked();
}

}  // namespace ohmira::about
