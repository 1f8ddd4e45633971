#include "platform/TypedCharacter.h"

#include <QKeyEvent>

#include "core/number/ControlCodes.h"

namespace ohmira::platform {
namespace {

using namespace control;

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Ctrl turns a letter into its control code; the platforms disagree on the
// text they attach (offscreen gives "c" for Ctrl+C), so the key decides.
std::optional<char32_t> ControlCharacter(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return char32_t(key - Qt::Key_A + 1);
    }
    if (IsEnterKey(key)) {
        return kLineFeed;
    }
    if (key == Qt::Key_Backspace) {
        return kDelete;
    }
    if (key == Qt::Key_Escape) {
        return kEscape;
    }
    return std::nullopt;
}

std::optional<char32_t> EditingCharacter(int key) {
    if (IsEnterKey(key)) {
        return kCarriageReturn;
    }
    if (key == Qt::Key_Backspace) {
        return kBackspace;
    }
    if (key == Qt::Key_Escape) {
        return kEscape;
    }
    return std::nullopt;
}

// Keys that move or delete without typing; X11 attaches "\x7f" to Delete.
bool IsNonCharacterKey(const QKeyEvent& event) {
    const int key = event.key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete ||
           IsMnemonicKey(event);
}

std::optional<char32_t> FirstCodePoint(const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    if (codePoints.isEmpty()) {
        return std::nullopt;
    }
    return char32_t(codePoints.front());
}

}  // namespace

bool IsMnemonicKey(const QKeyEvent& event) { return event.modifiers().testFlag(Qt::AltModifier); }

std::optional<char32_t> TypedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    if (IsNonCharacterKey(event)) {
        return std::nullopt;
    }
    if (event.modifiers().testFlag(Qt::ControlModifier)) {
        return ControlCharacter(key);
    }
    if (const auto editing = EditingCharacter(key)) {
        return editing;
    }
    return FirstCodePoint(event.text());
}

}  // namespace ohmira::platform
