#include "platform/CommandGuard.h"

#include <QWidget>

#include "core/number/CheckedMath.h"
#include "core/number/NumberRules.h"
#include "platform/MessageBoxes.h"

namespace ohmira::platform {
namespace {

// A box must not open while a button still holds the mouse.
void ReleaseMouseGrab() {
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
}

void ReportError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const CalcFault& fault) {
        ReportFault(fault);
    } catch (const std::exception& other) {
        // Not a calculator fault, but a failure must not pass in silence.
        ReportFault(CalcFault(other.what()));
    } catch (...) {
        ReportFault(CalcFault("Unknown error"));
    }
}

}  // namespace

void HandleCommandError(std::exception_ptr error) noexcept {
    try {
        ReleaseMouseGrab();
        // No fault carries over into the next command.
        EstablishArithmeticEnvironment();
        ReportError(error);
    } catch (...) {
        // Showing the box itself failed; there is nothing left to tell the user with.
    }
}

}  // namespace ohmira::platform
