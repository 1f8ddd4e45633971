#pragma once
// Exposes the painted panels of a StatusPanels bar to assistive tools: the
// bar reads as a status bar whose children are its panels, each static text
// with its name, description and the text it shows as its value.

namespace ohmira::shell {

// Idempotent; StatusPanels calls it when the first bar is made.
void InstallStatusPanelsAccessible();

}  // namespace ohmira::shell
