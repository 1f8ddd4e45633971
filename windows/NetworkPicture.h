#pragma once
// A small drawing of a network of resistors: parts in series side by side,
// parts in parallel one above the other between two rails. Drawn in the
// text colour it is given, sharp at any device pixel ratio.

#include <QColor>
#include <QPixmap>

#include "core/NetworkShape.h"

namespace ohmira::windows {

QPixmap NetworkPicture(const NetworkShape& shape, QColor ink, qreal devicePixelRatio);

}  // namespace ohmira::windows
