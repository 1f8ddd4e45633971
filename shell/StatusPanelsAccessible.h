#pragma once
// Exposes the painted panels of a StatusPanels bar to assistive tools: the
// bar reads as a status bar whose children are its panels, each static text
// named by the text it shows (a screen reader reads a label by its name),
// with its description, and the same text as its value.

namespace ohmira::shell {

class StatusPanels;

// Idempotent; StatusPanels calls it when the first bar is made.
void InstallStatusPanelsAccessible();

// Tells assistive tools that the panel's name, its text, has changed.
void AnnouncePanelText(StatusPanels& bar, int index);

}  // namespace ohmira::shell
