#pragma once
// Answers every application-modal message box with OK as soon as it is up, as
// a user would, and remembers what each one showed. A box runs its own event
// loop, so the watcher works from a timer of that loop.

#include <functional>

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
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
    // whileOpen runs once each box is up, just before it is answered.
    explicit ModalBoxWatcher(std::function<void()> whileOpen = {});

    const QList<SeenBox>& boxes() const { return seen_; }
    int boxesSeen() const { return int(seen_.size()); }
    const SeenBox& lastBox() const { return seen_.back(); }

private:
    void answerOpenBox();

    QTimer poll_;
    std::function<void()> whileOpen_;
    QList<SeenBox> seen_;
};

}  // namespace ohmira::tests
