#pragma once
// A single-line entry field whose typed characters pass a key handler
// before the field acts on them.

#include <QLineEdit>

#include "core/NumberRules.h"

namespace ohmira::windows {

// Marks a typed character as dropped by a key handler.
inline constexpr char32_t kDroppedKey = 0;

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryField(QWidget* parent);

signals:
    // Every character typed into the field, before the field inserts it. A
    // handler may set key to kDroppedKey, and the field then ignores it.
    void KeyPress(char32_t& key);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Type(char32_t key);

    // Whether this field was the last to hold its window's focus; the text
    // is selected only when the focus comes to it afresh.
    bool holdsWindowFocus_ = false;
};

// The entry filter as a key handler: a refused character brings up the
// refusal box and is dropped.
void FilterTypedKey(EntryVariant variant, char32_t& key);

}  // namespace ohmira::windows
