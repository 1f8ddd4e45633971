/*
 * Polls every 10 ms for an active message box, records it, runs the caller's hook while it is
 * still open and then clicks OK.
 */
#include "tests/platform/BoxCloser.h"

#include <QAbstractButton>
#include <QApplication>

BoxCloser::BoxCloser(std::function<void()> whileOpen) : whileOpen_(std::move(whileOpen)) {
    connect(&timer_, &QTimer::timeout, this, &BoxCloser::CloseOpenBox);
    timer_.start(10);
}

void BoxCloser::CloseOpenBox() {
    // The cast gives null both without a modal widget and for one of another kind; the next tick
    // looks again.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        return;
    }
    // Copied before the click, as the box may not outlive it.
    seen_ = BoxSnapshot{box->windowTitle(),
                        box->text(),
                        box->textFormat(),
                        box->icon(),
                        box->standardButtons(),
                        int(box->buttons().size()),
                        box->windowModality(),
                        box->parentWidget() != nullptr};
    ++boxesSeen_;
    if (whileOpen_) {
        whileOpen_();
    }
    box->button(QMessageBox::Ok)->click();
}
