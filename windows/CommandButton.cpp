#include "windows/CommandButton.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcutEvent>

namespace ohmira::windows {
namespace {

bool IsPlainKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers allowed = Qt::ShiftModifier | Qt::KeypadModifier;
    return (event.modifiers() & ~allowed) == Qt::NoModifier;
}

}  // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setAutoDefault(false);
    setDefault(false);
    // Opaque, so that a press repaints the button alone rather than the
    // group frame behind it too.
    setAutoFillBackground(true);
}

bool CommandButton::event(QEvent* event) {
    // Qt's own mnemonic press waits for an animation; ours clicks at once,
    // and the focus stays where it was.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    CommandButton* target = IsPlainKey(*event) ? SiblingWithMnemonic(event->text()) : nullptr;
    if (!target) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    target->click();
}

// The window's buttons all stand in one group frame: the parent's buttons
// are the window's buttons.
CommandButton* CommandButton::SiblingWithMnemonic(const QString& typed) const {
    const QKeySequence wanted = QKeySequence::mnemonic(QLatin1Char('&') + typed);
    if (typed.size() != 1 || wanted.isEmpty() || !parentWidget()) {
        return nullptr;
    }
    const auto buttons = parentWidget()->findChildren<CommandButton*>(Qt::FindDirectChildrenOnly);
    for (CommandButton* button : buttons) {
        if (button->isEnabled() && button->isVisible() &&
            QKeySequence::mnemonic(button->text()) == wanted) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace ohmira::windows
