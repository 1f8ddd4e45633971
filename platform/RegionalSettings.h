#pragma once
// The user's regional settings the program reads: the decimal separator and
// the clock's designators and time separator.

#include <QString>

namespace ohmira::platform {

struct ClockSettings {
    QString amDesignator = QStringLiteral("am");
    QString pmDesignator = QStringLiteral("pm");
    QString timeSeparator = QStringLiteral(":");
};

// First character of the system locale's decimal symbol, "." when none or not ASCII.
char SystemDecimalSeparator();
// The system locale's designators and time separator, with the defaults above where it has none.
ClockSettings SystemClockSettings();
// Reads the decimal separator into the core (call at start-up and on QEvent::LocaleChange).
void ApplyRegionalSettings();

}  // namespace ohmira::platform
