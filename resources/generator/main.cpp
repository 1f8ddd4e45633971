// Draws every picture and icon and writes them into resources/ (or into the
// folder given as the only argument). Run with QT_QPA_PLATFORM=offscreen.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "resources/generator/Pictures.h"

namespace {

using namespace ohmira::generator;

bool Save(const QImage& image, const QDir& folder, const QString& name, int quality = -1) {
  const QString path = QDir::cleanPath(folder.filePath(name));
  QDir().mkpath(QFileInfo(path).path());
  const bool saved = image.save(path, nullptr, quality);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
  return saved;
}

// The circuit pictures are plain 24-bit bitmaps, without alpha.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB888); }

bool SavePictures(const QDir& folder) {
  constexpr int kJpegQuality = 90;
  bool ok = Save(Rgb(DrawSeriesPicture()), folder, "pictures/series.png");
  ok &= Save(Rgb(DrawParallelPicture()), folder, "pictures/parallel.png");
  ok &= Save(Rgb(DrawRegulatorPicture()), folder, "pictures/regulator.png");
  ok &= Save(Rgb(DrawBackdropLogo()), folder, "pictures/logo-backdrop.jpg", kJpegQuality);
  ok &= Save(Rgb(DrawAboutLogo()), folder, "pictures/logo-about.jpg", kJpegQuality);
  return ok;
}

bool SaveIcons(const QDir& folder) {
  bool ok = true;
  for (int size : {16, 32, 48, 64, 128}) {
    ok &= Save(DrawLeafIcon(size), folder, QString("icons/leaf-%1.png").arg(size));
  }
  ok &= Save(DrawMainIcon(), folder, "icons/mainicon.png");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1])
                             : QStringLiteral(OHMIRA_RESOURCES_DIR));
  const bool ok = SavePictures(folder) & SaveIcons(folder);
  return ok ? 0 : 1;
}
