/*
 * Turns one date-time value and the regional clock settings into the status bar's text, with
 * zero-padded fields.
 */
#include "shell/StatusClock.h"

namespace ohmira::shell {
namespace {

// Pads with a leading zero, so 7 becomes 07.
QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// Midnight and noon both read 12.
int TwelveHourClock(int hour) {
    // Hours 0 and 12 both leave 0 here, which then becomes 12, while 15 leaves 3.
    const int hourOfHalfDay = hour % 12;
    return hourOfHalfDay == 0 ? 12 : hourOfHalfDay;
}

}  // namespace

QString ClockText(const QDateTime& time, const platform::ClockSettings& settings) {
    const QDate date = time.date();
    const QTime clock = time.time();
    // Hours 0 to 11 take the morning designator, so noon already counts as afternoon.
    const QString& designator = clock.hour() < 12 ? settings.amDesignator : settings.pmDesignator;
    const QString& separator = settings.timeSeparator;
    // Concatenated rather than arg()-substituted: a designator may hold "%1".
    return QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')) + QStringLiteral("年") +
           TwoDigits(date.month()) + QStringLiteral("月") + TwoDigits(date.day()) +
           QLatin1Char(' ') + designator + QLatin1Char(' ') +
           TwoDigits(TwelveHourClock(clock.hour())) + separator + TwoDigits(clock.minute()) +
           separator + TwoDigits(clock.second());
}

}  // namespace ohmira::shell
