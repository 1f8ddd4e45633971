#include "tests/support/ModalBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>

namespace ohmira::tests {

ModalBoxWatcher::ModalBoxWatcher(std::function<void()> whileOpen) : whileOpen_(std::move(whileOpen)) {
    poll_.setInterval(10);
    connect(&poll_, &QTimer::timeout, this, &ModalBoxWatcher::answerOpenBox);
    poll_.start();
}

void ModalBoxWatcher::answerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        return;
    }
    seen_.append({box->windowTitle(), box->text(), box->textFormat(), box->icon(),
                  box->standardButtons(), int(box->buttons().size()), box->windowModality(),
                  box->parentWidget() != nullptr});
    if (whileOpen_) {
        whileOpen_();
    }
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box->reject();
    }
}

}  // namespace ohmira::tests
