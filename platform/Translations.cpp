#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ohmira::platform {
namespace {

// The interface is Chinese whatever the user's language; only these texts
// come from the toolkit.
const QString kToolkitCatalogue = QStringLiteral("qtbase_zh_CN");
// Where Debian's translations package puts them when the toolkit itself was
// built for another prefix.
const QString kSystemFolder = QStringLiteral("/usr/share/qt6/translations");

}  // namespace

QStringList ToolkitTranslationFolders() {
    // A program that carries its toolkit with it (the Windows download) has
    // the catalogue beside it; the toolkit's own path is where it was built.
    QStringList folders{QCoreApplication::applicationDirPath(),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    if (!folders.contains(kSystemFolder)) {
        folders.append(kSystemFolder);
    }
    return folders;
}

bool InstallToolkitTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : ToolkitTranslationFolders()) {
        if (translator->load(kToolkitCatalogue, folder)) {
            return QCoreApplication::installTranslator(translator);
        }
    }
    delete translator;
    return false;
}

}  // namespace ohmira::platform
