// Runs every registered test class; "<program> SomeTest [QtTest options]"
// runs that class only, so that function names can be given to it.

#include <QTest>

#include "platform/Fonts.h"
#include "tests/support/TestSuites.h"

namespace {

// Both are read when the application object is made.
void PrepareEnvironment() {
    // Wine hands no QT_* variable to a Windows program: OHMIRA_QT_* stands in
    // for each there.
    for (const char* name : {"QT_QPA_PLATFORM", "QT_QPA_FONTDIR"}) {
        const QByteArray standIn = qgetenv(QByteArray("OHMIRA_").append(name).constData());
        if (qEnvironmentVariableIsEmpty(name) && !standIn.isEmpty()) {
            qputenv(name, standIn);
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Numbers and dates in the tests are written for this locale; the tests
    // that need another one switch to it themselves.
    qputenv("LC_ALL", "C.UTF-8");
}

}  // namespace

int main(int argc, char** argv) {
    PrepareEnvironment();
    const std::unique_ptr<QApplication> application =
        ohmira::tests::MakeTestApplication(argc, argv);
    ohmira::platform::InstallFontSubstitutions();

    QStringList arguments = QCoreApplication::arguments();
    const bool oneClass = arguments.size() > 1 && !arguments[1].startsWith(QLatin1Char('-'));
    const QString onlyClass = oneClass ? arguments.takeAt(1) : QString();
    int failed = 0;
    for (const ohmira::tests::SuiteFactory& makeSuite : ohmira::tests::Suites()) {
        const std::unique_ptr<QObject> suite = makeSuite();
        if (onlyClass.isEmpty() || onlyClass == QLatin1String(suite->metaObject()->className())) {
            failed += QTest::qExec(suite.get(), arguments) != 0;
        }
    }
    return failed == 0 ? 0 : 1;
}
