#include "windows/EntryField.h"

#include <limits>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "core/ControlCodes.h"
#include "platform/CommandGuard.h"
#include "platform/MessageBoxes.h"
#include "platform/TypedCharacter.h"

namespace ohmira::windows {
namespace {


// The document window (or top-level window) a widget belongs to.
const QWidget* FormOf(const QWidget* widget) {
    while (widget && !widget->isWindow() && widget->windowType() != Qt::SubWindow) {
        widget = widget->parentWidget();
    }
    return widget;
}

}  // namespace

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {
    // A field has no length limit; Qt's default would cut long pasted text.
    setMaxLength(std::numeric_limits<int>::max());
}

bool EntryField::event(QEvent* event) {
    // Claim every key that types a character, so that no shortcut (the
    // field's own Ctrl+V included) acts before the key handler has seen it.
    if (event->type() == QEvent::ShortcutOverride &&
        platform::TypedCharacter(static_cast<const QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    // Alt with a key is a mnemonic: it goes on to the window's buttons.
    if (platform::IsMnemonicKey(*event)) {
        event->ignore();
        return;
    }
    const std::optional<char32_t> typed = platform::TypedCharacter(*event);
    if (!typed) {
        QLineEdit::keyPressEvent(event);  // arrows, Home, End, Delete, Shift+Insert...
        return;
    }
    event->accept();
    char32_t key = *typed;
    emit KeyPress(key);
    Type(key);
}

void EntryField::Type(char32_t key) {
    switch (key) {
        case kDroppedKey:
        case control::kCarriageReturn:  // a single-line field keeps its text
            return;
        case control::kBackspace: backspace(); return;
        default: insert(QString::fromUcs4(&key, 1));
    }
}

void EntryField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!holdsWindowFocus_ && event->reason() != Qt::MouseFocusReason) {
        selectAll();
    }
    holdsWindowFocus_ = true;
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    // Focus that leaves for a box or another window, or while the window is
    // being hidden, comes back to this field later without arriving afresh.
    const QWidget* next = QApplication::focusWidget();
    const QWidget* form = FormOf(this);
    holdsWindowFocus_ = next == nullptr || FormOf(next) != form || !form->isVisible();
    QLineEdit::focusOutEvent(event);
}

void FilterTypedKey(EntryVariant variant, char32_t& key) {
    platform::RunCommand([&] {
        if (!EntryKeyFilter(variant, key)) {
            key = kDroppedKey;
            platform::ShowRefusalBox(
                QString::fromUtf8(kRefusedKeyMessage.data(), qsizetype(kRefusedKeyMessage.size())));
        }
    });
}

}  // namespace ohmira::windows
