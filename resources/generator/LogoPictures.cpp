// Ohmira's logo: an omega in a rounded square, the name beneath it.

#include <QLinearGradient>
#include <QList>
#include <QPainterPath>

#include "resources/generator/Drawing.h"
#include "resources/generator/Pictures.h"

namespace ohmira::generator {

namespace {

const QColor kMarkLight(70, 160, 166);
const QColor kMarkDark(36, 82, 122);
const QColor kWordColour(40, 66, 90);
const QColor kTraceColour(150, 190, 196);

void DrawMark(QPainter& painter, QRectF square) {
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0, kMarkLight);
    fill.setColorAt(1, kMarkDark);
    // Radius and inset follow the square's side: at 140 they are 30.8 and 28, which leaves the
    // omega a box of 84 x 84.
    const qreal radius = square.width() * 0.22;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, radius, radius);
    painter.restore();
    const qreal inset = square.width() * 0.2;
    FillPathInBox(painter, RunsPath({{QStringLiteral("Ω"), SerifFont(true)}}),
                  square.adjusted(inset, inset, -inset, -inset), Qt::white);
}

// A circuit trace with a resistor's zig-zag in the middle of it.
QPainterPath ResistorTrace(qreal left, qreal right, qreal y, qreal zigWidth, qreal zigHeight) {
    // Centres the zig-zag between the ends. The backdrop's trace, 0 to 465 with a zig-zag of 96,
    // starts it at 184.5 and ends it at 280.5.
    const qreal start = (left + right - zigWidth) / 2;
    const int kPeaks = 6;
    QPainterPath trace(QPointF(left, y));
    trace.lineTo(start, y);
    for (int i = 0; i < kPeaks; ++i) {
        // The half step puts each peak in the middle of its sixth: with a width of 96, the first
        // is 8 past the start and the rest follow 16 apart.
        const qreal x = start + zigWidth * (i + 0.5) / kPeaks;
        trace.lineTo(x, i % 2 == 0 ? y - zigHeight : y + zigHeight);
    }
    trace.lineTo(start + zigWidth, y);
    trace.lineTo(right, y);
    return trace;
}

void DrawTrace(QPainter& painter, const QPainterPath& trace, qreal width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kTraceColour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath would fill an open path as if it were closed, so a brush left on the painter would
    // colour in the zig-zag.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(trace);
    painter.restore();
}

void DrawCalmBackground(QPainter& painter, QSize size) {
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(238, 243, 245));
    sky.setColorAt(1, QColor(210, 223, 229));
    painter.fillRect(QRect(QPoint(0, 0), size), sky);
}

// Share 0 gives the first colour and 1 the second. Alpha is not blended: the result is opaque.
QColor Blend(QColor from, QColor to, qreal share) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

// The mark's own colours: clear, white, the gradient in steps, and the
// gradient's middle fading into the white omega for its soft edges.
QList<QRgb> SixteenColourTable() {
    // Two fixed entries, nine gradient steps and five fades make sixteen; a change to one group
    // has to be made up in another.
    QList<QRgb> table{qRgba(0, 0, 0, 0), qRgb(255, 255, 255)};
    constexpr int kGradientSteps = 9;
    for (int i = 0; i < kGradientSteps; ++i) {
        // The division is in qreal, as whole numbers would give 0 for every step but the last.
        table.append(Blend(kMarkLight, kMarkDark, i / qreal(kGradientSteps - 1)).rgb());
    }
    const QColor middle = Blend(kMarkLight, kMarkDark, 0.5);
    for (qreal share : {0.2, 0.4, 0.6, 0.8, 0.9}) {
        table.append(Blend(middle, Qt::white, share).rgb());
    }
    return table;
}

// An icon of 16 colours knows only opaque and clear pixels.
QImage ToSixteenColours(const QImage& drawn) {
    // Straight alpha is needed before pixels are made opaque. A half-clear white pixel is stored
    // premultiplied as mid grey and would stay grey once its alpha was raised.
    QImage straight = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            // Alpha 127 becomes fully clear and 128 fully opaque, with the colour kept.
            line[x] = qAlpha(line[x]) < 128 ? qRgba(0, 0, 0, 0) : (line[x] | 0xff000000u);
        }
    }
    // Threshold dithering takes the nearest table colour for each pixel, so the gradient turns
    // into clean bands instead of scattered dots.
    return straight.convertToFormat(QImage::Format_Indexed8, SixteenColourTable(),
                                    Qt::ThresholdDither);
}

}  // namespace

QImage DrawBackdropLogo(int scale) {
    QImage logo = NewCanvas(465, 401, Qt::white, scale);
    QPainter painter(&logo);
    // The painter counts in logical pixels, so the background needs the logical size: 465 x 401
    // even when scale 2 makes the image 930 x 802.
    DrawCalmBackground(painter, logo.deviceIndependentSize().toSize());
    // The zig-zag reaches from y 282 to 302, between the name, which ends at 264, and the Chinese
    // line, which starts at 318.
    DrawTrace(painter, ResistorTrace(0, 465, 292, 96, 10), 3);
    DrawMark(painter, QRectF(162, 64, 140, 140));
    DrawTextInBox(painter, QStringLiteral("Ohmira"), SerifFont(true), Span(137, 220, 327, 264),
                  kWordColour);
    DrawTextInBox(painter, QStringLiteral("电阻网络计算工具箱"), ChineseFont(),
                  Span(152, 318, 312, 334), kWordColour);
    return logo;
}

QImage DrawAboutLogo(int scale) {
    QImage logo = NewCanvas(131, 113, Qt::white, scale);
    QPainter painter(&logo);
    DrawCalmBackground(painter, logo.deviceIndependentSize().toSize());
    DrawMark(painter, QRectF(38, 8, 55, 55));
    DrawTextInBox(painter, QStringLiteral("Ohmira"), SerifFont(true), Span(21, 72, 109, 91),
                  kWordColour);
    // Here the trace runs below the name: its peaks lie between y 98 and 106, and the name's box
    // ends at 91.
    DrawTrace(painter, ResistorTrace(3, 127, 102, 36, 4), 1.5);
    return logo;
}

QImage DrawMainIcon(int scale) {
    QImage icon = NewCanvas(32, 32, Qt::transparent, scale);
    {
        // The inner scope ends the painter before the finished pixels are read and converted.
        QPainter painter(&icon);
        DrawMark(painter, QRectF(1, 1, 30, 30));
    }
    return ToSixteenColours(icon);
}

}  // namespace ohmira::generator
