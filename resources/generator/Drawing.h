#pragma once
// Drawing helpers shared by the pictures. Pixel spans are inclusive, as the
// pictures are described: x0..x1 covers x1 - x0 + 1 pixels.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <vector>

namespace ohmira::generator {

// A run of text in one font; rise moves it down (positive) as a share of the
// run's own pixel size, for subscripts.
struct TextRun {
    QString text;
    QFont font;
    qreal rise = 0;
};

QRect Span(int x0, int y0, int x1, int y1);

// A canvas of the given size in logical pixels, drawn at scale device pixels
// to each: a painter on it draws in logical pixels.
QImage NewCanvas(int width, int height, QColor background, int scale);
void FillSpan(QPainter& painter, int x0, int y0, int x1, int y1, QColor color);
void DrawGrid(QPainter& painter, QSize size, int step, QColor color);

// The installed families to letter with; fall back to whatever Qt picks.
QFont SerifFont(bool bold = false);
QFont SansFont(bool bold = false);
QFont ChineseFont();

// Outline of the runs set one after another on a common baseline.
QPainterPath RunsPath(const std::vector<TextRun>& runs);
// Scales the path uniformly so that its ink fits the box and fills it there,
// centred; the ink then covers the box along its tighter side.
void FillPathInBox(QPainter& painter, const QPainterPath& path, QRectF box, QColor color);
// The same fit, drawn as text: small labels stay crisp.
void DrawRunsInBox(QPainter& painter, const std::vector<TextRun>& runs, QRectF box, QColor color);
void DrawTextInBox(QPainter& painter, const QString& text, const QFont& font, QRect box,
                   QColor color);

}  // namespace ohmira::generator
