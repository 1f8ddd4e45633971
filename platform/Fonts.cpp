#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

namespace ohmira::platform {
namespace {

// Families with the Chinese characters and the omega sign, best first.
const QStringList kPreferredFamilies = {
    QStringLiteral("WenQuanYi Micro Hei"),
    QStringLiteral("WenQuanYi Zen Hei"),
    QStringLiteral("Noto Sans CJK SC"),
    QStringLiteral("Droid Sans Fallback"),
    // Windows' own: Microsoft YaHei is on every Windows since Vista; 黑体 and
    // 宋体 are SimHei and SimSun there.
    QStringLiteral("Microsoft YaHei"),
    QStringLiteral("SimHei"),
    QStringLiteral("SimSun"),
};

// A metric-compatible serif keeps Latin-only labels at their designed width;
// the Chinese families stand behind it for anything it lacks.
const QStringList kSerifFamilies = {
    QStringLiteral("Liberation Serif"),
    QStringLiteral("Nimbus Roman"),
};

const QStringList kNamedFamilies = {families::kMsSansSerif, families::kHeiti, families::kSongti};

QStringList InstalledFamilies(const QStringList& wanted) {
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            found.append(family);
        }
    }
    return found;
}

}  // namespace

void InstallFontSubstitutions() {
    const QStringList substitutes = InstalledFamilies(kPreferredFamilies);
    for (const QString& family : kNamedFamilies) {
        QFont::insertSubstitutions(family, substitutes);
    }
    QFont::insertSubstitutions(families::kTimesNewRoman,
                               InstalledFamilies(kSerifFamilies) + substitutes);
}

namespace {

// A family that is not installed is replaced by its first substitute, the
// one the toolkit would take: it would first ask the system for a fallback
// to the missing name, for every script it meets (about half a millisecond
// each). The substitute stands alone; with the name behind it the toolkit
// would ask the system for the substitute's fallbacks at once, where alone
// it asks only for a character the substitute lacks.
QString InstalledFamilyFor(const QString& family) {
    const QStringList substitutes = QFont::substitutes(family);
    if (!substitutes.isEmpty() && !QFontDatabase::hasFamily(family))
        return substitutes.constFirst();
    return family;
}

}  // namespace

void UseCalculatorFamily(QWidget& widget) {
    QFont font = widget.font();
    font.setFamily(InstalledFamilyFor(families::kMsSansSerif));
    widget.setFont(font);
}

QFont PixelFont(const QString& family, int pixelHeight, bool bold, bool italic, bool underline) {
    QFont font(InstalledFamilyFor(family));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

}  // namespace ohmira::platform
