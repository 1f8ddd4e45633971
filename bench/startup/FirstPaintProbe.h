#pragma once
// A measuring hook for the start-up benchmark, idle unless asked for.

class QWidget;

namespace ohmira::shell {

// When OHMIRA_EXIT_AFTER_FIRST_PAINT holds a CLOCK_MONOTONIC time in
// nanoseconds (taken by the benchmark before starting the program), prints
// "first-paint-ns <elapsed>" once the window has painted for the first time,
// then ends the event loop. Otherwise does nothing.
void ExitAfterFirstPaintIfAsked(QWidget* window);

}  // namespace ohmira::shell
