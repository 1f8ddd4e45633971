#include "windows/Marker.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QStyle>

#include "platform/UserText.h"
#include "windows/TextStyles.h"

namespace ohmira::windows {
namespace {

// A thin sunken edge of 1 px plus 1 px of the marker's colour on each side.
constexpr int kEdge = 1;
constexpr int kInnerMargin = 1;
constexpr int kSizingMargin = 2 * (kEdge + kInnerMargin);

// A marker reads as static text. Its name is what it shows, as a screen
// reader expects of a label (the AT-SPI bus carries no value for static
// text); what it marks is in its description.
class MarkerAccessible : public QAccessibleWidget {
public:
    explicit MarkerAccessible(Marker* marker)
        : QAccessibleWidget(marker, QAccessible::StaticText) {}

    QString text(QAccessible::Text what) const override {
        switch (what) {
            case QAccessible::Name: return marker()->ShownText();
            case QAccessible::Value: return marker()->text();
            default: return QAccessibleWidget::text(what);
        }
    }

private:
    const Marker* marker() const { return static_cast<const Marker*>(widget()); }
};

QAccessibleInterface* MarkerAccessibleFactory(const QString&, QObject* object) {
    if (auto* marker = qobject_cast<Marker*>(object)) {
        return new MarkerAccessible(marker);
    }
    return nullptr;
}

void InstallMarkerAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(MarkerAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

Marker::Marker(QWidget* parent, QPoint corner, const QColor& colour) : QLabel(parent) {
    InstallMarkerAccessibleFactory();
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kEdge);
    setMargin(kInnerMargin);
    setIndent(0);  // QLabel would indent a framed text by half an "x"
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
    ApplyTextStyle(*this, TextStyle::Marker);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
    move(corner);
    FitToText();
}

void Marker::SetText(const QString& text) {
    setText(text);
    FitToText();
    QAccessibleValueChangeEvent event(this, text);
    QAccessible::updateAccessibility(&event);
}

QSize Marker::SizeFor(const QString& text) const {
    // An empty text measures nothing, so a new marker is a 4 x 4 square.
    const QFontMetrics metrics(font());
    const QSize textSize =
        text.isEmpty() ? QSize(0, 0)
                       : QSize(metrics.horizontalAdvance(platform::UserTextForDisplay(text)),
                               metrics.height());
    return textSize + QSize(kSizingMargin, kSizingMargin);
}

QString Marker::ShownText() const { return platform::UserTextForDisplay(text()); }

QSize Marker::sizeHint() const { return SizeFor(text()); }

QSize Marker::minimumSizeHint() const { return sizeHint(); }

void Marker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect textArea = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, textArea, int(alignment()) | Qt::TextSingleLine, palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

void Marker::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitToText();
    }
}

void Marker::FitToText() {
    resize(SizeFor(text()));  // resize keeps the top-left corner
}

}  // namespace ohmira::windows
