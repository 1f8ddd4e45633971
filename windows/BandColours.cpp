#include "windows/BandColours.h"

#include <QStringList>

namespace ohmira::windows {
namespace {

struct BandLook {
    BandColour colour;
    const char16_t* name;
    QRgb paint;
};

// Paints chosen to tell neighbours apart on the body's light ground: brown
// well away from red and orange, gold and silver as metallic mid tones.
constexpr BandLook kBandLooks[] = {
    {BandColour::Black, u"黑", 0x000000},  {BandColour::Brown, u"棕", 0x7a3e12},
    {BandColour::Red, u"红", 0xd81b1b},    {BandColour::Orange, u"橙", 0xff8a00},
    {BandColour::Yellow, u"黄", 0xffe11a}, {BandColour::Green, u"绿", 0x1e9e35},
    {BandColour::Blue, u"蓝", 0x1f5fe0},   {BandColour::Violet, u"紫", 0x8a2be2},
    {BandColour::Grey, u"灰", 0x8c8c8c},   {BandColour::White, u"白", 0xffffff},
    {BandColour::Gold, u"金", 0xc9a227},   {BandColour::Silver, u"银", 0xb8bcc2},
    {BandColour::Pink, u"粉", 0xff8fb8},
};

const BandLook& LookOf(BandColour colour) {
    for (const BandLook& look : kBandLooks)
        if (look.colour == colour) return look;
    return kBandLooks[0];
}

}  // namespace

QString BandColourName(BandColour colour) { return QString::fromUtf16(LookOf(colour).name); }

std::optional<BandColour> BandColourNamed(const QString& name) {
    for (const BandLook& look : kBandLooks)
        if (name == QString::fromUtf16(look.name)) return look.colour;
    return std::nullopt;
}

QColor BandPaint(BandColour colour) { return QColor::fromRgb(LookOf(colour).paint); }

QString SpokenBands(const std::vector<BandColour>& bands) {
    QStringList names;
    for (const BandColour band : bands) names << BandColourName(band);
    return names.join(QLatin1Char(' '));
}

}  // namespace ohmira::windows
