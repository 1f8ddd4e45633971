/*
 * Looks for an open modal window at each timer tick, records it and answers it. Ticks arrive
 * through the window's own event loop, so the blocked caller goes on once the answer closes it.
 * What was seen stays in the lists for the test to check afterwards.
 */
#include "tests/support/ModalBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>

namespace ohmira::tests {

ModalBoxWatcher::ModalBoxWatcher() : ModalBoxWatcher(Options{}) {}

ModalBoxWatcher::ModalBoxWatcher(std::function<void()> whileOpen)
    : ModalBoxWatcher(Options{.whileOpen = std::move(whileOpen)}) {}

ModalBoxWatcher::ModalBoxWatcher(Options options) : whileOpen_(std::move(options.whileOpen)) {
    poll_.setInterval(options.poll);
    connect(&poll_, &QTimer::timeout, this, &ModalBoxWatcher::answerOpenModal);
    if (options.armed) {
        poll_.start();
    }
}

void ModalBoxWatcher::answerOpenModal() {
    QWidget* modal = QApplication::activeModalWidget();
    // A window that is not showing yet is left for a later tick.
    if (!modal || !modal->isVisible()) {
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        answerBox(*box);
        return;
    }
    dialogs_.append(QString::fromLatin1(modal->metaObject()->className()));
    modal->close();
}

void ModalBoxWatcher::answerBox(QMessageBox& box) {
    // Recorded before the callback and the answer, so whileOpen can already read lastBox().
    seen_.append({box.windowTitle(), box.text(), box.textFormat(), box.icon(),
                  box.standardButtons(), int(box.buttons().size()), box.windowModality(),
                  box.parentWidget() != nullptr});
    if (whileOpen_) {
        whileOpen_();
    }
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box.reject();
    }
}

}  // namespace ohmira::tests
