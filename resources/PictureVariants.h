#pragma once
// Which embedded file to show a picture from. The generator draws every
// picture twice: "name.ext" at 96 dpi and "name@2x.ext" at double resolution.

#include <QString>

namespace ohmira::resources {

// The "@2x" variant on screens denser than 96 dpi, the picture itself otherwise.
QString PictureFile(const char* path, qreal devicePixelRatio);
// The same, for the densest of the program's screens.
QString PictureFile(const char* path);

}  // namespace ohmira::resources
