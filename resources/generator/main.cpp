// Draws every picture and icon and writes them into resources/ (or into the
// folder given as the only argument). It needs no display.

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "resources/generator/Pictures.h"

namespace {

using namespace ohmira::generator;

// Qt's painting and libjpeg-turbo choose vector code by the processor, and
// nothing promises that the variants round alike. Both settings below are
// read when the libraries load, so the generator starts itself again with
// the plain variants in place, whatever machine draws the files.
constexpr char kQtWithoutExtensions[] =
    "sse3 ssse3 sse4.1 sse4.2 avx avx2 fma f16c avx512f avx512bw avx512vl avx512vbmi2";
// Qt cuts its copy of the setting into words where it lies, so a marker of
// our own tells that the settings are in place.
constexpr char kPinnedMarker[] = "OHMIRA_GENERATOR_PINNED";
void PinPixelArithmetic(char** argv) {
    if (std::getenv(kPinnedMarker)) {
        return;
    }
    setenv(kPinnedMarker, "1", 1);
    setenv("QT_NO_CPU_FEATURE", kQtWithoutExtensions, 1);
    setenv("JSIMD_FORCENONE", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execv("/proc/self/exe", argv);
    std::perror("ohmira_resource_generator: cannot start again");
    std::exit(1);
}

bool Save(const QImage& image, const QDir& folder, const QString& name, int quality = -1) {
    const QString path = QDir::cleanPath(folder.filePath(name));
    QDir().mkpath(QFileInfo(path).path());
    const bool saved = image.save(path, nullptr, quality);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

// The circuit pictures are plain 24-bit bitmaps, without alpha.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB888); }

// "name.ext" at scale 1, "name@2x.ext" at scale 2: the names Qt looks for.
QString AtScale(const QString& name, int scale) {
    if (scale == 1) {
        return name;
    }
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

bool SavePictures(const QDir& folder, int scale) {
    constexpr int kJpegQuality = 90;
    bool ok = Save(Rgb(DrawSeriesPicture(scale)), folder, AtScale("pictures/series.png", scale));
    ok &= Save(Rgb(DrawParallelPicture(scale)), folder, AtScale("pictures/parallel.png", scale));
    ok &= Save(Rgb(DrawRegulatorPicture(scale)), folder, AtScale("pictures/regulator.png", scale));
    ok &= Save(Rgb(DrawBackdropLogo(scale)), folder, AtScale("pictures/logo-backdrop.jpg", scale),
               kJpegQuality);
    ok &= Save(Rgb(DrawAboutLogo(scale)), folder, AtScale("pictures/logo-about.jpg", scale),
               kJpegQuality);
    return ok;
}

bool SaveIcons(const QDir& folder, int scale) {
    bool ok = true;
    for (int size : {16, 32, 48, 64, 128}) {
        ok &= Save(DrawLeafIcon(size, scale), folder,
                   AtScale(QString("icons/leaf-%1.png").arg(size), scale));
    }
    ok &= Save(DrawMainIcon(scale), folder, AtScale("icons/mainicon.png", scale));
    return ok;
}

bool SaveSvg(const QByteArray& svg, const QDir& folder, const QString& name) {
    QFile file(folder.filePath(name));
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size();
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file.fileName()));
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    PinPixelArithmetic(argv);
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1])
                               : QStringLiteral(OHMIRA_RESOURCES_DIR));
    bool ok = true;
    for (int scale : {1, 2}) {
        ok &= SavePictures(folder, scale) & SaveIcons(folder, scale);
    }
    ok &= SaveSvg(LeafIconSvg(), folder, "icons/leaf.svg");
    return ok ? 0 : 1;
}
