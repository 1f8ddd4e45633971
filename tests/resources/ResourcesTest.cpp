// The embedded pictures and icons: present under their paths, at the sizes
// and depths the windows rely on, and drawn where the markers expect them.

#include <QImage>
#include <QTest>

#include "platform/JpegImage.h"
#include "resources/Icons.h"
#include "resources/ResourcePaths.h"
#include "tests/support/TestSuites.h"

using namespace ohmira::resources;

namespace {

const QRgb kPaper = qRgb(255, 255, 231);

bool IsPaperOrGrid(QRgb pixel) { return pixel == kPaper || pixel == qRgb(196, 195, 177); }

}  // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void picturesOpenAtTheirSizes_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("opaque");
        QTest::newRow("series") << QString(kSeriesPicture) << QSize(200, 280) << true;
        QTest::newRow("parallel") << QString(kParallelPicture) << QSize(200, 280) << true;
        QTest::newRow("regulator") << QString(kRegulatorPicture) << QSize(284, 280) << true;
        QTest::newRow("backdrop") << QString(kBackdropLogo) << QSize(465, 401) << true;
        QTest::newRow("about logo") << QString(kAboutLogo) << QSize(131, 113) << true;
        QTest::newRow("leaf 16") << QString(kLeafIcon16) << QSize(16, 16) << false;
        QTest::newRow("leaf 128") << QString(kLeafIcon128) << QSize(128, 128) << false;
    }

    // Linking the library is enough: nobody calls Q_INIT_RESOURCE.
    void picturesOpenAtTheirSizes() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, opaque);
        // JPEG pictures are read by the program's own decoder, as the windows
        // read them: the toolkit may have no JPEG reader (the Windows build).
        const QImage image =
            path.endsWith(QLatin1String(".jpg")) ? ohmira::platform::LoadJpeg(path) : QImage(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
        QCOMPARE(image.hasAlphaChannel(), !opaque);
    }

    void leafIconOffersFiveSizes() {
        const QList<QSize> sizes = LeafIcon().availableSizes();
        QCOMPARE(sizes.size(), 5);
        for (int side : {16, 32, 48, 64, 128}) {
            QVERIFY(sizes.contains(QSize(side, side)));
        }
    }

    void mainIconIsOneImageOfSixteenColours() {
        QCOMPARE(MainIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        const QImage image(kMainIcon);
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QCOMPARE(image.colorCount(), 16);
    }

    // Every marker corner lies on bare paper, beside the part it belongs to.
    void markerCornersLieOnBarePaper_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("series Vin") << QString(kSeriesPicture) << QPoint(46, 32);
        QTest::newRow("series Vout") << QString(kSeriesPicture) << QPoint(112, 64);
        QTest::newRow("series R1") << QString(kSeriesPicture) << QPoint(130, 91);
        QTest::newRow("series R2") << QString(kSeriesPicture) << QPoint(112, 168);
        QTest::newRow("parallel R1") << QString(kParallelPicture) << QPoint(28, 126);
        QTest::newRow("parallel R2") << QString(kParallelPicture) << QPoint(92, 156);
        QTest::newRow("parallel total") << QString(kParallelPicture) << QPoint(128, 186);
    }

    void markerCornersLieOnBarePaper() {
        QFETCH(QString, path);
        QFETCH(QPoint, corner);
        const QImage image(path);
        for (int dy = 0; dy < 4; ++dy) {
            for (int dx = 0; dx < 4; ++dx) {
                QVERIFY(IsPaperOrGrid(image.pixel(corner + QPoint(dx, dy))));
            }
        }
    }

    // The parts the markers point at are where the windows expect them.
    void seriesPartsSitAtTheirPlaces() {
        const QImage image(kSeriesPicture);
        QCOMPARE(image.pixel(104, 130), qRgb(0, 0, 0));        // main wire
        QCOMPARE(image.pixel(97, 70), qRgb(0, 0, 255));        // R1 outline, left
        QCOMPARE(image.pixel(111, 180), qRgb(0, 0, 255));      // R2 outline, right
        QCOMPARE(image.pixel(104, 180), qRgb(255, 255, 255));  // R2 inside
        QCOMPARE(image.pixel(84, 251), qRgb(255, 0, 0));       // ground's widest bar
    }

    void parallelPartsSitAtTheirPlaces() {
        const QImage image(kParallelPicture);
        QCOMPARE(image.pixel(20, 60), qRgb(0, 0, 0));          // inner left rail
        QCOMPARE(image.pixel(27, 130), qRgb(0, 0, 255));       // R1 outline, right
        QCOMPARE(image.pixel(90, 130), qRgb(0, 0, 255));       // R2 outline, right
        QCOMPARE(image.pixel(168, 200), qRgb(0, 0, 0));        // outer right wire
        QCOMPARE(image.pixel(150, 120), qRgb(255, 255, 255));  // white patch of R总
    }
};

OHMIRA_TEST_SUITE(ResourcesTest);
#include "ResourcesTest.moc"
