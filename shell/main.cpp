#include "shell/FirstPaintProbe.h"
#include "shell/MainMDI.h"
#include "shell/OhmiraApplication.h"

int main(int argc, char** argv) {
    ohmira::shell::OhmiraApplication application(argc, argv);
    TMainMDI mainWindow;
    MainMDI = &mainWindow;
    ohmira::shell::ExitAfterFirstPaintIfAsked(&mainWindow);
    mainWindow.show();
    const int result = application.exec();
    MainMDI = nullptr;
    return result;
}
