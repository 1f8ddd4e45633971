#pragma once
// Answers every application-modal window as a user would, as soon as it is
// up, and remembers what each one showed: a message box with OK, any other
// modal dialog by closing it. A modal window runs its own event loop, so the
// watcher works from a timer of that loop.

#include <chrono>
#include <functional>

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace ohmira::tests {

struct SeenBox {
    QString caption;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    Qt::WindowModality modality = Qt::NonModal;
    bool hasParent = false;
};

class ModalBoxWatcher : public QObject {
public:
    struct Options {
        // Zero answers a box on its first pass through its loop.
        std::chrono::milliseconds poll{10};
        // Armed from the start, or only between Arm() and Disarm(): an idle
        // zero-interval timer would keep the caller's own event processing busy.
        bool armed = true;
        // Runs once each message box is up, just before it is answered.
        std::function<void()> whileOpen;
    };

    ModalBoxWatcher();
    explicit ModalBoxWatcher(Options options);
    explicit ModalBoxWatcher(std::function<void()> whileOpen);

    void Arm() { poll_.start(); }
    void Disarm() { poll_.stop(); }

    const QList<SeenBox>& boxes() const { return seen_; }
    int boxesSeen() const { return int(seen_.size()); }
    const SeenBox& lastBox() const { return seen_.back(); }
    // Class names of the other modal windows closed, in order.
    const QStringList& dialogsClosed() const { return dialogs_; }

private:
    void answerOpenModal();
    void answerBox(QMessageBox& box);

    QTimer poll_;
    std::function<void()> whileOpen_;
    QList<SeenBox> seen_;
    QStringList dialogs_;
};

}  // namespace ohmira::tests
