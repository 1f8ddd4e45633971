// The program on a real X server under openbox: window placement with the
// manager's frames, the close key with the toolkit's X11 key bindings, the
// focus memory through the menu commands, and the tool windows: their keys,
// their places, and their coming and going with their calculator.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "about/About.h"
#include "platform/Placement.h"
#include "shell/MainMDI.h"
#include "tests/support/ModalBoxWatcher.h"
#include "tests/support/TestSuites.h"
#include "windows/ToolWindows.h"

namespace {

using ohmira::platform::CentredPosition;
using ohmira::platform::DesktopRect;

constexpr int kFrameWaitMs = 15000;

// The window with its frame as the window system has it now: on X11 the
// frame the manager announces in _NET_FRAME_EXTENTS. The widget's own
// frameGeometry() is a copy renewed only when the window moves or resizes,
// and a frame put around a window where it stands does neither.
QRect OuterGeometry(const QWidget& window) { return window.windowHandle()->frameGeometry(); }

// Waits until the window manager has framed the window and the frame has
// settled where the program put it.
bool SitsCentredByItsFrame(QWidget& window) {
    return QTest::qWaitFor(
        [&] {
            const QRect outer = OuterGeometry(window);
            return outer.size() != window.size() &&
                   outer.topLeft() == CentredPosition(DesktopRect(), outer.size());
        },
        kFrameWaitMs);
}

// Opens a tool window from a field's menu, as the context-menu key does, and
// waits until the window manager has framed it and given it the keyboard.
QWidget* OpenFromFieldMenu(QMdiSubWindow* calculator, const char* field, const QString& command,
                           const char* tool) {
    auto* edit = calculator->findChild<QLineEdit*>(QLatin1String(field));
    edit->setFocus(Qt::OtherFocusReason);
    const QPoint inside(4, 4);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, inside, edit->mapToGlobal(inside));
    QApplication::sendEvent(edit, &event);
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor(
            [&menu] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); },
            kFrameWaitMs)) {
        return nullptr;
    }
    for (QAction* action : menu->actions()) {
        if (action->text() == command) action->trigger();
    }
    menu->close();
    auto* window = calculator->findChild<QWidget*>(QLatin1String(tool));
    const bool ready = window && QTest::qWaitFor(
                                     [window] {
                                         return window->frameGeometry() != window->geometry() &&
                                                QApplication::activeWindow() == window;
                                     },
                                     kFrameWaitMs);
    return ready ? window : nullptr;
}

QRect GlobalRect(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

QString Describe(const QWidget& window) {
    const QRect outer = OuterGeometry(window);
    const QRect inner = window.geometry();
    const QPoint wanted = CentredPosition(DesktopRect(), outer.size());
    return QStringLiteral("frame %1,%2 %3x%4 around %5,%6 %7x%8, centred would be %9,%10")
        .arg(outer.x())
        .arg(outer.y())
        .arg(outer.width())
        .arg(outer.height())
        .arg(inner.x())
        .arg(inner.y())
        .arg(inner.width())
        .arg(inner.height())
        .arg(wanted.x())
        .arg(wanted.y());
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        window_ = new TMainMDI;
        MainMDI = window_;
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void cleanup() {
        MainMDI = nullptr;
        delete window_;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void runsUnderAWindowManager() {
#if defined(Q_OS_WIN)
        // Under Wine: the real Windows platform, whose windows Wine hands to X.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
#else
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
#endif
        QVERIFY2(QTest::qWaitFor([this] { return OuterGeometry(*window_) != window_->geometry(); },
                                 kFrameWaitMs),
                 "no window manager framed the main window");
    }

    void mainWindowIsCentredByItsFrame() {
        QVERIFY2(SitsCentredByItsFrame(*window_), qPrintable(Describe(*window_)));
    }

    void aboutDialogIsCentredByItsFrame() {
        TF_About about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY2(SitsCentredByItsFrame(about), qPrintable(Describe(about)));
    }

    // X11's own close key is Ctrl+W; document windows close with Ctrl+F4,
    // from a field as well, without a refusal box.
    void ctrlF4ClosesADocumentWindow() {
        ohmira::tests::ModalBoxWatcher watcher;
        choose("K1");
        QPointer<QMdiSubWindow> series = active();
        QVERIFY(series);
        series->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setFocus();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(series.isNull());
        QCOMPARE(watcher.boxesSeen(), 0);
    }

    // Shift+Tab wraps from the first control to the last, Tab twice comes to
    // the R1 field; another window opened and this one chosen again from the
    // menu gives the focus back to R1.
    void focusComesBackAfterATabWrap() {
        choose("K1");
        QMdiSubWindow* series = active();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit3"));

        choose("U1");
        choose("K1");

        QCOMPARE(active(), series);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit3"));
    }

    // On a 1280 x 1024 screen the pair finder has room beside the frame and
    // the parts view over the picture; neither hides a field or a button of
    // the calculator, nor the other. A smaller screen leaves no such room
    // (the rule for it is the placement table of the windows suite).
    void toolWindowsLeaveTheCalculatorInSight() {
        const QRect screen = window_->screen()->availableGeometry();
        if (screen.width() < 1280 || screen.height() < 1024) {
            QSKIP(qPrintable(QStringLiteral("a screen of %1 x %2 has no room for both beside the "
                                            "calculator's fields")
                                 .arg(screen.width())
                                 .arg(screen.height())));
        }
        choose("K1");
        QMdiSubWindow* series = active();
        FillSeries(series);
        QWidget* view =
            OpenFromFieldMenu(series, "Edit3", ohmira::windows::kShowParts, "PartsView");
        QVERIFY(view);
        QWidget* finder =
            OpenFromFieldMenu(series, "Edit2", ohmira::windows::kFindPairs, "PairFinder");
        QVERIFY(finder);

        QVERIFY(finder->frameGeometry().left() > window_->frameGeometry().right());
        QVERIFY(!view->frameGeometry().intersects(finder->frameGeometry()));
        QList<QWidget*> controls;
        for (QWidget* control : series->findChildren<QLineEdit*>()) controls << control;
        for (QWidget* control : series->findChildren<QAbstractButton*>()) controls << control;
        for (const QWidget* tool : {view, finder}) {
            QVERIFY2(screen.contains(tool->frameGeometry()), qPrintable(tool->objectName()));
            for (const QWidget* control : controls) {
                if (control->window() != window_) continue;  // the tool windows' own
                QVERIFY2(!tool->frameGeometry().intersects(GlobalRect(*control)),
                         qPrintable(tool->objectName() + QLatin1Char(' ') + control->objectName()));
            }
        }
    }

    // Alt with a letter in the parts view acts on the view's own controls,
    // never on the divider's buttons behind it.
    void toolWindowKeysStayTheirOwn() {
        choose("K1");
        QMdiSubWindow* series = active();
        FillSeries(series);
        QWidget* view =
            OpenFromFieldMenu(series, "Edit3", ohmira::windows::kShowParts, "PartsView");
        QVERIFY(view);
        view->findChild<QComboBox*>(QStringLiteral("Series"))->setCurrentIndex(3);  // its own value
        QApplication::clipboard()->clear();

        QTest::keyClick(view->windowHandle(), Qt::Key_O, Qt::AltModifier);  // the divider's V&out
        QTest::keyClick(view->windowHandle(), Qt::Key_T,
                        Qt::AltModifier);  // 公差(&T), 辅助工具(&T)
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Tolerance"));
        QTest::keyClick(view->windowHandle(), Qt::Key_C, Qt::AltModifier);  // 复制(&C), 重置(&C)
        QTRY_VERIFY(QApplication::clipboard()->text().startsWith(series->windowTitle()));

        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(QApplication::activeWindow(), view);
        QCOMPARE(series->findChild<QLineEdit*>(QStringLiteral("Edit2"))->text(), QString());
        QCOMPARE(series->findChild<QLineEdit*>(QStringLiteral("Edit3"))->text(),
                 QStringLiteral("1000"));
    }

    // Escape in the drawer's window, opened from the network finder, gives
    // the keyboard back to the finder, whose own keys then act.
    void closedToolWindowGivesTheKeyboardBack() {
        choose("K1");
        QMdiSubWindow* series = active();
        FillSeries(series);
        QWidget* finder =
            OpenFromFieldMenu(series, "Edit3", ohmira::windows::kMakeFromParts, "NetworkFinder");
        QVERIFY(finder);
        QTRY_COMPARE(QApplication::activeWindow(), finder);
        QTest::keyClick(finder->windowHandle(), Qt::Key_K, Qt::AltModifier);  // 库存(&K)
        QPointer<QWidget> drawer;  // a mnemonic clicks its button after a moment
        QTRY_VERIFY((drawer = series->findChild<QWidget*>(QStringLiteral("DrawerEditor"))));
        QTRY_COMPARE(QApplication::activeWindow(), drawer.data());
        QTest::keyClick(drawer->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(drawer.isNull());
        QTRY_COMPARE(QApplication::activeWindow(), finder);
        QTest::keyClick(finder->windowHandle(), Qt::Key_P, Qt::AltModifier);  // 最多电阻数(&P)
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("MaxParts"));
    }

    // The drawer's file dialogs, closed by Escape or with a file chosen, give
    // the keyboard back to the drawer's editor, not to the calculator's field.
    void drawerTakesTheKeyboardBackFromItsFileDialogs_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("chooseAFile");
        QTest::newRow("载入, Escape") << QStringLiteral("Load") << false;
        QTest::newRow("另存为, Escape") << QStringLiteral("Save") << false;
        QTest::newRow("载入 a file") << QStringLiteral("Load") << true;
        QTest::newRow("另存为 a file") << QStringLiteral("Save") << true;
    }
    void drawerTakesTheKeyboardBackFromItsFileDialogs() {
#ifdef Q_OS_WIN
        QSKIP("Windows' own file dialog is no widget of the program's that a test can answer");
#endif
        QFETCH(QString, button);
        QFETCH(bool, chooseAFile);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("drawer.txt"));
        QFile list(file);
        QVERIFY(list.open(QIODevice::WriteOnly) && list.write("470\n") == 4);
        list.close();
        choose("K1");
        QMdiSubWindow* series = active();
        FillSeries(series);
        QWidget* finder =
            OpenFromFieldMenu(series, "Edit3", ohmira::windows::kMakeFromParts, "NetworkFinder");
        QVERIFY(finder);
        QTest::keyClick(finder->windowHandle(), Qt::Key_K, Qt::AltModifier);  // 库存(&K)
        QPointer<QWidget> drawer;
        QTRY_VERIFY((drawer = series->findChild<QWidget*>(QStringLiteral("DrawerEditor"))));
        QTRY_COMPARE(QApplication::activeWindow(), drawer.data());

        // The dialog runs its own loop: it is answered from a timer of that loop.
        bool answered = false;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || QApplication::activeWindow() != dialog) return;
            answer.stop();
            answered = true;
            if (!chooseAFile) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // A new file for the save: one there would be asked about first.
            name->setText(button == QLatin1String("Save")
                              ? folder.filePath(QStringLiteral("saved.txt"))
                              : file);
            QTest::keyClick(name, Qt::Key_Return);
        });
        answer.start();
        drawer->findChild<QAbstractButton*>(button)->click();
        QVERIFY(answered);
        QTRY_COMPARE(QApplication::activeWindow(), drawer.data());
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("DrawerText"));
    }

    // The divider, maximised and minimised from the menu bar's button, takes
    // its parts view with it; chosen from the menu, it is the active icon and
    // its view stays away; restored, both come back.
    void minimisedCalculatorComesBackWithItsToolWindow() {
        choose("K1");
        QMdiSubWindow* series = active();
        FillSeries(series);
        QPointer<QWidget> view =
            OpenFromFieldMenu(series, "Edit3", ohmira::windows::kShowParts, "PartsView");
        QVERIFY(view);
        choose("U1");
        choose("K1");
        QTRY_VERIFY(view->isVisible());

        series->showMinimized();
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(window_->windowTitle(), QStringLiteral("Ohmira  V1.0"));
        // The frame has the keyboard back from the view before its menu can
        // be reached; on Windows that comes as an event of its own.
        QTRY_COMPARE(QApplication::activeWindow(), window_);

        choose("K1");
        QCOMPARE(active(), series);
        QVERIFY(series->isMinimized());
        QCoreApplication::processEvents();
        QVERIFY(!view->isVisible());

        series->showMaximized();
        QCOMPARE(window_->windowTitle(),
                 QStringLiteral("Ohmira  V1.0 - [%1]").arg(series->windowTitle()));
        QTRY_VERIFY(view->isVisible());
    }

    // The divider chosen from the menu, its tool windows coming back with
    // it, has the keyboard: the window manager gives none to the tool
    // windows as they are shown again.
    void calculatorFromTheMenuKeepsTheKeyboard() {
        choose("K1");
        QMdiSubWindow* series = active();
        FillSeries(series);
        QPointer<QWidget> view =
            OpenFromFieldMenu(series, "Edit3", ohmira::windows::kShowParts, "PartsView");
        QPointer<QWidget> finder =
            OpenFromFieldMenu(series, "Edit3", ohmira::windows::kMakeFromParts, "NetworkFinder");
        QVERIFY(view && finder);
        choose("U1");
        QTRY_VERIFY(!view->isVisible() && !finder->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), window_);
        choose("MenuTile");

        choose("K1");
        QTRY_VERIFY(view->isVisible() && finder->isVisible());
        QTRY_VERIFY(view->frameGeometry() != view->geometry());
        QTest::qWait(300);  // long enough for a manager to hand the keyboard on
        QCOMPARE(QApplication::activeWindow(), window_);
        QCOMPARE(QApplication::focusWidget(),
                 series->findChild<QLineEdit*>(QStringLiteral("Edit3")));
    }

private:
    QMdiSubWindow* active() const { return window_->Documents()->activeSubWindow(); }
    static void FillSeries(QMdiSubWindow* series) {
        for (const auto& [name, text] :
             {std::pair{"Edit1", "12"}, {"Edit3", "1000"}, {"Edit4", "2000"}})
            series->findChild<QLineEdit*>(QLatin1String(name))->setText(QLatin1String(text));
    }
    void choose(const char* item) const {
        window_->findChild<QAction*>(QLatin1String(item))->trigger();
        QCoreApplication::processEvents();
    }

    QPointer<TMainMDI> window_;
};

OHMIRA_TEST_SUITE(DesktopTest);

#include "DesktopTest.moc"
