/*
 * Exercises the three calculator windows, the divider, the parallel pair and the regulator, from
 * opening to closing. A typical test opens a window through frame_, enters text with TypeAll or
 * TypeInto, acts by button or key, then compares fields, markers, focus and the boxes that
 * watcher_ recorded. Controls are reached by object name, such as Edit1, Button5 or StaticText2,
 * so renaming one breaks the tables here. Two sorts of box are told apart: refusals carry
 * kRefusalCaption and no icon, while arithmetic faults carry the application title and a critical
 * icon.
 */
#include "WindowsTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <memory>

#include "TestFrame.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalSettings.h"
#include "resources/ResourcePaths.h"
#include "tests/support/ModalBoxWatcher.h"
#include "tests/support/TestSuites.h"
#include "windows/EntryField.h"

namespace {

// initTestCase sets this as the application's title, and faultChangesNothing expects it as the
// caption of a fault's box.
const QString kTitle = QStringLiteral("Ohmira");
// Refusals share this caption whether a solve command or a typed key was turned down; the text
// tells them apart.
const QString kRefusalCaption = QStringLiteral("错误提示:");
const QString kRefusedKey = QStringLiteral("请输入正确的数据！");

// Turns a field's name into its place in the FieldTexts list: "Edit3" leaves "3", which gives
// index 2. The name has to end in a number, as toInt otherwise gives 0 and the index becomes -1.
int FieldIndex(const QString& fieldName) {
    return fieldName.mid(QStringLiteral("Edit").size()).toInt() - 1;
}

// Serves as the failure message where no box should have come up, so that a failing run says what
// the box read. Several boxes are joined as "caption: text | caption: text".
QString BoxesSeen(const ohmira::tests::ModalBoxWatcher& watcher) {
    QStringList seen;
    for (const ohmira::tests::SeenBox& box : watcher.boxes()) {
        seen.append(box.caption + QStringLiteral(": ") + box.text);
    }
    return seen.join(QStringLiteral(" | "));
}

// The size a marker takes once it shows a text: 4 px more than the text each way. It is measured
// with the marker's own font at run time, because text widths differ with the fonts of the
// machine.
QSize MarkerSizeFor(QLabel* marker, const QString& text) {
    const QFontMetrics metrics(marker->font());
    return QSize(metrics.horizontalAdvance(text) + 4, metrics.height() + 4);
}

// False when nothing has the focus. It is also false for the window itself, since isAncestorOf
// does not count a widget as its own ancestor.
bool Inside(QWidget* window, QWidget* control) { return control && window->isAncestorOf(control); }

}  // namespace

// Runs once before the first test, while init runs before each data row. The title is
// application-wide, so setting it once is enough.
void WindowsTest::initTestCase() { ohmira::platform::SetApplicationTitle(kTitle); }

// Every test gets a fresh frame like the application's, and every box that
// comes up is answered and remembered.
void WindowsTest::init() {
    frame_ = std::make_unique<TestFrame>();
    watcher_ = std::make_unique<ohmira::tests::ModalBoxWatcher>();
}

void WindowsTest::cleanup() {
    // The watcher is released while the frame still exists, the reverse of the order in init.
    watcher_.reset();
    frame_.reset();
}

// ---------------------------------------------------------------- new window

void WindowsTest::newWindow_data() {
    // markerCorners and markerColours both run from StaticText1 upwards and have to be equally
    // long, because the test indexes them with one counter.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fieldCount");
    QTest::addColumn<QList<QPoint>>("markerCorners");
    QTest::addColumn<QList<QColor>>("markerColours");
    QTest::addColumn<QString>("firstStop");

    QTest::newRow("series") << Kind::Series << "TChild1" << QStringLiteral("电阻串联分压计算器")
                            << 4 << QList<QPoint>{{54, 72}, {120, 104}, {138, 131}, {120, 208}}
                            << QList<QColor>{QColor(255, 0, 0), QColor(0, 0, 255),
                                             QColor(255, 0, 255), QColor(166, 202, 240)}
                            << "Edit1";
    QTest::newRow("parallel") << Kind::Parallel << "TChild2" << QStringLiteral("电阻并联计算器")
                              << 3 << QList<QPoint>{{38, 166}, {102, 196}, {138, 226}}
                              << QList<QColor>{QColor(255, 0, 0), QColor(0, 0, 255),
                                               QColor(255, 0, 255)}
                              << "Edit2";
    // The regulator has no markers. Its empty list still makes the test check that there are none,
    // while the loop over them does nothing.
    QTest::newRow("regulator") << Kind::Regulator << "TChild3" << QStringLiteral("三端稳压计算器")
                               << 3 << QList<QPoint>{} << QList<QColor>{} << "Edit2";
}

void WindowsTest::newWindow() {
    QFETCH(Kind, kind);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(int, fieldCount);
    QFETCH(QList<QPoint>, markerCorners);
    QFETCH(QList<QColor>, markerColours);
    QFETCH(QString, firstStop);

    QMdiSubWindow* window = frame_->Open(kind);
    QCOMPARE(QString::fromLatin1(window->metaObject()->className()), className);
    QCOMPARE(window->windowTitle(), caption);
    QVERIFY(window->isMaximized());
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(frame_->Area().activeSubWindow(), window);
    // QStringList(n, QString()) is a list of n empty strings, so this checks the number of fields
    // and their emptiness together.
    QCOMPARE(FieldTexts(window), QStringList(fieldCount, QString()));
    // The loop below visits only the expected markers and would not notice an extra one, so the
    // count is compared first.
    QCOMPARE(MarkerGeometries(window).size(), markerCorners.size());
    for (qsizetype i = 0; i < markerCorners.size(); ++i) {
        auto* marker = ControlOf<QLabel>(window, QStringLiteral("StaticText%1").arg(i + 1));
        QCOMPARE(marker->geometry(), QRect(markerCorners[i], QSize(4, 4)));
        // Before the first solve a marker is a bare 4 x 4 square. Pixel (2, 2) lies inside it, so
        // the colour read is the fill.
        QCOMPARE(marker->grab().toImage().pixelColor(2, 2), markerColours[i]);
    }
    QCOMPARE(FocusedName(), firstStop);
    // The name alone is not enough, as an Edit1 or Edit2 exists in each kind of window. This ties
    // the focused control to the window just opened.
    QVERIFY(Inside(window, FocusedControl()));
    QCOMPARE(watcher_->boxes().size(), 0);
}

void WindowsTest::pictureShowsItsPart_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("picturePath");
    QTest::addColumn<QPoint>("pictureOffset");  // where the picture's top-left lands in the area
    QTest::addColumn<QList<QPoint>>("areaPoints");

    QTest::newRow("series, top-left")
        << Kind::Series << QString(ohmira::resources::kSeriesPicture) << QPoint(0, 0)
        << QList<QPoint>{{0, 0}, {104, 60}, {199, 279}};
    // An area point less the offset gives the picture point: (22, 41) - (2, 0) = (20, 41). The
    // first point, (2, 0), is therefore the picture's own top-left pixel.
    QTest::newRow("parallel, centred")
        << Kind::Parallel << QString(ohmira::resources::kParallelPicture) << QPoint(2, 0)
        << QList<QPoint>{{2, 0}, {22, 41}, {201, 279}};
    // A negative offset means the picture's left and top are cut. Area (0, 0) shows picture (27,
    // 13), and area (229, 252) shows picture (256, 265).
    QTest::newRow("regulator, cut")
        << Kind::Regulator << QString(ohmira::resources::kRegulatorPicture) << QPoint(-27, -13)
        << QList<QPoint>{{0, 0}, {115, 126}, {229, 252}};
}

void WindowsTest::pictureShowsItsPart() {
    QFETCH(Kind, kind);
    QFETCH(QString, picturePath);
    QFETCH(QPoint, pictureOffset);
    QFETCH(QList<QPoint>, areaPoints);
    QMdiSubWindow* window = frame_->Open(kind);
    const QImage picture(picturePath);
    // A picture that does not load is reported here by its path, not further down as a wrong
    // colour.
    QVERIFY2(!picture.isNull(), qPrintable(picturePath));

    const QImage shown = ControlOf(window, QStringLiteral("Image1"))->grab().toImage();
    for (const QPoint& point : areaPoints) {
        QCOMPARE(shown.pixelColor(point), picture.pixelColor(point - pictureOffset));
    }
}

// ------------------------------------------------------------- solve commands

void WindowsTest::solution_data() {
    // result is the text expected in target, while the other fields have to keep what was typed. A
    // field missing from typed stays empty. markers starts with StaticText1.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("markers");

    // 12 × 2000 / (1000 + 2000) = 8. A whole result is written without decimals, and the voltage
    // markers have a blank after the V.
    QTest::newRow("series Vout") << Kind::Series
                                 << QStringList{"Edit1=12", "Edit3=1000", "Edit4=2000"} << "Button2"
                                 << "Edit2"
                                 << "8" << QStringList{"12 V ", "8 V ", "1000 Ω", "2000 Ω"};
    // 5 × (1000 + 2000) / 2000 = 7.5, written with two decimals. The junk sits in the field being
    // solved for and raises no box, so the old text of the target does not count as input.
    QTest::newRow("series Vin over typed junk")
        << Kind::Series << QStringList{"Edit1=1-2.-", "Edit2=5", "Edit3=1000", "Edit4=2000"}
        << "Button1"
        << "Edit1"
        << "7.50" << QStringList{"7.50 V ", "5 V ", "1000 Ω", "2000 Ω"};
    // 5 × 1000 / (12 - 5) = 714.2857, which rounds to 714.29.
    QTest::newRow("series R2") << Kind::Series << QStringList{"Edit1=12", "Edit2=5", "Edit3=1000"}
                               << "Button4"
                               << "Edit4"
                               << "714.29" << QStringList{"12 V ", "5 V ", "1000 Ω", "714.29 Ω"};
    // (12 - 5) × 1000 / 5 = 1400. Inputs reach the markers as they were typed, so 01000 keeps its
    // leading zero.
    QTest::newRow("series R1, texts as typed")
        << Kind::Series << QStringList{"Edit1=12", "Edit2=5", "Edit4=01000"} << "Button3"
        << "Edit3"
        << "1400" << QStringList{"12 V ", "5 V ", "1400 Ω", "01000 Ω"};
    // The markers run R1, R2, total while the fields run total, R1, R2. The 500 that lands in
    // Edit1 is therefore the third marker.
    QTest::newRow("parallel total")
        << Kind::Parallel << QStringList{"Edit2=1000", "Edit3=1000"} << "Button1"
        << "Edit1"
        << "500" << QStringList{"1000 Ω", "1000 Ω", "500 Ω"};
    // 60 × 100 / (100 - 60) = 150. The markers show the order clearly here, as R1, R2 and the
    // total all differ.
    QTest::newRow("parallel R2 over typed junk")
        << Kind::Parallel << QStringList{"Edit1=60", "Edit2=100", "Edit3=1..5"} << "Button3"
        << "Edit3"
        << "150" << QStringList{"100 Ω", "150 Ω", "60 Ω"};
    QTest::newRow("parallel R1") << Kind::Parallel << QStringList{"Edit1=50", "Edit3=100"}
                                 << "Button2"
                                 << "Edit2"
                                 << "100" << QStringList{"100 Ω", "100 Ω", "50 Ω"};
    // The resistor ratio alone gives 1.25 × (1 + 720 / 240) = 5.00. The expected 5.04 is what
    // another 50 µA through R2 gives: 720 × 0.00005 = 0.036, and 5.036 rounds to 5.04.
    QTest::newRow("regulator Vout")
        << Kind::Regulator << QStringList{"Edit2=240", "Edit3=720"} << "Button1"
        << "Edit1"
        << "5.04" << QStringList{};
    QTest::newRow("regulator R1") << Kind::Regulator << QStringList{"Edit1=5", "Edit3=720"}
                                  << "Button2"
                                  << "Edit2"
                                  << "242.33" << QStringList{};
    // The same two terms turned round: (5 - 1.25) / (1.25 / 240 + 0.00005) = 713.15. Without the
    // small current it would be 720.
    QTest::newRow("regulator R2") << Kind::Regulator << QStringList{"Edit1=5", "Edit2=240"}
                                  << "Button3"
                                  << "Edit3"
                                  << "713.15" << QStringList{};
}

void WindowsTest::solution() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(QString, result);
    QFETCH(QStringList, markers);
    QMdiSubWindow* window = frame_->Open(kind);
    TypeAll(window, typed);
    // The expected list is read back after typing and only the target is replaced, so a solve that
    // disturbs another field fails the comparison.
    QStringList expectedFields = FieldTexts(window);
    expectedFields[FieldIndex(target)] = result;
    // Taken before the solve, because a marker keeps its top-left corner and changes only its size
    // to fit the new text.
    const QList<QRect> before = MarkerGeometries(window);

    ClickButton(window, button);

    QVERIFY2(watcher_->boxes().isEmpty(), qPrintable(BoxesSeen(*watcher_)));
    QCOMPARE(FieldTexts(window), expectedFields);
    QCOMPARE(MarkerTexts(window), markers);
    // Makes no pass for the regulator, whose list is empty.
    for (qsizetype i = 0; i < markers.size(); ++i) {
        auto* marker = ControlOf<QLabel>(window, QStringLiteral("StaticText%1").arg(i + 1));
        QCOMPARE(marker->pos(), before[i].topLeft());
        QCOMPARE(marker->size(), MarkerSizeFor(marker, markers[i]));
    }
    // The focus stays on the clicked button and does not jump to the result.
    QCOMPARE(FocusedName(), button);
}

// A solve command reads and writes with the separator the regional settings
// give when it runs: the window keeps none of its own between commands.
void WindowsTest::solveTakesTheSeparatorAtEachCommand() {
    QMdiSubWindow* window = frame_->Open(Kind::Parallel);
    // Set directly and not typed, because a typed comma is refused, as the keyFilter table shows.
    ControlOf<ohmira::windows::EntryField>(window, QStringLiteral("Edit2"))
        ->SetWholeText(QStringLiteral("100,0"));
    ControlOf<ohmira::windows::EntryField>(window, QStringLiteral("Edit3"))
        ->SetWholeText(QStringLiteral("200"));
    // A failing QCOMPARE or QVERIFY2 returns from the test at once, so the format is put back by a
    // destructor, which runs on each way out. The format is application-wide, and a leftover comma
    // would upset the tests that follow.
    struct Reset {
        ~Reset() { ohmira::platform::ApplyNumberFormat(ohmira::kFullStopFormat); }
    } reset;

    // Under the comma "100,0" is read as 100, and 100 × 200 / (100 + 200) = 66.666..., written
    // with the comma as well. The window was opened before the change, so a separator remembered
    // at opening would fail here.
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat(','));
    ClickButton(window, QStringLiteral("Button1"));
    QVERIFY2(watcher_->boxes().isEmpty(), qPrintable(BoxesSeen(*watcher_)));
    // The two decimals follow a full stop only, so a comma keeps the general form.
    QCOMPARE(FieldTexts(window).at(0), QStringLiteral("66,6666666666667"));

    ohmira::platform::ApplyNumberFormat(ohmira::kFullStopFormat);
    // Only Edit2 has to be rewritten for the new separator. The 200 in Edit3 has none and reads
    // the same both times.
    ControlOf<ohmira::windows::EntryField>(window, QStringLiteral("Edit2"))
        ->SetWholeText(QStringLiteral("100.0"));
    ClickButton(window, QStringLiteral("Button1"));
    QVERIFY2(watcher_->boxes().isEmpty(), qPrintable(BoxesSeen(*watcher_)));
    QCOMPARE(FieldTexts(window).at(0), QStringLiteral("66.67"));
}

void WindowsTest::reset_data() {
    // resetFocus is the same field that newWindow expects to have the focus on opening: Edit1 for
    // the divider, Edit2 for the others.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("solveButton");
    QTest::addColumn<bool>("byMnemonic");
    QTest::addColumn<QString>("resetFocus");

    const QStringList series{"Edit1=12", "Edit3=1000", "Edit4=2000"};
    QTest::newRow("series, click") << Kind::Series << series << "Button2" << false << "Edit1";
    QTest::newRow("series, Alt+C") << Kind::Series << series << "Button2" << true << "Edit1";
    QTest::newRow("parallel, click")
        << Kind::Parallel << QStringList{"Edit2=100", "Edit3=100"} << "Button1" << false << "Edit2";
    QTest::newRow("regulator, Alt+C")
        << Kind::Regulator << QStringList{"Edit2=240", "Edit3=720"} << "Button1" << true << "Edit2";
}

void WindowsTest::reset() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, solveButton);
    QFETCH(bool, byMnemonic);
    QFETCH(QString, resetFocus);
    QMdiSubWindow* window = frame_->Open(kind);
    TypeAll(window, typed);
    // Solving first gives the markers their texts and sizes, so that the reset has something to
    // undo.
    ClickButton(window, solveButton);
    const QList<QRect> solved = MarkerGeometries(window);

    if (byMnemonic) {
        // The focus goes to a field on purpose. A plain C would be typed there, so this shows that
        // the mnemonic works while text is being entered.
        ControlOf(window, QStringLiteral("Edit3"))->setFocus();
        PressKey(Qt::Key_C, Qt::AltModifier);
    } else {
        ClickButton(window, QStringLiteral("Button5"));
    }

    QVERIFY2(watcher_->boxes().isEmpty(), qPrintable(BoxesSeen(*watcher_)));
    const QStringList fields = FieldTexts(window);
    QCOMPARE(fields, QStringList(fields.size(), QString()));
    // A reset marker holds one blank, not an empty text. Its size therefore follows from the width
    // of a blank, while its corner stays where the solve left it.
    QCOMPARE(MarkerTexts(window), QStringList(solved.size(), QStringLiteral(" ")));
    for (qsizetype i = 0; i < solved.size(); ++i) {
        auto* marker = ControlOf<QLabel>(window, QStringLiteral("StaticText%1").arg(i + 1));
        QCOMPARE(marker->pos(), solved[i].topLeft());
        QCOMPARE(marker->size(), MarkerSizeFor(marker, QStringLiteral(" ")));
        QVERIFY(marker->width() > 4 && marker->height() > 4);  // a bar, not the new window's square
    }
    QCOMPARE(FocusedName(), resetFocus);
}

void WindowsTest::refusal_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // A field missing from typed is empty when the button is clicked. The focus is expected on the
    // field the message is about, here R1 in Edit3.
    QTest::newRow("series, R1 empty") << Kind::Series << QStringList{"Edit2=5", "Edit4=2000"}
                                      << "Button1" << QStringLiteral("请输R1阻值！") << "Edit3";
    // A divider cannot give 12 V out of 5 V. The focus is expected on Vin, not on Vout.
    QTest::newRow("series, Vout above Vin")
        << Kind::Series << QStringList{"Edit1=5", "Edit2=12", "Edit4=1000"} << "Button3"
        << QStringLiteral("输出电压不能大于输出电压！") << "Edit1";
    QTest::newRow("parallel, total above R2")
        << Kind::Parallel << QStringList{"Edit1=150", "Edit3=100"} << "Button2"
        << QStringLiteral("总电阻不能大于R2") << "Edit1";
    // Both resistors are missing, yet one box naming R1 is expected: the checks stop at the first
    // one that fails.
    QTest::newRow("regulator, all empty") << Kind::Regulator << QStringList{} << "Button1"
                                          << QStringLiteral("请输入R1阻值！") << "Edit2";
    // 1.2 lies just below the 1.25 V limit that the message names.
    QTest::newRow("regulator, Vout below 1.25")
        << Kind::Regulator << QStringList{"Edit1=1.2", "Edit3=720"} << "Button2"
        << QStringLiteral("输出电压不能小于1.25V") << "Edit1";
}

void WindowsTest::refusal() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QMdiSubWindow* window = frame_->Open(kind);
    TypeAll(window, typed);
    const QStringList fields = FieldTexts(window);
    const QStringList markers = MarkerTexts(window);

    ClickButton(window, button);

    // Exactly one box: a command that carried on after its first refusal could bring up another.
    QCOMPARE(watcher_->boxes().size(), 1);
    QCOMPARE(watcher_->boxes()[0].caption, kRefusalCaption);
    QCOMPARE(watcher_->boxes()[0].text, message);
    // No icon and a lone OK button mark a refusal. The box of an arithmetic fault is Critical.
    QCOMPARE(watcher_->boxes()[0].icon, QMessageBox::NoIcon);
    QCOMPARE(watcher_->boxes()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(FocusedName(), focus);
    auto* field = ControlOf<QLineEdit>(window, focus);
    // The whole text is selected, so the next typed character replaces it. For an empty field both
    // sides are empty.
    QCOMPARE(field->selectedText(), field->text());
    // Refused commands leave no trace: neither the fields nor the markers may show a half-finished
    // result.
    QCOMPARE(FieldTexts(window), fields);
    QCOMPARE(MarkerTexts(window), markers);
}

void WindowsTest::faultChangesNothing_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");

    // The input voltage would be 5 × (1000 + 0) / 0, a nonzero number over zero.
    QTest::newRow("series, division by zero")
        << Kind::Series << QStringList{"Edit2=5", "Edit3=1000", "Edit4=0"} << "Button1"
        << "Floating point division by zero.";
    QTest::newRow("series, unreadable")
        << Kind::Series << QStringList{"Edit1=12", "Edit3=1..5", "Edit4=2000"}
        << "Button2"
        // A plain quoted text leaves the message exactly as it is worded.
        << QStringLiteral("'1..5' is not a valid floating point value.");
    // 0 × 0 / (0 + 0) is 0 / 0. That has no value at all, so its message differs from the one for
    // dividing a nonzero number by zero.
    QTest::newRow("parallel, 0 / 0")
        << Kind::Parallel << QStringList{"Edit2=0", "Edit3=0"} << "Button1"
        << "Invalid floating point operation.";
    // R1 is the divisor of the ratio, here 720 / 0. The zero is not an empty field, so it passes
    // the check for missing input and fails only in the arithmetic.
    QTest::newRow("regulator, division by zero")
        << Kind::Regulator << QStringList{"Edit2=0", "Edit3=720"} << "Button1"
        << "Floating point division by zero.";
}

void WindowsTest::faultChangesNothing() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QMdiSubWindow* window = frame_->Open(kind);
    TypeAll(window, typed);
    const QStringList fields = FieldTexts(window);
    const QStringList markers = MarkerTexts(window);
    // Corner and size are both kept for comparison, because a marker resized before the fault
    // would give away half-done work even with its text unchanged.
    const QList<QRect> geometries = MarkerGeometries(window);

    ClickButton(window, button);

    QCOMPARE(watcher_->boxes().size(), 1);
    QCOMPARE(watcher_->boxes()[0].caption, kTitle);
    QCOMPARE(watcher_->boxes()[0].text, message);
    QCOMPARE(watcher_->boxes()[0].icon, QMessageBox::Critical);
    QCOMPARE(FieldTexts(window), fields);
    QCOMPARE(MarkerTexts(window), markers);
    QCOMPARE(MarkerGeometries(window), geometries);
    // Unlike a refusal, which moves the focus to a field, a fault leaves it on the button.
    QCOMPARE(FocusedName(), button);
    // The button came back up, and the window goes on working.
    QVERIFY(!ControlOf<QAbstractButton>(window, button)->isDown());
    // Button5 resets. The box count staying at 1 below shows that the reset ran without a fault of
    // its own.
    ClickButton(window, QStringLiteral("Button5"));
    QCOMPARE(FieldTexts(window), QStringList(fields.size(), QString()));
    QCOMPARE(watcher_->boxes().size(), 1);
}

// ------------------------------------------------------------------- keyboard

void WindowsTest::keyFilter_data() {
    // A key that yields a character has to pass the field's filter, and a refused one brings up a
    // box. A key that yields none, such as Home or Left, reaches the field untouched.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");  // the field held "12", caret at the end
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("refused");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("minus, series Vin")
        << Kind::Series << "Edit1" << int(Qt::Key_Minus) << none << "12-" << 3 << false;
    QTest::newRow("minus, series Vout")
        << Kind::Series << "Edit2" << int(Qt::Key_Minus) << none << "12-" << 3 << false;
    // A minus is accepted in the divider's two voltage fields and refused in its resistor fields,
    // so the filter depends on the field and not only on the window. The regulator's voltage field
    // refuses it as well.
    QTest::newRow("minus, series R1")
        << Kind::Series << "Edit3" << int(Qt::Key_Minus) << none << "12" << 2 << true;
    QTest::newRow("minus, series R2")
        << Kind::Series << "Edit4" << int(Qt::Key_Minus) << none << "12" << 2 << true;
    QTest::newRow("minus, parallel total")
        << Kind::Parallel << "Edit1" << int(Qt::Key_Minus) << none << "12" << 2 << true;
    QTest::newRow("minus, regulator Vout")
        << Kind::Regulator << "Edit1" << int(Qt::Key_Minus) << none << "12" << 2 << true;
    QTest::newRow("point") << Kind::Series << "Edit3" << int(Qt::Key_Period) << none << "12." << 3
                           << false;
    QTest::newRow("digit") << Kind::Regulator << "Edit3" << int(Qt::Key_7) << none << "127" << 3
                           << false;
    QTest::newRow("blank") << Kind::Series << "Edit1" << int(Qt::Key_Space) << none << "12" << 2
                           << true;
    QTest::newRow("plus") << Kind::Series << "Edit1" << int(Qt::Key_Plus) << none << "12" << 2
                          << true;
    // A comma is refused when typed, though pasteIsNotFiltered shows that it can still get in from
    // the clipboard.
    QTest::newRow("comma") << Kind::Parallel << "Edit2" << int(Qt::Key_Comma) << none << "12" << 2
                           << true;
    QTest::newRow("letter") << Kind::Regulator << "Edit2" << int(Qt::Key_E) << none << "12" << 2
                            << true;
    QTest::newRow("Backspace") << Kind::Series << "Edit4" << int(Qt::Key_Backspace) << none << "1"
                               << 1 << false;
    // Ctrl+H yields character 8, the same as Backspace, so it deletes the 2 and leaves the caret
    // at 1.
    QTest::newRow("Ctrl+H is Backspace")
        << Kind::Series << "Edit1" << int(Qt::Key_H) << ctrl << "1" << 1 << false;
    QTest::newRow("Enter") << Kind::Series << "Edit1" << int(Qt::Key_Return) << none << "12" << 2
                           << false;
    QTest::newRow("keypad Enter") << Kind::Parallel << "Edit3" << int(Qt::Key_Enter)
                                  << int(Qt::KeypadModifier) << "12" << 2 << false;
    // Ctrl+M yields character 13, the same as Enter. It passes the filter without a box and leaves
    // the text alone.
    QTest::newRow("Ctrl+M is Enter")
        << Kind::Regulator << "Edit1" << int(Qt::Key_M) << ctrl << "12" << 2 << false;
    // Esc yields a character too, so a field refuses it with a box and the window stays open.
    QTest::newRow("Esc") << Kind::Series << "Edit2" << int(Qt::Key_Escape) << none << "12" << 2
                         << true;
    // A refusal, not an undo: undoing the typing would have changed the "12".
    QTest::newRow("Ctrl+Z, no undo")
        << Kind::Series << "Edit1" << int(Qt::Key_Z) << ctrl << "12" << 2 << true;
    QTest::newRow("Ctrl+A") << Kind::Parallel << "Edit1" << int(Qt::Key_A) << ctrl << "12" << 2
                            << true;
    QTest::newRow("Ctrl+Backspace")
        << Kind::Series << "Edit3" << int(Qt::Key_Backspace) << ctrl << "12" << 2 << true;
    QTest::newRow("Ctrl+Enter") << Kind::Regulator << "Edit3" << int(Qt::Key_Return) << ctrl << "12"
                                << 2 << true;
    // The caret moves from 2 to 0 and no box comes up, as a movement key is nothing to filter.
    QTest::newRow("Home moves") << Kind::Series << "Edit1" << int(Qt::Key_Home) << none << "12" << 0
                                << false;
    QTest::newRow("Left moves") << Kind::Parallel << "Edit2" << int(Qt::Key_Left) << none << "12"
                                << 1 << false;
}

void WindowsTest::keyFilter() {
    QFETCH(Kind, kind);
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(bool, refused);
    QMdiSubWindow* window = frame_->Open(kind);
    TypeInto(window, field, QStringLiteral("12"));
    // This list already contains the typed "12". The expected list further down is a copy with
    // only the tested field's text replaced, so a solve or reset set off by the key would show.
    const QStringList others = FieldTexts(window);

    PressKey(key, modifiers);

    auto* edit = ControlOf<QLineEdit>(window, field);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->cursorPosition(), cursor);
    // A refused key leaves the field without a selection, while a refused solve command selects
    // the field's whole text.
    QVERIFY(!edit->hasSelectedText());
    // A refusal box takes the keyboard while it is up, so the focus has to have come back to the
    // same field.
    QCOMPARE(FocusedControl(), edit);
    QCOMPARE(watcher_->boxes().size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(watcher_->boxes()[0].caption, kRefusalCaption);
        QCOMPARE(watcher_->boxes()[0].text, kRefusedKey);
    }
    QStringList expected = others;
    expected[FieldIndex(field)] = text;
    QCOMPARE(FieldTexts(window), expected);  // Enter and Esc pressed no button
}

void WindowsTest::editingShortcuts_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");  // the field held "12", all selected; the clipboard "99"
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("refused");

    // Ctrl with a letter yields a control character, which the filter turns down. In the rows for
    // copying and cutting, the clipboard still holding "99" shows that nothing was taken.
    QTest::newRow("Ctrl+V refused") << int(Qt::Key_V) << int(Qt::ControlModifier) << "12"
                                    << "99" << true;
    QTest::newRow("Ctrl+C refused") << int(Qt::Key_C) << int(Qt::ControlModifier) << "12"
                                    << "99" << true;
    QTest::newRow("Ctrl+X refused") << int(Qt::Key_X) << int(Qt::ControlModifier) << "12"
                                    << "99" << true;
    QTest::newRow("Shift+Insert pastes") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "99"
                                         << "99" << false;
    // The copying key that does work: the clipboard goes from "99" to "12" and the text stays.
    QTest::newRow("Ctrl+Insert copies") << int(Qt::Key_Insert) << int(Qt::ControlModifier) << "12"
                                        << "12" << false;
    // Delete removes the selection without cutting it, so the clipboard keeps "99".
    QTest::newRow("Delete deletes") << int(Qt::Key_Delete) << int(Qt::NoModifier) << ""
                                    << "99" << false;
}

void WindowsTest::editingShortcuts() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QFETCH(bool, refused);
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    TypeInto(window, QStringLiteral("Edit1"), QStringLiteral("12"));
    auto* edit = ControlOf<QLineEdit>(window, QStringLiteral("Edit1"));
    // The selection gives each shortcut something to act on. As "99" on the clipboard differs from
    // "12" in the field, a copy, cut or paste that got through shows in one of the two.
    edit->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("99"));

    PressKey(key, modifiers);

    QCOMPARE(edit->text(), text);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
    QCOMPARE(watcher_->boxes().size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(edit->selectedText(), QStringLiteral("12"));  // selection kept
        QCOMPARE(FocusedControl(), edit);
    }
}

void WindowsTest::pasteIsNotFiltered_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("pasted");

    // The letter, the blank and the comma in it are all refused when typed, so this text can only
    // get in whole if pasting skips the key filter.
    const QString junk = QStringLiteral("-1e5 x,Ω");
    QTest::newRow("series R1, context-menu paste") << Kind::Series << "Edit3" << false << junk;
    QTest::newRow("regulator Vout, context-menu paste")
        << Kind::Regulator << "Edit1" << false << junk;
    QTest::newRow("parallel R1, Shift+Insert") << Kind::Parallel << "Edit2" << true << junk;
    // Fields have no length limit.
    QTest::newRow("series Vin, 40000 characters")
        << Kind::Series << "Edit1" << true
        << QStringLiteral("0.") + QString(39997, u'0') + QStringLiteral("1");
    // 1 << 20 is 1048576 characters, followed by one y. The last character differs here and in the
    // row above, where 2 + 39997 + 1 makes 40000, so a lost tail cannot go unnoticed. A plain
    // QLineEdit stops at 32767 characters unless told otherwise.
    QTest::newRow("parallel total, 1 MB, context-menu paste")
        << Kind::Parallel << "Edit1" << false
        << QStringLiteral("x").repeated(1 << 20) + QStringLiteral("y");
}

void WindowsTest::pasteIsNotFiltered() {
    QFETCH(Kind, kind);
    QFETCH(QString, field);
    QFETCH(bool, byKey);
    QFETCH(QString, pasted);
    QMdiSubWindow* window = frame_->Open(kind);
    // Fetched as an EntryField because the test uses its CreateContextMenu and WholeText, which
    // QLineEdit does not have.
    auto* edit = ControlOf<ohmira::windows::EntryField>(window, field);
    edit->setFocus();
    // The clipboard is filled before the menu is made, as Paste has to be enabled when it is
    // looked up below.
    QApplication::clipboard()->setText(pasted);

    if (byKey) {
        PressKey(Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        // The field's context menu, its Paste chosen.
        const std::unique_ptr<QMenu> menu(edit->CreateContextMenu());
        // The menu is never shown. Paste is found by object name, which does not change with the
        // language of the menu, and is triggered directly; the unique_ptr then deletes the menu.
        QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        QVERIFY(paste && paste->isEnabled());
        paste->trigger();
    }

    QCOMPARE(edit->WholeText(), pasted);
    QCOMPARE(watcher_->boxes().size(), 0);
}

// The field's menu names only keys that act in the field: Ctrl with a
// letter types a refused character, Shift+Insert and the like do not.
void WindowsTest::fieldMenuShowsOnlyWorkingShortcuts() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    auto* edit = ControlOf<ohmira::windows::EntryField>(window, QStringLiteral("Edit1"));
    const std::unique_ptr<QMenu> menu(edit->CreateContextMenu());
    // The names are built in the platform's native form, so that they match the menu's text
    // wherever keys are named differently.
    const QString paste =
        QKeySequence(Qt::SHIFT | Qt::Key_Insert).toString(QKeySequence::NativeText);
    const QString copy = QKeySequence(Qt::CTRL | Qt::Key_Insert).toString(QKeySequence::NativeText);
    const QString cut = QKeySequence(Qt::SHIFT | Qt::Key_Delete).toString(QKeySequence::NativeText);
    // An empty value means that the entry has to show no shortcut at all. Undo and select all are
    // among these, in keeping with Ctrl+Z and Ctrl+A being refused in a field.
    const QHash<QString, QString> expected{{"edit-undo", ""},     {"edit-redo", ""},
                                           {"edit-cut", cut},     {"edit-copy", copy},
                                           {"edit-paste", paste}, {"select-all", ""}};
    for (auto entry = expected.begin(); entry != expected.end(); ++entry) {
        auto* action = menu->findChild<QAction*>(entry.key());
        QVERIFY2(action, qPrintable(entry.key()));
        // An action's text carries its shortcut after a tab, and section 1 is the part behind it.
        // Without a tab the section is empty, which matches the empty values in the table.
        const QString shown = action->text().section(QLatin1Char('\t'), 1);
        QCOMPARE(shown, entry.value());
    }
    // This pass also covers entries the table does not name. Any text with "Ctrl+" in it has to
    // end with the copying shortcut.
    for (const QAction* action : menu->actions()) {
        QVERIFY2(!action->text().contains(QStringLiteral("Ctrl+")) || action->text().endsWith(copy),
                 qPrintable(action->text()));
    }
}

void WindowsTest::mnemonics_data() {
    // field and fieldText name the one field that tells whether the command ran, and boxes is the
    // number of refusals expected.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<int>("boxes");

    const QStringList series{"Edit1=12", "Edit3=1000", "Edit4=2000"};
    const int alt = Qt::AltModifier;
    const int none = Qt::NoModifier;
    // The 8 in Edit2 proves that the solve ran, while the focus stays in Edit3, where the key was
    // pressed.
    QTest::newRow("Alt+O in a field")
        << Kind::Series << series << "Edit3" << int(Qt::Key_O) << alt << "Edit2"
        << "8"
        << "Edit3" << 0;
    // A button takes no text, so the letter works there without Alt. In a field the same letter is
    // taken as typing.
    QTest::newRow("O on a button")
        << Kind::Series << series << "Button1" << int(Qt::Key_O) << none << "Edit2"
        << "8"
        << "Button1" << 0;
    QTest::newRow("Shift+O on a button") << Kind::Series << series << "Button4" << int(Qt::Key_O)
                                         << int(Qt::ShiftModifier) << "Edit2"
                                         << "8"
                                         << "Button4" << 0;
    QTest::newRow("Alt+C in a field")
        << Kind::Series << series << "Edit4" << int(Qt::Key_C) << alt << "Edit3"
        << ""
        << "Edit1" << 0;
    QTest::newRow("C on a button")
        << Kind::Series << series << "Button1" << int(Qt::Key_C) << none << "Edit3"
        << ""
        << "Edit1" << 0;
    // The plain letter goes to the filter and is refused. One box comes up, and Edit2 stays empty
    // because nothing was solved.
    QTest::newRow("O in a field is typed")
        << Kind::Series << series << "Edit1" << int(Qt::Key_O) << none << "Edit2"
        << ""
        << "Edit1" << 1;
    QTest::newRow("Alt+R in a field") << Kind::Parallel << QStringList{"Edit2=100", "Edit3=100"}
                                      << "Edit3" << int(Qt::Key_R) << alt << "Edit1"
                                      << "50"
                                      << "Edit3" << 0;
    // The focus is on the reset button, yet R still solves the total: 100 × 100 / 200 = 50. The
    // letter picks the command, not the button it is pressed on.
    QTest::newRow("R on a button") << Kind::Parallel << QStringList{"Edit2=100", "Edit3=100"}
                                   << "Button5" << int(Qt::Key_R) << none << "Edit1"
                                   << "50"
                                   << "Button5" << 0;
    QTest::newRow("Alt+O, regulator") << Kind::Regulator << QStringList{"Edit2=240", "Edit3=720"}
                                      << "Edit2" << int(Qt::Key_O) << alt << "Edit1"
                                      << "5.04"
                                      << "Edit2" << 0;
    // R2 needs the output voltage: the refusal proves Button3 ran.
    QTest::newRow("2 on a button") << Kind::Regulator << QStringList{"Edit2=240", "Edit3=720"}
                                   << "Button1" << int(Qt::Key_2) << none << "Edit3"
                                   << "720"
                                   << "Edit1" << 1;
}

void WindowsTest::mnemonics() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, focusOn);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, field);
    QFETCH(QString, fieldText);
    QFETCH(QString, focusAfter);
    QFETCH(int, boxes);
    QMdiSubWindow* window = frame_->Open(kind);
    TypeAll(window, typed);
    // The focus has to be placed after typing, since TypeAll works in the fields and could leave
    // it elsewhere.
    ControlOf(window, focusOn)->setFocus();

    PressKey(key, modifiers);

    QCOMPARE(ControlOf<QLineEdit>(window, field)->text(), fieldText);
    QCOMPARE(FocusedName(), focusAfter);
    QCOMPARE(watcher_->boxes().size(), boxes);
}

void WindowsTest::tabOrderCycles_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("order");
    // The order puts inputs before results and does not follow the names' numbers: Edit2, the
    // output voltage, comes after Edit4. The list has to name all the stops, as the test takes the
    // length of the round from it.
    QTest::newRow("series") << Kind::Series
                            << QStringList{"Edit1",   "Edit3",   "Edit4",   "Edit2",  "Button1",
                                           "Button3", "Button4", "Button2", "Button5"};
    QTest::newRow("parallel") << Kind::Parallel
                              << QStringList{"Edit2",   "Edit3",   "Edit1",  "Button2",
                                             "Button3", "Button1", "Button5"};
    QTest::newRow("regulator") << Kind::Regulator
                               << QStringList{"Edit2",   "Edit3",   "Edit1",  "Button2",
                                              "Button3", "Button1", "Button5"};
}

void WindowsTest::tabOrderCycles() {
    QFETCH(Kind, kind);
    QFETCH(QStringList, order);
    QMdiSubWindow* window = frame_->Open(kind);
    const qsizetype stops = order.size();
    QCOMPARE(FocusedName(), order[0]);
    // i % stops wraps round: with nine stops the ninth Tab expects 9 % 9 = 0, the first stop
    // again. Reaching it shows that the round has no extra stops and does not leave the window.
    for (qsizetype i = 1; i <= stops; ++i) {
        PressKey(Qt::Key_Tab, Qt::NoModifier);
        QCOMPARE(FocusedName(), order[i % stops]);
        QVERIFY(Inside(window, FocusedControl()));
    }
    // Starts from stop 0, where the last Tab ended. With nine stops the first step back expects (9
    // - 1) % 9 = 8, the last button, and the ninth expects 0. Qt delivers Shift+Tab as Key_Backtab
    // with Shift held.
    for (qsizetype i = 1; i <= stops; ++i) {
        PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusedName(), order[(stops - i) % stops]);
    }
    QCOMPARE(watcher_->boxes().size(), 0);  // Tab never reaches the entry filter
}

// ------------------------------------------------------------------ lifecycle

using KeyList = QList<int>;  // Qt::Key_Tab or Qt::Key_Backtab, in order

void WindowsTest::focusReturnsOnReactivation_data() {
    QTest::addColumn<Kind>("kind");
    // expected can be worked out from the lists in tabOrderCycles: start at stop 0, add 1 for each
    // Tab, take 1 off for each Backtab and wrap at the number of stops. Back, Tab, Tab ends at
    // stop 1, Edit3.
    QTest::addColumn<KeyList>("keys");
    QTest::addColumn<QString>("expected");
    const int tab = Qt::Key_Tab;
    const int back = Qt::Key_Backtab;
    // The round brackets matter: they make nine copies of tab, one full round of the divider.
    // Braces would make a list of two numbers, 9 and the key.
    const KeyList nineTabs(9, tab);
    const KeyList sevenTabs(7, tab);
    QTest::newRow("series, no wrap") << Kind::Series << KeyList{tab, tab} << "Edit4";
    QTest::newRow("series, backward wrap") << Kind::Series << KeyList{back} << "Button5";
    QTest::newRow("series, back then forward")
        << Kind::Series << KeyList{back, tab, tab} << "Edit3";
    // Ten Tabs over nine stops: 10 % 9 = 1, which is Edit3.
    QTest::newRow("series, forward wrap") << Kind::Series << nineTabs + KeyList{tab} << "Edit3";
    QTest::newRow("series, back twice") << Kind::Series << KeyList{back, back} << "Button2";
    QTest::newRow("parallel, no wrap") << Kind::Parallel << KeyList{tab} << "Edit3";
    QTest::newRow("parallel, backward wrap") << Kind::Parallel << KeyList{back} << "Button5";
    QTest::newRow("parallel, back then forward")
        << Kind::Parallel << KeyList{back, tab, tab} << "Edit3";
    QTest::newRow("parallel, forward wrap")
        << Kind::Parallel << sevenTabs + KeyList{tab} << "Edit3";
    QTest::newRow("regulator, backward wrap") << Kind::Regulator << KeyList{back} << "Button5";
    QTest::newRow("regulator, back then forward")
        << Kind::Regulator << KeyList{back, tab, tab} << "Edit3";
    // Nine Tabs over seven stops: 9 % 7 = 2, which is Edit1.
    QTest::newRow("regulator, forward wrap")
        << Kind::Regulator << sevenTabs + KeyList{tab, tab} << "Edit1";
}

// Another window is opened and this one brought forward again, as the menu
// does it; the focus comes back to the control the keys left it on.
void WindowsTest::focusReturnsOnReactivation() {
    QFETCH(Kind, kind);
    QFETCH(KeyList, keys);
    QFETCH(QString, expected);
    QMdiSubWindow* window = frame_->Open(kind);
    for (int key : keys) {
        PressKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
    // Confirms where the keys led before the switch, so a failure further down is about
    // reactivation and not about the tab order.
    QCOMPARE(FocusedName(), expected);

    // The second window is of another kind and has to take the focus. Only then does the focus
    // really have to come back instead of just staying where it was.
    QMdiSubWindow* other = frame_->Open(kind == Kind::Parallel ? Kind::Series : Kind::Parallel);
    QVERIFY(Inside(other, FocusedControl()));
    frame_->Area().setActiveSubWindow(window);
    QCOMPARE(FocusedName(), expected);
    QVERIFY(Inside(window, FocusedControl()));

    // A second round, now between two windows that both exist already: the remembered control must
    // outlast its first use.
    frame_->Area().setActiveSubWindow(other);
    frame_->Area().setActiveSubWindow(window);
    QCOMPARE(FocusedName(), expected);
}

void WindowsTest::closeKey_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("control");
    QTest::newRow("series, from a field") << Kind::Series << "Edit2";
    QTest::newRow("series, from a button") << Kind::Series << "Button5";
    QTest::newRow("parallel, from a field") << Kind::Parallel << "Edit1";
    QTest::newRow("regulator, from a button") << Kind::Regulator << "Button1";
}

// Ctrl+F4 closes the window from any control, through the same close as the
// window's close button, and no box comes up for it in a field.
void WindowsTest::closeKey() {
    QFETCH(Kind, kind);
    QFETCH(QString, control);
    // The window is deleted after it closes, so a plain pointer would dangle. The QPointer turns
    // null, and that is what the test reads.
    QPointer<QMdiSubWindow> window = frame_->Open(kind);
    ControlOf(window, control)->setFocus(Qt::OtherFocusReason);

    QTest::keyClick(FocusedControl(), Qt::Key_F4, Qt::ControlModifier);
    // No event loop runs between the key press and the check, so the deferred deletion is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(window.isNull());
    QCOMPARE(watcher_->boxes().size(), 0);
}

// Ctrl+W is not a close key: in a field it is a refused character like any
// other Ctrl+letter, on a button it does nothing.
void WindowsTest::ctrlWDoesNotClose() {
    QPointer<QMdiSubWindow> window = frame_->Open(Kind::Series);
    ControlOf(window, QStringLiteral("Button5"))->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(FocusedControl(), Qt::Key_W, Qt::ControlModifier);
    // Without this, a close that had wrongly begun would leave the pointer set and go unnoticed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window.isNull());
    QVERIFY(window->isVisible());
}

// The system menu offers no "stay on top", and shows Ctrl+F4 at its close entry.
void WindowsTest::systemMenuEntries() {
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    const QList<QAction*> entries = window->systemMenu()->actions();
    // On an empty menu the loop below would pass without checking anything, and constLast would
    // have nothing to return.
    QVERIFY(!entries.isEmpty());
    // The "Stay on Top" entry that Qt puts into this menu is checkable, so a menu without
    // checkable entries does not have it.
    for (QAction* entry : entries) {
        QVERIFY2(!entry->isCheckable(), qPrintable(entry->text()));
    }
    // The close entry is taken to be the last one, so an entry added after it would break this
    // check.
    QCOMPARE(entries.constLast()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
}

void WindowsTest::closeDestroysTheWindow_data() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("series") << Kind::Series;
    QTest::newRow("parallel") << Kind::Parallel;
    QTest::newRow("regulator") << Kind::Regulator;
}

void WindowsTest::closeDestroysTheWindow() {
    QFETCH(Kind, kind);
    QPointer<QMdiSubWindow> window = frame_->Open(kind);
    // The text gives the closed window something to leave behind: the fresh window at the end must
    // not show the 100.
    TypeInto(window, QStringLiteral("Edit2"), QStringLiteral("100"));

    // close() returns false when a window declines to close, so this also shows that typed text
    // does not hold it back.
    QVERIFY(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(window.isNull());
    // The area keeps its own list of windows, so it is checked apart from the pointer.
    QVERIFY(frame_->Area().subWindowList().isEmpty());
    QCOMPARE(watcher_->boxes().size(), 0);
    QMdiSubWindow* fresh = frame_->Open(kind);
    QCOMPARE(ControlOf<QLineEdit>(fresh, QStringLiteral("Edit2"))->text(), QString());
}

// Each unit label names its row's unit, on its field's line.
void WindowsTest::unitLabels_data() {
    // The labels' numbers do not follow the fields': in the divider Label4 belongs to Edit4 but
    // Label5 to Edit3. The pairs are therefore spelled out row by row.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("unit");

    const QString volt = QStringLiteral("V");
    const QString ohm = QStringLiteral("Ω");
    QTest::newRow("series Vin") << Kind::Series << "Label2"
                                << "Edit1" << volt;
    QTest::newRow("series Vout") << Kind::Series << "Label3"
                                 << "Edit2" << volt;
    QTest::newRow("series R1") << Kind::Series << "Label5"
                               << "Edit3" << ohm;
    QTest::newRow("series R2") << Kind::Series << "Label4"
                               << "Edit4" << ohm;
    QTest::newRow("parallel total") << Kind::Parallel << "Label2"
                                    << "Edit1" << ohm;
    QTest::newRow("parallel R1") << Kind::Parallel << "Label3"
                                 << "Edit2" << ohm;
    QTest::newRow("parallel R2") << Kind::Parallel << "Label5"
                                 << "Edit3" << ohm;
    QTest::newRow("regulator Vout") << Kind::Regulator << "Label2"
                                    << "Edit1" << volt;
    QTest::newRow("regulator R1") << Kind::Regulator << "Label3"
                                  << "Edit2" << ohm;
    QTest::newRow("regulator R2") << Kind::Regulator << "Label5"
                                  << "Edit3" << ohm;
}

void WindowsTest::unitLabels() {
    QFETCH(Kind, kind);
    QFETCH(QString, label);
    QFETCH(QString, field);
    QFETCH(QString, unit);
    QMdiSubWindow* window = frame_->Open(kind);
    auto* shown = ControlOf<QLabel>(window, label);
    auto* entry = ControlOf<QLineEdit>(window, field);
    QVERIFY(shown && entry);
    QCOMPARE(shown->text(), unit);
    // geometry() is relative to a control's parent, and label and field need not share one.
    // Mapping both into the window makes the rectangles comparable.
    const QRect labelAt(shown->mapTo(window, QPoint()), shown->size());
    const QRect fieldAt(entry->mapTo(window, QPoint()), entry->size());
    // Two vertical spans overlap when each begins no later than the other ends. A field from 56 to
    // 87 and a label from 64 to 79 pass, since 64 <= 87 and 56 <= 79.
    QVERIFY(labelAt.top() <= fieldAt.bottom() && fieldAt.top() <= labelAt.bottom());
    // Compares left edges only, so it shows that the label begins to the right of where the field
    // begins.
    QVERIFY(labelAt.left() > fieldAt.left());
}

// The group frame has no fill of its own: the opaque unit labels stand on the
// window's colour, and its caption sits on the frame's top edge.
void WindowsTest::groupFrameLooksLikeTheWindow() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    auto* group = ControlOf<QGroupBox>(window, QStringLiteral("GroupBox1"));
    auto* unit = ControlOf<QLabel>(window, QStringLiteral("Label2"));
    QVERIFY(group && unit);
    // grab() draws the group together with its children, so the image holds both the label's
    // background and the bare group around it.
    const QImage drawn = group->grab().toImage();
    const QColor windowColour = window->widget()->palette().color(QPalette::Window);
    // The first point is the label's own corner, the second lies 4 px to its left on the group.
    // The label's geometry is relative to its parent, so these points fit the image as long as the
    // group is that parent.
    QCOMPARE(drawn.pixelColor(unit->geometry().topLeft()), windowColour);
    QCOMPARE(drawn.pixelColor(unit->geometry().topLeft() - QPoint(4, 0)), windowColour);

    // The style works out where caption and frame go from this option. initFrom fills in the size,
    // font and state, but not the title, and the caption's rectangle depends on it.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, group);
    const QRect edge = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxFrame, group);
    // The caption has to begin above the frame's top edge and end below it, so that the line runs
    // through its height. The message gives the three positions.
    QVERIFY2(caption.top() < edge.top() && edge.top() < caption.bottom(),
             qPrintable(QStringLiteral("caption %1..%2, frame top %3")
                            .arg(caption.top())
                            .arg(caption.bottom())
                            .arg(edge.top())));
}

void WindowsTest::smallWindowScrolls() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    auto* scroller = window->findChild<QScrollArea*>();
    QVERIFY(scroller);
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());
    // Pending layout is finished first, since the vertical bar's state settles only once the
    // maximised size has been applied.
    QCoreApplication::processEvents();
    QVERIFY(!scroller->verticalScrollBar()->isVisible());

    // A new window opens maximised, so it is put back to normal before it gets a size of its own.
    // 300 x 240 is too small for the content: the group alone reaches 16 + 433 = 449 across and 24
    // + 345 = 369 down, so both bars are needed.
    window->showNormal();
    window->resize(300, 240);
    QCoreApplication::processEvents();

    QVERIFY(scroller->horizontalScrollBar()->isVisible());
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    // The controls keep their places and sizes. A small window scrolls over them and does not
    // squeeze or rearrange them.
    QCOMPARE(ControlOf(window, QStringLiteral("GroupBox1"))->geometry(), QRect(16, 24, 433, 345));
    QCOMPARE(ControlOf(window, QStringLiteral("Edit1"))->geometry(), QRect(288, 56, 113, 32));
    QCOMPARE(ControlOf(window, QStringLiteral("Button5"))->geometry(), QRect(248, 280, 145, 33));
}

OHMIRA_TEST_SUITE(WindowsTest);
