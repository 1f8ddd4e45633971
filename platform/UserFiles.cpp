#include "platform/UserFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ohmira::platform {
namespace {

// File systems the kernel makes up: their entries look like regular files
// of no size, but reading one may block or never end, and writing one
// tells the kernel to do something.
bool IsKernelFileSystem(const QByteArray& type) {
    static const char* const kTypes[] = {
        "proc",       "sysfs",   "devtmpfs", "devpts",      "debugfs",  "tracefs",
        "securityfs", "cgroup",  "cgroup2",  "bpf",         "configfs", "efivarfs",
        "pstore",     "fusectl", "mqueue",   "binfmt_misc", "hugetlbfs"};
    for (const char* kernel : kTypes)
        if (type == kernel) return true;
    return false;
}

// The file system a path lies on, by the path itself or, while it does not
// exist yet, by its folder.
QStorageInfo StorageOf(const QFileInfo& file) {
    return QStorageInfo(file.exists() ? file.absoluteFilePath() : file.absolutePath());
}

// Why a path that exists is not a file to read or replace; empty for a
// regular file on a real file system. Symbolic links are followed.
QString NotAPlainFile(const QFileInfo& file) {
    std::error_code error;
    const std::filesystem::file_status status =
        std::filesystem::status(file.filesystemAbsoluteFilePath(), error);
    switch (status.type()) {
        case std::filesystem::file_type::not_found:
        case std::filesystem::file_type::none: return {};
        case std::filesystem::file_type::regular: break;
        case std::filesystem::file_type::directory: return QStringLiteral("那是一个文件夹");
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block: return QStringLiteral("那是一个设备，不是普通文件");
        case std::filesystem::file_type::fifo: return QStringLiteral("那是一个管道，不是普通文件");
        case std::filesystem::file_type::socket:
            return QStringLiteral("那是一个套接字，不是普通文件");
        default: return QStringLiteral("那不是普通文件");
    }
    const QByteArray type = StorageOf(file).fileSystemType();
    if (IsKernelFileSystem(type)) {
        return QStringLiteral("那是系统内核的虚拟文件（%1），不是普通文件")
            .arg(QString::fromLatin1(type));
    }
    return {};
}

// A failed call's reason, by the error number it left, in the user's words;
// the system's own text for the rare rest.
QString ReasonOf(int error, const QString& systemText, bool writing) {
    switch (error) {
        case ENOSPC: return QStringLiteral("磁盘空间不足");
#ifdef EDQUOT
        case EDQUOT: return QStringLiteral("磁盘配额已用完");
#endif
        case EROFS: return QStringLiteral("文件系统是只读的");
        case EACCES:
        case EPERM:
            return writing ? QStringLiteral("没有写入权限") : QStringLiteral("没有读取权限");
        case ENOENT: return writing ? QStringLiteral("文件夹不存在") : QStringLiteral("文件不存在");
        case ENOTDIR: return QStringLiteral("路径中有一项不是文件夹");
        case EISDIR: return QStringLiteral("那是一个文件夹");
        case ENAMETOOLONG: return QStringLiteral("文件名太长");
        case EFBIG: return QStringLiteral("文件超出了系统允许的大小");
        case EIO: return QStringLiteral("读写磁盘时出错");
        case EMFILE:
        case ENFILE: return QStringLiteral("打开的文件太多");
        default: break;
    }
    return systemText;
}

// What stands in the way says why first: Qt's own checks leave no error
// number, and Windows none that errno holds. Then the error number of the
// call that failed.
QString ReasonForSaving(const QFileInfo& file, qint64 size, int error, const QString& systemText) {
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists()) return QStringLiteral("文件夹不存在");
    const QStorageInfo storage = StorageOf(file);
    if (error == EROFS || (storage.isValid() && storage.isReadOnly()))
        return QStringLiteral("文件系统是只读的");
    if (file.exists() && !file.isWritable()) return QStringLiteral("文件是只读的");
    if (!folder.isWritable()) return QStringLiteral("没有在此文件夹中写入的权限");
    if (error != 0) {
        const QString reason = ReasonOf(error, QString(), true);
        if (!reason.isEmpty()) return reason;
    }
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < size)
        return QStringLiteral("磁盘空间不足");
    return systemText.isEmpty() ? QStringLiteral("未知错误") : systemText;
}

#ifdef Q_OS_UNIX
// Opened without waiting for a writer, should a pipe have taken the file's
// place since it was looked at; then it must still be a regular file.
bool OpenRegularForReading(QFile& file, const QString& path, QString& reason) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = ReasonOf(errno, QString::fromLocal8Bit(strerror(errno)), false);
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        reason = QStringLiteral("那不是普通文件");
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}
#endif

}  // namespace

UserFileReading ReadUserFile(const QString& path, qint64 limit) {
    UserFileReading reading;
    const QFileInfo info(path);
    if (!info.exists()) {
        reading.reason = QStringLiteral("文件不存在");
        return reading;
    }
    reading.reason = NotAPlainFile(info);
    if (!reading.reason.isEmpty()) return reading;

    QFile file(path);
#ifdef Q_OS_UNIX
    if (!OpenRegularForReading(file, path, reading.reason)) return reading;
#else
    if (!file.open(QIODevice::ReadOnly)) {
        reading.reason = ReasonOf(0, file.errorString(), false);
        return reading;
    }
#endif
    if (file.size() > limit) {
        reading.outcome = UserFileReading::Outcome::TooLarge;
        reading.size = file.size();
        return reading;
    }
    // One byte past the limit tells a file that grew from one that did not.
    reading.bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        reading.bytes.clear();
        reading.reason = ReasonOf(errno, file.errorString(), false);
        return reading;
    }
    if (reading.bytes.size() > limit) {
        reading.bytes.clear();
        reading.outcome = UserFileReading::Outcome::TooLarge;
        return reading;
    }
    reading.outcome = UserFileReading::Outcome::Read;
    reading.reason.clear();
    return reading;
}

// QSaveFile alone is not enough: buffered, it loses a write error that
// shows only when the buffer is flushed on committing (the disk being full),
// renames the empty file over the old one and says it succeeded; and as
// root it renames a regular file over a device node. So the target is
// looked at first, the writing is unbuffered and synced, and the rename
// comes only after all of that went right.
QString SaveUserFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (QString refused = NotAPlainFile(info); !refused.isEmpty()) return refused;
    if (!info.exists()) {
        const QByteArray folderType = StorageOf(info).fileSystemType();
        if (IsKernelFileSystem(folderType))
            return QStringLiteral("那是系统内核的虚拟文件夹（%1），不能保存文件")
                .arg(QString::fromLatin1(folderType));
    }

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return ReasonForSaving(info, bytes.size(), errno, file.errorString());
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int error = errno;
        const QString systemText = file.errorString();
        file.cancelWriting();
        return ReasonForSaving(info, bytes.size(), error, systemText);
    }
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0 && errno != EINVAL) {
        const int error = errno;
        file.cancelWriting();
        return ReasonForSaving(info, bytes.size(), error, QString::fromLocal8Bit(strerror(error)));
    }
#endif
    if (file.error() != QFileDevice::NoError) {
        const QString systemText = file.errorString();
        file.cancelWriting();
        return ReasonForSaving(info, bytes.size(), 0, systemText);
    }
    errno = 0;
    if (!file.commit()) return ReasonForSaving(info, bytes.size(), errno, file.errorString());
    return {};
}

}  // namespace ohmira::platform
