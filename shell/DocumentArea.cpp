#include "shell/DocumentArea.h"

#include <algorithm>
#include <utility>

#include <QChildEvent>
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
    : QMdiArea(parent), backdrop_(resources::PictureFile(resources::kBackdropLogo)) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Qt's own document rule stays in force: while the active document is
    // maximised, the one activated next is shown maximised in its place, so
    // the frame's caption and menu-bar buttons always belong to the window in
    // front.
    connect(this, &QMdiArea::subWindowActivated, this, &DocumentArea::FollowActivation);
}

// The documents are deleted by QWidget's destructor, when this object is no
// longer a DocumentArea; a document's last state change on the way out must
// not reach the members that are gone by then.
DocumentArea::~DocumentArea() {
    disconnect(this, nullptr, this, nullptr);
    for (QMdiSubWindow* document : subWindowList()) {
        disconnect(document, nullptr, this, nullptr);
    }
}

QMdiSubWindow* DocumentArea::FindDocument(const QMetaObject& kind) const {
    const QList<QMdiSubWindow*> documents = subWindowList(CreationOrder);
    const auto match = std::find_if(documents.begin(), documents.end(),
                                    [&kind](QMdiSubWindow* d) { return d->metaObject() == &kind; });
    return match == documents.end() ? nullptr : *match;
}

// The command leaves the document's state alone: a maximised document in
// front hands its maximised state on, by the rule above, but not to a
// minimised one, which stays minimised, its caption raised and active.
void DocumentArea::BringToFront(QMdiSubWindow* document) {
    const bool keepMinimised = document->isMinimized();
    setOption(DontMaximizeSubWindowOnActivation, keepMinimised);
    const bool wasBringingToFront = std::exchange(bringingToFront_, true);
    setActiveSubWindow(document);
    bringingToFront_ = wasBringingToFront;
    setOption(DontMaximizeSubWindowOnActivation, false);
    document->raise();
}

// Another document reached in the area itself, with Ctrl+Tab or a click on
// its icon, is restored: the user went to it to see it. No document at all
// means only that the frame lost the keyboard; the same one comes back with
// it. Nor is a document restored that the area activates in place of one
// just closed, or that a calculator command brings to the front.
void DocumentArea::FollowActivation(QMdiSubWindow* document) {
    if (!document) return;
    const QPointer<QMdiSubWindow> before = std::exchange(lastActive_, document);
    if (!bringingToFront_ && before && before != document &&
        subWindowList().contains(before.data())) {
        RestoreIfMinimised(document);
    }
}

void DocumentArea::RestoreIfMinimised(QMdiSubWindow* document) {
    if (!document->isMinimized()) return;
    const bool wasMaximised =
        std::find(minimisedFromMaximised_.begin(), minimisedFromMaximised_.end(), document) !=
        minimisedFromMaximised_.end();
    if (wasMaximised || AnotherIsMaximised(document)) {
        document->showMaximized();
    } else {
        document->showNormal();
    }
}

void DocumentArea::RememberMaximised(QMdiSubWindow* document, Qt::WindowStates before,
                                     Qt::WindowStates now) {
    if (!((before ^ now) & Qt::WindowMinimized)) return;
    std::erase_if(minimisedFromMaximised_, [document](const QPointer<QMdiSubWindow>& known) {
        return !known || known == document;
    });
    if (now.testFlag(Qt::WindowMinimized) && before.testFlag(Qt::WindowMaximized)) {
        minimisedFromMaximised_.push_back(document);
    }
}

bool DocumentArea::AnotherIsMaximised(const QMdiSubWindow* document) const {
    const QList<QMdiSubWindow*> documents = subWindowList();
    return std::any_of(documents.begin(), documents.end(), [document](const QMdiSubWindow* other) {
        return other != document && other->isMaximized() && other->isVisible();
    });
}

// Each document's state is followed from the moment it enters the area.
bool DocumentArea::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        auto* document = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child());
        if (document) {
            connect(document, &QMdiSubWindow::windowStateChanged, this,
                    [this, document](Qt::WindowStates before, Qt::WindowStates now) {
                        RememberMaximised(document, before, now);
                    });
        }
    }
    return QMdiArea::viewportEvent(event);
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
    backdrop_.Paint(painter, BackdropOrigin(backdrop_.deviceIndependentSize()) - viewport()->pos(),
                    event->rect());
}

}  // namespace ohmira::shell
