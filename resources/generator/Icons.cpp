// The leaf icon every window shows: a sprig of green leaves on a curved stem.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <vector>

#include "resources/generator/Pictures.h"

namespace ohmira::generator {

namespace {

// The sprig is laid out on a 128 x 128 grid and fitted to the icon's size.
struct Leaf {
    qreal along;  // place on the stem, 0 at its foot, 1 at its tip
    qreal turn;   // degrees away from the stem's direction
    qreal length;
};

// Smaller icons carry fewer, larger leaves so that they stay readable.
std::vector<Leaf> LeavesFor(int size) {
    // The size is the logical one, so a 16 px icon at scale 2 still has three leaves. Turns
    // alternate in sign to put leaves on both sides of the stem. Each list ends with the leaf at
    // the tip, which is drawn last and so lies over its neighbours.
    if (size <= 16) {
        return {{0.38, -62, 52}, {0.62, 58, 50}, {1.0, 0, 46}};
    }
    if (size <= 32) {
        return {{0.3, -60, 46}, {0.48, 56, 46}, {0.66, -54, 40}, {0.8, 52, 36}, {1.0, 0, 38}};
    }
    return {{0.24, -62, 42}, {0.38, 58, 42}, {0.52, -56, 38}, {0.66, 54, 36},
            {0.78, -50, 30}, {0.88, 48, 28}, {1.0, 0, 32}};
}

const QColor kLeafLight(136, 204, 84);
const QColor kLeafDark(46, 130, 48);
const QColor kLeafOutline(32, 92, 34);
const QColor kMidrib(190, 232, 140);

QPainterPath Stem() {
    // The path must start at the foot, since places on the stem are measured from its first point;
    // y grows downwards, so the tip at y 18 is the upper end.
    QPainterPath stem(QPointF(22, 122));
    stem.cubicTo(QPointF(40, 84), QPointF(58, 46), QPointF(98, 18));
    return stem;
}

QPainterPath LeafShape(qreal length) {
    // The base is at the origin and the tip on the positive x axis, so rotating a leaf swings it
    // about its base. The width places the control points, and the curve reaches only about 0.71
    // of it: a leaf of length 50 has control points 18 off the axis but is about 12.8 wide on each
    // side.
    const qreal width = length * 0.36;
    QPainterPath leaf(QPointF(0, 0));
    leaf.cubicTo(QPointF(length * 0.25, -width), QPointF(length * 0.7, -width * 0.9),
                 QPointF(length, 0));
    leaf.cubicTo(QPointF(length * 0.7, width * 0.9), QPointF(length * 0.25, width), QPointF(0, 0));
    return leaf;
}

// Where a leaf sits: its base on the stem, turned away from the stem.
QTransform LeafPlace(const QPainterPath& stem, const Leaf& leaf) {
    // A curve's parameter does not grow evenly with its length, so the share of the length is
    // converted first; 0.5 then means halfway along the drawn stem.
    const qreal at = stem.percentAtLength(stem.length() * leaf.along);
    QTransform place;
    place.translate(stem.pointAtPercent(at).x(), stem.pointAtPercent(at).y());
    // Qt measures path angles counterclockwise but rotates clockwise on screen, hence the minus.
    // Where the stem rises at 45 degrees, a turn of 58 gives a rotation of 13, a leaf pointing
    // right and slightly down.
    place.rotate(-stem.angleAtPercent(at) + leaf.turn);
    return place;
}

// Scales the whole sprig, leaves included, into the icon with a small margin.
QTransform FitSprig(const QPainterPath& stem, const std::vector<Leaf>& leaves, int size) {
    QRectF bounds = stem.boundingRect();
    for (const Leaf& leaf : leaves) {
        bounds |= LeafPlace(stem, leaf).map(LeafShape(leaf.length)).boundingRect();
    }
    // The bounds cover the shapes but not their pen strokes, which spill into this margin. It is
    // 1.5 for a 48 px icon and 4 for a 128 px one, leaving 120 for the sprig's longer side.
    const qreal margin = size <= 16 ? 0.5 : size / 32.0;
    const qreal scale = (size - 2 * margin) / std::max(bounds.width(), bounds.height());
    QTransform fit;
    fit.translate(size / 2.0, size / 2.0);
    fit.scale(scale, scale);
    // Applied first, this brings the sprig's centre to the origin, so that it is scaled about its
    // centre and lands in the middle of the icon.
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit;
}

void DrawLeaf(QPainter& painter, const QTransform& place, const Leaf& leaf, qreal line,
              bool withMidrib) {
    painter.save();
    // Combined with the transform already set; replacing it would lose the fit to the icon's size.
    painter.setTransform(place, true);
    // The shading runs across the leaf and turns with it. It spans the control points, beyond the
    // visible edges, so the edges show shades about a seventh of the way in from either end
    // colour.
    QLinearGradient shade(0, -leaf.length * 0.36, 0, leaf.length * 0.36);
    shade.setColorAt(0, kLeafLight);
    shade.setColorAt(1, kLeafDark);
    painter.setPen(QPen(kLeafOutline, line));
    painter.setBrush(shade);
    painter.drawPath(LeafShape(leaf.length));
    if (withMidrib) {
        painter.setPen(QPen(kMidrib, line * 0.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(line, 0), QPointF(leaf.length * 0.8, 0));
    }
    painter.restore();
}

// The leaves of an icon of the given logical size, fitted to it, with
// outlines about one device pixel wide at every size and scale.
struct Sprig {
    // Members are initialised in the order of declaration, and each later one is computed from
    // earlier ones: the fit needs stem and leaves, both widths need the fit. Keep this order.
    QPainterPath stem = Stem();
    std::vector<Leaf> leaves;
    QTransform fit;
    // In grid units, where 1 / (fit scale * device scale) is one device pixel. At a combined scale
    // of 0.125 that is 8 units; above 0.625 the floor of 1.6 takes over and the outline grows with
    // the icon.
    qreal line;
    qreal stemWidth;

    Sprig(int size, int scale)
        : leaves(LeavesFor(size)),
          fit(FitSprig(stem, leaves, size)),
          line(std::max(1.0 / (fit.m11() * scale), 1.6)),
          stemWidth(std::max(1.4 / (fit.m11() * scale), 4.0)) {}
};

const QColor kStemColour(96, 110, 40);

// Fixed notation with a decimal point in any locale, as SVG expects.
QString SvgNumber(qreal value) { return QString::number(value, 'f', 3); }

// SVG lists a matrix in the same order as Qt names these cells, so nothing is transposed.
QString SvgMatrix(const QTransform& t) {
    return QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
        .arg(SvgNumber(t.m11()), SvgNumber(t.m12()), SvgNumber(t.m21()), SvgNumber(t.m22()),
             SvgNumber(t.dx()), SvgNumber(t.dy()));
}

QString SvgPathData(const QPainterPath& path) {
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = SvgNumber(e.x) + QLatin1Char(' ') + SvgNumber(e.y);
        // Qt stores a cubic curve as one CurveTo element and two data elements, so "C" is written
        // once and the other two points follow it. The stem becomes "M22.000 122.000 C40.000
        // 84.000 58.000 46.000 98.000 18.000".
        switch (e.type) {
            case QPainterPath::MoveToElement: data += QStringLiteral("M") + point; break;
            case QPainterPath::LineToElement: data += QStringLiteral(" L") + point; break;
            case QPainterPath::CurveToElement: data += QStringLiteral(" C") + point; break;
            case QPainterPath::CurveToDataElement: data += QLatin1Char(' ') + point; break;
        }
    }
    return data;
}

QString SvgColour(const QColor& colour) { return colour.name(QColor::HexRgb); }

}  // namespace

QImage DrawLeafIcon(int size, int scale) {
    QImage icon(size * scale, size * scale, QImage::Format_ARGB32_Premultiplied);
    icon.setDevicePixelRatio(scale);
    // A new QImage has undefined pixels until it is filled.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const Sprig sprig(size, scale);
    painter.setTransform(sprig.fit, true);
    painter.setPen(QPen(kStemColour, sprig.stemWidth, Qt::SolidLine, Qt::RoundCap));
    // Drawn before the leaves, so that they cover the places where they join it.
    painter.drawPath(sprig.stem);
    for (const Leaf& leaf : sprig.leaves) {
        // The midrib depends on device pixels: a 16 px icon goes without it at scale 1 and has it
        // at scale 2.
        DrawLeaf(painter, LeafPlace(sprig.stem, leaf), leaf, sprig.line, size * scale > 16);
    }
    return icon.convertToFormat(QImage::Format_ARGB32);
}

// The same shapes and colours as DrawLeafIcon at 128 pixels, as vectors.
QByteArray LeafIconSvg() {
    constexpr int kSize = 128;
    const Sprig sprig(kSize, 1);
    QString svg = QStringLiteral(
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" "
                      "viewBox=\"0 0 128 128\">\n<g transform=\"%1\">\n")
                      .arg(SvgMatrix(sprig.fit));
    svg += QStringLiteral(
               "<path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" "
               "stroke-linecap=\"round\"/>\n")
               .arg(SvgPathData(sprig.stem), SvgColour(kStemColour), SvgNumber(sprig.stemWidth));
    int index = 0;
    for (const Leaf& leaf : sprig.leaves) {
        // The factor 0.36 must match the one in LeafShape and DrawLeaf, or the shading here would
        // differ from the drawn icon's.
        const qreal half = leaf.length * 0.36;
        // Each leaf needs its own gradient, as the end points follow its length, and its own id
        // for the fill to refer to: shade0 to shade6.
        const QString id = QStringLiteral("shade%1").arg(index++);
        svg +=
            QStringLiteral(
                "<g transform=\"%1\">\n<linearGradient id=\"%2\" gradientUnits=\"userSpaceOnUse\" "
                "x1=\"0\" y1=\"%3\" x2=\"0\" y2=\"%4\"><stop offset=\"0\" stop-color=\"%5\"/>"
                "<stop offset=\"1\" stop-color=\"%6\"/></linearGradient>\n")
                .arg(SvgMatrix(LeafPlace(sprig.stem, leaf)), id, SvgNumber(-half), SvgNumber(half),
                     SvgColour(kLeafLight), SvgColour(kLeafDark));
        svg +=
            QStringLiteral("<path d=\"%1\" fill=\"url(#%2)\" stroke=\"%3\" stroke-width=\"%4\"/>\n")
                .arg(SvgPathData(LeafShape(leaf.length)), id, SvgColour(kLeafOutline),
                     SvgNumber(sprig.line));
        svg += QStringLiteral(
                   "<path d=\"M%1 0 L%2 0\" stroke=\"%3\" stroke-width=\"%4\" "
                   "stroke-linecap=\"round\"/>\n</g>\n")
                   .arg(SvgNumber(sprig.line), SvgNumber(leaf.length * 0.8), SvgColour(kMidrib),
                        SvgNumber(sprig.line * 0.8));
    }
    svg += QStringLiteral("</g>\n</svg>\n");
    return svg.toUtf8();
}

}  // namespace ohmira::generator
