// How the program meets the desktop. What assistive tools see, inside the
// process: names and descriptions of every control, markers and status
// panels named by their (shortened) texts, the announcements of a solution
// and of a changed text, the About dialog's links by keyboard. The fixed
// looks under a dark theme, and the pictures on dense screens. What really
// reaches a screen reader over the AT-SPI bus is tested in tests/atspi.

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QUrl>

#include "about/About.h"
#include "platform/JpegImage.h"
#include "platform/ShellOpen.h"
#include "resources/PictureVariants.h"
#include "resources/ResourcePaths.h"
#include "shell/MainMDI.h"
#include "shell/StatusPanels.h"
#include "tests/support/TestSuites.h"
#include "windows/Marker.h"

namespace {

// Qt keeps one interface per object and hands out the same one again, so tests may compare these
// pointers.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Value and name changes seen while a test listens.
struct ValueChange {
    // Kept for its identity, to be compared with a control's address.
    QObject* object;
    QString value;
};
// These lists are global because Qt's update handler is a plain function pointer that cannot carry
// a recorder along.
QList<ValueChange> g_valueChanges;
// Holds interfaces, not objects, because a status panel has no object of its own and could not be
// told apart by one.
QList<QAccessibleInterface*> g_nameChanges;

// Qt passes events on only while an assistive tool listens; the platform's
// switch is how Qt's own tests stand in for one.
void SetAssistiveToolListening(bool listening) {
    // A platform without accessibility support gives null, and the switch then does nothing.
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        platform->setActive(listening);
    }
}

void RecordChange(QAccessibleEvent* event) {
    if (event->type() == QAccessible::ValueChanged) {
        // The type check just made is what allows this cast. The value is copied as text because
        // the event lasts only for the call.
        const auto* change = static_cast<QAccessibleValueChangeEvent*>(event);
        g_valueChanges.append({event->object(), change->value().toString()});
    } else if (event->type() == QAccessible::NameChanged) {
        g_nameChanges.append(event->accessibleInterface());
    }
}

// Records the changes announced while it lives, as a listening tool would.
class ChangeRecorder {
public:
    // The lists are emptied before listening starts, so a test sees only what was announced during
    // this recorder's life.
    ChangeRecorder() {
        g_valueChanges.clear();
        g_nameChanges.clear();
        QAccessible::installUpdateHandler(RecordChange);
        SetAssistiveToolListening(true);
    }
    // Listening stops, but the lists keep their contents, so a test may read them after the
    // recorder has gone out of scope.
    ~ChangeRecorder() {
        SetAssistiveToolListening(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    // A copy's destructor would switch listening off while the first recorder is still in use.
    ChangeRecorder(const ChangeRecorder&) = delete;
    ChangeRecorder& operator=(const ChangeRecorder&) = delete;
};

}  // namespace

// Tests start with a fresh main window and open the calculation windows as a user does, through
// the menu actions. Controls are then sought in whichever document window is active, so open() has
// to come before control().
class DesktopIntegrationTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void controlNames_data();
    void controlNames();
    void markersSayWhatTheyMark_data();
    void markersSayWhatTheyMark();
    void everyControlOfAWindowIsToldApart_data();
    void everyControlOfAWindowIsToldApart();
    void markerValueIsItsText();
    void markerNameIsItsShownText();
    void solutionAnnouncesTheTargetValue();
    void statusPanelsAreExposed();
    void clockAnnouncesOnlyAChangedText();
    void aboutLinksByKeyboard();
    void aboutLinkClickKeepsTheFocus();
    void fixedColoursKeepTheirBackground_data();
    void fixedColoursKeepTheirBackground();
    void densePicturesKeepTheirSize_data();
    void densePicturesKeepTheirSize();

private:
    QMdiSubWindow* open(const char* menuItem);
    template <class Control = QWidget>
    Control* control(const char* name) const;

    // Owned by the suite: made in init(), deleted in cleanup().
    TMainMDI* window_ = nullptr;
};

void DesktopIntegrationTest::init() {
    window_ = new TMainMDI;
    window_->show();
    // A failure here keeps the test itself from running against a window that is not on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void DesktopIntegrationTest::cleanup() {
    delete window_;
    window_ = nullptr;
    // Objects marked for later deletion wait for an event loop that may not turn between tests.
    // Flushing them here keeps leftovers of one test out of the next. The null receiver means all
    // objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QMdiSubWindow* DesktopIntegrationTest::open(const char* menuItem) {
    // Triggering runs the action's slots before it returns, so the new window can be asked for
    // right away. The menu item has to exist, since the result of the search is used unchecked.
    window_->findChild<QAction*>(QLatin1String(menuItem))->trigger();
    return window_->Documents()->activeSubWindow();
}

template <class Control>
Control* DesktopIntegrationTest::control(const char* name) const {
    QMdiSubWindow* active = window_->Documents()->activeSubWindow();
    // Gives null when no document is active or when the active one has no such control of that
    // type.
    return active ? active->findChild<Control*>(QLatin1String(name)) : nullptr;
}

void DesktopIntegrationTest::controlNames_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    // Edit and Button controls with the same number belong to the same quantity within a window,
    // and the button's name is the field's with 计算 in front. The numbering differs between
    // windows: Edit1 is the input voltage in K1, the total resistance in U1 and the output voltage
    // in MenuWindow.
    const struct {
        const char* menuItem;
        const char* control;
        const char* name;
        const char* unit;
    } rows[] = {
        {"K1", "Edit1", "输入电压 Vin (V)", "V"},
        {"K1", "Edit2", "输出电压 Vout (V)", "V"},
        {"K1", "Edit3", "R1 阻值 (Ω)", "Ω"},
        {"K1", "Edit4", "R2 阻值 (Ω)", "Ω"},
        {"K1", "Button1", "计算输入电压 Vin (V)", "V"},
        {"K1", "Button2", "计算输出电压 Vout (V)", "V"},
        {"K1", "Button3", "计算R1 阻值 (Ω)", "Ω"},
        {"K1", "Button4", "计算R2 阻值 (Ω)", "Ω"},
        {"U1", "Edit1", "总电阻 R总 (Ω)", "Ω"},
        {"U1", "Edit2", "R1 阻值 (Ω)", "Ω"},
        {"U1", "Edit3", "R2 阻值 (Ω)", "Ω"},
        {"U1", "Button1", "计算总电阻 R总 (Ω)", "Ω"},
        {"U1", "Button2", "计算R1 阻值 (Ω)", "Ω"},
        {"U1", "Button3", "计算R2 阻值 (Ω)", "Ω"},
        {"MenuWindow", "Edit1", "输出电压 Vout (V)", "V"},
        {"MenuWindow", "Edit2", "R1 阻值 (Ω)", "Ω"},
        {"MenuWindow", "Edit3", "R2 阻值 (Ω)", "Ω"},
        {"MenuWindow", "Button1", "计算输出电压 Vout (V)", "V"},
        {"MenuWindow", "Button2", "计算R1 阻值 (Ω)", "Ω"},
        {"MenuWindow", "Button3", "计算R2 阻值 (Ω)", "Ω"},
    };
    for (const auto& row : rows) {
        // Object names repeat across the windows, so the row name carries both parts, as in "K1
        // Edit1". The names and units hold characters outside Latin-1 and are therefore read as
        // UTF-8.
        QTest::addRow("%s %s", row.menuItem, row.control)
            << QString::fromLatin1(row.menuItem) << QString::fromLatin1(row.control)
            << QString::fromUtf8(row.name) << QString::fromUtf8(row.unit);
    }
}

void DesktopIntegrationTest::controlNames() {
    QFETCH(QString, menuItem);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, unit);
    open(menuItem.toLatin1().constData());
    // The fetched string named control hides the member function, hence the explicit this.
    QWidget* widget = this->control(control.toLatin1().constData());
    QVERIFY(widget);
    QAccessibleInterface* accessible = Accessible(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    const QString description = accessible->text(QAccessible::Description);
    // Only the unit is pinned down, so the rest of the description may be reworded without
    // touching this test.
    QVERIFY2(description.contains(QStringLiteral("单位 ") + unit), qPrintable(description));
}

void DesktopIntegrationTest::markersSayWhatTheyMark_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("description");
    // Marker numbers do not follow the field numbers: in U1, StaticText1 marks R1, while Edit1 is
    // the total resistance.
    const struct {
        const char* menuItem;
        const char* control;
        const char* description;
    } rows[] = {
        {"K1", "StaticText1", "电路图标注 输入电压 Vin (V)"},
        {"K1", "StaticText2", "电路图标注 输出电压 Vout (V)"},
        {"K1", "StaticText3", "电路图标注 R1 阻值 (Ω)"},
        {"K1", "StaticText4", "电路图标注 R2 阻值 (Ω)"},
        {"U1", "StaticText1", "电路图标注 R1 阻值 (Ω)"},
        {"U1", "StaticText2", "电路图标注 R2 阻值 (Ω)"},
        {"U1", "StaticText3", "电路图标注 总电阻 R总 (Ω)"},
    };
    for (const auto& row : rows) {
        QTest::addRow("%s %s", row.menuItem, row.control)
            << QString::fromLatin1(row.menuItem) << QString::fromLatin1(row.control)
            << QString::fromUtf8(row.description);
    }
}

// A marker is named by what it shows, as a label is; what it marks is in
// its description.
void DesktopIntegrationTest::markersSayWhatTheyMark() {
    QFETCH(QString, menuItem);
    QFETCH(QString, control);
    QFETCH(QString, description);
    open(menuItem.toLatin1().constData());
    auto* marker = this->control<ohmira::windows::Marker>(control.toLatin1().constData());
    QVERIFY(marker);
    QAccessibleInterface* accessible = Accessible(marker);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    // Before anything has been calculated the marker shows no text, so its name is empty and the
    // description alone identifies it.
    QCOMPARE(accessible->text(QAccessible::Name), QString());
    marker->SetText(QStringLiteral("1000 Ω"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("1000 Ω"));
    // The new text changes the name and must leave the description as it was.
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void DesktopIntegrationTest::everyControlOfAWindowIsToldApart_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::newRow("series") << "K1";
    QTest::newRow("parallel") << "U1";
    QTest::newRow("regulator") << "MenuWindow";
}

// Fields and buttons by their names, markers (whose names are their
// changing texts) by their descriptions: a screen reader tells each apart.
void DesktopIntegrationTest::everyControlOfAWindowIsToldApart() {
    QFETCH(QString, menuItem);
    QMdiSubWindow* window = open(menuItem.toLatin1().constData());
    // One set serves both kinds, so a marker's description must also differ from every field's and
    // button's name.
    QSet<QString> identities;
    int controls = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString objectName = widget->objectName();
        const bool named = objectName.startsWith(QLatin1String("Edit")) ||
                           objectName.startsWith(QLatin1String("Button"));
        const bool marker = objectName.startsWith(QLatin1String("StaticText"));
        // The search goes through all levels of the window, so unit labels and Qt's inner widgets
        // turn up too and are skipped by name.
        if (!named && !marker) {
            continue;
        }
        ++controls;
        const QString identity =
            Accessible(widget)->text(marker ? QAccessible::Description : QAccessible::Name);
        QVERIFY2(!identity.isEmpty(), qPrintable(objectName));
        QVERIFY2(!identities.contains(identity),
                 qPrintable(objectName + QLatin1String(": ") + identity));
        identities.insert(identity);
    }
    // If the name prefixes matched nothing, the loop would pass without checking anything. By the
    // tables above, K1 has at least 12 such controls and U1 at least 9.
    QVERIFY(controls >= 7);
}

void DesktopIntegrationTest::markerValueIsItsText() {
    open("K1");
    // Three of the four quantities are entered and Button2 solves the fourth, so all four markers
    // have something to show.
    control<QLineEdit>("Edit1")->setText(QStringLiteral("12"));
    control<QLineEdit>("Edit3")->setText(QStringLiteral("1000"));
    control<QLineEdit>("Edit4")->setText(QStringLiteral("2000"));
    control<QPushButton>("Button2")->click();
    for (const char* name : {"StaticText1", "StaticText2", "StaticText3", "StaticText4"}) {
        auto* marker = control<QLabel>(name);
        QVERIFY(marker);
        // Guards the next check, which two empty texts would also pass.
        QVERIFY(!marker->text().trimmed().isEmpty());
        QCOMPARE(Accessible(marker)->text(QAccessible::Value), marker->text());
    }
}

// A text too long to take in is named by the shortened text the marker
// draws, never by the whole of it; a new text is announced as a new name.
void DesktopIntegrationTest::markerNameIsItsShownText() {
    open("K1");
    auto* marker = control<ohmira::windows::Marker>("StaticText1");
    QVERIFY(marker);
    // The text is 202 characters long: 200 digits, a blank and the unit.
    const QString longText = QString(200, QLatin1Char('7')) + QStringLiteral(" V");
    QList<QAccessibleInterface*> announced;
    {
        ChangeRecorder recorder;
        marker->SetText(longText);
        // The first change is set aside and the list emptied, so that an announcement from the
        // second, identical call can be told apart.
        announced = g_nameChanges;
        g_nameChanges.clear();
        marker->SetText(longText);
        QVERIFY2(g_nameChanges.isEmpty(), "the same text again is no news");
    }
    QAccessibleInterface* accessible = Accessible(marker);
    // This asks only that the marker is among the announced, so a name change elsewhere does no
    // harm.
    QVERIFY(announced.contains(accessible));
    const QString name = accessible->text(QAccessible::Name);
    QCOMPARE(name, marker->ShownText());
    // Shorter than the whole and marked by an ellipsis; the next check adds that the unit survives
    // the cut.
    QVERIFY2(name.size() < longText.size() && name.contains(QStringLiteral("…")), qPrintable(name));
    QVERIFY(name.endsWith(QStringLiteral(" V")));
    // The value still gives the full text, so nothing is lost to someone who asks for it.
    QCOMPARE(accessible->text(QAccessible::Value), longText);
}

void DesktopIntegrationTest::solutionAnnouncesTheTargetValue() {
    open("K1");
    // With 12 V in, 1000 Ω and 2000 Ω, the output is 12 × 2000 / (1000 + 2000) = 8 V.
    control<QLineEdit>("Edit1")->setText(QStringLiteral("12"));
    control<QLineEdit>("Edit3")->setText(QStringLiteral("1000"));
    control<QLineEdit>("Edit4")->setText(QStringLiteral("2000"));
    auto* target = control<QLineEdit>("Edit2");
    {
        // The recorder starts after the fields are filled, so the changes made by typing are not
        // recorded.
        ChangeRecorder recorder;
        control<QPushButton>("Button2")->click();
    }
    QCOMPARE(target->text(), QStringLiteral("8"));
    // Solving may change other controls as well, so the target's entry is looked for by its object
    // instead of by position.
    const auto announced = std::find_if(g_valueChanges.begin(), g_valueChanges.end(),
                                        [&](const ValueChange& c) { return c.object == target; });
    // Checked first, because the next line reads through the iterator.
    QVERIFY(announced != g_valueChanges.end());
    QCOMPARE(announced->value, QStringLiteral("8"));
    QCOMPARE(Accessible(target)->text(QAccessible::Value), QStringLiteral("8"));
}

void DesktopIntegrationTest::statusPanelsAreExposed() {
    QAccessibleInterface* bar = Accessible(window_->Panels());
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("状态栏"));
    QCOMPARE(bar->childCount(), 3);
    // Named by what they show, described by what they are.
    const QStringList descriptions{QStringLiteral("程序名称"), QStringLiteral("日期和时间"),
                                   QStringLiteral("技术支持")};
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* panel = bar->child(i);
        QVERIFY(panel);
        QCOMPARE(panel->text(QAccessible::Name), window_->Panels()->PanelText(i));
        QVERIFY(panel->text(QAccessible::Description).contains(descriptions.at(i)));
        QCOMPARE(panel->text(QAccessible::Value), window_->Panels()->PanelText(i));
        // The bar finds only panels it has already handed out, which the call to child() above has
        // seen to.
        QCOMPARE(bar->indexOfChild(panel), i);
        // The panel asks Qt for its parent anew and gets the same interface, so the tree reads
        // alike in both directions.
        QCOMPARE(panel->parent(), bar);
    }
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("Ohmira"));
    // The clock's panel reads what it shows after its first tick.
    QTRY_VERIFY_WITH_TIMEOUT(!bar->child(1)->text(QAccessible::Name).isEmpty(), 3000);
}

// The clock is set every second; only a new text is announced.
void DesktopIntegrationTest::clockAnnouncesOnlyAChangedText() {
    ohmira::shell::StatusPanels* panels = window_->Panels();
    QAccessibleInterface* clock = Accessible(panels)->child(1);
    ChangeRecorder recorder;
    // A fixed moment in the past differs from whatever the clock shows, so this call is sure to
    // change the text.
    panels->SetPanelText(1, QStringLiteral("2024年03月07 下午 03:04:05"));
    // The whole list is compared, so exactly one announcement is allowed. No events are processed
    // between these calls, which keeps the clock's own tick from adding another.
    QCOMPARE(g_nameChanges, QList<QAccessibleInterface*>{clock});
    QCOMPARE(clock->text(QAccessible::Name), QStringLiteral("2024年03月07 下午 03:04:05"));
    g_nameChanges.clear();
    panels->SetPanelText(1, QStringLiteral("2024年03月07 下午 03:04:05"));
    QVERIFY(g_nameChanges.isEmpty());
}

// After the memo and the close button, Tab reaches every link in reading
// order, and Space or Enter opens it.
void DesktopIntegrationTest::aboutLinksByKeyboard() {
    QList<QByteArray> opened;
    // The opener refers to the local list, so it must not be called once this function has ended.
    ohmira::platform::SetLinkOpener([&](const QByteArray& link) { opened.append(link); });
    TF_About about;
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // The keys vary on purpose across the stops: Space, the main Return key and the keypad's Enter
    // all have to work. Only the start of a link is compared here, enough to tell which kind was
    // opened.
    const struct {
        const char* name;
        int key;
        const char* linkStart;
    } stops[] = {
        {"Label3", Qt::Key_Space, "http://example.org/training"},
        {"Label9", Qt::Key_Return, "tencent://"},
        {"Label5", Qt::Key_Space, "tencent://"},
        {"label1", Qt::Key_Enter, "mailto:hi@example.com"},
        {"Label2", Qt::Key_Space, "http://example.com"},
    };
    QCOMPARE(about.focusWidget()->objectName(), QStringLiteral("Memo1"));
    QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
    QCOMPARE(about.focusWidget()->objectName(), QStringLiteral("BitBtn1"));
    for (const auto& stop : stops) {
        // The focus widget is asked for anew each time, because the previous Tab has moved it.
        QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
        QCOMPARE(about.focusWidget()->objectName(), QString::fromLatin1(stop.name));
        // Whatever has the focus must also tell a screen reader more than its name.
        QVERIFY(!Accessible(about.focusWidget())->text(QAccessible::Description).isEmpty());
        // Emptied at each stop, so the count below belongs to this key alone.
        opened.clear();
        QTest::keyClick(about.focusWidget(), Qt::Key(stop.key));
        QCOMPARE(opened.size(), 1);
        QVERIFY2(opened.first().startsWith(stop.linkStart), opened.first().constData());
    }
    // From the last link the focus returns to the start, so Tab never gets stuck in the dialog.
    QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
    QCOMPARE(about.focusWidget()->objectName(), QStringLiteral("Memo1"));
    ohmira::platform::SetLinkOpener({});
}

// A click opens the link and leaves the focus where it was.
void DesktopIntegrationTest::aboutLinkClickKeepsTheFocus() {
    QList<QByteArray> opened;
    ohmira::platform::SetLinkOpener([&](const QByteArray& link) { opened.append(link); });
    TF_About about;
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    auto* link = about.findChild<QLabel*>(QStringLiteral("Label2"));
    // The label does accept the focus from Tab, as the test above shows, so a click has to be kept
    // from giving it the focus as well.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(about.focusWidget()->objectName(), QStringLiteral("Memo1"));
    ohmira::platform::SetLinkOpener({});
}

QPalette DarkPalette() {
    // This constructor takes the button colour and the window colour and derives the others from
    // them. The text roles are then set explicitly to one light grey.
    QPalette dark(QColor(53, 53, 53), QColor(35, 35, 35));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return dark;
}

void DesktopIntegrationTest::fixedColoursKeepTheirBackground_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light theme") << false;
    QTest::newRow("dark theme") << true;
}

// Blue on white in the fields, lime on a light face in the unit labels,
// black on the marker's colour: in any theme. Under a light one the unit
// labels' face is the window's own, so no lighter box shows around them.
void DesktopIntegrationTest::fixedColoursKeepTheirBackground() {
    QFETCH(bool, dark);
    // The palette belongs to the whole application, so it is kept here to be put back.
    const QPalette original = QApplication::palette();
    if (dark) {
        QApplication::setPalette(DarkPalette());
    }
    // The window is opened while the chosen theme is in force, so its controls are built under it.
    open("K1");
    auto* field = control<QLineEdit>("Edit1");
    auto* unit = control<QLabel>("Label2");
    auto* marker = control<QLabel>("StaticText1");
    const QColor face = QApplication::palette().color(QPalette::Button);
    // Put back before the first check, because a failing check returns at once and would leave the
    // later tests with a dark theme.
    QApplication::setPalette(original);

    QCOMPARE(field->palette().color(QPalette::Text), QColor(0, 0, 255));
    QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(unit->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    // Lightness runs from 0 to 255. Under a dark theme any clearly light face will do; the exact
    // colour matters only under the light one.
    QVERIFY(unit->palette().color(QPalette::Window).lightness() >= 200);
    if (!dark) {
        QCOMPARE(unit->palette().color(QPalette::Window), face);
    }
    QCOMPARE(marker->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // The marker's own colour is red, and black text has to stay readable on it.
    QCOMPARE(marker->palette().color(QPalette::Window), QColor(255, 0, 0));
}

void DesktopIntegrationTest::densePicturesKeepTheirSize_data() {
    QTest::addColumn<QString>("path");
    // The size is the one taken up in the window, which is also the pixel size of the ordinary
    // picture.
    QTest::addColumn<QSize>("size");
    using namespace ohmira::resources;
    QTest::newRow("series") << QString(kSeriesPicture) << QSize(200, 280);
    QTest::newRow("parallel") << QString(kParallelPicture) << QSize(200, 280);
    QTest::newRow("regulator") << QString(kRegulatorPicture) << QSize(284, 280);
    QTest::newRow("backdrop") << QString(kBackdropLogo) << QSize(465, 401);
    QTest::newRow("about logo") << QString(kAboutLogo) << QSize(131, 113);
}

// On a dense screen the "@2x" variant is loaded: twice the pixels, the same
// size in the window, so markers and texts stay where they belong.
void DesktopIntegrationTest::densePicturesKeepTheirSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QByteArray latin = path.toLatin1();
    // At ratio 1 the path comes back unchanged, so ordinary screens keep the ordinary file.
    QCOMPARE(ohmira::resources::PictureFile(latin.constData(), 1.0), path);
    // A ratio of 1.5 lies between the variants and takes the larger one, so the picture is scaled
    // down instead of up.
    for (qreal ratio : {1.5, 2.0}) {
        const QString dense = ohmira::resources::PictureFile(latin.constData(), ratio);
        QVERIFY2(dense.contains(QLatin1String("@2x.")), qPrintable(dense));
        // JPEG files go through the program's own loader and the others through QPixmap, and both
        // have to deliver the same size and ratio.
        const QImage image = dense.endsWith(QLatin1String(".jpg"))
                                 ? ohmira::platform::LoadJpeg(dense)
                                 : QPixmap(dense).toImage();
        // For the series picture this is 400 × 560 pixels. Divided by the ratio of 2, that gives
        // 200 × 280 again.
        QCOMPARE(image.size(), size * 2);
        // The file's own ratio, not the screen's: it stays 2 when the screen asks for 1.5.
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(image.deviceIndependentSize().toSize(), size);
    }
}

OHMIRA_TEST_SUITE(DesktopIntegrationTest);

#include "DesktopIntegrationTest.moc"
