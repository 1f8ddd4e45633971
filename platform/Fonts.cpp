#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ohmira::platform {
namespace {

// Families with the Chinese characters and the omega sign, best first.
const QStringList kPreferredFamilies = {
    QStringLiteral("WenQuanYi Micro Hei"),
    QStringLiteral("WenQuanYi Zen Hei"),
    QStringLiteral("Noto Sans CJK SC"),
    QStringLiteral("Droid Sans Fallback"),
};

const QStringList kNamedFamilies = {
    QStringLiteral("MS Sans Serif"),
    QStringLiteral("Times New Roman"),
    QStringLiteral("黑体"),
    QStringLiteral("宋体"),
};

QStringList InstalledPreferredFamilies() {
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : kPreferredFamilies) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            found.append(family);
        }
    }
    return found;
}

}  // namespace

void InstallFontSubstitutions() {
    const QStringList substitutes = InstalledPreferredFamilies();
    if (substitutes.isEmpty()) {
        return;  // Qt's own fallback is all there is
    }
    for (const QString& family : kNamedFamilies) {
        QFont::insertSubstitutions(family, substitutes);
    }
}

QFont PixelFont(const QString& family, int pixelHeight, bool bold, bool italic,
                bool underline) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

}  // namespace ohmira::platform
