// The tests run under the program's own application object, so that its
// title, its regional settings, its translations and its last-resort error
// handler take part.

#include "shell/OhmiraApplication.h"
#include "tests/support/TestSuites.h"

std::unique_ptr<QApplication> ohmira::tests::MakeTestApplication(int& argc, char** argv) {
    auto application = std::make_unique<ohmira::shell::OhmiraApplication>(argc, argv);
    // A test closes main windows; that must not end the application's loops.
    QApplication::setQuitOnLastWindowClosed(false);
    return application;
}
