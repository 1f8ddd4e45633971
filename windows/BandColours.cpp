#include "windows/BandColours.h"

#include <QStringList>

#include "windows/ToolTexts.h"

namespace ohmira::windows {
namespace {

struct BandLook {
    BandColour colour;
    QRgb paint;
};

// Paints chosen to tell neighbours apart on the body's light ground: brown
// well away from red and orange, gold and silver as metallic mid tones.
constexpr BandLook kBandLooks[] = {
    {BandColour::Black, 0x000000},  {BandColour::Brown, 0x7a3e12},  {BandColour::Red, 0xd81b1b},
    {BandColour::Orange, 0xff8a00}, {BandColour::Yellow, 0xffe11a}, {BandColour::Green, 0x1e9e35},
    {BandColour::Blue, 0x1f5fe0},   {BandColour::Violet, 0x8a2be2}, {BandColour::Grey, 0x8c8c8c},
    {BandColour::White, 0xffffff},  {BandColour::Gold, 0xc9a227},   {BandColour::Silver, 0xb8bcc2},
    {BandColour::Pink, 0xff8fb8},
};

const BandLook& LookOf(BandColour colour) {
    for (const BandLook& look : kBandLooks)
        if (look.colour == colour) return look;
    return kBandLooks[0];
}

}  // namespace

QString BandColourName(BandColour colour) { return FromCore(ChineseBandName(colour)); }

// The window's names are the Chinese ones; an English word reads as well.
std::optional<BandColour> BandColourNamed(const QString& name) {
    return BandColourOfName(name.toStdString());
}

QColor BandPaint(BandColour colour) { return QColor::fromRgb(LookOf(colour).paint); }

QString SpokenBands(const std::vector<BandColour>& bands) {
    QStringList names;
    for (const BandColour band : bands) names << BandColourName(band);
    return names.join(QLatin1Char(' '));
}

}  // namespace ohmira::windows
