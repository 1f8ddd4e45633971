#pragma once
// A fixed box that shows a picture at its natural size, centred and clipped,
// and reports a click on it. The pointer does not change over it.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

namespace ohmira::about {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

}  // namespace ohmira::about
