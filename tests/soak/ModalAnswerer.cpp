/*
 * Looks for an active modal window on each timer tick, counts it by type and closes it. A tick
 * that finds none does nothing, so the timer may run through actions that open no window.
 */
#include "tests/soak/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>

#include "about/About.h"

namespace ohmira::soak {

ModalAnswerer::ModalAnswerer() {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Answer);
}

void ModalAnswerer::Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        AnswerMessageBox(*box);
    } else if (auto* about = qobject_cast<TF_About*>(modal)) {
        ++aboutDialogs_;
        auto* closeButton = about->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"));
        // Without the button the dialog is rejected, so that its loop still ends.
        closeButton ? closeButton->click() : about->reject();
    } else {
        ++otherModals_;
        modal->close();
    }
}

void ModalAnswerer::AnswerMessageBox(QMessageBox& box) {
    ++messageBoxes_;
    // Copied before the click, because the click ends the box.
    lastBox_ = {box.windowTitle(), box.text(), box.icon()};
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box.reject();
    }
}

}  // namespace ohmira::soak
