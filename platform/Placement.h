#pragma once
// Centring windows on the desktop and pictures in their boxes.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ohmira::platform {

// The rectangle spanning every monitor.
QRect DesktopRect();
// The top-left corner that centres a window of the given outer size on the
// desktop: halves rounded toward zero, a negative offset becomes 0.
QPoint CentredPosition(const QRect& desktop, const QSize& outerSize);
// Centres a top-level window on the desktop by its outer size, now and once
// more when the window manager's frame becomes known: before the first map
// nobody knows how thick the frame will be.
void CentreOnDesktop(QWidget& window);
// Where a picture's top-left corner goes when it is centred in a box: halves
// rounded toward zero, negative when the picture is the larger.
QPoint CentredOrigin(const QSize& box, const QSize& picture);

}  // namespace ohmira::platform
