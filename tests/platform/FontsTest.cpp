#include <algorithm>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include "platform/Fonts.h"
#include "tests/support/TestSuites.h"

using namespace ohmira::platform;

namespace {

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    void namedFamiliesShowChineseAndOhm_data();
    void namedFamiliesShowChineseAndOhm();
    void missingFamilyGoesStraightToItsSubstitutes_data() { namedFamiliesShowChineseAndOhm_data(); }
    void missingFamilyGoesStraightToItsSubstitutes();
};

// Each glyph of the text as drawn: the font it comes from, its index, its place.
QStringList GlyphsAsDrawn(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString source = run.rawFont().familyName().toLower();
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
            glyphs.append(QStringLiteral("%1 %2 %3")
                              .arg(source)
                              .arg(run.glyphIndexes().at(i))
                              .arg(run.positions().at(i).x()));
        }
    }
    std::sort(glyphs.begin(), glyphs.end());
    return glyphs;
}

void FontsTest::namedFamiliesShowChineseAndOhm_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("shownAs");
    // The expected families must be installed on the test machine, or the rows fail.
    const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
    QTest::newRow("MS Sans Serif") << QStringLiteral("MS Sans Serif") << cjk;
    QTest::newRow("Times New Roman")
        << QStringLiteral("Times New Roman") << QStringLiteral("Liberation Serif");
    QTest::newRow("黑体") << QStringLiteral("黑体") << cjk;
    QTest::newRow("宋体") << QStringLiteral("宋体") << cjk;
}

void FontsTest::namedFamiliesShowChineseAndOhm() {
    QFETCH(QString, family);
    QFETCH(QString, shownAs);

    const QFont font = PixelFont(family, 13, true);
    const QFontMetrics metrics(font);

    // QFontInfo reports the font that was matched, while QFont would only repeat the name asked
    // for, so a missing substitution shows up here.
    QCOMPARE(QFontInfo(font).family(), shownAs);
    QCOMPARE(QFontInfo(font).pixelSize(), 13);
    QVERIFY(QFontInfo(font).bold());
    QVERIFY(metrics.inFontUcs4(U'电'));
    QVERIFY(metrics.inFontUcs4(U'Ω'));
}

// A family that is not installed is not looked up at all (the toolkit would
// ask the system for a fallback to it first, for every script), yet every
// glyph comes from the same font as when the toolkit looks it up.
void FontsTest::missingFamilyGoesStraightToItsSubstitutes() {
    QFETCH(QString, family);
    if (QFontDatabase::hasFamily(family)) {
        QSKIP("the family is installed here");
    }

    const QFont font = PixelFont(family, 13);
    QFont lookedUp(family);
    lookedUp.setPixelSize(13);

    // One installed family: more would make the toolkit ask for the
    // fallbacks of the first at once.
    QCOMPARE(font.families().size(), 1);
    QVERIFY2(QFontDatabase::hasFamily(font.family()), qPrintable(font.family()));
    const QString text = QStringLiteral("Ohmira 程序技术支持 QQ:4.7kΩ 电阻");
    QCOMPARE(GlyphsAsDrawn(font, text), GlyphsAsDrawn(lookedUp, text));
}

}  // namespace

OHMIRA_TEST_SUITE(FontsTest);

#include "FontsTest.moc"
