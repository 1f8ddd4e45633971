#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace ohmira::platform {
namespace {

LinkOpener& CurrentOpener() {
    static LinkOpener opener;
    return opener;
}

}  // namespace

QStringList ProgramCandidates(std::string_view systemProgramName) {
#if defined(Q_OS_WIN)
    // Windows has the programs themselves, on PATH in its system folder.
    if (systemProgramName == "calc.exe" || systemProgramName == "mspaint") {
        return {QString::fromUtf8(systemProgramName.data(), qsizetype(systemProgramName.size()))};
    }
#else
    if (systemProgramName == "calc.exe") {
        return {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};
    }
    if (systemProgramName == "mspaint") {
        return {"kolourpaint", "pinta", "mtpaint", "drawing", "gimp"};
    }
#endif
    return {};
}

bool StartProgram(std::string_view systemProgramName) {
    for (const QString& candidate : ProgramCandidates(systemProgramName)) {
        const QString program = QStandardPaths::findExecutable(candidate);
        // The full path and an empty argument list: nothing is ever parsed by a shell.
        if (!program.isEmpty() && QProcess::startDetached(program, {})) {
            return true;
        }
    }
    return false;
}

void OpenLink(const QString& link) {
    // Tolerant mode keeps the link as written, "&" and Chinese characters included.
    const QByteArray handedOver = QUrl(link, QUrl::TolerantMode).toEncoded();
    if (const LinkOpener& opener = CurrentOpener()) {
        opener(handedOver);
    } else {
        QDesktopServices::openUrl(QUrl::fromEncoded(handedOver));
    }
}

void SetLinkOpener(LinkOpener opener) { CurrentOpener() = std::move(opener); }

}  // namespace ohmira::platform
