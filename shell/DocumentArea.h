#pragma once
// The frame's document area: the logo backdrop behind the documents, finding
// a document by its window class, and the horizontal tiling.

#include <QMdiArea>
#include <QPointer>
#include <vector>

#include "platform/JpegImage.h"

class QMetaObject;

namespace ohmira::shell {

class DocumentArea : public QMdiArea {
    Q_OBJECT
public:
    explicit DocumentArea(QWidget* parent = nullptr);
    ~DocumentArea() override;

    // The first document, in creation order, whose class is exactly `kind`
    // (a derived class does not count); nullptr when none is open.
    QMdiSubWindow* FindDocument(const QMetaObject& kind) const;
    // Raises and activates the document. Its place, size and state are left
    // as they were, except that a restored one takes over the maximised
    // state of the document it comes in front of; a minimised one stays
    // minimised.
    void BringToFront(QMdiSubWindow* document);
    // Full-width rows from top to bottom, one per document that is not
    // minimised; maximised ones are restored first, minimised ones keep
    // their strip along the bottom.
    void TileHorizontally();

    // Where the logo's top-left corner lies, in this widget's coordinates.
    static QPoint BackdropOrigin(QSize logoSize);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void FollowActivation(QMdiSubWindow* document);
    // A minimised document the user goes to in the area comes back as the
    // desktop's document-window list brings it: maximised when it was
    // maximised before it was minimised or another document is maximised
    // now, otherwise at its own place and size.
    void RestoreIfMinimised(QMdiSubWindow* document);
    void RememberMaximised(QMdiSubWindow* document, Qt::WindowStates before, Qt::WindowStates now);
    bool AnotherIsMaximised(const QMdiSubWindow* document) const;
    QList<QMdiSubWindow*> RestoredDocuments();
    int MinimisedStripHeight() const;

    platform::JpegPicture backdrop_;
    // The document in front last; it comes back when the frame has the
    // keyboard again, which is no choice of the user's.
    QPointer<QMdiSubWindow> lastActive_;
    bool bringingToFront_ = false;
    std::vector<QPointer<QMdiSubWindow>> minimisedFromMaximised_;
};

}  // namespace ohmira::shell
