/*
 * Checks how text typed by the user is quoted inside an error message without disturbing the
 * sentence around it. The expected strings are built from the platform's own length constants, so
 * they follow a change of the limits. Quoting, shortening and the full error-box text are tested
 * separately, the last by letting ParseNumber throw and passing its fault to ErrorBoxDisplayText.
 * In this set even a plain or empty text is expected between isolates.
 */
#include <string>

#include <QTest>

#include "core/NumberRules.h"
#include "platform/QuotedText.h"
#include "tests/support/TestSuites.h"

using namespace ohmira::platform;

namespace {

// U+2068 opens an isolate whose direction follows its first strong character, U+2069 closes it,
// and U+2026 is the ellipsis that stands for the hidden middle.
const QString kFsi = QStringLiteral("\u2068");
const QString kPdi = QStringLiteral("\u2069");
const QString kCut = QStringLiteral("\u2026");

QString Repeated(const QString& piece, int times) {
    return piece.repeated(times);
}

class QuotedTextTest : public QObject {
    Q_OBJECT
private slots:
    void quotedForDisplay_data();
    void quotedForDisplay();
    void shortenedKeepsBothEndsWhole_data();
    void shortenedKeepsBothEndsWhole();
    void errorBoxQuotesTheFieldTextAndKeepsTheRestOfTheSentence();
    void errorBoxOfAnArithmeticFaultIsTheMessage();
};

void QuotedTextTest::quotedForDisplay_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a plain text") << QStringLiteral("1.2.3") << kFsi + "1.2.3" + kPdi;
    QTest::newRow("empty") << QString() << kFsi + kPdi;
    // The NUL is added as a QChar because a plain char literal would be read only up to it. The
    // codes 0, 9 and 127 turn into U+2400, U+2409 and U+2421.
    QTest::newRow("NUL, tab and DEL as pictures")
        << QStringLiteral("12") + QChar(0) + "x\ty\x7F"
        << kFsi + QStringLiteral("12\u2400x\u2409y\u2421") + kPdi;
    QTest::newRow("line breaks stay on the line")
        << QStringLiteral("1\n2\r\n3\u20284\u20295")
        << kFsi + QStringLiteral("1\u240A2\u240D\u240A3\u24244\u24245") + kPdi;
    // An override left open inside is harmless to the sentence, since the closing isolate also
    // ends embeddings and overrides begun within it.
    QTest::newRow("marks and embeddings are kept inside")
        << QStringLiteral("\u202Eeulav\u200F 12") << kFsi + QStringLiteral("\u202Eeulav\u200F 12") + kPdi;
    // Kept, this character would close the outer isolate early and leave the 2 outside it.
    QTest::newRow("a closing isolate it did not open is dropped")
        << QStringLiteral("1\u20692") << kFsi + QStringLiteral("12") + kPdi;
    // Two isolates are opened and none closed, so two closings are added before the outer one,
    // three in all.
    QTest::newRow("an isolate it opens is closed before ours")
        << QStringLiteral("\u20671\u20662") << kFsi + QStringLiteral("\u20671\u20662") + kPdi + kPdi + kPdi;
    QTest::newRow("balanced isolates stay")
        << QStringLiteral("\u2067a\u2069b") << kFsi + QStringLiteral("\u2067a\u2069b") + kPdi;
    // One character above the limit is still shown in full; the next row, with A and Z around the
    // digits, is two above it and is cut.
    QTest::newRow("as long as the limit: whole")
        << QString(kQuoteShownLimit + 1, u'7') << kFsi + QString(kQuoteShownLimit + 1, u'7') + kPdi;
    QTest::newRow("longer: both ends, each isolated, and the cut")
        << QStringLiteral("A") + QString(kQuoteShownLimit, u'7') + "Z"
        << kFsi + kFsi + "A" + QString(kQuoteEndLength - 1, u'7') + kPdi + kCut + kFsi +
               QString(kQuoteEndLength - 1, u'7') + "Z" + kPdi + kPdi;
}

void QuotedTextTest::quotedForDisplay() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(QuotedForDisplay(text), shown);
}

void QuotedTextTest::shortenedKeepsBothEndsWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("head");  // what the shown text starts with, up to the cut
    QTest::addColumn<QString>("tail");  // and ends with, after it

    const QString ends = QString(kQuoteEndLength, u'x');
    // 10 << 20 is 10,485,760 digits. BEGIN takes 5 places of the head and FINISH 6 of the tail, so
    // each shown end is exactly kQuoteEndLength long.
    QTest::newRow("ten megabytes of digits")
        << QStringLiteral("BEGIN") + QString(10 << 20, u'5') + "FINISH"
        << QStringLiteral("BEGIN") + QString(kQuoteEndLength - 5, u'5')
        << QString(kQuoteEndLength - 6, u'5') + "FINISH";
    // A surrogate pair astride either cut is kept whole on the outer side.
    const QString pair = QStringLiteral("\U0001F600");
    // A cut at kQuoteEndLength would fall between the two halves of each pair. Both ends therefore
    // give up one unit, and the whole pair goes into the hidden middle.
    QTest::newRow("surrogate pairs astride the cuts")
        << QString(kQuoteEndLength - 1, u'a') + pair + QString(50, u'b') + pair +
               QString(kQuoteEndLength - 1, u'c')
        << QString(kQuoteEndLength - 1, u'a') << QString(kQuoteEndLength - 1, u'c');
    // The same step back applies to a letter with a combining accent, which is two code points but
    // one character to the reader.
    QTest::newRow("an accent stays with its letter")
        << QString(kQuoteEndLength - 1, u'a') + QStringLiteral("e\u0301") + Repeated("b", 50) +
               QStringLiteral("e\u0301") + QString(kQuoteEndLength - 1, u'c')
        << QString(kQuoteEndLength - 1, u'a') << QString(kQuoteEndLength - 1, u'c');
    // Two ends plus one character is as long as two ends plus the ellipsis, so cutting would save
    // nothing. The empty tail marks a row that is expected uncut.
    QTest::newRow("one over the limit is still whole")
        << ends + "y" + ends << ends + "y" + ends << QString();
}

void QuotedTextTest::shortenedKeepsBothEndsWhole() {
    QFETCH(QString, text);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    const QString shown = ShortenedForDisplay(text);
    if (tail.isEmpty()) {
        QCOMPARE(shown, head);
        return;
    }
    QCOMPARE(shown, head + kCut + tail);
}

void QuotedTextTest::errorBoxQuotesTheFieldTextAndKeepsTheRestOfTheSentence() {
    using namespace std::string_literals;
    // The s suffix keeps the characters after the embedded NUL; a plain char pointer would end the
    // string at "12".
    const std::string text = "12\0\u202Egarbage"s;
    try {
        ohmira::ParseNumber(text);
        // Without this, a ParseNumber that accepted the text would skip the catch block and the
        // test would pass with nothing compared.
        QFAIL("the text was read");
    } catch (const ohmira::CalcFault& fault) {
        QCOMPARE(ErrorBoxDisplayText(fault),
                 "'" + kFsi + QStringLiteral("12\u2400\u202Egarbage") + kPdi +
                     "' is not a valid floating point value.");
    }
    const std::string huge = "BEGIN" + std::string(10 << 20, '5') + "FINISH";
    try {
        ohmira::ParseNumber(huge);
        QFAIL("the text was read");
    } catch (const ohmira::CalcFault& fault) {
        const QString shown = ErrorBoxDisplayText(fault);
        // The first isolate wraps the whole quotation and the second wraps the head alone.
        QVERIFY(shown.startsWith("'" + kFsi + kFsi + "BEGIN555"));
        QVERIFY(shown.endsWith("555FINISH" + kPdi + kPdi + "' is not a valid floating point value."));
        // The sentence adds 39 characters, the isolates 6 and the ellipsis 1, so 46 come on top of
        // the two ends and the ten megabytes stay out of the box.
        QVERIFY(shown.size() < kQuoteShownLimit + 60);
    }
}

void QuotedTextTest::errorBoxOfAnArithmeticFaultIsTheMessage() {
    // This message quotes no field text, so no isolates are expected in it.
    const ohmira::CalcFault fault{std::string(ohmira::kDivisionByZeroMessage)};
    QCOMPARE(ErrorBoxDisplayText(fault), QStringLiteral("Floating point division by zero."));
}

}  // namespace

OHMIRA_TEST_SUITE(QuotedTextTest);

#include "QuotedTextTest.moc"
