#pragma once
// The font families the windows name, mapped to installed ones.

#include <QFont>
#include <QString>

class QWidget;

namespace ohmira::platform {

// The families the windows are designed in.
namespace families {
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
inline const QString kTimesNewRoman = QStringLiteral("Times New Roman");
inline const QString kHeiti = QStringLiteral("黑体");
inline const QString kSongti = QStringLiteral("宋体");
}  // namespace families

// Maps "MS Sans Serif", "黑体" and "宋体" to installed families that have the
// Chinese characters and the omega sign, and "Times New Roman" to an installed
// serif of the same metrics.
void InstallFontSubstitutions();
// The widget's font, at its size, in the family the calculators are drawn
// in, so that a window beside them names a face every target has rather than
// the desktop's default (which falls back to a serif under Wine).
void UseCalculatorFamily(QWidget& widget);
// A font of the family with the given character height in pixels; a family
// that is not installed is replaced by its first substitute.
QFont PixelFont(const QString& family, int pixelHeight, bool bold = false, bool italic = false,
                bool underline = false);

}  // namespace ohmira::platform
