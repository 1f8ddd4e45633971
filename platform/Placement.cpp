#include "platform/Placement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>

namespace ohmira::platform {
namespace {

int CentredOffset(int space, int extent) { return std::max(0, (space - extent) / 2); }

// The frame as the window system reports it now. The widget's own
// frameGeometry() keeps a copy of the frame that it renews only when the
// window moves or resizes; an X11 window manager frames a window where it
// stands (Qt asks for static gravity), which is neither, so a copy taken
// before the frame came would stay frameless.
QMargins FrameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// Centres the window by its outer size: its frame and what lies inside.
void CentreByFrame(QWidget& window, const QMargins& frame) {
    const QPoint outerTopLeft = CentredPosition(DesktopRect(), window.size().grownBy(frame));
    window.setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), window.size()));
}

// Watches a newly shown window until its frame is known, then centres it by
// its real outer size and goes away. A frame that never comes (no window
// manager, or one without decorations) leaves the first placement standing.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget& window, QSize assumedOuterSize)
        : QObject(&window), window_(window), assumed_(assumedOuterSize) {
        window.installEventFilter(this);
        // A later move is the user's; the frame arrives within the first map.
        QTimer::singleShot(kPatience, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Expose:
            case QEvent::UpdateRequest:
            case QEvent::Paint: recentreOnceFramed(); break;
            default: break;
        }
        return false;
    }

private:
    static constexpr std::chrono::milliseconds kPatience{2000};

    void recentreOnceFramed() {
        const QMargins frame = FrameMargins(window_);
        if (window_.size().grownBy(frame) == assumed_) {
            return;
        }
        window_.removeEventFilter(this);
        CentreByFrame(window_, frame);
        deleteLater();
    }

    QWidget& window_;
    QSize assumed_;
};

}  // namespace

void CentreOnDesktop(QWidget& window) {
    const QMargins frame = FrameMargins(window);
    CentreByFrame(window, frame);
    new FrameWatcher(window, window.size().grownBy(frame));
}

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
