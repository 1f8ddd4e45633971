/*
 * Builds the icons from embedded PNG files. The leaf icon registers one file for each row of
 * kLeafImages, so Qt can pick the image nearest to the size it has to draw.
 */
#include "resources/Icons.h"

#include <QSize>
#include <QString>

#include "resources/ResourcePaths.h"

namespace ohmira::resources {

namespace {

struct IconImage {
    int size;
    const char* path;
};

constexpr IconImage kLeafImages[] = {
    {16, kLeafIcon16}, {32, kLeafIcon32}, {48, kLeafIcon48}, {64, kLeafIcon64}, {128, kLeafIcon128},
};

}  // namespace

QIcon LeafIcon() {
    QIcon icon;
    for (const IconImage& image : kLeafImages) {
        icon.addFile(QString::fromLatin1(image.path), QSize(image.size, image.size));
    }
    return icon;
}

QIcon MainIcon() {
    QIcon icon;
    icon.addFile(QString::fromLatin1(kMainIcon), QSize(32, 32));
    return icon;
}

}  // namespace ohmira::resources
