#pragma once
// The toolkit's own texts (context menus, the document windows' system menu,
// button labels) in Simplified Chinese, like the rest of the interface.

#include <QString>
#include <QStringList>

namespace ohmira::platform {

// Where the toolkit's translations are looked for, in order.
QStringList ToolkitTranslationFolders();
// Loads the toolkit's Simplified Chinese texts into the application.
// False when no folder holds them; the toolkit's English texts stay then.
bool InstallToolkitTranslations();

}  // namespace ohmira::platform
