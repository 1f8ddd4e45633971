#pragma once
// Answers every modal window as soon as its nested event loop runs: a message
// box with OK, the About dialog with its close button. A zero-interval timer
// fires on the box's first pass through its loop, so a box costs no waiting.

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

namespace ohmira::soak {

struct AnsweredBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class ModalAnswerer : public QObject {
public:
    ModalAnswerer();

    // Only while an action runs: an idle timer would keep the test's own
    // event processing busy.
    void Arm() { timer_.start(); }
    void Disarm() { timer_.stop(); }

    int MessageBoxes() const { return messageBoxes_; }
    int AboutDialogs() const { return aboutDialogs_; }
    int OtherModals() const { return otherModals_; }
    const AnsweredBox& LastBox() const { return lastBox_; }

private:
    void Answer();
    void AnswerMessageBox(QMessageBox& box);

    QTimer timer_;
    int messageBoxes_ = 0;
    int aboutDialogs_ = 0;
    int otherModals_ = 0;
    AnsweredBox lastBox_;
};

}  // namespace ohmira::soak
