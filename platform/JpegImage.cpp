#include "platform/JpegImage.h"

#include <csetjmp>
#include <cstdio>

#include <QFile>
#include <QFileInfo>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace ohmira::platform {
namespace {

// The picture is decoded straight into the format the screen is painted in,
// so that painting it is a copy: a picture in another format is converted at
// every paint, and a large one on threads started for it. libjpeg-turbo
// writes the samples in that order itself, with the alpha byte set to 0xFF
// as Format_RGB32 needs; a libjpeg without its colour-space extensions gives
// RGB, converted once.
#if defined(JCS_EXTENSIONS)
constexpr J_COLOR_SPACE kDecodedSpace =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
constexpr QImage::Format kDecodedFormat = QImage::Format_RGB32;
#else
constexpr J_COLOR_SPACE kDecodedSpace = JCS_RGB;
constexpr QImage::Format kDecodedFormat = QImage::Format_RGB888;
#endif

// libjpeg reports errors by calling error_exit, whose default ends the
// process; ours jumps back to the decoder with the message instead.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpBackWithMessage(j_common_ptr info) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// A warning means damaged data (a premature end, corrupt segments): libjpeg
// would go on and fill the rest with grey, we would rather refuse the picture.
void TreatWarningsAsErrors(j_common_ptr info, int level) {
    if (level < 0) {
        JumpBackWithMessage(info);
    }
}

// Runs between setjmp and every possible longjmp, so nothing in this frame
// may have a destructor. The image lives with the caller.
bool DecodeInto(jpeg_decompress_struct* info, JpegErrorManager* errors, const unsigned char* data,
                unsigned long size, QImage* image) {
    if (setjmp(errors->jump) != 0) {
        return false;
    }
    jpeg_mem_src(info, data, size);
    jpeg_read_header(info, TRUE);
    info->out_color_space = kDecodedSpace;  // libjpeg refuses what it cannot convert
    jpeg_start_decompress(info);
    *image = QImage(int(info->output_width), int(info->output_height), kDecodedFormat);
    if (image->isNull()) {
        std::snprintf(errors->message, sizeof errors->message, "%s", "image too large");
        return false;
    }
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = image->scanLine(int(info->output_scanline));
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

void SetError(QString* error, const QString& message) {
    if (error) {
        *error = message;
    }
}

}  // namespace

QImage DecodeJpeg(const QByteArray& data, QString* error) {
    if (data.isEmpty()) {
        SetError(error, QStringLiteral("JPEG data is empty"));
        return {};
    }
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpBackWithMessage;
    errors.base.emit_message = TreatWarningsAsErrors;
    jpeg_create_decompress(&info);

    QImage image;
    const bool decoded =
        DecodeInto(&info, &errors, reinterpret_cast<const unsigned char*>(data.constData()),
                   static_cast<unsigned long>(data.size()), &image);
    jpeg_destroy_decompress(&info);
    if (!decoded) {
        SetError(
            error,
            QStringLiteral("JPEG decoding failed: %1").arg(QString::fromLocal8Bit(errors.message)));
        return {};
    }
    if (image.format() != QImage::Format_RGB32) {
        image.convertTo(QImage::Format_RGB32);
    }
    return image;
}

QImage LoadJpeg(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return {};
    }
    QImage image = DecodeJpeg(file.readAll(), error);
    // A double-resolution variant keeps the size of its 96-dpi picture.
    if (QFileInfo(path).completeBaseName().endsWith(QLatin1String("@2x"))) {
        image.setDevicePixelRatio(2);
    }
    return image;
}

}  // namespace ohmira::platform
