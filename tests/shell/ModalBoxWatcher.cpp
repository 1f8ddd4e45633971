/*
 * Looks every 20 ms for an active message box, records what it shows, then closes it with OK or,
 * lacking that button, reject(). The timer also fires inside the box's own event loop, which
 * releases the waiting command.
 */
#include "tests/shell/ModalBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>

namespace ohmira::tests {

ModalBoxWatcher::ModalBoxWatcher() {
    poll_.setInterval(20);
    connect(&poll_, &QTimer::timeout, this, &ModalBoxWatcher::answerOpenBox);
    poll_.start();
}

void ModalBoxWatcher::answerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        return;
    }
    seen_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box->reject();
    }
}

}  // namespace ohmira::tests
