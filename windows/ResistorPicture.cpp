#include "windows/ResistorPicture.h"

#include <QPainter>
#include <QPainterPath>

#include "windows/AccessibleReading.h"
#include "windows/BandColours.h"

namespace ohmira::windows {
namespace {

constexpr QSize kPictureSize(184, 44);
constexpr double kLeadLength = 22;
constexpr double kBodyHeightShare = 0.72;
constexpr double kBandWidthShare = 0.075;  // of the body's length
const QColor kBody(0xe6, 0xd0, 0xa0);      // a carbon-film body's tan
const QColor kLead(0x9a, 0x9a, 0x9a);      // mid grey: seen on light and dark alike
const QColor kNoCodeText(0x30, 0x30, 0x30);

// A band's edge: lighter than a dark band, darker than a light one, so
// that neighbours and the body never run together.
QColor BandEdge(const QColor& paint) {
    return paint.lightness() < 90 ? QColor(0x70, 0x70, 0x70) : paint.darker(170);
}

// The left edge of each band on a body from left to right: the value bands
// close together from the left end, the tolerance band apart at the right.
std::vector<double> BandPositions(const QRectF& body, std::size_t count, bool lastApart) {
    const double width = body.width() * kBandWidthShare;
    const double step = width * 1.9;
    std::vector<double> lefts;
    for (std::size_t i = 0; i < count; ++i) lefts.push_back(body.left() + width * 1.6 + step * i);
    if (lastApart && count > 1) lefts.back() = body.right() - width * 2.2;
    return lefts;
}

}  // namespace

// A graphic, named by its value and bands.
ResistorPicture::ResistorPicture(QWidget* parent)
    : QWidget(ReadingAs<ResistorPicture, QAccessible::Graphic>(parent)) {
    setFixedSize(kPictureSize);
    setFocusPolicy(Qt::NoFocus);
}

QSize ResistorPicture::sizeHint() const { return kPictureSize; }

void ResistorPicture::SetBands(const std::optional<std::vector<BandColour>>& bands,
                               bool toleranceBand) {
    if (bands == bands_ && toleranceBand == toleranceBand_) return;
    bands_ = bands;
    toleranceBand_ = toleranceBand;
    update();
}

void ResistorPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double middle = area.center().y();
    painter.setPen(QPen(kLead, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(area.left(), middle), QPointF(area.right(), middle));

    const double bodyHeight = area.height() * kBodyHeightShare;
    const QRectF body(area.left() + kLeadLength, middle - bodyHeight / 2,
                      area.width() - 2 * kLeadLength, bodyHeight);
    QPainterPath outline;
    outline.addRoundedRect(body, bodyHeight * 0.4, bodyHeight * 0.4);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    painter.setBrush(kBody);
    painter.drawPath(outline);

    if (!bands_) {
        painter.setPen(kNoCodeText);
        painter.drawText(body, Qt::AlignCenter, QStringLiteral("无色环"));
        return;
    }
    // The bands lie on the body, inside its outline.
    painter.setClipPath(outline);
    const double bandWidth = body.width() * kBandWidthShare;
    const auto lefts = BandPositions(body, bands_->size(), toleranceBand_);
    for (std::size_t i = 0; i < bands_->size(); ++i) {
        const QColor paint = BandPaint((*bands_)[i]);
        painter.setPen(QPen(BandEdge(paint), 1));
        painter.setBrush(paint);
        painter.drawRect(QRectF(lefts[i], body.top() - 1, bandWidth, body.height() + 2));
    }
    painter.setClipping(false);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

}  // namespace ohmira::windows
