/*
 * Supplies the pieces from which a circuit picture is put together, from the gridded sheet to
 * wires, parts and tags. A caller takes a sheet first, opens its own painter on it and passes that
 * painter to each piece, so later pieces cover earlier ones. Pieces that need antialiasing save
 * and restore the painter, which keeps the wires and boxes drawn after them crisp.
 */
#include "resources/generator/Schematic.h"

#include <QPolygonF>

#include "resources/generator/Drawing.h"

namespace ohmira::generator::schematic {

namespace {

const QColor kTagFill(255, 255, 128);
const QColor kTagOutline(132, 0, 0);

}  // namespace

QImage NewSheet(QSize size, int scale) {
    QImage sheet = NewCanvas(size.width(), size.height(), kPaper, scale);
    QPainter painter(&sheet);
    DrawGrid(painter, size, kGridStep, kGridLine);
    return sheet;
}

void VerticalWire(QPainter& painter, int x, int y0, int y1, QColor color) {
    FillSpan(painter, x, y0, x + 1, y1, color);
}

void HorizontalWire(QPainter& painter, int x0, int x1, int y, QColor color) {
    FillSpan(painter, x0, y, x1, y + 1, color);
}

void Resistor(QPainter& painter, QRect body) {
    painter.fillRect(body, kResistorOutline);
    painter.fillRect(body.adjusted(2, 2, -2, -2), Qt::white);
}

void PartLabel(QPainter& painter, const QString& name, QRect box) {
    DrawTextInBox(painter, name, SerifFont(), box, kPartLabel);
}

void NetTag(QPainter& painter, QRect box, const QString& name) {
    // Pixel centres, so the 1-px outline lands on whole pixels.
    const qreal left = box.left() + 0.5, right = box.right() + 0.5;
    const qreal top = box.top() + 0.5, bottom = box.bottom() + 0.5;
    const qreal middle = (top + bottom) / 2;
    // Half the height, so the end edges slope at 45 degrees: rows 11 to 30 give edges at 11.5 and
    // 30.5 and a point 9.5 long.
    const qreal point = (bottom - top) / 2;
    const QPolygonF tag({{left, middle},
                         {left + point, top},
                         {right - point, top},
                         {right, middle},
                         {right - point, bottom},
                         {left + point, bottom}});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kTagOutline, 1));
    painter.setBrush(kTagFill);
    painter.drawPolygon(tag);
    painter.restore();
    // Cut to whole pixels and widened by 2 to keep the name clear of the sloping ends: a point of
    // 9.5 gives 11.
    const int inset = static_cast<int>(point) + 2;
    const QRect textBox = box.adjusted(inset, 5, -inset, -4);
    DrawTextInBox(painter, name, SerifFont(), textBox, kNetText);
}

void JunctionDot(QPainter& painter, QRect box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kJunction);
    painter.drawEllipse(QRectF(box.left(), box.top(), box.width(), box.height()));
    painter.restore();
}

}  // namespace ohmira::generator::schematic
