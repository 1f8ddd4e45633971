#pragma once
// How a colour band looks and is said in this program: the paint of each
// band and its Chinese name, as a technician reads a part aloud.

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "core/PartMarking.h"

namespace ohmira::windows {

QString BandColourName(BandColour colour);  // "棕"
// The colour of a name as BandColourName writes it (or its English one);
// nothing for any other text.
std::optional<BandColour> BandColourNamed(const QString& name);
QColor BandPaint(BandColour colour);
// The bands from the first digit on, as they are said: "黄 紫 红 金".
QString SpokenBands(const std::vector<BandColour>& bands);

}  // namespace ohmira::windows
