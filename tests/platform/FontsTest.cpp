/*
 * Checks which installed family each requested font name ends up as, and that Chinese and the ohm
 * sign can be shown with it. The substitutions are installed once, before the first row runs.
 */
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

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
};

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

}  // namespace

OHMIRA_TEST_SUITE(FontsTest);

#include "FontsTest.moc"
