#pragma once
// JPEG pictures decoded with libjpeg.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace ohmira::platform {

// Decodes a JPEG held in memory into a Format_RGB32 image, the format the
// screen is painted in. A damaged or non-JPEG input gives a null
// image and, when error is given, a message saying why. Never crashes.
QImage DecodeJpeg(const QByteArray& data, QString* error = nullptr);
// Reads a file or Qt resource (":/...") and decodes it.
QImage LoadJpeg(const QString& path, QString* error = nullptr);

// A JPEG kept as it is stored and decoded, a band of rows at a time, where it
// is painted: a picture that is always on screen need not stay decoded in
// memory (the backdrop's would take 0.7 MiB). A "@2x" file has the size of
// its 96-dpi picture, as with LoadJpeg.
class JpegPicture {
public:
    JpegPicture() = default;
    // Reads the file or resource and its header; a null picture, and the
    // message in error, when either fails.
    explicit JpegPicture(const QString& path, QString* error = nullptr);

    bool isNull() const { return data_.isEmpty(); }
    QSize deviceIndependentSize() const { return size_; }
    // Paints the part of the picture within exposed, its top-left corner at
    // origin; the rows below the exposed part are not decoded.
    void Paint(QPainter& painter, QPoint origin, const QRect& exposed) const;

private:
    QByteArray data_;
    QSize size_;
    qreal ratio_ = 1;
};

}  // namespace ohmira::platform
