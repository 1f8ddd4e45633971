#include "windows/ToolWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>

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

void ToolWindow::ShowBelow(const QWidget& anchor) {
    if (!isVisible()) move(anchor.mapToGlobal(QPoint(0, anchor.height() + 4)));
    show();
    raise();
    activateWindow();
}

}  // namespace ohmira::windows
