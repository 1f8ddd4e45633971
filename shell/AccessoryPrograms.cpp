/*
 * Asks the platform layer to start a program and turns a false result into that program's own
 * notice.
 */
#include "shell/AccessoryPrograms.h"

#include "platform/MessageBoxes.h"
#include "platform/ShellOpen.h"

namespace ohmira::shell {

void StartAccessory(const AccessoryProgram& program) {
    if (!platform::StartProgram(program.systemName)) {
        platform::ShowNoticeBox(kAccessoryCaption, program.missingMessage);
    }
}

}  // namespace ohmira::shell
