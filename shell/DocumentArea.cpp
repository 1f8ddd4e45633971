#include "shell/DocumentArea.h"

#include <algorithm>

#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>

#include "platform/JpegImage.h"
#include "platform/Placement.h"
#include "resources/PictureVariants.h"
#include "resources/ResourcePaths.h"

namespace ohmira::shell {
namespace {

// The logo is centred in a box that starts 8 px left of and above the area.
constexpr QRect kBackdropBox(-8, -8, 473, 409);

}  // namespace

DocumentArea::DocumentArea(QWidget* parent)
    : QMdiArea(parent),
      backdrop_(platform::LoadJpeg(resources::PictureFile(resources::kBackdropLogo))) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Qt's own document rule stays in force: while the active document is
    // maximised, the one activated next is shown maximised in its place, so
    // the frame's caption and menu-bar buttons always belong to the window in
    // front.
}

QMdiSubWindow* DocumentArea::FindDocument(const QMetaObject& kind) const {
    const QList<QMdiSubWindow*> documents = subWindowList(CreationOrder);
    const auto match = std::find_if(documents.begin(), documents.end(),
                                    [&kind](QMdiSubWindow* d) { return d->metaObject() == &kind; });
    return match == documents.end() ? nullptr : *match;
}

// Activation itself changes no state; a maximised document in front hands
// its maximised state on, by the rule above, but not to a minimised one:
// that stays minimised, its caption raised over the maximised document.
void DocumentArea::BringToFront(QMdiSubWindow* document) {
    setOption(DontMaximizeSubWindowOnActivation, document->isMinimized());
    setActiveSubWindow(document);
    setOption(DontMaximizeSubWindowOnActivation, false);
    document->raise();
}

void DocumentArea::TileHorizontally() {
    const QList<QMdiSubWindow*> rows = RestoredDocuments();
    const int width = viewport()->width();
    const int height = viewport()->height() - MinimisedStripHeight();
    const int count = int(rows.size());
    for (int i = 0; i < count; ++i) {
        const int top = height * i / count;
        const int bottom = height * (i + 1) / count;
        rows[i]->setGeometry(0, top, width, bottom - top);
    }
}

QList<QMdiSubWindow*> DocumentArea::RestoredDocuments() {
    QList<QMdiSubWindow*> documents;
    for (QMdiSubWindow* document : subWindowList(CreationOrder)) {
        if (document->isHidden() || document->isMinimized()) {
            continue;
        }
        if (document->isMaximized()) {
            document->showNormal();
        }
        documents.append(document);
    }
    return documents;
}

int DocumentArea::MinimisedStripHeight() const {
    int strip = 0;
    for (const QMdiSubWindow* document : subWindowList()) {
        if (document->isMinimized() && !document->isHidden()) {
            strip = std::max(strip, document->height());
        }
    }
    return strip;
}

QPoint DocumentArea::BackdropOrigin(QSize logoSize) {
    return kBackdropBox.topLeft() + platform::CentredOrigin(kBackdropBox.size(), logoSize);
}

void DocumentArea::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().button());
    // The viewport starts inside the sunken edge; the box counts from the area's corner.
    painter.drawImage(
        BackdropOrigin(backdrop_.deviceIndependentSize().toSize()) - viewport()->pos(), backdrop_);
}

}  // namespace ohmira::shell
