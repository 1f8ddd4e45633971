// A long seeded run of random user actions through the whole application:
// menus, typing (refused keys included), pasting, solving, Reset, arranging
// and closing windows, About. Each action is checked as it happens; at the
// end the main window is closed and nothing of the program may be left.
//
//   OHMIRA_SOAK_SEED     replays a run (the seed is printed at the start)
//   OHMIRA_SOAK_ACTIONS  the number of actions (default 20000)

#include <QAction>
#include <QApplication>
#include <QTest>

#include "shell/MainMDI.h"
#include "tests/soak/SoakSession.h"
#include "tests/support/TestSuites.h"

namespace {

constexpr int kDefaultActions = 20000;

quint64 SeedForThisRun() {
    bool given = false;
    const quint64 seed = qEnvironmentVariable("OHMIRA_SOAK_SEED").toULongLong(&given);
    return given ? seed : QRandomGenerator::system()->generate64();
}

int ActionsForThisRun() {
    bool given = false;
    const int actions = qEnvironmentVariableIntValue("OHMIRA_SOAK_ACTIONS", &given);
    return given ? actions : kDefaultActions;
}

QList<QPointer<QWidget>> TopLevelWidgetsNow() {
    QList<QPointer<QWidget>> widgets;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        widgets.append(widget);
    }
    return widgets;
}

// Top-level widgets that did not exist before; those that did still hold
// their addresses, so a new widget cannot pass for one of them.
QStringList LeftOverSince(const QList<QPointer<QWidget>>& before) {
    QStringList leftOver;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!before.contains(widget)) {
            leftOver.append(QLatin1String(widget->metaObject()->className()) + QLatin1Char(' ') +
                            widget->objectName());
        }
    }
    return leftOver;
}

QtMessageHandler g_testLog = nullptr;

// The offscreen platform warns each time a window's size limits change; so
// many warnings would use up the test log's allowance and hide the replay.
void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains(QLatin1String("does not support propagateSizeHints"))) {
        g_testLog(type, context, message);
    }
}

// The program-wide reference to the main window, as start-up sets it.
struct MainWindowReference {
    explicit MainWindowReference(TMainMDI& frame) { MainMDI = &frame; }
    ~MainWindowReference() { MainMDI = nullptr; }
};

void FlushDeferredDeletes() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { g_testLog = qInstallMessageHandler(DropPlatformNoise); }
    void cleanupTestCase() { qInstallMessageHandler(g_testLog); }
    void randomUserActionsKeepEveryRule();

private:
    void Run(TMainMDI& frame, quint64 seed, int actions);
};

void SoakTest::randomUserActionsKeepEveryRule() {
    const quint64 seed = SeedForThisRun();
    const int actions = ActionsForThisRun();
    qInfo("soak seed %llu, %d actions (replay with OHMIRA_SOAK_SEED=%llu)", seed, actions, seed);
    const QList<QPointer<QWidget>> before = TopLevelWidgetsNow();
    {
        TMainMDI frame;
        const MainWindowReference reference(frame);
        frame.show();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        Run(frame, seed, actions);
        if (QTest::currentTestFailed()) {
            return;
        }
        frame.findChild<QAction*>(QStringLiteral("X1"))->trigger();
        FlushDeferredDeletes();
        QVERIFY(!frame.isVisible());
    }
    FlushDeferredDeletes();
    const QStringList leftOver = LeftOverSince(before);
    QVERIFY2(leftOver.isEmpty(), qPrintable(QStringLiteral("left over: ") + leftOver.join(u", ")));
}

void SoakTest::Run(TMainMDI& frame, quint64 seed, int actions) {
    ohmira::soak::SoakSession session(frame, seed);
    for (int i = 0; i < actions; ++i) {
        session.RunOneAction();
        if (QTest::currentTestFailed()) {
            qWarning("seed %llu failed at action %d; the last actions were:", seed, i + 1);
            for (const QString& action : session.RecentActions()) {
                qWarning("  %s", qPrintable(action));
            }
            return;
        }
    }
    qInfo("%s", qPrintable(session.Counts().Describe()));
}

// Under the program's own application object, as the shell tests run, so
// that its error handler and application title take part.
OHMIRA_TEST_SUITE(SoakTest);

#include "SoakTest.moc"
