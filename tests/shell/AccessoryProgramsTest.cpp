// The accessory commands start a program found on PATH, or say in the
// notice box that there is none.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ShellOpen.h"
#include "tests/shell/MainWindowFixture.h"
#include "tests/support/ModalBoxWatcher.h"
#include "tests/support/StandInPrograms.h"
#include "tests/support/TestSuites.h"

using ohmira::tests::PathOverride;
using ohmira::tests::StartsRecorded;
using ohmira::tests::WriteStandInProgram;

class AccessoryProgramsTest : public ohmira::tests::MainWindowFixture {
    Q_OBJECT
private slots:
    void missingProgramIsReported_data();
    void missingProgramIsReported();
    void eachChoiceStartsTheProgramAgain();
};

void AccessoryProgramsTest::missingProgramIsReported_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("message");
    QTest::newRow("calculator") << "N4"
                                << QStringLiteral("没找到计算机程序，请确认是否已正确安装！");
    QTest::newRow("paint") << "mspaint" << QStringLiteral("没找到画图程序，请确认是否已正确安装！");
}

void AccessoryProgramsTest::missingProgramIsReported() {
    QFETCH(QString, item);
    QFETCH(QString, message);
    const QTemporaryDir empty;
    const PathOverride path(empty.path());
    // The watcher has to exist before choose(), because the command returns only after its box is
    // closed. That is also why boxesSeen() can be compared at once, without waiting.
    ohmira::tests::ModalBoxWatcher watcher;
    choose(item.toLatin1().constData());
    QCOMPARE(watcher.boxesSeen(), 1);
    QCOMPARE(watcher.lastBox().caption, QStringLiteral("提示"));
    QCOMPARE(watcher.lastBox().text, message);
    // No icon is what tells this notice from the error box that ErrorPathTest expects, which
    // carries the Critical icon.
    QCOMPARE(watcher.lastBox().icon, QMessageBox::NoIcon);
    QCOMPARE(watcher.lastBox().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(documents().isEmpty());
}

void AccessoryProgramsTest::eachChoiceStartsTheProgramAgain() {
#if defined(Q_OS_WIN)
    // The stand-in program is a shell script.
    QSKIP("no stand-in program on Windows");
#endif
    const QTemporaryDir bin;
    QVERIFY(
        WriteStandInProgram(bin.filePath(ohmira::platform::ProgramCandidates("calc.exe").first())));
    const PathOverride path(bin.path());
    ohmira::tests::ModalBoxWatcher watcher;
    choose("N4");
    // The second choice must start the program again: two choices, two recorded starts.
    choose("N4");
    // The started program runs as a process of its own, so its record may appear after choose()
    // has returned. The count is therefore polled until it reaches 2.
    QTRY_COMPARE(StartsRecorded(bin.path()), 2);
    QCOMPARE(watcher.boxesSeen(), 0);
}

OHMIRA_TEST_SUITE(AccessoryProgramsTest);

#include "AccessoryProgramsTest.moc"
