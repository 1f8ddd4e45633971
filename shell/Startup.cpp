/*
 * Builds the application object before any widget, and keeps the main window's global pointer set
 * only while the window and its event loop live.
 */
#include "shell/Startup.h"

#include "shell/MainMDI.h"
#include "shell/OhmiraApplication.h"

namespace ohmira::shell {

int RunOhmira(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow) {
    OhmiraApplication application(argc, argv);
    TMainMDI mainWindow;
    MainMDI = &mainWindow;
    if (beforeShow) {
        beforeShow(mainWindow);
    }
    mainWindow.show();
    const int result = application.exec();
    MainMDI = nullptr;
    return result;
}

}  // namespace ohmira::shell
