#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QWidget>

#include "core/number/NumberRules.h"
#include "platform/Fonts.h"
#include "platform/UserText.h"

namespace ohmira::platform {
namespace {

// The frame's icon, three buttons and a spare, beside the caption.
constexpr int kCaptionSquares = 5;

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

// Wide enough for the window frame to show the whole caption beside its
// icon and its three buttons (a window manager, and Wine, may give a box
// minimise and maximise as well as close), each a square about twice the
// caption's height, with a square's room to spare. Only the width is held:
// a spacer across the bottom of the box's own grid, as tall as nothing,
// which the box counts when it sizes itself to its layout.
void HoldWidthForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);  // many frames draw the caption bold
    const QFontMetrics metrics(font);
    const int square = 2 * metrics.height();
    const int width = metrics.horizontalAdvance(box.windowTitle()) + kCaptionSquares * square;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The one way every box of the application is shown: owned by no window,
// modal to the whole application, a single OK button.
// The box's text is bounded before it gets here (a quoted field text is
// shortened), so the box fits the screen with its button on it.
void ShowModalBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);  // messages quote field texts, which may look like markup
    UseCalculatorFamily(box);
    HoldWidthForCaption(box);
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
