#include "platform/Placement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

namespace ohmira::platform {
namespace {

int CentredOffset(int space, int extent) {
    return std::max(0, (space - extent) / 2);
}

}  // namespace

QRect DesktopRect() {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) {
        desktop = desktop.united(screen->geometry());
    }
    return desktop;
}

QPoint CentredPosition(const QRect& desktop, const QSize& outerSize) {
    // Offsets count from the desktop's own corner, which lies left of or
    // above the primary monitor when another monitor sits there.
    return desktop.topLeft() + QPoint(CentredOffset(desktop.width(), outerSize.width()),
                                      CentredOffset(desktop.height(), outerSize.height()));
}

QPoint CentredOrigin(const QSize& box, const QSize& picture) {
    // Integer division truncates toward zero, which is the rule.
    return {(box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2};
}

}  // namespace ohmira::platform
