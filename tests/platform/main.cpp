#include <QApplication>
#include <QTest>

#include "tests/platform/PlatformTests.h"

// Runs every test class; "ohmira_platform_tests FontsTest [QtTest options]"
// runs one class only, so that function names can be given to it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto makers = {MakeTypedCharacterTest, MakeMessageBoxesTest, MakeShellOpenTest,
                         MakeJpegImageTest,      MakeRegionalSettingsTest, MakeFontsTest,
                         MakeQuotedTextTest};
    const QByteArray onlyClass = argc > 1 && argv[1][0] != '-' ? QByteArray(argv[1]) : QByteArray();
    QStringList arguments = QCoreApplication::arguments();
    if (!onlyClass.isEmpty()) {
        arguments.removeAt(1);
    }
    int failures = 0;
    for (const auto make : makers) {
        const std::unique_ptr<QObject> test = make();
        if (onlyClass.isEmpty() || onlyClass == test->metaObject()->className()) {
            failures += QTest::qExec(test.get(), arguments);
        }
    }
    return failures == 0 ? 0 : 1;
}
