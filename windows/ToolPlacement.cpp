#include "windows/ToolPlacement.h"

#include <algorithm>

namespace ohmira::windows {
namespace {

// Moves the place down past each tool window it would overlap, so that a
// second one stands below the first instead of on it.
QRect BelowTaken(QRect place, const QList<QRect>& taken) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRect& spot : taken) {
            if (place.intersects(spot)) {
                place.moveTop(spot.bottom() + 1 + kToolWindowGap);
                moved = true;
            }
        }
    }
    return place;
}

// Within the screen; a window larger than the screen keeps its top-left corner
// on it.
QRect OnScreen(QRect place, const QRect& screen) {
    place.moveLeft(
        std::max(screen.left(), std::min(place.left(), screen.right() + 1 - place.width())));
    place.moveTop(
        std::max(screen.top(), std::min(place.top(), screen.bottom() + 1 - place.height())));
    return place;
}

// Pushed back onto the screen, a window may come to rest on another's spot;
// it then steps aside, diagonally toward the screen's middle, as far as the
// screen lets it.
QRect OffTakenSpots(QRect place, const ToolSurroundings& around) {
    const auto onSpot = [&place](const QRect& spot) { return spot.topLeft() == place.topLeft(); };
    const int step = 3 * kToolWindowGap;
    for (qsizetype tries = around.taken.size();
         tries > 0 && std::any_of(around.taken.begin(), around.taken.end(), onSpot); --tries) {
        const QPoint towardMiddle = around.screen.center() - place.center();
        place = OnScreen(place.translated(towardMiddle.x() < 0 ? -step : step,
                                          towardMiddle.y() < 0 ? -step : step),
                         around.screen);
    }
    return place;
}

}  // namespace

QRect PlaceToolWindow(QSize size, const ToolSurroundings& around) {
    const QRect& frame = around.frame;
    const QRect right(QPoint(frame.right() + 1 + kToolWindowGap, frame.top()), size);
    const QRect left(QPoint(frame.left() - kToolWindowGap - size.width(), frame.top()), size);
    // On the picture, or wider than it and reaching out to the left of it,
    // so that the buttons and fields to its right stay in sight.
    const int rightEdge =
        std::min(around.picture.right() + 1, around.fields.left() - kToolWindowGap);
    const QRect overPicture(
        QPoint(std::min(around.picture.left(), rightEdge - size.width()), around.picture.top()),
        size);
    for (const QRect& candidate : {right, left, overPicture}) {
        const QRect place = BelowTaken(candidate, around.taken);
        if (around.screen.contains(place)) return place;
    }
    return OffTakenSpots(OnScreen(BelowTaken(overPicture, around.taken), around.screen), around);
}

}  // namespace ohmira::windows
