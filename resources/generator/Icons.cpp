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
  qreal along;   // place on the stem, 0 at its foot, 1 at its tip
  qreal turn;    // degrees away from the stem's direction
  qreal length;
};

// Smaller icons carry fewer, larger leaves so that they stay readable.
std::vector<Leaf> LeavesFor(int size) {
  if (size <= 16) {
    return {{0.38, -62, 52}, {0.62, 58, 50}, {1.0, 0, 46}};
  }
  if (size <= 32) {
    return {{0.3, -60, 46}, {0.48, 56, 46}, {0.66, -54, 40}, {0.8, 52, 36}, {1.0, 0, 38}};
  }
  return {{0.24, -62, 42}, {0.38, 58, 42}, {0.52, -56, 38}, {0.66, 54, 36},
          {0.78, -50, 30}, {0.88, 48, 28}, {1.0, 0, 32}};
}

QPainterPath Stem() {
  QPainterPath stem(QPointF(22, 122));
  stem.cubicTo(QPointF(40, 84), QPointF(58, 46), QPointF(98, 18));
  return stem;
}

QPainterPath LeafShape(qreal length) {
  const qreal width = length * 0.36;
  QPainterPath leaf(QPointF(0, 0));
  leaf.cubicTo(QPointF(length * 0.25, -width), QPointF(length * 0.7, -width * 0.9),
               QPointF(length, 0));
  leaf.cubicTo(QPointF(length * 0.7, width * 0.9), QPointF(length * 0.25, width),
               QPointF(0, 0));
  return leaf;
}

// Where a leaf sits: its base on the stem, turned away from the stem.
QTransform LeafPlace(const QPainterPath& stem, const Leaf& leaf) {
  const qreal at = stem.percentAtLength(stem.length() * leaf.along);
  QTransform place;
  place.translate(stem.pointAtPercent(at).x(), stem.pointAtPercent(at).y());
  place.rotate(-stem.angleAtPercent(at) + leaf.turn);
  return place;
}

// Scales the whole sprig, leaves included, into the icon with a small margin.
QTransform FitSprig(const QPainterPath& stem, const std::vector<Leaf>& leaves, int size) {
  QRectF bounds = stem.boundingRect();
  for (const Leaf& leaf : leaves) {
    bounds |= LeafPlace(stem, leaf).map(LeafShape(leaf.length)).boundingRect();
  }
  const qreal margin = size <= 16 ? 0.5 : size / 32.0;
  const qreal scale = (size - 2 * margin) / std::max(bounds.width(), bounds.height());
  QTransform fit;
  fit.translate(size / 2.0, size / 2.0);
  fit.scale(scale, scale);
  fit.translate(-bounds.center().x(), -bounds.center().y());
  return fit;
}

void DrawLeaf(QPainter& painter, const QTransform& place, const Leaf& leaf, qreal line,
              bool withMidrib) {
  painter.save();
  painter.setTransform(place, true);
  QLinearGradient shade(0, -leaf.length * 0.36, 0, leaf.length * 0.36);
  shade.setColorAt(0, QColor(136, 204, 84));
  shade.setColorAt(1, QColor(46, 130, 48));
  painter.setPen(QPen(QColor(32, 92, 34), line));
  painter.setBrush(shade);
  painter.drawPath(LeafShape(leaf.length));
  if (withMidrib) {
    painter.setPen(QPen(QColor(190, 232, 140), line * 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(line, 0), QPointF(leaf.length * 0.8, 0));
  }
  painter.restore();
}

}  // namespace

QImage DrawLeafIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPainterPath stem = Stem();
  const std::vector<Leaf> leaves = LeavesFor(size);
  const QTransform fit = FitSprig(stem, leaves, size);
  painter.setTransform(fit);
  // Outlines about one device pixel wide at every size.
  const qreal line = std::max(1.0 / fit.m11(), 1.6);
  const qreal stemWidth = std::max(1.4 / fit.m11(), 4.0);
  painter.setPen(QPen(QColor(96, 110, 40), stemWidth, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(stem);
  for (const Leaf& leaf : leaves) {
    DrawLeaf(painter, LeafPlace(stem, leaf), leaf, line, size > 16);
  }
  return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace ohmira::generator
