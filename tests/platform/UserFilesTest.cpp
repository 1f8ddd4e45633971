/*
 * Tests ReadUserFile and SaveUserFile against real files in a temporary folder and, on Unix,
 * against pipes, devices and the kernel's own entries. Table rows carry a function that makes or
 * names the target, called only when the test runs and has its folder. Reading reports an outcome
 * with a reason, bytes or size; saving returns the reason it failed, or an empty string on
 * success. Refusals are compared by their exact wording, and the tests of failed saves also check
 * that the folder is as it was.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "platform/UserFiles.h"
#include "tests/support/TestSuites.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace ohmira::platform;

namespace {

// How a row's file comes to be; returns its path.
using MakeTarget = std::function<QString(const QTemporaryDir&)>;

// Returns an empty path if the pipe cannot be made, which the tests check before using it. Outside
// Unix nothing is made, but the rows that use this are compiled only there.
QString Fifo(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("pipe"));
#ifdef Q_OS_UNIX
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0) return {};
#endif
    return path;
}

QString Fixed(const char* path) { return QString::fromLatin1(path); }

// The file is closed, and so flushed, on return; a test can use it straight away.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

#ifdef Q_OS_UNIX
// Follows symbolic links, and answers false if the path does not exist.
bool IsCharacterDevice(const char* path) {
    struct stat status {};
    return ::stat(path, &status) == 0 && S_ISCHR(status.st_mode);
}

// Writes beyond a size fail while one lives, as on a disk that is full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // By default this signal kills the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the code under test can report, so it is set before
        // the limit is.
        signal_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // one again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse: the limit goes first, so at no moment is it in force with the
    // signal's old handling back.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, signal_);
    }

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};
#endif

class UserFilesTest : public QObject {
    Q_OBJECT
private slots:
    void readingRefusesWhatIsNoPlainFile_data();
    void readingRefusesWhatIsNoPlainFile();
    void readingTakesAtMostTheLimit();
    void savingRefusesWhatIsNoPlainFile_data();
    void savingRefusesWhatIsNoPlainFile();
    void failedSaveLeavesTheFileThatWasThere_data();
    void failedSaveLeavesTheFileThatWasThere();
    void savingReplacesTheFileWhole();
};

// Each is refused at once and says why: nothing is read from a device that
// never ends, nor waited for from a pipe nobody writes to.
void UserFilesTest::readingRefusesWhatIsNoPlainFile_data() {
    QTest::addColumn<MakeTarget>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << MakeTarget([](const QTemporaryDir& folder) {
        return folder.filePath(QStringLiteral("missing.txt"));
    }) << QStringLiteral("文件不存在");
    QTest::newRow("folder") << MakeTarget([](const QTemporaryDir& folder) { return folder.path(); })
                            << QStringLiteral("那是一个文件夹");
#ifdef Q_OS_UNIX
    QTest::newRow("endless device")
        << MakeTarget([](const QTemporaryDir&) { return Fixed("/dev/zero"); })
        << QStringLiteral("那是一个设备，不是普通文件");
    QTest::newRow("pipe nobody writes to")
        << MakeTarget(Fifo) << QStringLiteral("那是一个管道，不是普通文件");
#endif
#ifdef Q_OS_LINUX
    // The kernel presents this entry as a regular file of size 0, so neither its type nor its size
    // gives it away.
    QTest::newRow("kernel's entry")
        << MakeTarget([](const QTemporaryDir&) { return Fixed("/proc/self/status"); })
        << QStringLiteral("那是系统内核的虚拟文件（proc），不是普通文件");
#endif
}

void UserFilesTest::readingRefusesWhatIsNoPlainFile() {
    QFETCH(MakeTarget, target);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = target(folder);
    QVERIFY(!path.isEmpty());
    QElapsedTimer timer;
    timer.start();
    // The limit is 64 << 20 = 67108864 bytes, so large that a refusal here must come from the kind
    // of target and not from its size.
    const UserFileReading reading = ReadUserFile(path, qint64(64) << 20);
    QCOMPARE(int(reading.outcome), int(UserFileReading::Outcome::Refused));
    QCOMPARE(reading.reason, reason);
    QVERIFY(reading.bytes.isEmpty());
    // The time limit catches a refusal that comes only after a long read or wait.
    QVERIFY2(timer.elapsed() < 1000, "refused only after reading");
}

// A file as large as the limit is read whole; a byte more is refused by
// the size it says it has, before any of it is read.
void UserFilesTest::readingTakesAtMostTheLimit() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.txt"));
    const QByteArray bytes(100, 'x');
    QVERIFY(Write(path, bytes));
    // The limit is inclusive: 100 bytes pass at 100 and are too many at 99.
    const UserFileReading whole = ReadUserFile(path, 100);
    QCOMPARE(int(whole.outcome), int(UserFileReading::Outcome::Read));
    QCOMPARE(whole.bytes, bytes);
    const UserFileReading tooLarge = ReadUserFile(path, 99);
    QCOMPARE(int(tooLarge.outcome), int(UserFileReading::Outcome::TooLarge));
    // The real size is reported even though nothing was read, so a message can state it.
    QCOMPARE(tooLarge.size, qint64(100));
    QVERIFY(tooLarge.bytes.isEmpty());
}

// Nothing is written to what is not a regular file, nor put in its place:
// a device node stays a device node, even for root, who may rename over it.
void UserFilesTest::savingRefusesWhatIsNoPlainFile_data() {
    QTest::addColumn<MakeTarget>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << MakeTarget([](const QTemporaryDir& folder) { return folder.path(); })
                            << QStringLiteral("那是一个文件夹");
    // Folders that are missing on the way are not created; the save is refused.
    QTest::newRow("folder that is missing") << MakeTarget([](const QTemporaryDir& folder) {
        return folder.filePath(QStringLiteral("no/such/folder/saved.txt"));
    }) << QStringLiteral("文件夹不存在");
#ifdef Q_OS_UNIX
    // Every write to this device fails for lack of space. A reason that speaks of a device shows
    // that the refusal came before any write was tried.
    QTest::newRow("device that is always full")
        << MakeTarget([](const QTemporaryDir&) { return Fixed("/dev/full"); })
        << QStringLiteral("那是一个设备，不是普通文件");
    QTest::newRow("pipe") << MakeTarget(Fifo) << QStringLiteral("那是一个管道，不是普通文件");
#endif
#ifdef Q_OS_LINUX
    QTest::newRow("kernel's entry")
        << MakeTarget([](const QTemporaryDir&) { return Fixed("/proc/version"); })
        << QStringLiteral("那是系统内核的虚拟文件（proc），不是普通文件");
    // The file itself does not exist yet, so the refusal has to come from the folder it would go
    // into.
    QTest::newRow("new file among the kernel's")
        << MakeTarget([](const QTemporaryDir&) { return Fixed("/proc/drawer.txt"); })
        << QStringLiteral("那是系统内核的虚拟文件夹（proc），不能保存文件");
#endif
}

void UserFilesTest::savingRefusesWhatIsNoPlainFile() {
    QFETCH(MakeTarget, target);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = target(folder);
    QVERIFY(!path.isEmpty());
    const QDir folderSeen(folder.path());
    // Taken after the target is made, so that only what the save leaves behind can change the
    // list. Hidden entries count, as temporary files often have names that start with a dot.
    const QStringList before = folderSeen.entryList(QDir::AllEntries | QDir::Hidden);
    QCOMPARE(SaveUserFile(path, QByteArray("470\n")), reason);
#ifdef Q_OS_UNIX
    // Looked at after each row, so a save that put a regular file in the device's place is
    // noticed.
    QVERIFY(IsCharacterDevice("/dev/full"));
#endif
    QCOMPARE(folderSeen.entryList(QDir::AllEntries | QDir::Hidden), before);
}

// A save that fails on the way says why, and the old file stays as it was,
// with nothing left beside it.
void UserFilesTest::failedSaveLeavesTheFileThatWasThere_data() {
    QTest::addColumn<QString>("circumstance");
    QTest::addColumn<QString>("reason");
#ifdef Q_OS_UNIX
    QTest::newRow("no room to write") << "size limit" << QStringLiteral("文件超出了系统允许的大小");
    QTest::newRow("read-only folder")
        << "folder 0555" << QStringLiteral("没有在此文件夹中写入的权限");
    QTest::newRow("read-only file") << "file 0444" << QStringLiteral("文件是只读的");
#endif
}

void UserFilesTest::failedSaveLeavesTheFileThatWasThere() {
#ifndef Q_OS_UNIX
    QSKIP("the circumstances are made with POSIX calls");
#else
    QFETCH(QString, circumstance);
    QFETCH(QString, reason);
    // Permissions do not stop root, so those two rows cannot be staged for it. The size limit
    // holds for root as well, and that row still runs.
    if (circumstance != QLatin1String("size limit") && ::geteuid() == 0)
        QSKIP("root writes whatever the permissions say");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("drawer.txt"));
    const QByteArray old("# what was there\n4k7\n");
    QVERIFY(Write(path, old));
    // Less than Qt's write buffer: the write itself cannot fail, only the
    // flush that follows.
    const QByteArray bytes(4000, '1');
    QString said;
    if (circumstance == QLatin1String("size limit")) {
        // The limit covers the whole process, so it lives just for this one call. The 4000 bytes
        // exceed its 1024, so the save must fail on the way.
        const FileSizeLimit limit(1024);
        said = SaveUserFile(path, bytes);
    } else if (circumstance == QLatin1String("folder 0555")) {
        // Without write permission on the folder, no new file can be created beside the old one.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        said = SaveUserFile(path, bytes);
        // Given back before the comparisons, because a failing one returns at once and the
        // temporary folder could then not be emptied.
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else {
        // The folder stays writable, so replacing the file by renaming would succeed. The refusal
        // must come from the file's own permissions.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        said = SaveUserFile(path, bytes);
    }
    QCOMPARE(said, reason);
    QCOMPARE(Contents(path), old);
    // Lists hidden files too, so an unfinished temporary file would show.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("drawer.txt")});
#endif
}

void UserFilesTest::savingReplacesTheFileWhole() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("drawer.txt"));
    // Much longer than the new content, so any remainder of the old file would show in the
    // comparison.
    QVERIFY(Write(path, QByteArray(10000, 'x')));
    // Reading by the group is the telling permission: a file made anew for its owner alone would
    // lack it.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QByteArray bytes("470\n4k7 # 电阻\n");
    QCOMPARE(SaveUserFile(path, bytes), QString());
    QCOMPARE(Contents(path), bytes);
#ifdef Q_OS_UNIX
    // The replacement keeps the file's permissions (Windows has no group's).
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
#endif
    // Here there is no old file to replace, and the name goes beyond ASCII, so this also checks
    // how the path is encoded.
    const QString fresh = folder.filePath(QStringLiteral("库存.txt"));
    QCOMPARE(SaveUserFile(fresh, bytes), QString());
    QCOMPARE(Contents(fresh), bytes);
}

}  // namespace

OHMIRA_TEST_SUITE(UserFilesTest);
#include "UserFilesTest.moc"
