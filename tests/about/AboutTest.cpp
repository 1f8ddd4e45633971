// The About dialog: focus, closing keys, hover looks, tooltips, links, logo,
// and that each showing starts afresh.

#include <functional>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <QUrl>

#include "about/About.h"
#include "about/Contacts.h"
#include "about/PictureBox.h"
#include "platform/Fonts.h"
#include "platform/Placement.h"
#include "platform/ShellOpen.h"
#include "tests/support/TestSuites.h"

using namespace ohmira::contacts;
using ohmira::about::PictureBox;
using ohmira::platform::CentredOrigin;

using DialogAction = std::function<void(TF_About&)>;
// Registers the function type with Qt's meta-type system, so that addColumn and QFETCH can carry
// an action as a table cell. It stands outside the namespaces because the macro specialises a
// template of Qt's own.
Q_DECLARE_METATYPE(DialogAction)

namespace {

// Sends the event straight to the control, so hover tests do not depend on where the real pointer
// is. sendEvent runs the handlers before it returns and takes no ownership, hence the event on the
// stack.
void Enter(QWidget* control) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), control->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(control, &enter);
}

void Leave(QWidget* control) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(control, &leave);
}

// Reads the colour the palette asks for; IsDrawnIn checks what actually reaches the screen, which
// a style could paint differently.
QColor TextColour(const QWidget* control) { return control->palette().color(QPalette::WindowText); }

// True when some pixel of the control, as drawn, has exactly this colour.
bool IsDrawnIn(QWidget* control, const QColor& colour) {
    // grab() renders the control into a pixmap. Smoothed glyph edges are blends of text and
    // ground, so a match needs at least one fully covered pixel. QColor::rgb() ignores the alpha.
    const QImage drawn = control->grab().toImage();
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y).rgb() == colour.rgb()) return true;
    return false;
}

// The bytes the desktop is handed: the site label as percent-encoded UTF-8.
QByteArray MessengerLink(const QString& number, const QString& siteLabel) {
    // toPercentEncoding works byte by byte on the UTF-8 text, so one Chinese character becomes
    // three escapes: 公 is E5 85 AC and is sent as %E5%85%AC.
    return "tencent://message/?uin=" + number.toLatin1() +
           "&Site=" + siteLabel.toUtf8().toPercentEncoding() + "&Menu=no";
}

}  // namespace

// Qt Test calls initTestCase once, then init, the test and cleanup for each test or data row, and
// cleanupTestCase at the end. A slot whose name ends in _data fills the table for the slot without
// that ending. The tests share the dialog and the list of opened links, which init and cleanup
// reset.
class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void memoHasTheFocusAndTakesTyping();
    void tabVisitsMemoAndButtonThenTheLinks();
    void closesOnlyByTheCloseCommands_data();
    void closesOnlyByTheCloseCommands();
    void linkLabelsHighlightWhileHovered_data();
    void linkLabelsHighlightWhileHovered();
    void onlyMailAndWebsiteLabelsHaveTooltips();
    void tooltipsKeepTheDesktopTiming();
    void eachLinkControlOpensItsLink_data();
    void eachLinkControlOpensItsLink();
    void memoHoldsHeadingAndHandBrokenProfile();
    void pictureOriginHalvesTowardZero_data();
    void pictureOriginHalvesTowardZero();
    void logoIsCentredAndClipped();
    void isCentredOnTheDesktopEachTimeShown();
    void reopenedDialogIsFresh();
    void blueLinesKeepALightGround_data();
    void blueLinesKeepALightGround();

private:
    // Shows a new dialog and waits until it has the keyboard.
    TF_About& openDialog();
    // Finds a control of the open dialog by object name and class; call openDialog first, since
    // there is no check for a missing dialog.
    template <class Control = QWidget>
    Control* control(const char* name) const;

    // Owned here; set by openDialog and destroyed by cleanup, so references to the dialog or its
    // controls end with the test.
    std::unique_ptr<TF_About> dialog_;
    // Links the controls asked to open, in order, as recorded by the opener that initTestCase
    // installs.
    QList<QByteArray> opened_;
};

// The opener records links instead of passing them to the desktop, so clicking a link in a test
// starts no browser or mail program.
void AboutTest::initTestCase() {
    ohmira::platform::InstallFontSubstitutions();
    ohmira::platform::SetLinkOpener([this](const QByteArray& link) { opened_ << link; });
}

// Without this, links from an earlier row would upset the count of exactly one in
// eachLinkControlOpensItsLink.
void AboutTest::init() { opened_.clear(); }

// Runs after a failed check too, because a failing QCOMPARE merely returns from the test function.
void AboutTest::cleanup() { dialog_.reset(); }

// Replaces the lambda, which holds this object's address and must not be called once the object is
// gone.
void AboutTest::cleanupTestCase() { ohmira::platform::SetLinkOpener({}); }

TF_About& AboutTest::openDialog() {
    // The new dialog is built before the assignment deletes the previous one, so on a second call
    // both exist for a moment.
    dialog_ = std::make_unique<TF_About>();
    dialog_->show();
    dialog_->activateWindow();
    // Keys sent to the window reach the focused control, which needs an active window. The helper
    // must return a reference and so cannot leave through QVERIFY; qFatal ends the run instead.
    if (!QTest::qWaitForWindowActive(dialog_.get())) qFatal("the About dialog never became active");
    return *dialog_;
}

template <class Control>
Control* AboutTest::control(const char* name) const {
    // findChild searches all levels and matches the class as well as the name, so a control that
    // changed its class is also reported as not found.
    auto* found = dialog_->findChild<Control*>(QLatin1String(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

void AboutTest::blueLinesKeepALightGround_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light theme") << false;
    QTest::newRow("dark theme") << true;
}

// The blue lines keep their colour and, where the system's face is dark, a
// light ground of their own; under a light theme they are drawn exactly as
// before, on the dialog's own face, and the lines in the theme's text colour
// follow the theme either way.
void AboutTest::blueLinesKeepALightGround() {
    QFETCH(bool, dark);
    // The palette belongs to the whole application and outlasts this test, so it is kept to be put
    // back at the end.
    const QPalette original = QApplication::palette();
    if (dark) {
        // The two colours are the button face and the window ground; Qt derives the other roles
        // from them. The text colour is then set outright to a light grey.
        QPalette theme(QColor(53, 53, 53), QColor(35, 35, 35));
        theme.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(theme);
    }
    const QColor face = QApplication::palette().color(QPalette::Button);
    TF_About& dialog = openDialog();
    for (const char* name : {"Label3", "Label8", "Label9"}) {
        auto* line = control<QLabel>(name);
        QCOMPARE(line->palette().color(QPalette::WindowText), QColor(Qt::blue));
        // The label fills its own ground under the dark theme and leaves it to the dialog under
        // the light one.
        QCOMPARE(line->autoFillBackground(), dark);
        // The corner pixel is taken as a sample of the ground behind the text.
        const QColor ground = line->grab().toImage().pixelColor(0, 0);
        if (dark) {
            // Lightness runs from 0 to 255. The dark face of this test, grey 53, has lightness 53
            // and would fail if it showed through.
            QVERIFY2(ground.lightness() >= 200, name);
        } else {
            QCOMPARE(ground, face);
        }
    }
    for (const char* name : {"Label4", "Label6", "Label7"}) {
        QVERIFY2(!control<QLabel>(name)->autoFillBackground(), name);
        QCOMPARE(control<QLabel>(name)->palette().color(QPalette::WindowText),
                 dialog.palette().color(QPalette::WindowText));
    }
    // The dialog goes before the palette changes back, so the change reaches no dialog under test.
    dialog_.reset();
    QApplication::setPalette(original);
}

void AboutTest::memoHasTheFocusAndTakesTyping() {
    TF_About& dialog = openDialog();
    auto* memo = control<QPlainTextEdit>("Memo1");
    QCOMPARE(QApplication::focusWidget(), memo);

    const QString before = memo->toPlainText();
    // Sent to the window and not to the memo, so the key takes the path of real typing and lands
    // wherever the focus is.
    QTest::keyClick(dialog.windowHandle(), Qt::Key_X);
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    // One character for the x and one for the line break: Enter edits the text here and does not
    // press a button.
    QCOMPARE(memo->toPlainText().size(), before.size() + 2);
    QVERIFY(memo->toPlainText().contains(QStringLiteral("x\n")));
}

// The memo and the button come first, as the dialog was made; then the links,
// top to bottom, for keyboard users; then the memo again.
void AboutTest::tabVisitsMemoAndButtonThenTheLinks() {
    TF_About& dialog = openDialog();
    // The focus starts in the memo, so the first Tab must reach the button. A plain text edit
    // inserts a tab character by default, so this step also shows that the memo lets Tab move on.
    // The seventh Tab closes the circle.
    for (const char* next :
         {"BitBtn1", "Label3", "Label9", "Label5", "label1", "Label2", "Memo1"}) {
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(next));
    }
}

void AboutTest::closesOnlyByTheCloseCommands_data() {
    QTest::addColumn<DialogAction>("action");
    QTest::addColumn<bool>("closes");

    // Builds an action that presses a key. The inner lambda copies key and modifiers, since it
    // runs long after this call has returned.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [=](TF_About& dialog) { QTest::keyClick(dialog.windowHandle(), key, modifiers); };
    };
    // A QDialog by default rejects itself on Esc; this row holds the dialog to staying open.
    QTest::newRow("Esc") << DialogAction(press(Qt::Key_Escape)) << false;
    QTest::newRow("Enter in the memo") << DialogAction(press(Qt::Key_Return)) << false;
    QTest::newRow("Alt+C") << DialogAction(press(Qt::Key_C, Qt::AltModifier)) << true;
    QTest::newRow("Enter on the focused button") << DialogAction([=](TF_About& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setFocus();
        press(Qt::Key_Return)(dialog);
    }) << true;
    QTest::newRow("click on the button") << DialogAction([](TF_About& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1")),
                          Qt::LeftButton);
    }) << true;
    QTest::newRow("caption close button")
        << DialogAction([](TF_About& dialog) { dialog.close(); }) << true;
}

void AboutTest::closesOnlyByTheCloseCommands() {
    QFETCH(DialogAction, action);
    QFETCH(bool, closes);
    TF_About& dialog = openDialog();
    // The spy must exist before the action, because closing may emit finished while the action is
    // still running.
    QSignalSpy finished(&dialog, &QDialog::finished);

    action(dialog);

    if (!closes) {
        QVERIFY(dialog.isVisible());
        QCOMPARE(finished.size(), 0);
        return;
    }
    // A mnemonic presses the button visibly first, so its click comes later.
    QTRY_COMPARE(finished.size(), 1);
    // Each way of closing must end in the same result, Rejected, whichever command was used.
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void AboutTest::linkLabelsHighlightWhileHovered_data() {
    QTest::addColumn<QString>("name");
    // The colour the label must show once the pointer has gone: black for three of them, blue for
    // two.
    QTest::addColumn<QColor>("leftColour");
    QTest::newRow("label1") << QStringLiteral("label1") << QColor(Qt::black);
    QTest::newRow("Label2") << QStringLiteral("Label2") << QColor(Qt::black);
    QTest::newRow("Label5") << QStringLiteral("Label5") << QColor(Qt::black);
    QTest::newRow("Label3") << QStringLiteral("Label3") << QColor(Qt::blue);
    QTest::newRow("Label9") << QStringLiteral("Label9") << QColor(Qt::blue);
}

void AboutTest::linkLabelsHighlightWhileHovered() {
    QFETCH(QString, name);
    QFETCH(QColor, leftColour);
    openDialog();
    auto* label = control<QLabel>(name.toLatin1().constData());

    Enter(label);
    QCOMPARE(TextColour(label), QColor(Qt::red));
    QVERIFY(IsDrawnIn(label, Qt::red));
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(label->font().underline());
    QVERIFY(!label->font().bold());
    // The underline and weight change the font, so the label must be refitted to its text, or the
    // text could be cut off.
    QCOMPARE(label->size(), label->sizeHint());

    Leave(label);
    QCOMPARE(TextColour(label), leftColour);
    QVERIFY(IsDrawnIn(label, leftColour));
    QVERIFY(!IsDrawnIn(label, Qt::red));
    QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    // An arrow set explicitly would show the same shape but leave this attribute on; the label
    // must give its cursor up altogether.
    QVERIFY(!label->testAttribute(Qt::WA_SetCursor));
    QVERIFY(!label->font().underline());
    QVERIFY(!label->font().bold());
    QCOMPARE(label->size(), label->sizeHint());
}

void AboutTest::onlyMailAndWebsiteLabelsHaveTooltips() {
    openDialog();
    QMap<QString, QString> tooltips;
    // Collecting the tooltips of all child widgets and comparing the whole map also catches a
    // tooltip that appears where none belongs. findChildren leaves out the dialog itself, so that
    // is added below.
    for (const QWidget* widget : dialog_->findChildren<QWidget*>())
        if (!widget->toolTip().isEmpty()) tooltips.insert(widget->objectName(), widget->toolTip());
    if (!dialog_->toolTip().isEmpty())
        tooltips.insert(QStringLiteral("dialog"), dialog_->toolTip());

    const QMap<QString, QString> expected{
        {QStringLiteral("label1"), QStringLiteral("发送电子邮件给我们。")},
        {QStringLiteral("Label2"), QStringLiteral("技术支持网站。")},
    };
    QCOMPARE(tooltips, expected);
}

// Shown once the pointer has rested 500 ms, hidden 2500 ms later.
void AboutTest::tooltipsKeepTheDesktopTiming() {
    openDialog();
    for (const char* name : {"label1", "Label2"}) {
        QWidget* label = control(name);
        QCOMPARE(label->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, label), 500);
        const QPoint inside = label->mapToGlobal(QPoint(2, 2));
        // Sent by hand, the event skips the wake-up delay, which is checked above through the
        // style hint.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), inside);
        QElapsedTimer shown;
        // Started before the tip appears, so the time measured covers its whole showing.
        shown.start();
        QApplication::sendEvent(label, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), label->toolTip());
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 8000);
        // Qt's own timing would keep a tip of this length up for 10 s.
        QVERIFY2(shown.elapsed() < 8000, name);
    }
}

void AboutTest::eachLinkControlOpensItsLink_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("link");
    QTest::newRow("label1") << QStringLiteral("label1") << "mailto:" + kMakerEmail.toLatin1();
    QTest::newRow("Label2") << QStringLiteral("Label2") << kMakerWebsite.toLatin1();
    QTest::newRow("Label5") << QStringLiteral("Label5")
                            << MessengerLink(kMakerMessenger, kMakerName);
    QTest::newRow("Label3") << QStringLiteral("Label3") << kAffiliateTrainingPage.toLatin1();
    QTest::newRow("Label9") << QStringLiteral("Label9")
                            << MessengerLink(kAffiliateMessenger, kAffiliateName);
    QTest::newRow("Image1") << QStringLiteral("Image1") << kAffiliateHomePage.toLatin1();
}

void AboutTest::eachLinkControlOpensItsLink() {
    QFETCH(QString, name);
    QFETCH(QByteArray, link);
    openDialog();

    QTest::mouseClick(control(name.toLatin1().constData()), Qt::LeftButton);

    QCOMPARE(opened_.size(), 1);
    QCOMPARE(opened_.first(), link);
    // Opening a link must leave the dialog on the screen.
    QVERIFY(dialog_->isVisible());
}

void AboutTest::memoHoldsHeadingAndHandBrokenProfile() {
    openDialog();
    const QStringList lines =
        control<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n'));
    const QString indent(8, QLatin1Char(' '));

    // A heading, a blank line and 13 lines of profile.
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines[0], QStringLiteral("==============公 司 简 介=============="));
    QCOMPARE(lines[1], QString());
    int paragraphs = 0;
    for (const QString& line : lines.mid(2)) {
        QVERIFY2(line.size() <= 18, qPrintable(line));
        // A paragraph begins with eight blanks; the lines broken by hand within it do not.
        paragraphs += line.startsWith(indent) ? 1 : 0;
    }
    QCOMPARE(paragraphs, 2);
    QVERIFY(lines[2].startsWith(indent));
}

void AboutTest::pictureOriginHalvesTowardZero_data() {
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("origin");
    // Width (125 - 131) / 2 = -3 and height (118 - 113) / 2 = 2, the half row being dropped.
    QTest::newRow("About logo") << QSize(125, 118) << QSize(131, 113) << QPoint(-3, 2);
    // (10 - 15) / 2 is -2 when halved toward zero; rounding down would give -3.
    QTest::newRow("odd overhang") << QSize(10, 10) << QSize(15, 15) << QPoint(-2, -2);
    QTest::newRow("odd room") << QSize(15, 15) << QSize(10, 10) << QPoint(2, 2);
    QTest::newRow("same size") << QSize(20, 30) << QSize(20, 30) << QPoint(0, 0);
}

void AboutTest::pictureOriginHalvesTowardZero() {
    QFETCH(QSize, box);
    QFETCH(QSize, picture);
    QFETCH(QPoint, origin);
    QCOMPARE(CentredOrigin(box, picture), origin);
}

void AboutTest::logoIsCentredAndClipped() {
    openDialog();
    auto* image = control<PictureBox>("Image1");
    const QImage logo = image->Picture();
    QCOMPARE(logo.size(), QSize(131, 113));

    const QImage shown = image->grab().toImage();
    QCOMPARE(shown.size(), QSize(125, 118));
    // 3 columns are cut off on the left, 2 rows of background lie above.
    QCOMPARE(shown.pixel(0, 2), logo.pixel(3, 0));
    // The same origin (-3, 2) at the other end: 124 + 3 = 127 and 114 - 2 = 112, the logo's last
    // row.
    QCOMPARE(shown.pixel(124, 114), logo.pixel(127, 112));
    QCOMPARE(QColor(shown.pixel(60, 0)), dialog_->palette().color(QPalette::Button));
    QCOMPARE(image->cursor().shape(), Qt::ArrowCursor);
}

void AboutTest::isCentredOnTheDesktopEachTimeShown() {
    TF_About& dialog = openDialog();
    // The virtual geometry spans all screens of the desktop, not just the one the dialog is on.
    const QRect desktop = dialog.screen()->virtualGeometry();
    const QPoint centred =
        desktop.topLeft() + QPoint((desktop.width() - dialog.frameGeometry().width()) / 2,
                                   (desktop.height() - dialog.frameGeometry().height()) / 2);
    QCOMPARE(dialog.frameGeometry().topLeft(), centred);

    dialog.hide();
    // Moved away while hidden, so that the second showing has to centre it anew.
    dialog.move(centred + QPoint(40, 30));
    dialog.show();
    QCOMPARE(dialog.frameGeometry().topLeft(), centred);
}

void AboutTest::reopenedDialogIsFresh() {
    const auto look = [](const QLabel* label) {
        return std::tuple(TextColour(label), label->font().bold(), label->font().underline());
    };
    TF_About& first = openDialog();
    const QString storedProfile = control<QPlainTextEdit>("Memo1")->toPlainText();
    const auto storedHeading = look(control<QLabel>("Label3"));
    QTest::keyClick(first.windowHandle(), Qt::Key_A);
    Enter(control("Label3"));
    Leave(control("Label3"));
    // Makes sure that typing and hovering really left marks; otherwise the comparison with the
    // next dialog would prove nothing.
    QVERIFY(look(control<QLabel>("Label3")) != storedHeading);
    QVERIFY(control<QPlainTextEdit>("Memo1")->toPlainText() != storedProfile);

    // Destroys the first dialog, so the reference to it must not be used from here on.
    openDialog();
    QCOMPARE(control<QPlainTextEdit>("Memo1")->toPlainText(), storedProfile);
    QVERIFY(look(control<QLabel>("Label3")) == storedHeading);
}

OHMIRA_TEST_SUITE(AboutTest);
#include "AboutTest.moc"
