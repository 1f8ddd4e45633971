#pragma once
// Every picture and icon the program embeds, drawn from scratch.

#include <QImage>

namespace ohmira::generator {

QImage DrawSeriesPicture();     // 200 x 280, the series divider schematic
QImage DrawParallelPicture();   // 200 x 280, the parallel resistors schematic
QImage DrawRegulatorPicture();  // 284 x 280, the regulator with its resistors
QImage DrawBackdropLogo();      // 465 x 401, behind the document area
QImage DrawAboutLogo();         // 131 x 113, in the About dialog
QImage DrawLeafIcon(int size);  // square, transparent around the leaves
QImage DrawMainIcon();          // 32 x 32, the program's mark

}  // namespace ohmira::generator
