// The frame right after start: place, caption, sizes, menu, backdrop and
// status bar.

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "about/Contacts.h"
#include "platform/JpegImage.h"
#include "platform/Placement.h"
#include "resources/ResourcePaths.h"
#include "shell/StatusPanels.h"
#include "tests/shell/MainWindowFixture.h"
#include "tests/support/TestSuites.h"

using ohmira::platform::CentredPosition;

class MainWindowTest : public ohmira::tests::MainWindowFixture {
    Q_OBJECT
private slots:
    void startsWithoutDocuments();
    void centringRule_data();
    void centringRule();
    void sitsCentredOnTheDesktop();
    void captionAndBorder();
    void clientAreaIsFixed_data();
    void clientAreaIsFixed();
    void menuItems_data();
    void menuItems();
    void itemsHaveNoShortcutCheckOrPicture();
    void systemHelpDoesNothing();
    void noMenuListsTheDocuments();
    void backdropShowsTheLogoFourPixelsOutside();
    void Panels();
    void clockPanelFillsOnTheTick();
    void toolkitTextsAreChinese_data();
    void toolkitTextsAreChinese();
};

void MainWindowTest::startsWithoutDocuments() { QVERIFY(documents().isEmpty()); }

void MainWindowTest::centringRule_data() {
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");
    // Half of what is left over on each axis: (1280 - 470) / 2 = 405 and (1024 - 460) / 2 = 282.
    QTest::newRow("even") << QRect(0, 0, 1280, 1024) << QSize(470, 460) << QPoint(405, 282);
    // The halves are 405.5 and 281.5, and both lose their fraction, giving 405 and 281.
    QTest::newRow("odd halves truncate")
        << QRect(0, 0, 1281, 1023) << QSize(470, 460) << QPoint(405, 281);
    // The desktop is taken as one area across both monitors: (2560 - 470) / 2 = 1045. The window
    // therefore lies across the seam at 1280.
    QTest::newRow("two monitors side by side")
        << QRect(0, 0, 2560, 1024) << QSize(470, 460) << QPoint(1045, 282);
    // The plain formula would give (400 - 470) / 2 = -35 and (300 - 460) / 2 = -80. Both are held
    // at 0, so the title bar stays within reach.
    QTest::newRow("larger than the desktop")
        << QRect(0, 0, 400, 300) << QSize(470, 460) << QPoint(0, 0);
    // The desktop's own corner is added to the offset: -1280 + 1045 = -235. A negative result is
    // right here, so the limit at 0 in the row above must not be applied to the final coordinates.
    QTest::newRow("monitor left of the primary")
        << QRect(-1280, 0, 2560, 1024) << QSize(470, 460) << QPoint(-235, 282);
}

void MainWindowTest::centringRule() {
    QFETCH(QRect, desktop);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    QCOMPARE(CentredPosition(desktop, window), expected);
}

void MainWindowTest::sitsCentredOnTheDesktop() {
    const QRect desktop = ohmira::platform::DesktopRect();
    // The frame geometry includes the title bar and borders, so it is the whole window that must
    // be centred, not just its client area.
    const QRect frame = window()->frameGeometry();
    QCOMPARE(frame.left(), (desktop.width() - frame.width()) / 2);
    QCOMPARE(frame.top(), (desktop.height() - frame.height()) / 2);
}

void MainWindowTest::captionAndBorder() {
    QCOMPARE(window()->windowTitle(), QStringLiteral("Ohmira  V1.0"));
    const Qt::WindowFlags flags = window()->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask,
             Qt::Window);  // not a tool window: keeps its taskbar entry
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal smallest and largest sizes are what keep the user from resizing the window.
    QCOMPARE(window()->minimumSize(), window()->maximumSize());
}

void MainWindowTest::clientAreaIsFixed_data() {
    QTest::addColumn<QString>("opened");
    QTest::newRow("no document") << QString();
    // A maximised document puts its buttons into the menu bar.
    QTest::newRow("maximised document") << "K1";
}

void MainWindowTest::clientAreaIsFixed() {
    QFETCH(QString, opened);
    if (!opened.isEmpty()) {
        choose(qPrintable(opened));
        // Lets the menu bar lay itself out again with the document's buttons in it before anything
        // is measured.
        QApplication::processEvents();
    }
    // The height of the menu bar depends on the font and style, so it is measured, and only the
    // rest is fixed: 394 px of document area plus 19 px of status bar make the 413 below. If the
    // buttons of a maximised document made the bar higher, the window would have to grow with it
    // and the area keep its size.
    const int menuHeight = window()->menuBar()->height();
    QCOMPARE(window()->size(), QSize(462, menuHeight + 413));
    QCOMPARE(window()->Documents()->geometry(), QRect(0, menuHeight, 462, 394));
    QCOMPARE(window()->statusBar()->geometry(), QRect(0, menuHeight + 394, 462, 19));
}

void MainWindowTest::menuItems_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    // The items and captions columns run in parallel, one entry per action from top to bottom. The
    // separator N2 counts as an action too, so it needs an empty caption to keep the two lists in
    // step.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("N1") << "N1" << QStringLiteral("计算程序(&F)")
                        << QStringList{"K1", "U1", "MenuWindow", "N2", "X1"}
                        << QStringList{QStringLiteral("电阻串联分压(&U)"),
                                       QStringLiteral("电阻并联计算(&K)"),
                                       QStringLiteral("三端稳压计算(&L)"), QString(),
                                       QStringLiteral("退出程序(&X)")};
    QTest::newRow("N3") << "N3" << QStringLiteral("辅助工具(&T)") << QStringList{"N4", "mspaint"}
                        << QStringList{QStringLiteral("电子计算器(&S)"),
                                       QStringLiteral("画图工具(&B)")};
    QTest::newRow("V1") << "V1" << QStringLiteral("视图(&V)")
                        << QStringList{"MenuCascade", "MenuTile"}
                        << QStringList{QStringLiteral("叠层(&C)"), QStringLiteral("平铺(&Z)")};
    QTest::newRow("H1") << "H1" << QStringLiteral("帮助(&H)") << QStringList{"H2", "A1"}
                        << QStringList{QStringLiteral("系统帮助(&H)"),
                                       QStringLiteral("关于我们(&A)")};
}

void MainWindowTest::menuItems() {
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QStringList, items);
    QFETCH(QStringList, captions);
    auto* shown = window()->findChild<QMenu*>(menu);
    QVERIFY(shown);
    // Finding the menu by name only shows that it exists. This shows that it really hangs in the
    // menu bar.
    QVERIFY(window()->menuBar()->actions().contains(shown->menuAction()));
    QCOMPARE(shown->title(), caption);
    QStringList names;
    QStringList texts;
    for (const QAction* item : shown->actions()) {
        names << item->objectName();
        texts << item->text();
        QVERIFY(item->isEnabled());
        // Holds in both directions: N2 must be a separator, and no other item may be one.
        QCOMPARE(item->isSeparator(), item->objectName() == "N2");
    }
    // The names were gathered in the order shown, so this checks the order of the items as well as
    // their presence.
    QCOMPARE(names, items);
    QCOMPARE(texts, captions);
}

void MainWindowTest::itemsHaveNoShortcutCheckOrPicture() {
    // Searches all descendants of the window, so actions outside the menus are covered too. The
    // check for an empty list matters, because the loop would otherwise pass without testing
    // anything.
    const QList<QAction*> items = window()->findChildren<QAction*>();
    QVERIFY(!items.isEmpty());
    for (const QAction* item : items) {
        QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->objectName()));
        QVERIFY2(!item->isCheckable(), qPrintable(item->objectName()));
        QVERIFY2(item->icon().isNull(), qPrintable(item->objectName()));
    }
}

// Counts only visible windows, because Qt also lists hidden top-level widgets, such as menus that
// are not open.
static int VisibleWindowCount() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return int(std::count_if(windows.begin(), windows.end(),
                             [](const QWidget* w) { return w->isVisible(); }));
}

void MainWindowTest::systemHelpDoesNothing() {
    // The main window itself is among those counted, so the test compares the count before and
    // after instead of expecting a fixed number.
    const int windowsBefore = VisibleWindowCount();
    choose("H2");
    QApplication::processEvents();
    QVERIFY(documents().isEmpty());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(VisibleWindowCount(), windowsBefore);
    QVERIFY(window()->isVisible());
}

void MainWindowTest::noMenuListsTheDocuments() {
    // Taken before a document is opened. An action found in a menu later that is missing from this
    // list must have been added because of a document.
    const QList<QAction*> before = window()->findChildren<QAction*>();
    choose("K1");
    choose("U1");
    choose("MenuWindow");
    QCOMPARE(documents().size(), 3);
    // A maximised document puts its own buttons into the menu bar, not a list.
    for (const QMenu* menu : window()->menuBar()->findChildren<QMenu*>()) {
        for (const QAction* item : menu->actions()) {
            QVERIFY2(before.contains(item), qPrintable(item->text()));
        }
    }
}

void MainWindowTest::backdropShowsTheLogoFourPixelsOutside() {
    const QImage logo = ohmira::platform::LoadJpeg(ohmira::resources::kBackdropLogo);
    QCOMPARE(logo.size(), QSize(465, 401));
    QWidget* viewport = window()->Documents()->viewport();
    // Comparing two images also compares their pixel formats, so both sides are brought to RGB32
    // first.
    const QImage shown = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The logo's corner lies 4 px above and left of the area's corner.
    const QPoint logoCorner = viewport->mapTo(window()->Documents(), QPoint(0, 0)) + QPoint(4, 4);
    // The copy starts at the logo pixel that lies under the viewport's top left corner. If the
    // area had a frame of 2 px, the viewport would sit at (2, 2) and the copy would start at (6,
    // 6).
    const QImage expected =
        logo.copy(QRect(logoCorner, viewport->size())).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, expected);
}

void MainWindowTest::Panels() {
    const ohmira::shell::StatusPanels* bar = window()->Panels();
    QVERIFY(!bar->isSizeGripEnabled());
    QCOMPARE(bar->PanelCount(), 3);
    QCOMPARE(bar->PanelRect(0), QRect(0, 0, 115, 19));
    QCOMPARE(bar->PanelRect(1), QRect(115, 0, 184, 19));
    // The panels follow one another without gaps: 115, then 115 + 184 = 299, and the last one
    // takes the remaining 462 - 299 = 163 px.
    QCOMPARE(bar->PanelRect(2), QRect(299, 0, 462 - 299, 19));
    QCOMPARE(bar->PanelText(0), QStringLiteral("Ohmira"));
    // Still empty right after start, because the clock text only arrives with the first tick of
    // the timer. clockPanelFillsOnTheTick() waits for it.
    QCOMPARE(bar->PanelText(1), QString());
    QCOMPARE(bar->PanelText(2),
             QStringLiteral("程序技术支持 QQ:") + ohmira::contacts::kMakerMessenger);
    // Every fixed text, and a clock text of the widest digits, fits its panel.
    const QFontMetrics metrics(bar->font());
    const QStringList texts{bar->PanelText(0), QStringLiteral("2026年08月28 PM 08:08:08"),
                            bar->PanelText(2)};
    for (int i = 0; i < 3; ++i) {
        // 4 px of each panel are kept free of text, which leaves 111, 180 and 159 px. A wider font
        // or a longer text fails here.
        QVERIFY2(metrics.horizontalAdvance(texts[i]) <= bar->PanelRect(i).width() - 4,
                 qPrintable(texts[i]));
    }
}

void MainWindowTest::clockPanelFillsOnTheTick() {
    const auto* timer = window()->findChild<QTimer*>("Timer1");
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    const ohmira::shell::StatusPanels* bar = window()->Panels();
    // The timer ticks once a second, so 3000 ms leaves room for a late first tick on a busy
    // machine.
    QTRY_VERIFY_WITH_TIMEOUT(!bar->PanelText(1).isEmpty(), 3000);
    // The separators between hour, minute and second match any single character and the designator
    // any text without blanks, since both come from the regional settings. The hour must lie
    // between 01 and 12, so a 24-hour clock would fail in the afternoon.
    const QRegularExpression clock(QStringLiteral(
        "^\\d{4}年(0[1-9]|1[0-2])月(0[1-9]|[12]\\d|3[01]) \\S+ (0[1-9]|1[0-2]).\\d\\d.\\d\\d$"));
    QVERIFY2(clock.match(bar->PanelText(1)).hasMatch(), qPrintable(bar->PanelText(1)));
}

OHMIRA_TEST_SUITE(MainWindowTest);

// The texts that come from Qt itself follow the interface's language, in
// every user locale: here the tests run in C.UTF-8.
void MainWindowTest::toolkitTextsAreChinese_data() {
    // Context and English text together form the key under which Qt looks up a translation, so
    // both must match Qt's own source strings exactly.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("english");
    QTest::newRow("document window's system menu") << "QMdiSubWindow"
                                                   << "&Restore";
    QTest::newRow("field's context menu") << "QLineEdit"
                                          << "Select All";
    QTest::newRow("message box button") << "QPlatformTheme"
                                        << "OK";
}

void MainWindowTest::toolkitTextsAreChinese() {
    QFETCH(QString, context);
    QFETCH(QString, english);
    // translate() gives back the English text when it finds no translation, which is what the
    // first check catches. The second asks for at least one character from U+4E00 to U+9FFF, the
    // main block of Chinese characters, so a translation into a language written in Latin letters
    // would fail too.
    const QString shown = QCoreApplication::translate(qPrintable(context), qPrintable(english));
    QVERIFY2(shown != english, qPrintable(shown));
    QVERIFY2(std::any_of(shown.begin(), shown.end(),
                         [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; }),
             qPrintable(shown));
}

#include "MainWindowTest.moc"
