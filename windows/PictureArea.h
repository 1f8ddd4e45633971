#pragma once
// A picture drawn in a fixed area of a window, clipped to it.

#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace ohmira::windows {

struct PictureFit {
    bool stretch = false;       // fill the area
    bool proportional = false;  // keep the aspect ratio; shrink a picture that does not fit
    bool centre = false;        // centre in the area instead of the top-left corner
};

// Where the picture lands in the area, in the area's coordinates.
QRect PicturePlacement(QSize area, QSize picture, PictureFit fit);

class PictureArea : public QWidget {
    Q_OBJECT
public:
    PictureArea(QWidget* parent, const QPixmap& picture, PictureFit fit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    PictureFit fit_;
};

}  // namespace ohmira::windows
