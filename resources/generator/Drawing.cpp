/*
 * Fills pixel spans and sets lettering by the extent of its ink rather than by a font size. The
 * font pickers hand out fonts at one large layout size, RunsPath places the runs along a baseline,
 * and FitInto turns the bounds of that outline into a transform onto the target box. FillPathInBox
 * maps the outline itself through it, while DrawRunsInBox takes only positions and a font size
 * from it. DrawRunsInBox must therefore step from run to run just as RunsPath does.
 */
#include "resources/generator/Drawing.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

namespace ohmira::generator {

namespace {

// Text is laid out large and scaled down, so small labels keep their shape.
constexpr int kLayoutPixelSize = 100;

QFont FirstInstalled(const QStringList& families, bool bold) {
    const QStringList installed = QFontDatabase::families();
    QFont font;
    // The order of the list is the order of preference; with none installed, the font keeps its
    // default family.
    for (const QString& family : families) {
        if (installed.contains(family)) {
            font.setFamily(family);
            break;
        }
    }
    font.setBold(bold);
    font.setPixelSize(kLayoutPixelSize);
    return font;
}

qreal PixelSize(const QFont& font) {
    // QFont reports a pixel size of -1 when its size was set in points.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

// Where the ink of a path laid out at the layout size lands when scaled
// uniformly into the box and centred there.
QTransform FitInto(const QRectF& ink, const QRectF& box) {
    // Ink of 50 x 20 in a box of 100 x 100 gets scale 2, not 5, and then starts 30 below the box's
    // top as 100 x 40.
    const qreal scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    const QPointF inkSize(ink.width() * scale, ink.height() * scale);
    const QPointF offset = box.topLeft() + (QPointF(box.width(), box.height()) - inkSize) / 2;
    QTransform place;
    // QTransform applies the last call first: the ink moves to the origin, is scaled there, then
    // goes to its offset.
    place.translate(offset.x(), offset.y());
    place.scale(scale, scale);
    place.translate(-ink.left(), -ink.top());
    return place;
}

}  // namespace

QRect Span(int x0, int y0, int x1, int y1) { return QRect(QPoint(x0, y0), QPoint(x1, y1)); }

QImage NewCanvas(int width, int height, QColor background, int scale) {
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    // At scale 2 a 32 x 32 canvas has 64 x 64 pixels, yet a painter still counts to 32.
    image.setDevicePixelRatio(scale);
    image.fill(background);
    return image;
}

void FillSpan(QPainter& painter, int x0, int y0, int x1, int y1, QColor color) {
    painter.fillRect(Span(x0, y0, x1, y1), color);
}

void DrawGrid(QPainter& painter, QSize size, int step, QColor color) {
    // The step must be above zero, or the loops would not end.
    for (int x = 0; x < size.width(); x += step) {
        FillSpan(painter, x, 0, x, size.height() - 1, color);
    }
    for (int y = 0; y < size.height(); y += step) {
        FillSpan(painter, 0, y, size.width() - 1, y, color);
    }
}

QFont SerifFont(bool bold) {
    QFont font = FirstInstalled({"DejaVu Serif", "Liberation Serif", "FreeSerif"}, bold);
    font.setStyleHint(QFont::Serif);
    return font;
}

QFont SansFont(bool bold) {
    QFont font = FirstInstalled({"DejaVu Sans", "Liberation Sans", "FreeSans"}, bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont ChineseFont() {
    return FirstInstalled({"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Serif CJK SC"}, false);
}

QPainterPath RunsPath(const std::vector<TextRun>& runs) {
    QPainterPath path;
    qreal x = 0;
    for (const TextRun& run : runs) {
        const qreal size = PixelSize(run.font);
        path.addText(QPointF(x, run.rise * size), run.font, run.text);
        x += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }
    return path;
}

void FillPathInBox(QPainter& painter, const QPainterPath& path, QRectF box, QColor color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(FitInto(path.boundingRect(), box).map(path));
    painter.restore();
}

void DrawRunsInBox(QPainter& painter, const std::vector<TextRun>& runs, QRectF box, QColor color) {
    // Drawn as text rather than as outlines, so small letters keep their hinting.
    const QTransform place = FitInto(RunsPath(runs).boundingRect(), box);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color);
    qreal x = 0;
    for (const TextRun& run : runs) {
        const qreal size = PixelSize(run.font);
        QFont scaled = run.font;
        // The fit does not rotate, so m11 is its scale: 100 px at 0.137 gives 14. Qt refuses a
        // pixel size below 1.
        scaled.setPixelSize(std::max(1, qRound(size * place.m11())));
        painter.setFont(scaled);
        painter.drawText(place.map(QPointF(x, run.rise * size)), run.text);
        // Measured with the unscaled font, because x stays in layout units until place maps it.
        x += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }
    painter.restore();
}

void DrawTextInBox(QPainter& painter, const QString& text, const QFont& font, QRect box,
                   QColor color) {
    // An inclusive pixel span: its ink runs to the far edge of the last pixel.
    const QRectF area(box.left(), box.top(), box.width(), box.height());
    DrawRunsInBox(painter, {{text, font}}, area, color);
}

}  // namespace ohmira::generator
