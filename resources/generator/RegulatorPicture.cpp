// A surface-mount adjustable regulator seen from above, with its two
// resistors, ground and input wired on. The window shows only columns
// 27..256 and rows 13..265, so everything that matters stays inside those.

#include <QLinearGradient>

#include "resources/generator/Drawing.h"
#include "resources/generator/Pictures.h"

namespace ohmira::generator {

namespace {

const QColor kWiring(150, 0, 0);
const QColor kLabel(20, 20, 20);

// Brushed metal: darker at the edges, bright along the middle.
QLinearGradient Metal(QPointF from, QPointF to) {
    QLinearGradient metal(from, to);
    metal.setColorAt(0.0, QColor(150, 152, 156));
    metal.setColorAt(0.45, QColor(236, 237, 240));
    metal.setColorAt(0.55, QColor(222, 224, 228));
    metal.setColorAt(1.0, QColor(140, 142, 146));
    return metal;
}

void FillMetal(QPainter& painter, QRect span, Qt::Orientation across) {
    const QPointF end = across == Qt::Horizontal ? QPointF(span.right() + 1, span.top())
                                                 : QPointF(span.left(), span.bottom() + 1);
    painter.fillRect(span, Metal(span.topLeft(), end));
}

void DrawTab(QPainter& painter) {
    const QRect tab = Span(103, 55, 177, 83);
    FillMetal(painter, tab, Qt::Horizontal);
    painter.setPen(QColor(110, 112, 116));
    painter.drawRect(tab.adjusted(0, 0, -1, -1));
}

void DrawBody(QPainter& painter) {
    const QRect body = Span(78, 82, 209, 174);
    QLinearGradient moulding(body.topLeft(), body.bottomLeft());
    moulding.setColorAt(0.0, QColor(58, 58, 62));
    moulding.setColorAt(0.15, QColor(34, 34, 37));
    moulding.setColorAt(1.0, QColor(16, 16, 18));
    painter.fillRect(body, moulding);
    painter.setPen(QColor(70, 70, 76));
    painter.drawRect(body.adjusted(0, 0, -1, -1));
    // The moulded dimple beside the adjust leg marks pin 1.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(44, 44, 48));
    painter.drawEllipse(QPointF(93, 159), 6, 6);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void DrawMarking(QPainter& painter) {
    const QColor ink(236, 236, 236);
    DrawTextInBox(painter, QStringLiteral("OM1117-ADJ"), SansFont(true), Span(92, 103, 195, 117),
                  ink);
    DrawTextInBox(painter, QStringLiteral("2417 K3A"), SansFont(true), Span(112, 128, 175, 139),
                  ink);
}

void DrawLegs(QPainter& painter) {
    for (int centre : {96, 143, 183}) {
        FillMetal(painter, Span(centre - 5, 175, centre + 5, 182), Qt::Horizontal);
    }
}

// A chip resistor with its value code printed on, as 241 for 240 ohms.
void DrawChipResistor(QPainter& painter, QRect body, const QString& code) {
    painter.fillRect(body, QColor(24, 24, 26));
    painter.fillRect(body.adjusted(4, 1, -4, -body.height() + 3), QColor(60, 60, 64));
    constexpr int kCap = 4;
    FillMetal(painter, QRect(body.left(), body.top(), kCap, body.height()), Qt::Vertical);
    FillMetal(painter, QRect(body.right() - kCap + 1, body.top(), kCap, body.height()),
              Qt::Vertical);
    DrawTextInBox(painter, code, SansFont(), body.adjusted(9, 4, -9, -4), QColor(220, 220, 220));
}

void DrawGround(QPainter& painter) {
    FillSpan(painter, 29, 187, 51, 188, kWiring);
    FillSpan(painter, 29, 187, 30, 215, kWiring);
    FillSpan(painter, 15, 215, 44, 217, kWiring);
    FillSpan(painter, 19, 223, 40, 225, kWiring);
    FillSpan(painter, 23, 231, 36, 233, kWiring);
    FillSpan(painter, 27, 239, 32, 241, kWiring);
}

void DrawWiring(QPainter& painter) {
    FillSpan(painter, 95, 183, 96, 188, kWiring);    // adjust leg down to the resistors
    FillSpan(painter, 81, 187, 110, 188, kWiring);   // R2 to R1
    FillSpan(painter, 139, 188, 143, 189, kWiring);  // R1 up to the output leg
    FillSpan(painter, 142, 183, 143, 189, kWiring);
    FillSpan(painter, 182, 183, 183, 198, kWiring);  // input leg out to the terminal
    FillSpan(painter, 182, 197, 212, 198, kWiring);
    DrawGround(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kWiring, 1.6));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(213.8, 195.8, 6.4, 4.4));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// A quantity name with a subscript, as V with OUT set low and small.
void DrawSubscripted(QPainter& painter, const QString& main, const QString& sub, QRect box) {
    QFont subFont = SerifFont();
    subFont.setPixelSize(SerifFont().pixelSize() * 6 / 10);
    DrawRunsInBox(painter, {{main, SerifFont()}, {sub, subFont, 0.45}},
                  QRectF(box.left(), box.top(), box.width(), box.height()), kLabel);
}

void DrawLabels(QPainter& painter) {
    DrawSubscripted(painter, QStringLiteral("V"), QStringLiteral("OUT"), Span(119, 29, 153, 44));
    DrawSubscripted(painter, QStringLiteral("V"), QStringLiteral("IN"), Span(232, 199, 253, 215));
    DrawSubscripted(painter, QStringLiteral("R"), QStringLiteral("2"), Span(48, 155, 63, 171));
    DrawSubscripted(painter, QStringLiteral("R"), QStringLiteral("1"), Span(117, 205, 130, 217));
}

}  // namespace

QImage DrawRegulatorPicture(int scale) {
    QImage picture = NewCanvas(284, 280, Qt::white, scale);
    QPainter painter(&picture);
    DrawTab(painter);
    DrawBody(painter);
    DrawMarking(painter);
    DrawLegs(painter);
    DrawChipResistor(painter, Span(52, 181, 80, 194), QStringLiteral("751"));
    DrawChipResistor(painter, Span(111, 183, 138, 195), QStringLiteral("241"));
    DrawWiring(painter);
    DrawLabels(painter);
    return picture;
}

}  // namespace ohmira::generator
