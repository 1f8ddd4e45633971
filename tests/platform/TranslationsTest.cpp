#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTest>

#include "platform/Translations.h"
#include "tests/support/TestSuites.h"

using namespace ohmira::platform;

namespace {

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    // The Windows download carries the toolkit's catalogue beside the program,
    // while the toolkit's own path names the folder it was built in: the
    // program's folder must win, and the other places still be searched.
    void programFolderComesFirst() {
        const QStringList folders = ToolkitTranslationFolders();
        QVERIFY(!folders.isEmpty());
        QCOMPARE(folders.first(), QCoreApplication::applicationDirPath());
        QVERIFY(folders.contains(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QVERIFY(folders.contains(QStringLiteral("/usr/share/qt6/translations")));
    }
};

}  // namespace

OHMIRA_TEST_SUITE(TranslationsTest);

#include "TranslationsTest.moc"
