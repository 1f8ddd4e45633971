#pragma once
// Programs for the tests of starting accessory programs: a PATH of the test's
// own, and stand-ins that record each start.

#include <QByteArray>
#include <QString>

namespace ohmira::tests {

// PATH points at the given folder while this lives.
class PathOverride {
public:
    explicit PathOverride(const QString& folder);
    ~PathOverride();
    PathOverride(const PathOverride&) = delete;
    PathOverride& operator=(const PathOverride&) = delete;

private:
    QByteArray saved_;
};

// Writes an executable that appends a line to "started.log" beside itself
// each time it starts. It uses shell built-ins only, since PATH may point at
// its own folder. False when it could not be written.
bool WriteStandInProgram(const QString& path);
// How often the stand-ins in the folder have started.
int StartsRecorded(const QString& folder);

}  // namespace ohmira::tests
