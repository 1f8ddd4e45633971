#pragma once
// What the soak types and pastes, and what each edit must leave in a field.

#include <QRandomGenerator>
#include <QString>
#include <Qt>
#include <optional>

class QLineEdit;

namespace ohmira::soak {

// A key as the test sends it, with the character the entry filter must see
// (none for keys that type nothing) and what an unfiltered field does with it.
struct KeyStroke {
    enum class Effect { Types, Deletes, Keeps };
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::optional<char32_t> typed;
    Effect effect;
    const char* label;
};

const KeyStroke& RandomKeyStroke(QRandomGenerator& random);
// Numbers, near-numbers and junk, as a user might paste them.
QString RandomFieldText(QRandomGenerator& random);

// The field's text around its selection, or around the cursor when nothing
// is selected; the prediction of an edit is taken from this before the edit.
class EditPoint {
public:
    explicit EditPoint(const QLineEdit& field);
    QString Replaced(const QString& inserted) const;
    QString AfterBackspace() const;
    QString AfterDelete() const;
    // What an accepted keystroke leaves in the field.
    QString AfterKey(const KeyStroke& stroke) const;

private:
    QString text_;
    int start_;
    int end_;
};

// Puts the cursor or a selection somewhere, as a click or a drag would.
void PlaceCursor(QLineEdit& field, QRandomGenerator& random);

}  // namespace ohmira::soak
