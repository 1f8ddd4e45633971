#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "platform/Fonts.h"
#include "tests/platform/PlatformTests.h"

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
    QTest::newRow("MS Sans Serif") << QStringLiteral("MS Sans Serif");
    QTest::newRow("Times New Roman") << QStringLiteral("Times New Roman");
    QTest::newRow("黑体") << QStringLiteral("黑体");
    QTest::newRow("宋体") << QStringLiteral("宋体");
}

void FontsTest::namedFamiliesShowChineseAndOhm() {
    QFETCH(QString, family);

    const QFont font = PixelFont(family, 13, true);
    const QFontMetrics metrics(font);

    QCOMPARE(QFontInfo(font).family(), QStringLiteral("WenQuanYi Micro Hei"));
    QCOMPARE(QFontInfo(font).pixelSize(), 13);
    QVERIFY(QFontInfo(font).bold());
    QVERIFY(metrics.inFontUcs4(U'电'));
    QVERIFY(metrics.inFontUcs4(U'Ω'));
}

}  // namespace

std::unique_ptr<QObject> MakeFontsTest() {
    return std::make_unique<FontsTest>();
}

#include "FontsTest.moc"
