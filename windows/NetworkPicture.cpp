#include "windows/NetworkPicture.h"

#include <QPainter>
#include <algorithm>

namespace ohmira::windows {
namespace {

// A part's box and the leads beside it; the gaps between members; the rails
// of a parallel group stand this far out from its widest member.
constexpr qreal kBoxWidth = 10, kBoxHeight = 4, kLead = 2;
constexpr qreal kSeriesGap = 2, kParallelGap = 2, kRail = 3;
// The whole network's terminals, the wires it is soldered in by.
constexpr qreal kTerminal = 4;

// A network's extent around its terminals' line: width, and height above
// and below that line.
struct Extent {
    qreal width = 0, above = 0, below = 0;
    qreal Height() const { return above + below; }
};

Extent ExtentOf(const NetworkShape& shape) {
    if (shape.IsPart()) return {kBoxWidth + 2 * kLead, kBoxHeight / 2, kBoxHeight / 2};
    Extent extent;
    if (shape.join == Join::Series) {
        for (const NetworkShape& member : shape.members) {
            const Extent m = ExtentOf(member);
            extent.width += m.width;
            extent.above = std::max(extent.above, m.above);
            extent.below = std::max(extent.below, m.below);
        }
        extent.width += kSeriesGap * qreal(shape.members.size() - 1);
        return extent;
    }
    // The terminals' line lies halfway between the first and last members'.
    qreal height = 0, first = 0, last = 0;
    for (std::size_t i = 0; i < shape.members.size(); ++i) {
        const Extent m = ExtentOf(shape.members[i]);
        if (i > 0) height += kParallelGap;
        if (i == 0) first = height + m.above;
        last = height + m.above;
        height += m.Height();
        extent.width = std::max(extent.width, m.width);
    }
    extent.width += 2 * kRail;
    extent.above = (first + last) / 2;
    extent.below = height - extent.above;
    return extent;
}

// Draws the shape with its terminals' line at y, from x on.
void Draw(QPainter& painter, const NetworkShape& shape, qreal x, qreal y) {
    const Extent extent = ExtentOf(shape);
    if (shape.IsPart()) {
        painter.drawLine(QPointF(x, y), QPointF(x + kLead, y));
        painter.drawRect(QRectF(x + kLead, y - kBoxHeight / 2, kBoxWidth, kBoxHeight));
        painter.drawLine(QPointF(x + kLead + kBoxWidth, y), QPointF(x + extent.width, y));
        return;
    }
    if (shape.join == Join::Series) {
        for (std::size_t i = 0; i < shape.members.size(); ++i) {
            const qreal width = ExtentOf(shape.members[i]).width;
            Draw(painter, shape.members[i], x, y);
            x += width;
            if (i + 1 < shape.members.size())
                painter.drawLine(QPointF(x, y), QPointF(x + kSeriesGap, y));
            x += kSeriesGap;
        }
        return;
    }
    const qreal left = x, right = x + extent.width;
    qreal top = y - extent.above, firstLine = 0, lastLine = 0;
    for (std::size_t i = 0; i < shape.members.size(); ++i) {
        const Extent m = ExtentOf(shape.members[i]);
        const qreal line = top + m.above;
        if (i == 0) firstLine = line;
        lastLine = line;
        const qreal start = left + kRail + (extent.width - 2 * kRail - m.width) / 2;
        painter.drawLine(QPointF(left, line), QPointF(start, line));
        Draw(painter, shape.members[i], start, line);
        painter.drawLine(QPointF(start + m.width, line), QPointF(right, line));
        top += m.Height() + kParallelGap;
    }
    painter.drawLine(QPointF(left, firstLine), QPointF(left, lastLine));
    painter.drawLine(QPointF(right, firstLine), QPointF(right, lastLine));
}

// The widest and the tallest networks of four parts: all in series, all in
// parallel.
NetworkShape FourJoined(Join join) {
    NetworkShape shape;
    shape.join = join;
    for (std::size_t part = 0; part < 4; ++part) shape.members.push_back({part, {}, {}});
    return shape;
}

}  // namespace

QSize NetworkPictureSize() {
    const Extent widest = ExtentOf(FourJoined(Join::Series));
    const Extent tallest = ExtentOf(FourJoined(Join::Parallel));
    return QSizeF(widest.width + 2 * kTerminal, 2 * std::max(tallest.above, tallest.below) + 2)
        .toSize();
}

// Centred on the canvas, the terminals' wires reaching to its edges.
QPixmap NetworkPicture(const NetworkShape& shape, QColor ink, qreal devicePixelRatio) {
    const Extent extent = ExtentOf(shape);
    const QSizeF size = NetworkPictureSize();
    QPixmap pixmap((size * devicePixelRatio).toSize());
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::NoBrush);
    const qreal line = size.height() / 2;
    const qreal left = (size.width() - extent.width) / 2;
    painter.drawLine(QPointF(0, line), QPointF(left, line));
    Draw(painter, shape, left, line);
    painter.drawLine(QPointF(left + extent.width, line), QPointF(size.width(), line));
    return pixmap;
}

}  // namespace ohmira::windows
