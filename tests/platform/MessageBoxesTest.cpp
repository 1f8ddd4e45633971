/*
 * Tests the message boxes of the platform layer and the way RunCommand turns an exception into
 * such a box. A modal box holds up the call that opens it, so each test that opens one creates a
 * ModalBoxWatcher first, then makes the call, and afterwards asks the watcher what it saw. What
 * must be measured or done while the box is open goes into the watcher's callback. The table rows
 * carry enum values, which ShowBox and Throw turn into the actual call or exception.
 */
#include <stdexcept>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "core/number/NumberRules.h"
#include "platform/CommandGuard.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "tests/support/ModalBoxWatcher.h"
#include "tests/support/TestSuites.h"

using namespace ohmira::platform;

namespace {

enum class BoxKind { Refusal, Fault, Notice };
enum class ErrorKind { Fault, StandardError, Unknown };

// Set once by initTestCase and expected as the caption of each fault box, so tests of faults
// depend on that slot having run.
const QString kTitle = QStringLiteral("Divider");

// The caption reaches only the notice box; refusals and faults get theirs from the code under
// test.
void ShowBox(BoxKind kind, const QString& caption, const QString& message) {
    switch (kind) {
        case BoxKind::Refusal: ShowRefusalBox(message); break;
        case BoxKind::Fault: ReportFault(ohmira::CalcFault(message.toStdString())); break;
        case BoxKind::Notice: ShowNoticeBox(caption, message); break;
    }
}

[[noreturn]] void Throw(ErrorKind kind, const char* message) {
    switch (kind) {
        case ErrorKind::Fault: throw ohmira::CalcFault(message);
        case ErrorKind::StandardError: throw std::runtime_error(message);
        // An int does not derive from std::exception, so only a handler for everything can catch
        // it.
        case ErrorKind::Unknown: throw 42;
    }
    // Reached only by a value outside the enum. Returning from a function marked noreturn would be
    // undefined behaviour, so this throws as well.
    throw 0;
}

// A window with two fields, the second one holding the focus.
struct TwoFieldWindow {
    // Declared before the fields because they take it as their parent while the struct is being
    // built. The window deletes them in its destructor, so the struct must not.
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);

    TwoFieldWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        // The focus takes effect only once the window is active, which the window system grants
        // later; tests therefore wait for that before they look at focusWidget.
        second->setFocus();
    }
};

class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetApplicationTitle(kTitle); }
    void boxes_data();
    void boxes();
    void captionShownWhole_data();
    void captionShownWhole();
    // QtTest finds a test's table by the _data suffix, so this hands the same rows to a second
    // test.
    void textInTheCalculatorsFamily_data() { captionShownWhole_data(); }
    void textInTheCalculatorsFamily();
    void focusReturnsToTheFieldThatHadIt();
    void aFieldDeletedWhileTheBoxIsOpenIsLeftAlone();
    void errorsLeavingACommand_data();
    void errorsLeavingACommand();
    void aFaultInAClickedButtonLeavesItReleased();
};

void MessageBoxesTest::boxes_data() {
    QTest::addColumn<BoxKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expectedCaption");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QMessageBox::Icon>("expectedIcon");

    // Pointer and length are passed together, so the conversion does not depend on a closing zero.
    // The length counts UTF-8 bytes, not characters.
    const QString refused = QString::fromUtf8(ohmira::kRefusedKeyMessage.data(),
                                              qsizetype(ohmira::kRefusedKeyMessage.size()));
    QTest::newRow("refusal") << BoxKind::Refusal << QString() << refused
                             << QStringLiteral("错误提示:") << refused << QMessageBox::NoIcon;
    // A fault's message arrives without a full stop and must be shown with one, under the
    // application's title.
    QTest::newRow("fault gets title and full stop")
        << BoxKind::Fault << QString() << QStringLiteral("Floating point division by zero")
        << kTitle << QStringLiteral("Floating point division by zero.") << QMessageBox::Critical;
    // Left to guess the format, Qt could take the tags for rich text and show a bold 1. They must
    // appear as typed, which is also why boxes() checks for PlainText.
    QTest::newRow("fault quoting markup")
        << BoxKind::Fault << QString()
        << QStringLiteral("'<b>1</b>' is not a valid floating point value") << kTitle
        << QStringLiteral("'<b>1</b>' is not a valid floating point value.")
        << QMessageBox::Critical;
    // A notice keeps the caller's caption and message unchanged, with nothing added at the end.
    QTest::newRow("notice") << BoxKind::Notice << QStringLiteral("提示")
                            << QStringLiteral("没找到画图程序，请确认是否已正确安装！")
                            << QStringLiteral("提示")
                            << QStringLiteral("没找到画图程序，请确认是否已正确安装！")
                            << QMessageBox::NoIcon;
}

void MessageBoxesTest::boxes() {
    QFETCH(BoxKind, kind);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    QFETCH(QString, expectedCaption);
    QFETCH(QString, expectedText);
    QFETCH(QMessageBox::Icon, expectedIcon);

    const ohmira::tests::ModalBoxWatcher closer;
    ShowBox(kind, caption, message);

    // Checked before lastBox is asked for, so that a box that never appeared fails here.
    QVERIFY(closer.boxesSeen() > 0);
    const ohmira::tests::SeenBox& box = closer.lastBox();
    QCOMPARE(box.caption, expectedCaption);
    QCOMPARE(box.text, expectedText);
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.icon, expectedIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The standard buttons alone would not reveal a custom one, so the total is checked too.
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QVERIFY(!box.hasParent);
}

void MessageBoxesTest::captionShownWhole_data() {
    QTest::addColumn<BoxKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    const QString refused = QString::fromUtf8(ohmira::kRefusedKeyMessage.data(),
                                              qsizetype(ohmira::kRefusedKeyMessage.size()));
    QTest::newRow("refusal") << BoxKind::Refusal << QString() << refused;
    QTest::newRow("fault") << BoxKind::Fault << QString()
                           << QStringLiteral("Floating point overflow");
    // With a single character as its message, the text gives the box hardly any width, so the room
    // must be made for the caption.
    QTest::newRow("notice, a short message")
        << BoxKind::Notice << QStringLiteral("提示") << QStringLiteral("好");
}

// The box is wide enough for its caption, in the bold title font, beside a
// frame's icon and three buttons, each a square twice the caption's height;
// nothing else of it changes (see boxes).
void MessageBoxesTest::captionShownWhole() {
    QFETCH(BoxKind, kind);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    int width = 0;
    QString shownCaption;
    // Measured from the callback, because the box is no longer the active modal widget once
    // ShowBox has returned. If none were found, width would stay 0 and the comparison below would
    // fail.
    const ohmira::tests::ModalBoxWatcher closer([&] {
        if (const QWidget* box = QApplication::activeModalWidget()) {
            width = box->width();
            shownCaption = box->windowTitle();
        }
    });
    ShowBox(kind, caption, message);
    QCOMPARE(closer.boxesSeen(), 1);
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Four squares, one for the icon and three for the buttons: with a caption 16 pixels high they
    // take 4 * 2 * 16 = 128 pixels beside the text.
    const int needed = metrics.horizontalAdvance(shownCaption) + 4 * 2 * metrics.height();
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

// Its message and its button name the family the calculators are drawn in,
// which every target has, and show it.
void MessageBoxesTest::textInTheCalculatorsFamily() {
    QFETCH(BoxKind, kind);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    QStringList named;
    QStringList shown;
    const ohmira::tests::ModalBoxWatcher closer([&] {
        const QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        QList<const QWidget*> parts;
        // The object name Qt itself gives to the text label of a QMessageBox. Should it not be
        // found, the count of two below fails.
        if (const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            parts << text;
        for (const QPushButton* button : box->findChildren<QPushButton*>()) parts << button;
        for (const QWidget* part : parts) {
            // The family asked for and the one the system really uses can differ when a font is
            // missing, so both are collected.
            named << part->font().family();
            shown << QFontInfo(part->font()).family();
        }
    });
    ShowBox(kind, caption, message);
    QCOMPARE(closer.boxesSeen(), 1);
    QCOMPARE(named.size(), 2);  // the message and OK
    const QFont calculators = PixelFont(families::kMsSansSerif, 19);
    for (qsizetype i = 0; i < named.size(); ++i) {
        QCOMPARE(named[i], calculators.family());
        QCOMPARE(shown[i], QFontInfo(calculators).family());
    }
}

void MessageBoxesTest::focusReturnsToTheFieldThatHadIt() {
    TwoFieldWindow fixture;
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    // Makes sure the second field has the focus beforehand; otherwise the check at the end would
    // prove nothing.
    QCOMPARE(QApplication::focusWidget(), fixture.second);

    const ohmira::tests::ModalBoxWatcher closer;
    ShowRefusalBox(QStringLiteral("请输入正确的数据！"));

    QVERIFY(closer.boxesSeen() > 0);
    // The window system hands activation back some time after the box closes, so this retries
    // until it has. The focus widget is known only while a window is active, hence this order.
    QTRY_COMPARE(QApplication::activeWindow(), &fixture.window);
    QCOMPARE(QApplication::focusWidget(), fixture.second);
}

void MessageBoxesTest::aFieldDeletedWhileTheBoxIsOpenIsLeftAlone() {
    TwoFieldWindow fixture;
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));

    // The field that had the focus goes while the box is open, so the code that gives the focus
    // back must cope with a widget that no longer exists. Deleting it also takes it from its
    // parent, so the window does not delete it again.
    const ohmira::tests::ModalBoxWatcher closer([&fixture] { delete fixture.second; });
    ShowRefusalBox(QStringLiteral("请输入正确的数据！"));

    QVERIFY(closer.boxesSeen() > 0);
    QTRY_COMPARE(QApplication::activeWindow(), &fixture.window);
}

void MessageBoxesTest::errorsLeavingACommand_data() {
    QTest::addColumn<ErrorKind>("kind");
    QTest::addColumn<QString>("expectedText");

    QTest::newRow("unreadable number")
        << ErrorKind::Fault << QStringLiteral("'1.2.3' is not a valid floating point value.");
    // Expects the same text as the fault above: whatever the exception's class, its own message is
    // shown with a full stop added.
    QTest::newRow("other standard error")
        << ErrorKind::StandardError
        << QStringLiteral("'1.2.3' is not a valid floating point value.");
    // Such an exception carries no message to quote, so a fixed text stands in for it.
    QTest::newRow("unknown error") << ErrorKind::Unknown << QStringLiteral("Unknown error.");
}

void MessageBoxesTest::errorsLeavingACommand() {
    QFETCH(ErrorKind, kind);
    QFETCH(QString, expectedText);

    const ohmira::tests::ModalBoxWatcher closer;
    // RunCommand has to keep the exception to itself; one that got out would end the test before
    // the checks.
    RunCommand([kind] { Throw(kind, "'1.2.3' is not a valid floating point value"); });

    QVERIFY(closer.boxesSeen() > 0);
    QCOMPARE(closer.lastBox().caption, kTitle);
    QCOMPARE(closer.lastBox().text, expectedText);
    QCOMPARE(closer.lastBox().icon, QMessageBox::Critical);
}

void MessageBoxesTest::aFaultInAClickedButtonLeavesItReleased() {
    QPushButton button(QStringLiteral("Vout"));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    int runs = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        RunCommand([&] {
            ++runs;
            // Stands for a command that fails while it holds the mouse, and so never reaches code
            // of its own that would let go.
            button.grabMouse();
            throw ohmira::CalcFault("Floating point division by zero");
        });
    });

    const ohmira::tests::ModalBoxWatcher closer;
    QTest::mouseClick(&button, Qt::LeftButton);
    // The second click counts only if the first left the button and the mouse usable, so two runs
    // and two boxes are expected.
    QTest::mouseClick(&button, Qt::LeftButton);

    QCOMPARE(runs, 2);
    QCOMPARE(closer.boxesSeen(), 2);
    QVERIFY(!button.isDown());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

}  // namespace

OHMIRA_TEST_SUITE(MessageBoxesTest);

#include "MessageBoxesTest.moc"
