/*
 * Works out where a pixmap goes in a widget and paints it there, clipped. The size is settled
 * first and the origin from it, and both are computed afresh in each paint from the widget's
 * current size, so a resize leaves nothing stale.
 */
#include "windows/PictureArea.h"

#include <QPainter>

#include "platform/Placement.h"

namespace ohmira::windows {
namespace {

// The largest size with the picture's aspect ratio that fits the area.
QSize FittedKeepingAspect(QSize area, QSize picture) {
    return picture.scaled(area, Qt::KeepAspectRatio);
}

QSize PlacedSize(QSize area, QSize picture, PictureFit fit) {
    const bool tooLarge = picture.width() > area.width() || picture.height() > area.height();
    // Without stretch, proportional only shrinks: in a 100×100 area a 200×100 picture becomes
    // 100×50, while a 50×20 one keeps its size.
    if (!fit.stretch && !(fit.proportional && tooLarge)) {
        return picture;
    }
    // An empty picture has no ratio to keep.
    if (fit.proportional && !picture.isEmpty()) {
        return FittedKeepingAspect(area, picture);
    }
    return area;
}

}  // namespace

QRect PicturePlacement(QSize area, QSize picture, PictureFit fit) {
    const QSize size = PlacedSize(area, picture, fit);
    if (!fit.centre) {
        return QRect(QPoint(0, 0), size);
    }
    return QRect(platform::CentredOrigin(area, size), size);
}

PictureArea::PictureArea(QWidget* parent, const QPixmap& picture, PictureFit fit)
    : QWidget(parent), picture_(picture), fit_(fit) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureArea::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Placed by its size at 96 dpi, whichever variant was loaded.
    const QSize pictureSize = picture_.deviceIndependentSize().toSize();
    painter.drawPixmap(PicturePlacement(size(), pictureSize, fit_), picture_);
}

}  // namespace ohmira::windows
