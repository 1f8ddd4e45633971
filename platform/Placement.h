#pragma once
// Where the main window goes when it is first shown.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ohmira::shell {

// The rectangle spanning every monitor.
QRect DesktopRect();
// The top-left corner that centres a window of the given outer size on the
// desktop: halves rounded toward zero, a negative offset becomes 0.
QPoint CentredPosition(const QRect& desktop, const QSize& outerSize);

}  // namespace ohmira::shell
