/*
 * Checks the mapping from a key press to the single character code it types, or to nothing. Each
 * row describes a key, its modifiers and the text the platform attaches; the test builds a
 * QKeyEvent from them and compares the result with one int. Several rows repeat a key with
 * different text, because platforms disagree on what they attach.
 */
#include <QKeyEvent>
#include <QTest>

#include "platform/TypedCharacter.h"
#include "tests/support/TestSuites.h"

namespace {

// Stands for an empty result. Code points run from 0 to 0x10FFFF, so it cannot be mistaken for a
// typed character.
constexpr int kNothing = -1;

class TypedCharacterTest : public QObject {
    Q_OBJECT
private slots:
    void typedCharacter_data();
    void typedCharacter();
};

void TypedCharacterTest::typedCharacter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const auto row = [](const char* name, int key, Qt::KeyboardModifiers mods, QString text,
                        int expected) { QTest::newRow(name) << key << mods << text << expected; };

    row("digit", Qt::Key_5, none, "5", '5');
    row("minus", Qt::Key_Minus, none, "-", '-');
    row("keypad point", Qt::Key_Period, Qt::KeypadModifier, ".", '.');
    row("shifted letter", Qt::Key_A, shift, "A", 'A');
    row("blank", Qt::Key_Space, none, " ", ' ');
    row("plus", Qt::Key_Plus, shift, "+", '+');
    // An input method may deliver several characters with no key code; the first one, U+4E2D, is
    // the one expected.
    row("Chinese from an input method", 0, none, QStringLiteral("中文"), 0x4E2D);
    // The text holds the surrogate pair D83D DE00, which has to be joined into one code point
    // rather than cut to its first half.
    row("character beyond 16 bits", 0, none, QStringLiteral("\U0001F600"), 0x1F600);
    row("Backspace", Qt::Key_Backspace, none, "\b", 8);
    // The key alone must be enough here, as there is no text to read the 8 from.
    row("Backspace without text", Qt::Key_Backspace, none, "", 8);
    row("Return", Qt::Key_Return, none, "\r", 13);
    row("keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13);
    row("Shift+Return", Qt::Key_Return, shift, "\r", 13);
    row("Escape", Qt::Key_Escape, none, "\x1b", 27);
    // A Ctrl+letter gives the letter's place in the alphabet: C is third, so 3, whether the text
    // holds the letter or the control character.
    row("Ctrl+C with letter text", Qt::Key_C, ctrl, "c", 3);
    row("Ctrl+C with control text", Qt::Key_C, ctrl, "\x03", 3);
    row("Ctrl+H", Qt::Key_H, ctrl, "h", 8);
    row("Ctrl+M", Qt::Key_M, ctrl, "m", 13);
    row("Ctrl+V", Qt::Key_V, ctrl, "v", 22);
    // Shift changes the text to a capital but not the result; V is the 22nd letter either way.
    row("Ctrl+Shift+V", Qt::Key_V, ctrl | shift, "V", 22);
    row("Ctrl+X", Qt::Key_X, ctrl, "x", 24);
    row("Ctrl+Z", Qt::Key_Z, ctrl, "", 26);
    row("Ctrl+A", Qt::Key_A, ctrl, "a", 1);
    // With Ctrl held, Return gives 10 instead of 13, and Backspace below gives 127 instead of 8.
    row("Ctrl+Return", Qt::Key_Return, ctrl, "\r", 10);
    row("Ctrl+Enter", Qt::Key_Enter, ctrl | Qt::KeypadModifier, "\r", 10);
    row("Ctrl+Backspace", Qt::Key_Backspace, ctrl, "\b", 127);
    // The text is a printable 1, yet nothing is typed, so the text cannot be trusted on its own
    // while Ctrl is down.
    row("Ctrl+digit", Qt::Key_1, ctrl, "1", kNothing);
    row("Ctrl+Left", Qt::Key_Left, ctrl, "", kNothing);
    // Tab carries text as well, but it must not count as typed input.
    row("Tab", Qt::Key_Tab, none, "\t", kNothing);
    row("Shift+Tab", Qt::Key_Backtab, shift, "", kNothing);
    row("Ctrl+Tab", Qt::Key_Tab, ctrl, "\t", kNothing);
    // Code 127 is a valid result for Ctrl+Backspace, so Delete has to be told apart by its key and
    // not by its text.
    row("Delete with X11 text", Qt::Key_Delete, none, "\x7f", kNothing);
    row("Left", Qt::Key_Left, none, "", kNothing);
    row("Home", Qt::Key_Home, none, "", kNothing);
    row("End", Qt::Key_End, none, "", kNothing);
    row("Insert", Qt::Key_Insert, none, "", kNothing);
    row("F1", Qt::Key_F1, none, "", kNothing);
    row("bare Shift", Qt::Key_Shift, shift, "", kNothing);
    row("bare Ctrl", Qt::Key_Control, ctrl, "", kNothing);
    // Alt suppresses the letter even though the event carries it.
    row("Alt+letter", Qt::Key_I, Qt::AltModifier, "i", kNothing);
}

void TypedCharacterTest::typedCharacter() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, expected);

    const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    const std::optional<char32_t> typed = ohmira::platform::TypedCharacter(event);

    // Folds the optional into one int so that a failure prints both codes.
    QCOMPARE(typed.has_value() ? int(*typed) : kNothing, expected);
}

}  // namespace

OHMIRA_TEST_SUITE(TypedCharacterTest);

#include "TypedCharacterTest.moc"
