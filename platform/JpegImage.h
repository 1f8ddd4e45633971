#pragma once
// JPEG pictures decoded with libjpeg.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace ohmira::platform {

// Decodes a JPEG held in memory into a Format_RGB32 image, the format the
// screen is painted in. A damaged or non-JPEG input gives a null
// image and, when error is given, a message saying why. Never crashes.
QImage DecodeJpeg(const QByteArray& data, QString* error = nullptr);
// Reads a file or Qt resource (":/...") and decodes it.
QImage LoadJpeg(const QString& path, QString* error = nullptr);

}  // namespace ohmira::platform
