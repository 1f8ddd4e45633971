#include "windows/EntryField.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "core/number/ControlCodes.h"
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

// The text with its characters from start to end replaced.
QString Replaced(QStringView text, qsizetype start, qsizetype end, QStringView inserted) {
    QString result;
    result.reserve(text.size() - (end - start) + inserted.size());
    result.append(text.first(start)).append(inserted).append(text.sliced(end));
    return result;
}

// One of the line edit's menu actions, known by its name where Qt gives one
// and otherwise by the shortcut shown after its text; it is given the name.
QAction* StandardAction(QMenu& menu, const char* name, QKeySequence::StandardKey key) {
    const QString shortcut =
        QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    for (QAction* action : menu.actions()) {
        if (action->objectName() == QLatin1String(name) || action->text().endsWith(shortcut)) {
            action->setObjectName(QLatin1String(name));
            return action;
        }
    }
    return nullptr;
}

// Points one of the line edit's menu actions at the field's own command.
template <class Command>
void Reroute(QMenu& menu, const char* name, QKeySequence::StandardKey key, Command command) {
    if (QAction* action = StandardAction(menu, name, key)) {
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, &menu, command);
    }
}

// The shortcuts a field's menu shows: Ctrl with a letter types a character
// the field refuses, so only the keys that really act are named.
struct MenuShortcut {
    const char* name;
    QKeySequence::StandardKey key;  // how Qt's menu names the entry
    QKeySequence shown;             // empty: none is shown
};
const MenuShortcut kMenuShortcuts[] = {
    {"edit-undo", QKeySequence::Undo, {}},
    {"edit-redo", QKeySequence::Redo, {}},
    {"edit-cut", QKeySequence::Cut, QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
    {"edit-copy", QKeySequence::Copy, QKeySequence(Qt::CTRL | Qt::Key_Insert)},
    {"edit-paste", QKeySequence::Paste, QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
    {"select-all", QKeySequence::SelectAll, {}},
};

void ShowOnlyWorkingShortcuts(QMenu& menu) {
    for (const MenuShortcut& entry : kMenuShortcuts) {
        if (QAction* action = StandardAction(menu, entry.name, entry.key)) {
            QString text = action->text().section(QLatin1Char('\t'), 0, 0);
            if (!entry.shown.isEmpty()) {
                text += QLatin1Char('\t') + entry.shown.toString(QKeySequence::NativeText);
            }
            action->setText(text);
        }
    }
}

}  // namespace

EntryField::EntryField(QWidget* parent, EntryVariant variant)
    : QLineEdit(parent), variant_(variant) {
    // A field has no length limit; Qt's default would cut long pasted text.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &EntryField::FollowShownText);
}

QString EntryField::WholeText() const { return ends_.cut ? whole_ : QLineEdit::text(); }

// As the line edit's own, a text set from outside starts a new history.
void EntryField::SetWholeText(const QString& text) {
    history_.Clear();
    Show(text, text.size());
}

// The line edit lays out and measures its whole text at every paint, so a
// text of megabytes would freeze the window; it is given the two ends only.
void EntryField::Show(const QString& whole, qsizetype cursor) {
    ends_ = platform::EndsOf(whole, kFieldEndLength);
    whole_ = ends_.cut ? whole : QString();
    const QString shown = ends_.cut ? platform::ShownByEnds(whole, ends_) : whole;
    showing_ = true;
    QLineEdit::setText(shown);
    showing_ = false;
    shown_ = shown;
    setCursorPosition(int(ToShown(cursor)));
    emit WholeTextChanged();
}

void EntryField::Undo() {
    if (const auto state = history_.Undo()) Show(state->text, state->cursor);
}

void EntryField::Redo() {
    if (const auto state = history_.Redo()) Show(state->text, state->cursor);
}

qsizetype EntryField::ToWhole(qsizetype shownPosition) const {
    if (!ends_.cut || shownPosition <= ends_.headLength) {
        return shownPosition;
    }
    return shownPosition - ends_.headLength - 1 + whole_.size() - ends_.tailLength;
}

qsizetype EntryField::ToShown(qsizetype wholePosition) const {
    if (!ends_.cut || wholePosition <= ends_.headLength) {
        return wholePosition;
    }
    const qsizetype tailStart = whole_.size() - ends_.tailLength;
    return ends_.headLength + 1 + std::max<qsizetype>(0, wholePosition - tailStart);
}

// An edit of the shown text (typing, Backspace, Delete, a menu command) is
// the same edit of the whole text; the cut mark stands for the hidden middle.
// The edit is found as what lies between the unchanged start and end, the
// end taken no further left than the caret, which follows inserted text.
void EntryField::FollowShownText(const QString& shown) {
    if (showing_) {
        return;
    }
    const QString before = std::exchange(shown_, shown);
    const qsizetype cursor = cursorPosition();
    const qsizetype common = std::min(before.size(), shown.size());
    qsizetype suffix = 0;
    const qsizetype suffixLimit = std::clamp<qsizetype>(shown.size() - cursor, 0, common);
    while (suffix < suffixLimit &&
           before[before.size() - 1 - suffix] == shown[shown.size() - 1 - suffix]) {
        ++suffix;
    }
    qsizetype prefix = 0;
    while (prefix < common - suffix && before[prefix] == shown[prefix]) {
        ++prefix;
    }
    const qsizetype start = ToWhole(prefix);
    const qsizetype end = ToWhole(before.size() - suffix);
    const QStringView inserted = QStringView(shown).sliced(prefix, shown.size() - suffix - prefix);
    const QString wholeBefore = ends_.cut ? whole_ : before;
    const QString wholeAfter = ends_.cut ? Replaced(whole_, start, end, inserted) : shown;
    const qsizetype wholeCursor =
        start + std::clamp<qsizetype>(cursor - prefix, 0, inserted.size());
    // Typed characters that only insert may join one step.
    history_.Record({wholeBefore, end}, {wholeAfter, wholeCursor}, typing_ && start == end);
    if (ends_.cut || platform::EndsOf(wholeAfter, kFieldEndLength).cut) {
        Show(wholeAfter, wholeCursor);  // shortened afresh around the edit
    } else {
        emit WholeTextChanged();
    }
}

EntryField::Span EntryField::SelectionInWhole() const {
    if (!hasSelectedText()) {
        const qsizetype cursor = ToWhole(cursorPosition());
        return {cursor, cursor};
    }
    return {ToWhole(selectionStart()), ToWhole(selectionEnd())};
}

void EntryField::ReplaceAsPaste(const QString& text) {
    selectAll();
    insert(text);  // one undo step, as an edit of the user's
}

void EntryField::Paste(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (isReadOnly() || (pasted.isEmpty() && !hasSelectedText())) {
        return;
    }
    const Span selection = SelectionInWhole();
    const QString whole = WholeText();
    const qsizetype length = whole.size() - (selection.end - selection.start) + pasted.size();
    if (!ends_.cut && platform::FitsWhole(length, kFieldEndLength)) {
        insert(pasted);  // the line edit's own way
        return;
    }
    // Straight to the whole text: the line edit would first take all of it in.
    const QString after = Replaced(whole, selection.start, selection.end, pasted);
    const qsizetype cursor = selection.start + pasted.size();
    history_.Record({whole, selection.end}, {after, cursor}, false);
    Show(after, cursor);
}

void EntryField::CopyToClipboard() {
    const Span selection = SelectionInWhole();
    if (echoMode() == QLineEdit::Normal && selection.end > selection.start) {
        QGuiApplication::clipboard()->setText(
            WholeText().sliced(selection.start, selection.end - selection.start));
    }
}

void EntryField::CutToClipboard() {
    CopyToClipboard();
    if (!isReadOnly() && hasSelectedText()) {
        del();
    }
}

QMenu* EntryField::CreateContextMenu() {
    QMenu* menu = createStandardContextMenu();
    Reroute(*menu, "edit-paste", QKeySequence::Paste, [this] { Paste(); });
    Reroute(*menu, "edit-copy", QKeySequence::Copy, [this] { CopyToClipboard(); });
    Reroute(*menu, "edit-cut", QKeySequence::Cut, [this] { CutToClipboard(); });
    Reroute(*menu, "edit-undo", QKeySequence::Undo, [this] { Undo(); });
    Reroute(*menu, "edit-redo", QKeySequence::Redo, [this] { Redo(); });
    if (QAction* undo = StandardAction(*menu, "edit-undo", QKeySequence::Undo))
        undo->setEnabled(CanUndo());
    if (QAction* redo = StandardAction(*menu, "edit-redo", QKeySequence::Redo))
        redo->setEnabled(CanRedo());
    ShowOnlyWorkingShortcuts(*menu);
    return menu;
}

void EntryField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EntryField::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection, as the line edit would.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        rect().contains(event->position().toPoint())) {
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The keys that paste, copy and cut without typing a character (Shift+Insert,
// Ctrl+Insert, Shift+Delete) act on the whole text.
bool EntryField::HandleClipboardKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        Paste();
    } else if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
    } else if (event->matches(QKeySequence::Cut)) {
        CutToClipboard();
    } else {
        return false;
    }
    event->accept();
    return true;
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
        if (!HandleClipboardKey(event)) {
            QLineEdit::keyPressEvent(event);  // arrows, Home, End, Delete...
        }
        return;
    }
    event->accept();
    if (PassesFilter(*typed)) {
        Type(*typed);
    }
}

bool EntryField::PassesFilter(char32_t key) const {
    bool passes = false;
    platform::RunCommand([&] {
        passes = EntryKeyFilter(variant_, key);
        if (!passes) {
            platform::ShowRefusalBox(
                QString::fromUtf8(kRefusedKeyMessage.data(), qsizetype(kRefusedKeyMessage.size())));
        }
    });
    return passes;
}

// A character the filter passed.
void EntryField::Type(char32_t key) {
    switch (key) {
        case control::kCarriageReturn:  // a single-line field keeps its text
            return;
        case control::kBackspace: backspace(); return;
        default:
            typing_ = true;
            insert(QString::fromUcs4(&key, 1));
            typing_ = false;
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

}  // namespace ohmira::windows
