#pragma once
// The look of a circuit editor's schematic, shared by the two circuit pictures.

#include <QPainter>
#include <QSize>
#include <QString>

namespace ohmira::generator::schematic {

inline const QColor kPaper(255, 255, 231);
inline const QColor kGridLine(196, 195, 177);
inline const QColor kWire(0, 0, 0);
inline const QColor kResistorOutline(0, 0, 255);
inline const QColor kPartLabel(0, 0, 132);
inline const QColor kNetText(132, 0, 0);
inline const QColor kJunction(132, 0, 0);
inline const QColor kGround(255, 0, 0);
constexpr int kGridStep = 21;

QImage NewSheet(QSize size, int scale);
// Wires are 2 px wide; a vertical one covers x and x + 1.
void VerticalWire(QPainter& painter, int x, int y0, int y1, QColor color = kWire);
void HorizontalWire(QPainter& painter, int x0, int x1, int y, QColor color = kWire);
// A resistor body filling the inclusive span: blue outline, white inside.
void Resistor(QPainter& painter, QRect body);
void PartLabel(QPainter& painter, const QString& name, QRect box);
// A net label: a hexagonal tag, pointed at both ends, spanning the box.
void NetTag(QPainter& painter, QRect box, const QString& name);
void JunctionDot(QPainter& painter, QRect box);

}  // namespace ohmira::generator::schematic
