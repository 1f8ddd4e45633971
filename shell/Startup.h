#pragma once
// Start-up: the application object, the main window, the message loop.

#include <functional>

class QWidget;

namespace ohmira::shell {

// Runs Ohmira until its main window closes and returns the exit code.
// beforeShow sees the main window before it is first shown; measuring tools
// hook in there, the program itself passes nothing.
int RunOhmira(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow = {});

}  // namespace ohmira::shell
