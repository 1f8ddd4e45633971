#pragma once
// A single-line entry field whose typed characters pass its entry filter
// before the field acts on them. It takes texts of any length: one too long
// for the line edit to lay out at every paint is kept whole by the field and
// shown by its two ends around a cut mark, which stands for the hidden middle
// when the user edits around it.

#include <QClipboard>
#include <QLineEdit>

#include "core/number/NumberRules.h"
#include "platform/UserText.h"
#include "windows/TextHistory.h"

class QMenu;

namespace ohmira::windows {

// A text longer than twice this many characters is shown shortened: the
// line edit measures its whole text at every paint, caret blinks included.
inline constexpr qsizetype kFieldEndLength = 1024;

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    // A typed character the variant refuses brings up the refusal box and is dropped.
    EntryField(QWidget* parent, EntryVariant variant);

    // The field's whole text, whatever is shown. The line edit's own text()
    // and setText() hold only what is shown, so a field keeps them to itself:
    // code that holds a QLineEdit* sees the shown text, and knows it.
    QString WholeText() const;
    void SetWholeText(const QString& text);
    bool ShowsShortened() const { return ends_.cut; }

    // The line edit's standard menu, with Paste, Copy and Cut (named
    // "edit-paste", "edit-copy", "edit-cut") acting on the whole text. Any
    // menu offered for the field starts from this one.
    QMenu* CreateContextMenu();
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);
    // Replaces the whole text as a paste would: one step of Undo, and nothing
    // else of the window changes.
    void ReplaceAsPaste(const QString& text);
    void CopyToClipboard();
    void CutToClipboard();
    // Undo and Redo of the user's edits of the whole text, also where it is
    // shown shortened; the line edit's own would know only what it shows.
    void Undo();
    void Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

signals:
    // The whole text may have changed, also where what is shown did not.
    void WholeTextChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    using QLineEdit::setText;
    using QLineEdit::text;

    struct Span {
        qsizetype start;
        qsizetype end;
    };

    bool PassesFilter(char32_t key) const;
    void Type(char32_t key);
    bool HandleClipboardKey(QKeyEvent* event);
    // Shows the whole text (shortened if long) with the caret at the given place in it.
    void Show(const QString& whole, qsizetype cursor);
    // Carries a change of the shown text over to the whole one.
    void FollowShownText(const QString& shown);
    qsizetype ToWhole(qsizetype shownPosition) const;
    qsizetype ToShown(qsizetype wholePosition) const;
    Span SelectionInWhole() const;

    const EntryVariant variant_;
    QString whole_;  // the whole text while it is shown shortened
    QString shown_;  // what the line edit showed after the last change
    platform::TextEnds ends_;
    bool showing_ = false;
    TextHistory history_;
    bool typing_ = false;  // the edit under way is a typed character
    // Whether this field was the last to hold its window's focus; the text
    // is selected only when the focus comes to it afresh.
    bool holdsWindowFocus_ = false;
};

}  // namespace ohmira::windows
