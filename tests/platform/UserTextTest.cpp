/*
 * Checks how text typed by a user is made fit to show inside a sentence: control characters become
 * visible pictures, long text loses its middle, and text that could reorder the sentence goes
 * between direction isolates. Two table-driven tests feed rows straight to UserTextForDisplay. The
 * error box tests instead go through a CalcFault, mostly one thrown by ParseNumber, and compare
 * the whole message from ErrorBoxDisplayText. Expected lengths are built from kQuoteShownLimit and
 * kQuoteEndLength, so the rows follow those limits when they change.
 */
#include <string>

#include <QTest>

#include "core/number/NumberRules.h"
#include "platform/UserText.h"
#include "tests/support/TestSuites.h"

using namespace ohmira::platform;

namespace {

// U+2068 takes its direction from the first strong character inside it and hides that direction
// from the text around it, until the matching U+2069.
const QString kFsi = QStringLiteral("\u2068");
const QString kPdi = QStringLiteral("\u2069");
const QString kCut = QStringLiteral("\u2026");

QString Repeated(const QString& piece, int times) { return piece.repeated(times); }

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class UserTextTest : public QObject {
    Q_OBJECT
private slots:
    void userTextForDisplay_data();
    void userTextForDisplay();
    void shortenedKeepsBothEndsWhole_data();
    void shortenedKeepsBothEndsWhole();
    void errorBoxQuotesTheFieldTextAndKeepsTheRestOfTheSentence();
    void errorBoxOfAPlainTextIsTheMessageExactly();
    void errorBoxOfAnArithmeticFaultIsTheMessage();
};

void UserTextTest::userTextForDisplay_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Texts that cannot reorder the sentence are shown exactly as they are.
    QTest::newRow("a plain text") << QStringLiteral("1..5") << QStringLiteral("1..5");
    // QCOMPARE treats a null and an empty QString as equal, so this row does not tell them apart.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("Chinese and full-width digits")
        << QStringLiteral("一二\uFF13") << QStringLiteral("一二\uFF13");
    QTest::newRow("Arabic-Indic digits do not reorder")
        << QStringLiteral("\u0661\u0662") << QStringLiteral("\u0661\u0662");
    // The NUL is appended as a QChar because a plain C string would end at it. Codes below 32 map
    // to U+2400 plus the code, so tab (9) gives U+2409; DEL has its own picture, U+2421.
    QTest::newRow("NUL, tab and DEL as pictures")
        << QStringLiteral("12") + QChar(0) + "x\ty\x7F" << QStringLiteral("12\u2400x\u2409y\u2421");
    QTest::newRow("line breaks stay on the line")
        << QStringLiteral("1\n2\r\n3\u20284\u20295")
        << QStringLiteral("1\u240A2\u240D\u240A3\u24244\u24245");
    QTest::newRow("as long as the limit: whole")
        << QString(kQuoteShownLimit + 1, u'7') << QString(kQuoteShownLimit + 1, u'7');
    // This text is kQuoteShownLimit + 2 units long, the shortest length these rows expect to be
    // cut; the row above, one unit shorter, stays whole.
    QTest::newRow("longer: both ends and the cut")
        << QStringLiteral("A") + QString(kQuoteShownLimit, u'7') + "Z"
        << "A" + QString(kQuoteEndLength - 1, u'7') + kCut + QString(kQuoteEndLength - 1, u'7') +
               "Z";
    // Isolation is decided on what is shown: the Hebrew letter falls in the hidden middle, so no
    // isolates are expected.
    QTest::newRow("a right-to-left letter only in the hidden middle")
        << QString(kQuoteShownLimit, u'7') + QStringLiteral("\u05D0") +
               QString(kQuoteShownLimit, u'7')
        << QString(kQuoteEndLength, u'7') + kCut + QString(kQuoteEndLength, u'7');

    // Anything that could reorder it goes between isolates.
    QTest::newRow("a Hebrew letter")
        << QStringLiteral("\u05D012") << kFsi + QStringLiteral("\u05D012") + kPdi;
    QTest::newRow("an Arabic letter")
        << QStringLiteral("1\u0628") << kFsi + QStringLiteral("1\u0628") + kPdi;
    // This letter takes two UTF-16 units, so a check of single units would see surrogates and miss
    // its direction.
    QTest::newRow("a right-to-left letter beyond the BMP")
        << QStringLiteral("1\U00010800") << kFsi + QStringLiteral("1\U00010800") + kPdi;
    QTest::newRow("a left-to-right mark")
        << QStringLiteral("1\u200E") << kFsi + QStringLiteral("1\u200E") + kPdi;
    QTest::newRow("an embedding") << QStringLiteral("\u202A1")
                                  << kFsi + QStringLiteral("\u202A1") + kPdi;
    QTest::newRow("a pop of an embedding")
        << QStringLiteral("1\u202C") << kFsi + QStringLiteral("1\u202C") + kPdi;
    QTest::newRow("marks and overrides are kept inside")
        << QStringLiteral("\u202Eeulav\u200F 12")
        << kFsi + QStringLiteral("\u202Eeulav\u200F 12") + kPdi;
    // Left in, the U+2069 would close our isolate early and leave the 2 outside it.
    QTest::newRow("a closing isolate it did not open is dropped")
        << QStringLiteral("1\u20692") << kFsi + QStringLiteral("12") + kPdi;
    // Two isolates are opened and never closed, so two closers come before ours, three in all.
    // Without them our closer would end the inner isolate instead.
    QTest::newRow("an isolate it opens is closed before ours")
        << QStringLiteral("\u20671\u20662")
        << kFsi + QStringLiteral("\u20671\u20662") + kPdi + kPdi + kPdi;
    QTest::newRow("balanced isolates stay")
        << QStringLiteral("\u2067a\u2069b") << kFsi + QStringLiteral("\u2067a\u2069b") + kPdi;
    // Each end has its own isolate inside the outer one, so the override in the tail cannot reach
    // the cut mark or the head.
    QTest::newRow("longer, with an override at its end: each end isolated")
        << QStringLiteral("A") + QString(kQuoteShownLimit, u'7') + "\u202E"
        << kFsi + kFsi + "A" + QString(kQuoteEndLength - 1, u'7') + kPdi + kCut + kFsi +
               QString(kQuoteEndLength - 1, u'7') + "\u202E" + kPdi + kPdi;
}

void UserTextTest::userTextForDisplay() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(UserTextForDisplay(text), shown);
}

void UserTextTest::shortenedKeepsBothEndsWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("head");  // what the shown text starts with, up to the cut
    QTest::addColumn<QString>("tail");  // and ends with, after it

    const QString ends = QString(kQuoteEndLength, u'x');
    // BEGIN is 5 characters and FINISH 6, so the fives fill each end up to kQuoteEndLength; that
    // limit must therefore be at least 6.
    QTest::newRow("ten megabytes of digits")
        << QStringLiteral("BEGIN") + QString(10 << 20, u'5') + "FINISH"
        << QStringLiteral("BEGIN") + QString(kQuoteEndLength - 5, u'5')
        << QString(kQuoteEndLength - 6, u'5') + "FINISH";
    // A surrogate pair astride either cut is kept whole on the outer side.
    const QString pair = QStringLiteral("\U0001F600");
    // The first pair occupies units kQuoteEndLength and kQuoteEndLength + 1, so a cut by count
    // would split it. The whole pair goes to the hidden middle and each end is one unit shorter.
    QTest::newRow("surrogate pairs astride the cuts")
        << QString(kQuoteEndLength - 1, u'a') + pair + QString(50, u'b') + pair +
               QString(kQuoteEndLength - 1, u'c')
        << QString(kQuoteEndLength - 1, u'a') << QString(kQuoteEndLength - 1, u'c');
    QTest::newRow("an accent stays with its letter")
        << QString(kQuoteEndLength - 1, u'a') + QStringLiteral("e\u0301") + Repeated("b", 50) +
               QStringLiteral("e\u0301") + QString(kQuoteEndLength - 1, u'c')
        << QString(kQuoteEndLength - 1, u'a') << QString(kQuoteEndLength - 1, u'c');
    // Hiding the single y behind a one-character mark would save nothing. The empty tail tells the
    // test that head holds the entire expected text.
    QTest::newRow("one over the limit is still whole")
        << ends + "y" + ends << ends + "y" + ends << QString();
}

void UserTextTest::shortenedKeepsBothEndsWhole() {
    QFETCH(QString, text);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    const QString shown = UserTextForDisplay(text);
    if (tail.isEmpty()) {
        QCOMPARE(shown, head);
        return;
    }
    QCOMPARE(shown, head + kCut + tail);
}

void UserTextTest::errorBoxQuotesTheFieldTextAndKeepsTheRestOfTheSentence() {
    using namespace std::string_literals;
    // The s suffix keeps the length, so the text goes on past the NUL; a const char* would stop
    // after 12.
    const std::string text = "12\0\u202Egarbage"s;
    try {
        ohmira::ParseNumber(text, ohmira::kFullStopFormat);
        // Reached only if ParseNumber returns without throwing; QFAIL then ends the test.
        QFAIL("the text was read");
    } catch (const ohmira::CalcFault& fault) {
        // The quotation marks stay outside the isolates, so the override cannot turn round the
        // rest of the sentence.
        QCOMPARE(ErrorBoxDisplayText(fault), "'" + kFsi + QStringLiteral("12\u2400\u202Egarbage") +
                                                 kPdi + "' is not a valid floating point value.");
    }
    const std::string huge = "BEGIN" + std::string(10 << 20, '5') + "FINISH";
    try {
        ohmira::ParseNumber(huge, ohmira::kFullStopFormat);
        QFAIL("the text was read");
    } catch (const ohmira::CalcFault& fault) {
        const QString shown = ErrorBoxDisplayText(fault);
        QVERIFY(shown.startsWith("'BEGIN555"));
        QVERIFY(shown.endsWith("555FINISH' is not a valid floating point value."));
        // The fixed wording takes 39 characters; the other 21 leave room for the cut mark and
        // slack, while an uncut text would exceed the bound by millions.
        QVERIFY(shown.size() < kQuoteShownLimit + 60);
    }
}

// A plain text leaves the message exactly as the reading rule words it.
void UserTextTest::errorBoxOfAPlainTextIsTheMessageExactly() {
    try {
        ohmira::ParseNumber("1..5", ohmira::kFullStopFormat);
        QFAIL("the text was read");
    } catch (const ohmira::CalcFault& fault) {
        QCOMPARE(ErrorBoxDisplayText(fault),
                 QStringLiteral("'1..5' is not a valid floating point value."));
    }
}

void UserTextTest::errorBoxOfAnArithmeticFaultIsTheMessage() {
    // This fault quotes no field text, so its message must come through without isolates or cuts.
    const ohmira::CalcFault fault{std::string(ohmira::kDivisionByZeroMessage)};
    QCOMPARE(ErrorBoxDisplayText(fault), QStringLiteral("Floating point division by zero."));
}

}  // namespace

OHMIRA_TEST_SUITE(UserTextTest);

#include "UserTextTest.moc"
