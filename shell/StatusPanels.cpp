/*
 * Draws the bar as a row of sunken boxes that are entries in a list, not child widgets. A box's
 * place is worked out from the widths before it, and painting, partial repaints and the accessible
 * interfaces all ask the same method for it. A changed text is stored, its box repainted, and the
 * change then announced.
 */
#include "shell/StatusPanels.h"

#include <qdrawutil.h>
#include <QLocale>
#include <QPainter>
#include <QStyle>

#include "platform/ButtonFace.h"
#include "shell/StatusPanelsAccessible.h"

namespace ohmira::shell {
namespace {

constexpr int kBevelWidth = 1;
constexpr int kTextMargin = 2;

// Right-to-left reading mirrors the alignment, and only where the user's
// locale reads that way.
Qt::Alignment ReadingAlignment(Qt::Alignment alignment) {
    // Under right-to-left reading a left alignment becomes a right one; centred text stays
    // centred.
    return QStyle::visualAlignment(QLocale::system().textDirection(), alignment);
}

}  // namespace

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    platform::PaintInButtonFace(*this);
    setAutoFillBackground(true);
    InstallStatusPanelsAccessible();
}

void StatusPanels::AddPanel(int width, Qt::Alignment alignment, const QString& text) {
    panels_.append({width, alignment, text, {}});
    update();
}

void StatusPanels::SetPanelText(int index, const QString& text) {
    if (panels_.at(index).text == text) {
        return;
    }
    // The text is stored before the announcement, because a listening tool reads the name back
    // from the panel.
    panels_[index].text = text;
    update(PanelRect(index));
    AnnouncePanelText(*this, index);
}

QString StatusPanels::PanelText(int index) const { return panels_.at(index).text; }

QRect StatusPanels::PanelRect(int index) const {
    int left = 0;
    for (int i = 0; i < index; ++i) {
        left += panels_.at(i).width;
    }
    const bool last = index == panels_.size() - 1;
    // In a bar 400 wide, a last panel after widths 100 and 150 starts at 250 and gets 150. A bar
    // narrower than 250 gives it 0, not a negative width.
    const int width = last ? std::max(0, this->width() - left) : panels_.at(index).width;
    return QRect(left, 0, width, height());
}

int StatusPanels::PanelCount() const { return int(panels_.size()); }

void StatusPanels::DescribePanel(int index, const QString& description) {
    panels_[index].accessibleDescription = description;
}

QString StatusPanels::PanelAccessibleDescription(int index) const {
    return panels_.at(index).accessibleDescription;
}

void StatusPanels::paintEvent(QPaintEvent*) {
    // The base class's painting is not called, so a temporary status message would not appear.
    QPainter painter(this);
    for (int i = 0; i < PanelCount(); ++i) {
        PaintPanel(painter, i);
    }
}

void StatusPanels::PaintPanel(QPainter& painter, int index) const {
    const QRect box = PanelRect(index);
    qDrawShadePanel(&painter, box, palette(), true, kBevelWidth);
    const QRect textBox = box.adjusted(kTextMargin, 0, -kTextMargin, 0);
    const Panel& panel = panels_.at(index);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textBox, int(ReadingAlignment(panel.alignment) | Qt::AlignVCenter),
                     panel.text);
}

}  // namespace ohmira::shell
