#pragma once
// In place of the desktop shell's open service.

#include <functional>
#include <string_view>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ohmira::platform {

// The installed programs that stand for a system program name ("calc.exe",
// "mspaint"), best first: on Windows the program itself, elsewhere the
// desktops' own calculators and paint programs. Unknown names map to nothing.
QStringList ProgramCandidates(std::string_view systemProgramName);
// Starts the first candidate found on PATH, detached, with no shell and no
// arguments. True when a program was started.
bool StartProgram(std::string_view systemProgramName);

// Hands a link to the desktop; the result is not examined. What the desktop
// gets is the link's encoded form: ASCII as written, anything else as
// percent-encoded UTF-8 (there is no 8-bit code page to hand it over in).
void OpenLink(const QString& link);
// Tests replace the opener so that nothing is really opened; it receives the
// exact bytes that would be handed over. An empty function restores the
// desktop's own.
using LinkOpener = std::function<void(const QByteArray& handedOver)>;
void SetLinkOpener(LinkOpener opener);

}  // namespace ohmira::platform
