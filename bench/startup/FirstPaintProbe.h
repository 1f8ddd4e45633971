#pragma once
// The start-up benchmark's measuring hook, linked only into its subjects.

class QWidget;

namespace ohmira::bench {

// When OHMIRA_EXIT_AFTER_FIRST_PAINT holds a CLOCK_MONOTONIC time in
// nanoseconds (taken by the benchmark before starting the program), prints
// "first-paint-ns <elapsed>" once the window has painted for the first time,
// then ends the event loop. Otherwise does nothing.
void ExitAfterFirstPaintIfAsked(QWidget* window);

}  // namespace ohmira::bench
