#pragma once
// Every picture and icon the program embeds, drawn from scratch.

#include <QByteArray>
#include <QImage>

namespace ohmira::generator {

// Sizes are in logical pixels; scale 2 draws the double-resolution variant
// ("@2x") of the same drawing, every mark in the same logical place.
QImage DrawSeriesPicture(int scale);       // 200 x 280, the series divider schematic
QImage DrawParallelPicture(int scale);     // 200 x 280, the parallel resistors schematic
QImage DrawRegulatorPicture(int scale);    // 284 x 280, the regulator with its resistors
QImage DrawBackdropLogo(int scale);        // 465 x 401, behind the document area
QImage DrawAboutLogo(int scale);           // 131 x 113, in the About dialog
QImage DrawLeafIcon(int size, int scale);  // square, transparent around the leaves
QImage DrawMainIcon(int scale);            // 32 x 32, the program's mark
// The leaf icon as SVG, the sprig of the largest icon.
QByteArray LeafIconSvg();

}  // namespace ohmira::generator
