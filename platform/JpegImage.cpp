#include "platform/JpegImage.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QPainter>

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

// Where the decoded rows go: the rows of a whole picture, or of one band
// reused down the picture.
class RowSink {
public:
    virtual ~RowSink() = default;
    // False when no image of that size can be made.
    virtual bool Begin(int width, int height) = 0;
    virtual unsigned char* Row(int y) = 0;
    // After row y was written; false stops the decoding there.
    virtual bool RowDone(int y) = 0;
};

class WholePicture : public RowSink {
public:
    explicit WholePicture(QImage* image) : image_(image) {}
    bool Begin(int width, int height) override {
        *image_ = QImage(width, height, kDecodedFormat);
        return !image_->isNull();
    }
    unsigned char* Row(int y) override { return image_->scanLine(y); }
    bool RowDone(int) override { return true; }

private:
    QImage* image_;
};

// Runs between setjmp and every possible longjmp, so nothing in this frame
// may have a destructor. What the rows go into lives with the caller.
bool DecodeInto(jpeg_decompress_struct* info, JpegErrorManager* errors, const unsigned char* data,
                unsigned long size, RowSink* sink) {
    if (setjmp(errors->jump) != 0) {
        return false;
    }
    jpeg_mem_src(info, data, size);
    jpeg_read_header(info, TRUE);
    info->out_color_space = kDecodedSpace;  // libjpeg refuses what it cannot convert
    jpeg_start_decompress(info);
    if (!sink->Begin(int(info->output_width), int(info->output_height))) {
        std::snprintf(errors->message, sizeof errors->message, "%s", "image too large");
        return false;
    }
    while (info->output_scanline < info->output_height) {
        const int y = int(info->output_scanline);
        JSAMPROW row = sink->Row(y);
        jpeg_read_scanlines(info, &row, 1);
        if (!sink->RowDone(y)) {
            jpeg_abort_decompress(info);
            return true;
        }
    }
    jpeg_finish_decompress(info);
    return true;
}

// A decompressor whose errors jump back with their message, warnings
// counting as errors.
void StartDecompress(jpeg_decompress_struct* info, JpegErrorManager* errors) {
    info->err = jpeg_std_error(&errors->base);
    errors->base.error_exit = JumpBackWithMessage;
    errors->base.emit_message = TreatWarningsAsErrors;
    jpeg_create_decompress(info);
}

// Runs the decoder over data into sink; false, with the message, on failure.
bool Decode(const QByteArray& data, RowSink* sink, QString* error) {
    if (data.isEmpty()) {
        if (error) {
            *error = QStringLiteral("JPEG data is empty");
        }
        return false;
    }
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    StartDecompress(&info, &errors);
    const bool decoded =
        DecodeInto(&info, &errors, reinterpret_cast<const unsigned char*>(data.constData()),
                   static_cast<unsigned long>(data.size()), sink);
    jpeg_destroy_decompress(&info);
    if (!decoded && error) {
        *error =
            QStringLiteral("JPEG decoding failed: %1").arg(QString::fromLocal8Bit(errors.message));
    }
    return decoded;
}

// Rows decoded into one band of a few rows, painted as soon as it is full.
class BandPainter : public RowSink {
public:
    BandPainter(QPainter& painter, QPointF origin, qreal ratio, int firstRow, int endRow)
        : painter_(painter), origin_(origin), ratio_(ratio), firstRow_(firstRow), endRow_(endRow) {}
    bool Begin(int width, int height) override {
        endRow_ = std::min(endRow_, height);
        band_ = QImage(width, kBandRows, kDecodedFormat);
        return !band_.isNull();
    }
    unsigned char* Row(int y) override { return band_.scanLine(y % kBandRows); }
    bool RowDone(int y) override {
        const bool last = y + 1 >= endRow_;
        if ((y + 1) % kBandRows == 0 || last) {
            Paint(y - y % kBandRows, y % kBandRows + 1);
        }
        return !last;
    }

private:
    // Sixteen rows: libjpeg's largest step, and a band of a few dozen KiB.
    static constexpr int kBandRows = 16;

    void Paint(int top, int rows) {
        if (top + rows <= firstRow_) {
            return;  // above what is to be painted; decoded only to reach the rows below
        }
        QImage rowsOfBand(band_.constBits(), band_.width(), rows, band_.bytesPerLine(),
                          band_.format());
        rowsOfBand.setDevicePixelRatio(ratio_);
        painter_.drawImage(origin_ + QPointF(0, top / ratio_), rowsOfBand);
    }

    QPainter& painter_;
    QPointF origin_;
    qreal ratio_;
    int firstRow_;
    int endRow_;
    QImage band_;
};

void SetError(QString* error, const QString& message) {
    if (error) {
        *error = message;
    }
}

bool ReadFile(const QString& path, QByteArray* data, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    *data = file.readAll();
    return true;
}

// A double-resolution variant keeps the size of its 96-dpi picture.
qreal RatioOfFile(const QString& path) {
    return QFileInfo(path).completeBaseName().endsWith(QLatin1String("@2x")) ? 2 : 1;
}

// The size the header gives, or an empty size. Between setjmp and longjmp as
// DecodeInto is.
QSize ReadSize(jpeg_decompress_struct* info, JpegErrorManager* errors, const QByteArray& data) {
    if (setjmp(errors->jump) != 0) {
        return {};
    }
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(info, TRUE);
    return QSize(int(info->image_width), int(info->image_height));
}

}  // namespace

QImage DecodeJpeg(const QByteArray& data, QString* error) {
    QImage image;
    WholePicture sink(&image);
    if (!Decode(data, &sink, error)) {
        return {};
    }
    if (image.format() != QImage::Format_RGB32) {
        image.convertTo(QImage::Format_RGB32);
    }
    return image;
}

QImage LoadJpeg(const QString& path, QString* error) {
    QByteArray data;
    if (!ReadFile(path, &data, error)) {
        return {};
    }
    QImage image = DecodeJpeg(data, error);
    image.setDevicePixelRatio(RatioOfFile(path));
    return image;
}

JpegPicture::JpegPicture(const QString& path, QString* error) {
    QByteArray data;
    if (!ReadFile(path, &data, error)) {
        return;
    }
    if (data.isEmpty()) {
        SetError(error, QStringLiteral("JPEG data is empty"));
        return;
    }
    // The header alone gives the size.
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    StartDecompress(&info, &errors);
    const QSize size = ReadSize(&info, &errors, data);
    jpeg_destroy_decompress(&info);
    if (size.isEmpty()) {
        SetError(
            error,
            QStringLiteral("JPEG decoding failed: %1").arg(QString::fromLocal8Bit(errors.message)));
        return;
    }
    data_ = data;
    ratio_ = RatioOfFile(path);
    size_ = (QSizeF(size) / ratio_).toSize();
}

void JpegPicture::Paint(QPainter& painter, QPoint origin, const QRect& exposed) const {
    const QRect shown = exposed & QRect(origin, size_);
    if (data_.isEmpty() || shown.isEmpty()) {
        return;
    }
    const int firstRow = int(std::floor((shown.top() - origin.y()) * ratio_));
    const int endRow = int(std::ceil((shown.bottom() + 1 - origin.y()) * ratio_));
    BandPainter sink(painter, origin, ratio_, firstRow, endRow);
    Decode(data_, &sink, nullptr);
}

}  // namespace ohmira::platform
