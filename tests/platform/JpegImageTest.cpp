/*
 * Tests the decoding of JPEG data into images and the painting of a JPEG file straight onto a
 * canvas. Helpers draw small pictures and compress them in memory with libjpeg; tests pass the
 * bytes to DecodeJpeg, or write them to a temporary folder for LoadJpeg and JpegPicture. Decoded
 * colours are held against the original within a tolerance, while banded painting must match,
 * pixel for pixel, the same file decoded whole. Bad input must give a null result together with an
 * error text.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <jpeglib.h>

#include "platform/JpegImage.h"
#include "tests/support/TestSuites.h"

using ohmira::platform::DecodeJpeg;
using ohmira::platform::JpegPicture;
using ohmira::platform::LoadJpeg;

namespace {

// Four coloured quarters, large enough that JPEG blurs only their borders.
QImage Quarters(QImage::Format format) {
    QImage image(64, 48, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 24, Qt::red);
    painter.fillRect(32, 0, 32, 24, Qt::green);
    painter.fillRect(0, 24, 32, 24, Qt::blue);
    painter.fillRect(32, 24, 32, 24, Qt::white);
    // Painting ends before the image is converted or, for RGB32, handed on as it is, so no painter
    // is still active on the data the caller receives.
    painter.end();
    return image.convertToFormat(format);
}

// Compresses rows of samples with libjpeg itself, so the pictures do not
// depend on a JPEG writer in Qt (the Windows build's Qt has none).
QByteArray EncodeSamples(int width, int height, int components, J_COLOR_SPACE space,
                         const std::function<QByteArray(int)>& rowAt) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager is in place before the compressor is created, because creation itself can
    // report errors. The standard one ends the process on a fatal error, so no failure comes back
    // to the caller as an empty array.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* output = nullptr;
    unsigned long size = 0;
    // Given a null buffer and size zero, libjpeg allocates the memory itself and enlarges it as
    // needed; it belongs to this function, which frees it below.
    jpeg_mem_dest(&info, &output, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = space;
    // The defaults depend on in_color_space, so that is set first, and the quality comes after
    // because the defaults would overwrite it. For CMYK input they keep CMYK in the file, which
    // EncodeCmyk relies on.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Each write advances next_scanline, which ends the loop. The row returned by rowAt must hold
    // at least width * components bytes and has to outlive the write call.
    while (info.next_scanline < info.image_height) {
        QByteArray row = rowAt(int(info.next_scanline));
        JSAMPROW pointer = reinterpret_cast<JSAMPROW>(row.data());
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The output pointer and size are final only after jpeg_finish_compress. The bytes are copied
    // here, before the library's buffer is freed.
    QByteArray bytes(reinterpret_cast<const char*>(output), qsizetype(size));
    std::free(output);
    return bytes;
}

// A grey picture as one channel, any other as RGB.
QByteArray EncodeImage(const QImage& image) {
    const bool grey = image.format() == QImage::Format_Grayscale8;
    const QImage samples = grey ? image : image.convertToFormat(QImage::Format_RGB888);
    const int components = grey ? 1 : 3;
    return EncodeSamples(
        samples.width(), samples.height(), components, grey ? JCS_GRAYSCALE : JCS_RGB, [&](int y) {
            // Takes just the samples and leaves out the padding with which QImage aligns rows to
            // four bytes: 90 RGB pixels are 270 bytes in a row of 272.
            return QByteArray(reinterpret_cast<const char*>(samples.constScanLine(y)),
                              samples.width() * components);
        });
}

// A CMYK JPEG, which libjpeg will not turn into RGB.
QByteArray EncodeCmyk(int width, int height) {
    // Every sample has the same value, since only the colour space matters to the row that uses
    // this.
    return EncodeSamples(width, height, 4, JCS_CMYK,
                         [&](int) { return QByteArray(width * 4, char(0x40)); });
}

// Compares each channel on its own and ignores alpha. Where 255 is expected, 231 still passes and
// 230 does not.
bool CloseTo(QColor actual, QColor expected) {
    constexpr int kTolerance = 24;
    return std::abs(actual.red() - expected.red()) <= kTolerance &&
           std::abs(actual.green() - expected.green()) <= kTolerance &&
           std::abs(actual.blue() - expected.blue()) <= kTolerance;
}

class JpegImageTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void damagedInput_data();
    void damagedInput();
    void missingFile();
    void pictureDecodedWherePainted_data();
    void pictureDecodedWherePainted();
    void pictureRefusesWhatItCannotRead();
};

// A picture with something different in every row and column, wider and
// taller than several bands.
QImage Stripes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each channel climbs at its own pace and wraps at 256, so a row or column put in the
            // wrong place changes the colours: red is 255 at x = 51 and 4 at x = 52.
            image.setPixel(x, y, qRgb(x * 5 % 256, y * 7 % 256, (x + y) * 3 % 256));
        }
    }
    return image;
}

// The ground colour shows where nothing was painted, and an untouched canvas can be recognised by
// it.
QImage Canvas(QSize size) {
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    return canvas;
}

void JpegImageTest::roundTrip_data() {
    QTest::addColumn<QImage>("original");
    QTest::newRow("colour") << Quarters(QImage::Format_RGB32);
    QTest::newRow("grey") << Quarters(QImage::Format_Grayscale8);
}

void JpegImageTest::roundTrip() {
    QFETCH(QImage, original);
    const QByteArray jpeg = EncodeImage(original);
    QVERIFY(!jpeg.isEmpty());

    QString error;
    const QImage decoded = DecodeJpeg(jpeg, &error);

    QVERIFY2(!decoded.isNull(), qPrintable(error));
    QCOMPARE(decoded.size(), original.size());
    // The screen's own format, so that painting the picture converts nothing.
    QCOMPARE(decoded.format(), QImage::Format_RGB32);
    for (int y = 0; y < decoded.height(); ++y) {
        // Raw rows are read because pixelColor reports RGB32 pixels as opaque whatever their top
        // byte holds.
        const auto* row = reinterpret_cast<const QRgb*>(decoded.constScanLine(y));
        QVERIFY2(std::all_of(row, row + decoded.width(), [](QRgb p) { return qAlpha(p) == 0xFF; }),
                 qPrintable(QStringLiteral("row %1 not opaque").arg(y)));
    }
    // The centres lie clear of the borders. With libjpeg's usual 16 by 16 colour blocks, the
    // border at y = 24 falls in the block of rows 16 to 31, while rows 12 and 36 are in other
    // blocks.
    for (const QPoint centre : {QPoint(16, 12), QPoint(48, 12), QPoint(16, 36), QPoint(48, 36)}) {
        QVERIFY2(CloseTo(decoded.pixelColor(centre), original.pixelColor(centre)),
                 qPrintable(QStringLiteral("at %1,%2").arg(centre.x()).arg(centre.y())));
    }
}

void JpegImageTest::damagedInput_data() {
    const QByteArray valid = EncodeImage(Quarters(QImage::Format_RGB32));
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("GIF89a, certainly not a JPEG");
    QTest::newRow("start marker only") << QByteArray("\xFF\xD8", 2);
    QTest::newRow("cut after the header") << valid.left(valid.size() / 3);
    // Ten bytes take away the two-byte end marker and the last of the coded data. By default
    // libjpeg only warns about such a cut and fills in the rest, so this row asks more of
    // DecodeJpeg than that.
    QTest::newRow("last bytes missing") << valid.left(valid.size() - 10);
    // This file is whole and well formed; only its colour space is a reason to refuse it.
    QTest::newRow("CMYK colours") << EncodeCmyk(16, 16);
}

void JpegImageTest::damagedInput() {
    QFETCH(QByteArray, data);
    QString error;

    const QImage decoded = DecodeJpeg(data, &error);

    QVERIFY(decoded.isNull());
    QVERIFY(!error.isEmpty());
    qInfo() << error;
}

void JpegImageTest::missingFile() {
    QString error;
    const QImage decoded = LoadJpeg(QStringLiteral("/nonexistent/logo.jpg"), &error);

    QVERIFY(decoded.isNull());
    // The error must name the path, so that the user can tell which file was meant.
    QVERIFY(error.contains(QStringLiteral("/nonexistent/logo.jpg")));
}

void JpegImageTest::pictureDecodedWherePainted_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QRect>("exposed");
    QTest::newRow("whole") << "logo.jpg" << QPoint(5, 7) << QRect(0, 0, 120, 120);
    // The exposed rect is in the painter's coordinates: rows 30 to 50, less the origin's 7, are
    // rows 23 to 43 of the picture.
    QTest::newRow("rows across bands") << "logo.jpg" << QPoint(5, 7) << QRect(10, 30, 40, 21);
    QTest::newRow("one row") << "logo.jpg" << QPoint(0, 0) << QRect(0, 47, 100, 1);
    QTest::newRow("last rows") << "logo.jpg" << QPoint(-4, -4) << QRect(0, 80, 120, 40);
    // The picture ends at x = 89 and the exposed part begins at 100, so the canvas must stay as it
    // was.
    QTest::newRow("beside it") << "logo.jpg" << QPoint(0, 0) << QRect(100, 0, 20, 20);
    // The @2x in a file name is Qt's mark for two pixels per unit, so the 90 by 70 pixels cover 45
    // by 35 units.
    QTest::newRow("double resolution") << "logo@2x.jpg" << QPoint(3, 2) << QRect(0, 0, 60, 60);
    // Units 9 to 21, less the origin's 2, are units 7 to 19 of the picture, that is its pixel rows
    // 14 to 39.
    QTest::newRow("double resolution, rows")
        << "logo@2x.jpg" << QPoint(3, 2) << QRect(4, 9, 30, 13);
}

// Painted band by band, the picture shows exactly what the whole decoded
// image shows, within what was exposed and nothing outside it.
void JpegImageTest::pictureDecodedWherePainted() {
    QFETCH(QString, fileName);
    QFETCH(QPoint, origin);
    QFETCH(QRect, exposed);
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    {
        // The braces close the file, and so flush it, before it is read back below.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(EncodeImage(Stripes(90, 70)));
    }
    const QImage whole = LoadJpeg(path);
    QString error;
    const JpegPicture picture(path, &error);
    QVERIFY2(!picture.isNull(), qPrintable(error));
    QCOMPARE(picture.deviceIndependentSize(), whole.deviceIndependentSize().toSize());

    const qreal ratio = whole.devicePixelRatio();
    // The canvas is 120 units wide at either ratio, so 240 pixels at ratio 2. The copy is taken
    // before anything is painted, which gives both paintings the same ground.
    QImage painted = Canvas(QSize(120, 120) * ratio);
    QImage expected = painted.copy();
    painted.setDevicePixelRatio(ratio);
    expected.setDevicePixelRatio(ratio);
    {
        QPainter painter(&painted);
        painter.setClipRect(exposed);
        picture.Paint(painter, origin, exposed);
    }
    {
        QPainter painter(&expected);
        painter.setClipRect(exposed);
        painter.drawImage(origin, whole);
    }
    // No tolerance is needed: both sides come from the same compressed file, so whatever JPEG did
    // to the colours is in both.
    QCOMPARE(painted, expected);
}

void JpegImageTest::pictureRefusesWhatItCannotRead() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("junk.jpg"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("GIF89a, certainly not a JPEG");
    }
    // One file exists but holds something else, the other does not exist. Either way the picture
    // is null, and painting it must leave the canvas untouched.
    for (const QString& unreadable : {path, QStringLiteral("/nonexistent/logo.jpg")}) {
        QString error;
        const JpegPicture picture(unreadable, &error);
        QVERIFY(picture.isNull());
        QVERIFY2(!error.isEmpty(), qPrintable(unreadable));
        QImage canvas = Canvas(QSize(20, 20));
        const QImage before = canvas.copy();
        QPainter painter(&canvas);
        picture.Paint(painter, QPoint(0, 0), canvas.rect());
        painter.end();
        QCOMPARE(canvas, before);
    }
}

}  // namespace

OHMIRA_TEST_SUITE(JpegImageTest);

#include "JpegImageTest.moc"
