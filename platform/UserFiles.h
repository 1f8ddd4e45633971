#pragma once
// A plain text file the user chose, read or written whole, safely: nothing
// but a regular file on a real file system is opened, a read takes at most
// a limit however large the file claims to be, and a save replaces the file
// only once every byte is written, flushed and closed without error, so a
// failed save leaves the file that was there as it was. Why a file could not
// be taken is said in the user's words.

#include <QByteArray>
#include <QString>

namespace ohmira::platform {

struct UserFileReading {
    enum class Outcome { Read, TooLarge, Refused };
    Outcome outcome = Outcome::Refused;
    QByteArray bytes;  // when Read
    // When TooLarge: the size the file says it has, or -1 when it said less
    // and grew past the limit while it was read.
    qint64 size = -1;
    QString reason;  // when Refused
};

// Reads the whole file, up to `limit` bytes.
UserFileReading ReadUserFile(const QString& path, qint64 limit);

// Writes `bytes` as the whole file: empty when they are all in it, or why
// nothing changed.
QString SaveUserFile(const QString& path, const QByteArray& bytes);

}  // namespace ohmira::platform
