/*
 * Checks the picture placement rule as a pure function of sizes and flags, and the size a marker
 * takes from its text and font. The data functions fill tables whose rows QtTest feeds one by one
 * to the test of the same name. Marker sizes are worked out from the font's own metrics, so they
 * hold for whichever font is in use.
 */
#include "ControlsTest.h"

#include <QFontMetrics>
#include <QTest>

#include <QWidget>
#include "tests/support/TestSuites.h"

#include "windows/Marker.h"
#include "windows/PictureArea.h"

using ohmira::windows::Marker;
using ohmira::windows::PictureFit;
using ohmira::windows::PicturePlacement;

// QtTest carries each table value in a QVariant, which needs the type declared.
Q_DECLARE_METATYPE(PictureFit)

void ControlsTest::picturePlacement_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<PictureFit>("fit");
    QTest::addColumn<QRect>("expected");

    // The three windows' own cases.
    QTest::newRow("series: fits, top-left")
        << QSize(201, 281) << QSize(200, 280) << PictureFit{.proportional = true}
        << QRect(0, 0, 200, 280);
    // The spare 5 px are halved in whole numbers: (205 - 200) / 2 = 2.
    QTest::newRow("parallel: centred, 2 px right")
        << QSize(205, 280) << QSize(200, 280) << PictureFit{.centre = true}
        << QRect(2, 0, 200, 280);
    // The same formula goes negative for a larger picture: (230 - 284) / 2 = -27 and (253 - 280) /
    // 2 = -13. The half pixel is dropped towards zero, where rounding down would give -14.
    QTest::newRow("regulator: larger, cut evenly")
        << QSize(230, 253) << QSize(284, 280) << PictureFit{.centre = true}
        << QRect(-27, -13, 284, 280);
    // The rule beyond them.
    QTest::newRow("plain: natural size even when larger")
        << QSize(100, 100) << QSize(200, 50) << PictureFit{} << QRect(0, 0, 200, 50);
    // The smaller ratio decides: 100/200 against 100/50 gives one half, so 200x50 becomes 100x25.
    QTest::newRow("proportional: shrinks keeping aspect")
        << QSize(100, 100) << QSize(200, 50) << PictureFit{.proportional = true}
        << QRect(0, 0, 100, 25);
    // Both ratios are above 1 here, and without stretch the picture keeps its size.
    QTest::newRow("proportional: never enlarges")
        << QSize(400, 400) << QSize(200, 50) << PictureFit{.proportional = true}
        << QRect(0, 0, 200, 50);
    // Scaling comes before centring: 50x200 is halved to 25x100, then (100 - 25) / 2 = 37.
    QTest::newRow("proportional and centred")
        << QSize(100, 100) << QSize(50, 200) << PictureFit{.proportional = true, .centre = true}
        << QRect(37, 0, 25, 100);
    QTest::newRow("stretch: fills the area")
        << QSize(300, 100) << QSize(30, 30) << PictureFit{.stretch = true} << QRect(0, 0, 300, 100);
    // With stretch the ratio may exceed 1; the smaller of 300/30 and 100/30 makes both sides 100.
    QTest::newRow("stretch, proportional: enlarges keeping aspect")
        << QSize(300, 100) << QSize(30, 30) << PictureFit{.stretch = true, .proportional = true}
        << QRect(0, 0, 100, 100);
}

void ControlsTest::picturePlacement() {
    QFETCH(QSize, area);
    QFETCH(QSize, picture);
    QFETCH(PictureFit, fit);
    QFETCH(QRect, expected);
    QCOMPARE(PicturePlacement(area, picture, fit), expected);
}

void ControlsTest::markerFollowsItsText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("one blank") << QStringLiteral(" ");
    QTest::newRow("voltage") << QStringLiteral("12 V ");
    QTest::newRow("resistance with omega") << QStringLiteral("714.29 Ω");
    QTest::newRow("long") << QStringLiteral("123456789012345680.00 Ω");
}

void ControlsTest::markerFollowsItsText() {
    QFETCH(QString, text);
    QWidget parent;
    Marker marker(&parent, QPoint(54, 72), Qt::red);
    // Without text only the 4 px allowance is left, in height as well as in width.
    QCOMPARE(marker.geometry(), QRect(54, 72, 4, 4));

    marker.SetText(text);
    const QFontMetrics metrics(marker.font());
    QCOMPARE(marker.pos(), QPoint(54, 72));
    QCOMPARE(marker.width(), metrics.horizontalAdvance(text) + 4);
    QCOMPARE(marker.height(), metrics.height() + 4);

    // Empty text must bring back the bare square, unlike the single blank in the table, which
    // keeps a full line's height.
    marker.SetText(QString());
    QCOMPARE(marker.geometry(), QRect(54, 72, 4, 4));
}

void ControlsTest::markerRefitsToANewFont() {
    QWidget parent;
    Marker marker(&parent, QPoint(10, 20), Qt::blue);
    marker.SetText(QStringLiteral("8 V "));
    const QSize before = marker.size();
    QFont larger = marker.font();
    larger.setPixelSize(32);
    // No SetText follows, so the font change alone has to resize the marker.
    marker.setFont(larger);
    QVERIFY(marker.width() > before.width());
    const QFontMetrics metrics(larger);
    QCOMPARE(marker.size(),
             QSize(metrics.horizontalAdvance(QStringLiteral("8 V ")) + 4, metrics.height() + 4));
    QCOMPARE(marker.pos(), QPoint(10, 20));
}

OHMIRA_TEST_SUITE(ControlsTest);
