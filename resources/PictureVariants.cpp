/*
 * Chooses between a picture and its "@2x" variant by device pixel ratio, falling back to the plain
 * file when the variant is not embedded.
 */
#include "resources/PictureVariants.h"

#include <QFile>
#include <QGuiApplication>

namespace ohmira::resources {

QString PictureFile(const char* path, qreal devicePixelRatio) {
    const QString plain = QString::fromLatin1(path);
    if (devicePixelRatio <= 1.0) {
        return plain;
    }
    const qsizetype dot = plain.lastIndexOf(QLatin1Char('.'));
    const QString sharp = plain.left(dot) + QStringLiteral("@2x") + plain.mid(dot);
    return QFile::exists(sharp) ? sharp : plain;
}

QString PictureFile(const char* path) {
    return PictureFile(path, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

}  // namespace ohmira::resources
