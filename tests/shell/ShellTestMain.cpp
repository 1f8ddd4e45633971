// The tests run under the program's own application object, so that its
// title, its regional settings and its last-resort error handler take part.

#include <QTest>

#include "shell/OhmiraApplication.h"
#include "tests/shell/TestSuites.h"

int main(int argc, char** argv) {
    ohmira::shell::OhmiraApplication application(argc, argv);
    // A test closes main windows; that must not end the application's loops.
    QApplication::setQuitOnLastWindowClosed(false);
    int failed = 0;
    for (const ohmira::tests::SuiteFactory& makeSuite : ohmira::tests::Suites()) {
        const std::unique_ptr<QObject> suite = makeSuite();
        failed += QTest::qExec(suite.get(), argc, argv) != 0;
    }
    return failed == 0 ? 0 : 1;
}
