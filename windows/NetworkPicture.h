#pragma once
// A small drawing of a network of resistors: parts in series side by side,
// parts in parallel one above the other between two rails. Drawn in the
// text colour it is given, sharp at any device pixel ratio. Every drawing
// takes the same size, that of the widest and the tallest networks of four
// parts, its terminals on the middle line, so that the rows of a list of
// networks stand equally high and their texts start at one place.

#include <QColor>
#include <QPixmap>

#include "core/NetworkShape.h"

namespace ohmira::windows {

QPixmap NetworkPicture(const NetworkShape& shape, QColor ink, qreal devicePixelRatio);
// The size of every drawing, in device-independent pixels.
QSize NetworkPictureSize();

}  // namespace ohmira::windows
