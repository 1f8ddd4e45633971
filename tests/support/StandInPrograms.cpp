/*
 * Swaps PATH for a single folder, and writes shell scripts whose starts are counted from a log.
 */
#include "tests/support/StandInPrograms.h"

#include <QDir>
#include <QFile>

namespace ohmira::tests {

PathOverride::PathOverride(const QString& folder) : saved_(qgetenv("PATH")) {
    qputenv("PATH", QFile::encodeName(folder));
}

PathOverride::~PathOverride() { qputenv("PATH", saved_); }

bool WriteStandInProgram(const QString& path) {
    QFile program(path);
    if (!program.open(QIODevice::WriteOnly)) {
        return false;
    }
    program.write("#!/bin/sh\necho started >> \"${0%/*}/started.log\"\n");
    program.close();
    return program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

int StartsRecorded(const QString& folder) {
    QFile log(QDir(folder).filePath(QStringLiteral("started.log")));
    // No log yet means that nothing has started, hence 0.
    return log.open(QIODevice::ReadOnly) ? int(log.readAll().count('\n')) : 0;
}

}  // namespace ohmira::tests
