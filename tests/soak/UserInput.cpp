/*
 * Draws random keystrokes, texts to paste and cursor placements from the caller's generator, and
 * works out by plain string cutting what a line edit should hold after an edit. EditPoint copies
 * the text and the selection bounds when it is constructed, so it has to be built after
 * PlaceCursor() and before the edit is sent. A keystroke from RandomKeyStroke() then goes through
 * AfterKey(), while a pasted text goes through Replaced().
 */
#include "tests/soak/UserInput.h"

#include <QLineEdit>
#include <iterator>

#include "core/number/ControlCodes.h"

namespace ohmira::soak {
namespace {

using Effect = KeyStroke::Effect;
constexpr auto kNone = Qt::NoModifier;
constexpr auto kCtrl = Qt::ControlModifier;

// The ten digits must stay first, because RandomKeyStroke() takes the first kDigitKeys entries as
// the digits. An entry marked Types needs a character, since AfterKey() calls value() on it, which
// throws when there is none. Ctrl with a letter carries the letter's place in the alphabet: V is
// the 22nd, so 22.
const KeyStroke kKeyStrokes[] = {
    {Qt::Key_0, kNone, U'0', Effect::Types, "0"},
    {Qt::Key_1, kNone, U'1', Effect::Types, "1"},
    {Qt::Key_2, kNone, U'2', Effect::Types, "2"},
    {Qt::Key_3, kNone, U'3', Effect::Types, "3"},
    {Qt::Key_4, kNone, U'4', Effect::Types, "4"},
    {Qt::Key_5, kNone, U'5', Effect::Types, "5"},
    {Qt::Key_6, kNone, U'6', Effect::Types, "6"},
    {Qt::Key_7, kNone, U'7', Effect::Types, "7"},
    {Qt::Key_8, kNone, U'8', Effect::Types, "8"},
    {Qt::Key_9, kNone, U'9', Effect::Types, "9"},
    {Qt::Key_Period, kNone, U'.', Effect::Types, "."},
    {Qt::Key_Minus, kNone, U'-', Effect::Types, "-"},
    {Qt::Key_Plus, kNone, U'+', Effect::Types, "+"},
    {Qt::Key_Comma, kNone, U',', Effect::Types, ","},
    {Qt::Key_E, kNone, U'e', Effect::Types, "e"},
    {Qt::Key_A, kNone, U'a', Effect::Types, "a"},
    {Qt::Key_Space, kNone, U' ', Effect::Types, "Space"},
    {Qt::Key_Backspace, kNone, 8, Effect::Types, "Backspace"},
    {Qt::Key_Return, kNone, 13, Effect::Types, "Enter"},
    {Qt::Key_Escape, kNone, 27, Effect::Types, "Esc"},
    {Qt::Key_V, kCtrl, 22, Effect::Types, "Ctrl+V"},
    {Qt::Key_C, kCtrl, 3, Effect::Types, "Ctrl+C"},
    {Qt::Key_A, kCtrl, 1, Effect::Types, "Ctrl+A"},
    {Qt::Key_Z, kCtrl, 26, Effect::Types, "Ctrl+Z"},
    {Qt::Key_Return, kCtrl, 10, Effect::Types, "Ctrl+Enter"},
    {Qt::Key_Backspace, kCtrl, 127, Effect::Types, "Ctrl+Backspace"},
    {Qt::Key_Delete, kNone, std::nullopt, Effect::Deletes, "Delete"},
    {Qt::Key_Left, kNone, std::nullopt, Effect::Keeps, "Left"},
    {Qt::Key_Right, kNone, std::nullopt, Effect::Keeps, "Right"},
    {Qt::Key_Home, kNone, std::nullopt, Effect::Keeps, "Home"},
    {Qt::Key_End, kNone, std::nullopt, Effect::Keeps, "End"},
    {Qt::Key_Tab, kNone, std::nullopt, Effect::Keeps, "Tab"},
};

// Digits are drawn far more often than the rest, so that fields fill up
// with numbers a solve command can use.
constexpr int kDigitKeys = 10;

// Unfinished forms such as "1E" and "-." stand beside the extremes of a double, 4.9e-324 and
// 1.7976931348623157e308.
const char* const kNumberTexts[] = {
    "12",
    "5",
    "1000",
    "2200",
    "4.7",
    "0.5",
    "100000",
    "1e3",
    "2.5E-3",
    "-12",
    "-0.5",
    "1.25",
    "240",
    "720",
    "33000",
    "3.3",
    " 7 ",
    "+9",
    "1E",
    "1e-",
    "0",
    "0.0",
    "-0",
    ".",
    "-.",
    "1e308",
    "1e-308",
    "4.9e-324",
    "1.7976931348623157e308",
};

const char* const kJunkTexts[] = {
    "",    "abc",   "1..2",     "--1",     "1-",
    "12a", "1,5",   "１２",     "Ω",       "中文",
    "\t3", "1e400", "1e99999",  "-1e4999", "nan",
    "inf", "0x10",  "<b>9</b>", "&amp;",   "99999999999999999999999999999999999",
    "  ",  "-",     "+",        "e5",      "1 2",
    "'",   "%s",
};

// N comes from the array itself, so a text added to a list is drawn without a count to update.
// bounded() excludes its limit, which keeps the index inside the array.
template <std::size_t N>
QString PickText(const char* const (&texts)[N], QRandomGenerator& random) {
    return QString::fromUtf8(texts[random.bounded(int(N))]);
}

QString Digits(QRandomGenerator& random, int most) {
    QString digits;
    // Gives 1 to most digits, so the result is never empty; leading zeros can occur. most must be
    // at least 1.
    for (int count = 1 + random.bounded(most); count > 0; --count) {
        digits.append(QChar(u'0' + random.bounded(10)));
    }
    return digits;
}

// Sign, digits, fraction and exponent, each part only sometimes.
QString GeneratedNumber(QRandomGenerator& random) {
    QString number = random.bounded(10) == 0 ? QStringLiteral("-") : QString();
    number += Digits(random, 6);
    if (random.bounded(3) == 0) {
        number += QLatin1Char('.') + Digits(random, 4);
    }
    // Three exponent digits can pass the range of a double, as in "5e999".
    if (random.bounded(8) == 0) {
        number +=
            (random.bounded(2) ? QStringLiteral("e-") : QStringLiteral("e")) + Digits(random, 3);
    }
    return number;
}

}  // namespace

const KeyStroke& RandomKeyStroke(QRandomGenerator& random) {
    // Half the draws are digits outright and the other half spread over all 32 entries, so a digit
    // comes up with 1/2 + 1/2 * 10/32, about 66%.
    if (random.bounded(2) == 0) {
        return kKeyStrokes[random.bounded(kDigitKeys)];
    }
    return kKeyStrokes[random.bounded(int(std::size(kKeyStrokes)))];
}

QString RandomFieldText(QRandomGenerator& random) {
    // Two draws in five are generated, two come from the number list and one is junk.
    switch (random.bounded(5)) {
        case 0:
        case 1: return GeneratedNumber(random);
        case 2:
        case 3: return PickText(kNumberTexts, random);
        default: return PickText(kJunkTexts, random);
    }
}

EditPoint::EditPoint(const QLineEdit& field) : text_(field.text()) {
    // The cursor position alone can't give both ends of a selection, so the selection is asked for
    // first. Equal bounds mean that nothing is selected, which the methods below test for.
    if (field.hasSelectedText()) {
        start_ = field.selectionStart();
        end_ = field.selectionEnd();
    } else {
        start_ = end_ = field.cursorPosition();
    }
}

// With "12345" and bounds 1 and 3, inserting "9" gives "1" + "9" + "45" = "1945".
QString EditPoint::Replaced(const QString& inserted) const {
    return text_.left(start_) + inserted + text_.mid(end_);
}

QString EditPoint::AfterBackspace() const {
    // A selection is removed alone, without the character before it. At position 0 there is
    // nothing to remove, and the empty replacement returns the text unchanged.
    if (start_ != end_ || start_ == 0) {
        return Replaced({});
    }
    return text_.left(start_ - 1) + text_.mid(end_);
}

QString EditPoint::AfterDelete() const {
    // The mirror case: past the last character nothing follows to delete. Otherwise "123" with the
    // cursor at 1 becomes "1" + "3".
    if (start_ != end_ || end_ == text_.size()) {
        return Replaced({});
    }
    return text_.left(start_) + text_.mid(end_ + 1);
}

QString EditPoint::AfterKey(const KeyStroke& stroke) const {
    switch (stroke.effect) {
        case Effect::Keeps: return text_;
        case Effect::Deletes: return AfterDelete();
        case Effect::Types: break;
    }
    const char32_t typed = stroke.typed.value();
    if (typed == control::kBackspace) {
        return AfterBackspace();
    }
    // Enter leaves the text alone even when part of it is selected, so it must not reach
    // Replaced().
    if (typed == control::kCarriageReturn) {
        return text_;
    }
    // The length 1 is needed because typed is a single character with no terminator after it.
    return Replaced(QString::fromUcs4(&typed, 1));
}

void PlaceCursor(QLineEdit& field, QRandomGenerator& random) {
    const int length = int(field.text().size());
    switch (random.bounded(4)) {
        case 0: field.selectAll(); break;
        // The + 1 admits the position after the last character, and keeps the limit at 1 when the
        // field is empty.
        case 1: field.setCursorPosition(random.bounded(length + 1)); break;
        case 2: {
            const int start = random.bounded(length + 1);
            // The length is bounded by what remains after start: with 5 characters and start 3 it
            // is 0 to 2. A length of 0 is possible, so this case doesn't always select something.
            field.setSelection(start, random.bounded(length - start + 1));
            break;
        }
        default: break;  // where the last edit left it
    }
}

}  // namespace ohmira::soak
