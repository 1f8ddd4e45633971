#pragma once
// Answers the next application-modal message box as the user would, and
// remembers what it showed.

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

namespace ohmira::tests {

struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

class ModalBoxWatcher : public QObject {
public:
    ModalBoxWatcher();

    int boxesSeen() const { return int(seen_.size()); }
    const SeenBox& lastBox() const { return seen_.back(); }

private:
    void answerOpenBox();

    QTimer poll_;
    QList<SeenBox> seen_;
};

}  // namespace ohmira::tests
