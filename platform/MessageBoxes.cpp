#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "core/NumberRules.h"
#include "platform/UserText.h"

namespace ohmira::platform {
namespace {

QString& ApplicationTitleStorage() {
    static QString title;
    return title;
}

// Where the keyboard was before a box took it, so that it can go back there.
struct FocusMemory {
    QPointer<QWidget> window = QApplication::activeWindow();
    QPointer<QWidget> widget = QApplication::focusWidget();

    void Restore() const {
        if (window) {
            window->activateWindow();
        }
        if (widget) {
            widget->setFocus(Qt::OtherFocusReason);
        }
    }
};

// The one way every box of the application is shown: owned by no window,
// modal to the whole application, a single OK button.
// The box's text is bounded before it gets here (a quoted field text is
// shortened), so the box fits the screen with its button on it.
void ShowModalBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);  // messages quote field texts, which may look like markup
    ExecModal(box);
}

}  // namespace

int ExecModal(QDialog& dialog) {
    const FocusMemory focus;
    dialog.setWindowModality(Qt::ApplicationModal);
    if (focus.window) {
        dialog.setScreen(focus.window->screen());
    }
    const int result = dialog.exec();
    focus.Restore();
    return result;
}

void ShowRefusalBox(const QString& message) {
    ShowModalBox(QMessageBox::NoIcon, kRefusalCaption, message);
}

void ReportFault(const CalcFault& fault) {
    ShowModalBox(QMessageBox::Critical, ApplicationTitleText(), ErrorBoxDisplayText(fault));
}

void ShowNoticeBox(const QString& caption, const QString& message) {
    ShowModalBox(QMessageBox::NoIcon, caption, message);
}

void SetApplicationTitle(const QString& title) { ApplicationTitleStorage() = title; }

QString ApplicationTitleText() { return ApplicationTitleStorage(); }

}  // namespace ohmira::platform
