#include "windows/ToolPlacement.h"

#include <algorithm>
#include <optional>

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

// Pushed back onto the screen, a window may come to rest on another's spot;
// it then steps aside, diagonally toward the screen's middle, as far as the
// screen lets it.
QRect OffTakenSpots(QRect place, const ToolSurroundings& around) {
    const auto onSpot = [&place](const QRect& spot) { return spot.topLeft() == place.topLeft(); };
    const int step = 3 * kToolWindowGap;
    for (qsizetype tries = around.taken.size();
         tries > 0 && std::any_of(around.taken.begin(), around.taken.end(), onSpot); --tries) {
        const QPoint towardMiddle = around.screen.center() - place.center();
        place = KeepOnScreen(place.translated(towardMiddle.x() < 0 ? -step : step,
                                              towardMiddle.y() < 0 ? -step : step),
                             around.screen);
    }
    return place;
}

bool CoversAny(const QRect& place, const QList<QRect>& spots) {
    return std::any_of(spots.begin(), spots.end(),
                       [&place](const QRect& spot) { return place.intersects(spot); });
}

// Where the usual places are taken or off the screen, the free place
// nearest to `start`: on the screen, clear of the other tool windows and of
// the calculator's fields, and of the main frame too where the screen lets
// it; nothing where the screen has no such room. A free place can be slid
// until it touches an edge of the screen, the frame or another tool window
// (with the gap between), so those are the places tried.
std::optional<QRect> NearestFreePlace(QRect start, const ToolSurroundings& around) {
    const QSize size = start.size();
    const QRect& screen = around.screen;
    QList<int> xs{start.left(), screen.left(), screen.right() + 1 - size.width()};
    QList<int> ys{start.top(), screen.top(), screen.bottom() + 1 - size.height()};
    QList<QRect> edges = around.taken;
    edges.prepend(around.frame);
    for (const QRect& edge : edges) {
        xs << edge.left() << edge.right() + 1 + kToolWindowGap
           << edge.left() - kToolWindowGap - size.width();
        ys << edge.top() << edge.bottom() + 1 + kToolWindowGap
           << edge.top() - kToolWindowGap - size.height();
    }
    const auto distance = [&start](const QRect& place) {
        return (place.topLeft() - start.topLeft()).manhattanLength();
    };
    // Best first: clear of the frame and the fields, then of the fields.
    const QList<QList<QRect>> tiers = {{around.frame, around.fields}, {around.fields}};
    for (const QList<QRect>& keptClear : tiers) {
        std::optional<QRect> best;
        for (const int x : xs) {
            for (const int y : ys) {
                const QRect place = KeepOnScreen(QRect(QPoint(x, y), size), screen);
                if (!screen.contains(place) || CoversAny(place, around.taken) ||
                    CoversAny(place, keptClear))
                    continue;
                if (!best || distance(place) < distance(*best)) best = place;
            }
        }
        if (best) return best;
    }
    return std::nullopt;
}

}  // namespace

QRect KeepOnScreen(QRect place, const QRect& screen) {
    place.moveLeft(
        std::max(screen.left(), std::min(place.left(), screen.right() + 1 - place.width())));
    place.moveTop(
        std::max(screen.top(), std::min(place.top(), screen.bottom() + 1 - place.height())));
    return place;
}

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
    const QRect fallback = KeepOnScreen(BelowTaken(overPicture, around.taken), around.screen);
    if (const std::optional<QRect> free = NearestFreePlace(fallback, around)) return *free;
    return OffTakenSpots(fallback, around);
}

}  // namespace ohmira::windows
