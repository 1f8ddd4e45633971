/*
 * Pastes huge or odd texts into the entry fields of a series calculator and checks how the window,
 * its error box, its markers and the pair finder cope. SeriesWithPastedR1 puts a text into R1
 * beside a readable Vout and R2; SeriesWithPairFinder first records the pairs and the finder's
 * size for a plain 5 V as the yardstick. The tests then use real buttons and keys, while a
 * ModalBoxWatcher created beforehand counts the boxes that open. Field contents are checked
 * through WholeText, since a long text shows only its two ends around a cut mark.
 */
#include "LongTextTest.h"

#include "tests/support/TestSuites.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include "TestFrame.h"
#include "platform/MessageBoxes.h"
#include "tests/support/ModalBoxWatcher.h"
#include "windows/EntryField.h"
#include "windows/ToolWindows.h"

namespace {

// U+2068 opens an isolate that takes its direction from its first strong character, and U+2069
// closes it, so the text between them cannot reorder the sentence around it.
const QString kFsi = QStringLiteral("\u2068");
const QString kPdi = QStringLiteral("\u2069");
const QString kSentenceEnd = QStringLiteral("' is not a valid floating point value.");

// The size counts characters, not bytes: a count of 1 puts 1,048,576 fives between the two ends,
// and each takes two bytes in a QString.
QString Megabytes(int count, const QString& first, const QString& last) {
    return first + QString(count * (1 << 20), u'5') + last;
}

// Where an open box lay, against the screen it was shown on.
struct BoxPlace {
    QRect screen;
    QRect box;
    QRect button;
    bool buttonVisible = false;
};

// Has to run while the box is open, because it asks for the active modal widget. Without one it
// returns null rectangles, which contain nothing, so the checks made on them fail.
BoxPlace PlaceOfOpenBox() {
    BoxPlace place;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        return place;
    }
    place.screen = box->screen()->availableGeometry();
    place.box = box->frameGeometry();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        place.buttonVisible = ok->isVisible();
        place.button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    }
    return place;
}

// A series window with Vout and R2 readable and the text pasted into R1
// with Shift+Insert, as a person would.
struct SeriesWithPastedR1 {
    // Members are initialised in this order: the window comes from the frame and R1 is looked up
    // in the window, so they must not be rearranged.
    TestFrame frame;
    QMdiSubWindow* window = frame.Open(Kind::Series);
    ohmira::windows::EntryField* r1 =
        ControlOf<ohmira::windows::EntryField>(window, QStringLiteral("Edit3"));

    explicit SeriesWithPastedR1(const QString& pasted) {
        TypeAll(window, {QStringLiteral("Edit2=5"), QStringLiteral("Edit4=2000")});
        r1->setFocus(Qt::OtherFocusReason);
        QApplication::clipboard()->setText(pasted);
        PressKey(Qt::Key_Insert, Qt::ShiftModifier);
    }
};

}  // namespace

void LongTextTest::initTestCase() {
    ohmira::platform::SetApplicationTitle(QStringLiteral("Ohmira"));
}

void LongTextTest::hostileTextInTheErrorBox_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("boxStart");  // the box text begins so
    QTest::addColumn<QString>("boxEnd");    // and ends so

    const QString start = "'";
    const QString end = kSentenceEnd;
    // A long text is shown by its two ends around the cut; only a text that
    // could reorder the sentence is isolated.
    QTest::newRow("1 MB") << Megabytes(1, "BEGIN", "FINISH") << start + "BEGIN555"
                          << "555FINISH" + end;
    QTest::newRow("10 MB") << Megabytes(10, "-BEGIN", "FINISH.") << start + "-BEGIN555"
                           << "555FINISH." + end;
    // The right-to-left letter at the start could reorder the sentence, so two nested isolates are
    // expected, opened before it and closed after the last character shown.
    QTest::newRow("10 MB, Hebrew at the start")
        << Megabytes(10, "\u05D0", "FINISH") << start + kFsi + kFsi + "\u05D0555"
        << "555FINISH" + kPdi + kPdi + end;
    const QString prose = QStringLiteral(
                              "Resistors in series add up; in parallel, "
                              "their conductances do. ")
                              .repeated(120);
    QTest::newRow("prose, 7 KB") << prose << start + "Resistors in series add up"
                                 << "their conductances do. " + end;
    QTest::newRow("NUL inside") << QStringLiteral("12") + QChar(0) + "garbage"
                                << start + QStringLiteral("12\u2400garbage") + end << end;
    // U+202E would turn the rest of the line round; it is kept, and the isolate around the quote
    // ends its effect at U+2069.
    QTest::newRow("bidi marks") << QStringLiteral("\u202E12 eulav\u200F")
                                << start + kFsi + QStringLiteral("\u202E12 eulav\u200F") + kPdi +
                                       end
                                << end;
    // The pasted U+2069 has no opener and would close the box's own isolate early, so it is
    // dropped. The U+2067 is never closed, so it gets a U+2069 of its own before the outer one.
    QTest::newRow("a stray isolate")
        << QStringLiteral("1\u20692\u2067")
        << start + kFsi + QStringLiteral("12\u2067") + kPdi + kPdi + end << end;
    // Line breaks are quoted as the symbols U+240A and U+240D, one for each character, so a CR LF
    // pair gives two.
    QTest::newRow("newlines") << QStringLiteral("1\n2\r\n3")
                              << start + QStringLiteral("1\u240A2\u240D\u240A3") << "3" + end;
    QTest::newRow("many newlines")
        << QStringLiteral("7\n").repeated(5000) << start + QStringLiteral("7\u240A7\u240A")
        << QStringLiteral("7\u240A") + end;
    // Lone surrogate halves cannot go into the system's 8-bit encoding; the
    // core is given, and the box quotes, what the conversion makes of them.
    const QString halves = QStringLiteral("1") + QChar(0xD800) + "2" + QChar(0xDFFF);
    QTest::newRow("lone surrogate halves")
        << halves << start + QString::fromUtf8(halves.toUtf8()) + end << end;
}

// Solves with an unreadable R1 and expects exactly one box, quoting the text by its ends and lying
// wholly on the screen, while fields and markers stay as they were.
void LongTextTest::hostileTextInTheErrorBox() {
    QFETCH(QString, pasted);
    QFETCH(QString, boxStart);
    QFETCH(QString, boxEnd);
    BoxPlace place;
    // The callback fills place while the box is up; once it has closed, it is no longer the active
    // modal widget.
    ohmira::tests::ModalBoxWatcher watcher([&place] { place = PlaceOfOpenBox(); });
    SeriesWithPastedR1 series(pasted);
    // A plain comparison with a fixed message keeps megabytes of text out of a failure report.
    QVERIFY2(series.r1->WholeText() == pasted, "the field holds the whole pasted text");
    // Taken after the paste and before the click, so the comparisons at the end see only what
    // solving changed.
    const QStringList fields = FieldTexts(series.window);
    const QStringList markers = MarkerTexts(series.window);
    const QList<QRect> markerPlaces = MarkerGeometries(series.window);

    ClickButton(series.window, QStringLiteral("Button1"));

    QCOMPARE(watcher.boxesSeen(), 1);
    const QString text = watcher.lastBox().text;
    QVERIFY2(text.startsWith(boxStart), qPrintable(text.left(200)));
    QVERIFY2(text.endsWith(boxEnd), qPrintable(text.right(200)));
    QVERIFY2(place.screen.contains(place.box),
             qPrintable(QStringLiteral("box %1x%2 at %3,%4 on a %5x%6 screen")
                            .arg(place.box.width())
                            .arg(place.box.height())
                            .arg(place.box.x())
                            .arg(place.box.y())
                            .arg(place.screen.width())
                            .arg(place.screen.height())));
    QVERIFY(place.buttonVisible);
    QVERIFY(place.screen.contains(place.button));
    QVERIFY(FieldTexts(series.window) == fields);
    QCOMPARE(MarkerTexts(series.window), markers);
    QCOMPARE(MarkerGeometries(series.window), markerPlaces);
}

// A readable text of any size is solved, and its marker keeps it whole while
// showing its two ends, no wider than a shortened text.
void LongTextTest::hugeTextInAMarkerStaysWhole() {
    // 10,485,760 zeros and then 1000 still read as 1000, so Vin = 5 × (1000 + 2000) / 2000 = 7.50.
    const QString number = QString(10 << 20, u'0') + QStringLiteral("1000");
    ohmira::tests::ModalBoxWatcher watcher;
    SeriesWithPastedR1 series(number);

    ClickButton(series.window, QStringLiteral("Button1"));

    QCOMPARE(watcher.boxesSeen(), 0);
    QCOMPARE(ControlOf<QLineEdit>(series.window, QStringLiteral("Edit1"))->text(),
             QStringLiteral("7.50"));
    auto* r1Marker = ControlOf<QLabel>(series.window, QStringLiteral("StaticText3"));
    QVERIFY2(r1Marker->text() == number + QStringLiteral(" Ω"), "the marker keeps the text whole");
    const QFontMetrics metrics(r1Marker->font());
    // The label holds millions of characters, so its size shows whether it draws only the ends:
    // narrower than 130 digits and a single line high.
    QVERIFY2(r1Marker->width() < metrics.horizontalAdvance(QString(130, u'0')),
             qPrintable(QString::number(r1Marker->width())));
    QCOMPARE(r1Marker->height(), metrics.height() + 4);
}

enum class Edit { TypeAtStart, BackspaceAfterCut, BackspaceAtEnd, SelectAllAndType, PasteAtEnd };
Q_DECLARE_METATYPE(Edit)

// The cut mark stands for the hidden middle: an edit next to it or over it
// is the same edit of the whole text.
void LongTextTest::editsOfAShortenedFieldReachTheWholeText_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("whole");  // the field's text after the edit

    const QString text = QStringLiteral("A") + QString(5000, u'x') + QStringLiteral("Z");
    const qsizetype end = ohmira::windows::kFieldEndLength;
    QTest::newRow("typed at the start") << Edit::TypeAtStart << QStringLiteral("7") + text;
    // The mark stands for 5,002 − 2 × kFieldEndLength characters, and one Backspace removes them
    // all, leaving just the two ends.
    QTest::newRow("Backspace after the cut mark takes the middle")
        << Edit::BackspaceAfterCut << text.left(end) + text.right(end);
    QTest::newRow("Backspace at the end") << Edit::BackspaceAtEnd << text.chopped(1);
    QTest::newRow("all selected, then typed over") << Edit::SelectAllAndType << QStringLiteral("5");
    QTest::newRow("Shift+Insert at the end") << Edit::PasteAtEnd << text + QStringLiteral("9");
}

void LongTextTest::editsOfAShortenedFieldReachTheWholeText() {
    QFETCH(Edit, edit);
    QFETCH(QString, whole);
    const QString text = QStringLiteral("A") + QString(5000, u'x') + QStringLiteral("Z");
    ohmira::tests::ModalBoxWatcher watcher;
    SeriesWithPastedR1 series(text);
    QVERIFY(series.r1->ShowsShortened());
    QCOMPARE(series.r1->displayText().size(), 2 * ohmira::windows::kFieldEndLength + 1);

    switch (edit) {
        case Edit::TypeAtStart:
            PressKey(Qt::Key_Home, Qt::NoModifier);
            PressKey(Qt::Key_7, Qt::NoModifier);
            break;
        case Edit::BackspaceAfterCut:
            // The cursor counts displayed characters: the first end takes kFieldEndLength of them
            // and the mark one more, so this is just behind the mark.
            series.r1->setCursorPosition(int(ohmira::windows::kFieldEndLength + 1));
            PressKey(Qt::Key_Backspace, Qt::NoModifier);
            break;
        case Edit::BackspaceAtEnd:
            PressKey(Qt::Key_End, Qt::NoModifier);
            PressKey(Qt::Key_Backspace, Qt::NoModifier);
            break;
        case Edit::SelectAllAndType:
            series.r1->selectAll();
            PressKey(Qt::Key_5, Qt::NoModifier);
            break;
        case Edit::PasteAtEnd:
            PressKey(Qt::Key_End, Qt::NoModifier);
            // The clipboard still holds the long text from the setup, so it is replaced before
            // this paste.
            QApplication::clipboard()->setText(QStringLiteral("9"));
            PressKey(Qt::Key_Insert, Qt::ShiftModifier);
            break;
    }

    QVERIFY2(series.r1->WholeText() == whole, qPrintable(series.r1->WholeText().left(20) + "..." +
                                                         series.r1->WholeText().right(20)));
    // A text is cut only when that makes it shorter on screen. After the middle is removed,
    // exactly 2 × kFieldEndLength characters remain, which show whole.
    QCOMPARE(series.r1->ShowsShortened(), whole.size() > 2 * ohmira::windows::kFieldEndLength + 1);
    QCOMPARE(watcher.boxesSeen(), 0);
}

namespace {

// Joins each row's cells with a bar, so whole tables compare as string lists. Every cell needs an
// item, as QTableWidget returns null for one never set.
QStringList TableRows(const QTableWidget& table) {
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.item(row, column)->text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The divider with Vin 12 V and Vout 5 V, and its pair finder's list for them.
struct SeriesWithPairFinder {
    TestFrame frame;
    QMdiSubWindow* window = frame.Open(Kind::Series);
    ohmira::windows::EntryField* vout =
        ControlOf<ohmira::windows::EntryField>(window, QStringLiteral("Edit2"));
    QPointer<QWidget> finder;
    QStringList pairsFor5V;
    QSize finderSize;

    // Opens the finder once for a plain 5 to record its rows and size, then closes it and waits
    // until it is destroyed, so that the next OpenFinder cannot look up the old one by name.
    SeriesWithPairFinder() {
        TypeAll(window, {QStringLiteral("Edit1=12"), QStringLiteral("Edit2=5")});
        OpenFinder();
        pairsFor5V = TableRows(Table());
        finderSize = finder->size();
        finder->close();
        QTRY_VERIFY(finder.isNull());
    }
    void OpenFinder() {
        ChooseFromContextMenu(vout, ohmira::windows::kFindPairs);
        finder = window->findChild<QWidget*>(QStringLiteral("PairFinder"));
    }
    QTableWidget& Table() const {
        return *finder->findChild<QTableWidget*>(QStringLiteral("Pairs"));
    }
    QString Goal() const { return finder->findChild<QLabel*>(QStringLiteral("Goal"))->text(); }
    // Over the whole text, as a person pastes with Shift+Insert.
    void PasteIntoVout(const QString& text) {
        vout->selectAll();
        QApplication::clipboard()->setText(text);
        // Sent to Vout itself, so the paste arrives there even when the finder holds the focus.
        QTest::keyClick(vout, Qt::Key_Insert, Qt::ShiftModifier);
    }
};

}  // namespace

void LongTextTest::pairFinderFollowsTheWholeText_data() {
    QTest::addColumn<int>("megabytes");
    QTest::addColumn<bool>("openFirst");
    QTest::newRow("1 MB, finder open") << 1 << true;
    QTest::newRow("1 MB, finder opened afterwards") << 1 << false;
    QTest::newRow("10 MB, finder open") << 10 << true;
    QTest::newRow("10 MB, finder opened afterwards") << 10 << false;
}

// A huge Vout that reads as 5 gives the pairs for 5 V, in a finder of the
// same size with a short goal line; a change in the hidden middle is followed.
void LongTextTest::pairFinderFollowsTheWholeText() {
    QFETCH(int, megabytes);
    QFETCH(bool, openFirst);
    ohmira::tests::ModalBoxWatcher watcher;
    SeriesWithPairFinder series;
    const QString zeros(megabytes << 20, u'0');
    const QString huge5 = zeros + QStringLiteral("5");

    if (openFirst) series.OpenFinder();
    series.PasteIntoVout(huge5);
    if (!openFirst) series.OpenFinder();

    QVERIFY(series.finder && series.finder->isVisible());
    QVERIFY(series.vout->WholeText() == huge5);
    QCOMPARE(TableRows(series.Table()), series.pairsFor5V);
    QCOMPARE(series.finder->size(), series.finderSize);
    QVERIFY2(series.Goal().size() < 60, qPrintable(series.Goal()));

    // The same two ends, another value: about 4e(size), beyond a double.
    const qsizetype middle = zeros.size() / 2;
    // For 1 MB the 4 is followed by 524,288 zeros and the 5, a value near 4e524289, so no pairs
    // are listed. The ends on show do not differ from before, so only the whole text can tell the
    // finder of the change.
    series.PasteIntoVout(QString(zeros).insert(middle, u'4') + QStringLiteral("5"));
    QCOMPARE(series.Table().rowCount(), 0);
    series.PasteIntoVout(QStringLiteral("5"));
    QCOMPARE(TableRows(series.Table()), series.pairsFor5V);
    QCOMPARE(series.finder->size(), series.finderSize);
    QCOMPARE(watcher.boxesSeen(), 0);
}

// Button5 clears all four fields, not only the huge one, and each marker falls back to a single
// space rather than to empty text.
void LongTextTest::resetEmptiesAHugeField() {
    ohmira::tests::ModalBoxWatcher watcher;
    SeriesWithPastedR1 series(Megabytes(10, "x", "y"));

    ClickButton(series.window, QStringLiteral("Button5"));

    QCOMPARE(FieldTexts(series.window), QStringList(4, QString()));
    QCOMPARE(MarkerTexts(series.window), QStringList(4, QStringLiteral(" ")));
    QCOMPARE(watcher.boxesSeen(), 0);
}

OHMIRA_TEST_SUITE(LongTextTest);
