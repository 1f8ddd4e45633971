#pragma once
// Dismisses the next application-modal message box with OK and remembers
// what it showed. Boxes run their own event loop, so the closer watches from
// a timer of that loop.

#include <functional>
#include <optional>

#include <QMessageBox>
#include <QObject>
#include <QTimer>

struct BoxSnapshot {
    QString caption;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    Qt::WindowModality modality = Qt::NonModal;
    bool hasParent = false;
};

class BoxCloser : public QObject {
    Q_OBJECT
public:
    // whileOpen runs once the box is up, just before it is dismissed.
    explicit BoxCloser(std::function<void()> whileOpen = {});

    const std::optional<BoxSnapshot>& seen() const { return seen_; }
    int boxesSeen() const { return boxesSeen_; }

private:
    void CloseOpenBox();

    QTimer timer_;
    std::function<void()> whileOpen_;
    std::optional<BoxSnapshot> seen_;
    int boxesSeen_ = 0;
};
