#pragma once
// The user's regional settings the program reads: the decimal separator and
// the clock's designators and time separator.

#include <QLocale>
#include <QString>

#include "core/number/NumberFormat.h"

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
// The same, read from a given locale.
char DecimalSeparatorOf(const QLocale& locale);
ClockSettings ClockSettingsOf(const QLocale& locale);
// The separator between the hours and the minutes of a QLocale time format
// ("HH:mm" gives ":", "H.mm" gives "."); empty when it has none.
QString TimeSeparatorOf(const QString& timeFormat);

// Reads the system's decimal separator anew (call at start-up and on
// QEvent::LocaleChange); until the first call the full stop stands.
void ApplyRegionalSettings();
// Makes `format` the one every command takes until the next reading (tests
// that show the figures of a locale).
void ApplyNumberFormat(NumberFormat format);
// The format read last: every command takes it at its call and keeps no copy.
NumberFormat CurrentNumberFormat();

}  // namespace ohmira::platform
