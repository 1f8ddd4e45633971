#include "about/PictureBox.h"

#include <QPainter>

#include "about/Click.h"
#include "platform/Placement.h"

namespace ohmira::about {

void PictureBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    // The painter clips to the widget, so an oversized picture is cut off.
    QPainter painter(this);
    painter.drawImage(
        ohmira::platform::CentredOrigin(size(), picture_.deviceIndependentSize().toSize()),
        picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) { AcceptClickStart(*event); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (EndsClick(*this, *event)) emit Clicked();
}

}  // namespace ohmira::about
