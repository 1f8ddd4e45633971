// The series divider: Vin on top, R1 and R2 in the main wire, Vout taken at
// their junction, ground below. Markers of the window sit beside R1 and R2.

#include "resources/generator/Drawing.h"
#include "resources/generator/Pictures.h"
#include "resources/generator/Schematic.h"

namespace ohmira::generator {

namespace {

using namespace schematic;

constexpr int kMainWireX = 104;  // the wire covers x 104 and 105

void DrawGround(QPainter& painter) {
    VerticalWire(painter, kMainWireX, 231, 251, kGround);
    FillSpan(painter, 84, 251, 126, 252, kGround);
    FillSpan(painter, 91, 257, 119, 258, kGround);
    FillSpan(painter, 97, 264, 113, 265, kGround);
    FillSpan(painter, 103, 270, 107, 271, kGround);
}

}  // namespace

QImage DrawSeriesPicture(int scale) {
    QImage picture = NewSheet(QSize(200, 280), scale);
    QPainter painter(&picture);
    VerticalWire(painter, kMainWireX, 20, 230);
    NetTag(painter, Span(21, 11, 103, 30), QStringLiteral("Vin"));

    Resistor(painter, Span(97, 41, 111, 106));
    PartLabel(painter, QStringLiteral("R1"), Span(113, 44, 132, 55));

    NetTag(painter, Span(108, 114, 189, 136), QStringLiteral("Vout"));
    JunctionDot(painter, Span(101, 122, 108, 129));

    Resistor(painter, Span(97, 146, 111, 210));
    PartLabel(painter, QStringLiteral("R2"), Span(113, 149, 132, 160));

    DrawGround(painter);
    return picture;
}

}  // namespace ohmira::generator
