#pragma once
// Every user command (a click, a keystroke, a menu choice) runs through
// RunCommand, so that no error ever unwinds through Qt's own code. An error
// that leaves a command goes to the application's one handler.

#include <exception>
#include <functional>

namespace ohmira::platform {

// The application's single handler: releases any mouse grab, then shows the
// error box for the error. Never throws.
void HandleCommandError(std::exception_ptr error) noexcept;

template <class Command>
void RunCommand(Command&& command) noexcept {
    try {
        std::forward<Command>(command)();
    } catch (...) {
        HandleCommandError(std::current_exception());
    }
}

}  // namespace ohmira::platform
