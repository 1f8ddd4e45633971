// Two resistors in parallel: an inner loop holding R1 and R2, an outer loop
// from the middles of its bars, and the total R总 labelled on the outer loop.

#include "resources/generator/Drawing.h"
#include "resources/generator/Pictures.h"
#include "resources/generator/Schematic.h"

namespace ohmira::generator {

namespace {

using namespace schematic;

void DrawInnerLoop(QPainter& painter) {
    HorizontalWire(painter, 20, 84, 41);
    HorizontalWire(painter, 20, 84, 222);
    VerticalWire(painter, 20, 41, 223);
    VerticalWire(painter, 83, 41, 223);
}

void DrawOuterLoop(QPainter& painter) {
    VerticalWire(painter, 52, 27, 41);
    HorizontalWire(painter, 52, 168, 27);
    VerticalWire(painter, 167, 27, 256);
    HorizontalWire(painter, 52, 168, 255);
    VerticalWire(painter, 52, 224, 256);
}

void DrawTotalLabel(QPainter& painter) {
    FillSpan(painter, 150, 118, 179, 155, Qt::white);
    const QFont letter = SerifFont();
    const QFont character = ChineseFont();
    DrawRunsInBox(painter, {{QStringLiteral("R"), letter}, {QStringLiteral("总"), character}},
                  QRectF(151, 135, 26, 14), Qt::black);
}

}  // namespace

QImage DrawParallelPicture(int scale) {
    QImage picture = NewSheet(QSize(200, 280), scale);
    QPainter painter(&picture);
    DrawInnerLoop(painter);
    DrawOuterLoop(painter);

    Resistor(painter, Span(13, 104, 27, 168));
    PartLabel(painter, QStringLiteral("R1"), Span(29, 107, 48, 118));
    Resistor(painter, Span(76, 104, 90, 168));
    PartLabel(painter, QStringLiteral("R2"), Span(92, 107, 111, 118));

    DrawTotalLabel(painter);
    return picture;
}

}  // namespace ohmira::generator
