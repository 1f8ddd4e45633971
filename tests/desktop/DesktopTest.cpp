// The program on a real X server under openbox: window placement with the
// manager's frames, the close key with the toolkit's X11 key bindings, and
// the focus memory through the menu commands.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include "about/About.h"
#include "platform/Placement.h"
#include "shell/MainMDI.h"
#include "tests/support/ModalBoxWatcher.h"
#include "tests/support/TestSuites.h"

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

private:
    QMdiSubWindow* active() const { return window_->Documents()->activeSubWindow(); }
    void choose(const char* item) const {
        window_->findChild<QAction*>(QLatin1String(item))->trigger();
        QCoreApplication::processEvents();
    }

    QPointer<TMainMDI> window_;
};

OHMIRA_TEST_SUITE(DesktopTest);

#include "DesktopTest.moc"
