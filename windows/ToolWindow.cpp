#include "windows/ToolWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

namespace ohmira::windows {

ToolWindow::ToolWindow(QMdiSubWindow* calculator)
    : QWidget(calculator, Qt::Tool), calculator_(calculator) {
    setAttribute(Qt::WA_DeleteOnClose);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    if (QMdiArea* area = calculator->mdiArea())
        connect(area, &QMdiArea::subWindowActivated, this, &ToolWindow::FollowCalculator);
}

// No active window at all means only that the frame lost the focus, to this
// tool window perhaps.
void ToolWindow::FollowCalculator(QMdiSubWindow* active) {
    if (!active) return;
    if (active != calculator_ && isVisible()) {
        steppedAside_ = true;
        hide();
    } else if (active == calculator_ && steppedAside_) {
        steppedAside_ = false;
        show();
    }
}

// Just below the anchor, but within the anchor's screen.
void ToolWindow::ShowBelow(const QWidget& anchor) {
    if (!isVisible()) {
        QPoint place = anchor.mapToGlobal(QPoint(0, anchor.height() + 4));
        if (const QScreen* screen = anchor.screen()) {
            const QRect free = screen->availableGeometry();
            place.setX(std::min(place.x(), std::max(free.left(), free.right() - width())));
            place.setY(std::min(place.y(), std::max(free.top(), free.bottom() - height())));
        }
        move(place);
    }
    show();
    raise();
    activateWindow();
}

}  // namespace ohmira::windows
