#include "shell/OhmiraApplication.h"

#include <exception>

#include "core/ErrorBoxTexts.h"
#include "core/number/CheckedMath.h"
#include "platform/CommandGuard.h"
#include "platform/Fonts.h"
#include "platform/MemoryRelease.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"
#include "resources/Icons.h"

namespace ohmira::shell {

OhmiraApplication::OhmiraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    platform::ReturnLargeBlocksWhenFreed();
    // Not the display name: Qt would append that to every window's caption.
    platform::SetApplicationTitle(QString::fromStdString(
        ApplicationTitle(QCoreApplication::applicationFilePath().toStdString())));
    setWindowIcon(resources::MainIcon());
    platform::InstallFontSubstitutions();
    platform::InstallToolkitTranslations();
    platform::ApplyRegionalSettings();
    EstablishArithmeticEnvironment();
}

bool OhmiraApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        platform::HandleCommandError(std::current_exception());
        return false;
    }
}

// The clock's settings are re-read by the windows, which Qt tells in turn.
bool OhmiraApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        platform::ApplyRegionalSettings();
    }
    return QApplication::event(event);
}

}  // namespace ohmira::shell
