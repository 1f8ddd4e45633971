/*
 * Turns a QLocale into the few characters numbers and times are written with. The decimal
 * separator is kept in one atomic, so a changed locale shows in CurrentNumberFormat only after
 * ApplyRegionalSettings runs again. The clock settings are not stored: SystemClockSettings works
 * them out at each call.
 */
#include "platform/RegionalSettings.h"

#include <atomic>

namespace ohmira::platform {
namespace {

// The separator the regional settings gave at the last reading; the core is
// handed it with each call.
std::atomic<char> g_decimalSeparator{kFullStopFormat.DecimalSeparator()};

bool IsHourLetter(QChar c) { return c == QLatin1Char('h') || c == QLatin1Char('H'); }

QString OrDefault(const QString& value, const QString& fallback) {
    return value.isEmpty() ? fallback : value;
}

}  // namespace

QString TimeSeparatorOf(const QString& timeFormat) {
    bool quoted = false;
    bool afterHour = false;
    for (const QChar c : timeFormat) {
        // Quotes enclose literal text, whose letters are no fields: in "HH'h'mm" the quoted h is
        // passed over, the m ends the search and the result is empty.
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && IsHourLetter(c)) {
            afterHour = true;
        } else if (!quoted && afterHour && c == QLatin1Char('m')) {
            // A mark after the minutes is not the one sought: "H mm:ss" gives empty, not ":".
            break;
        } else if (afterHour && !c.isLetter() && !c.isSpace()) {
            return QString(c);
        }
    }
    return {};
}

char DecimalSeparatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    // The empty test comes first because front() needs a character; U+066B, the Arabic decimal
    // separator, gives '.'.
    if (point.isEmpty() || point.front().unicode() > 0x7F) {
        return '.';
    }
    return char(point.front().unicode());
}

ClockSettings ClockSettingsOf(const QLocale& locale) {
    const ClockSettings defaults;
    ClockSettings settings;
    settings.amDesignator = OrDefault(locale.amText(), defaults.amDesignator);
    settings.pmDesignator = OrDefault(locale.pmText(), defaults.pmDesignator);
    settings.timeSeparator =
        OrDefault(TimeSeparatorOf(locale.timeFormat(QLocale::ShortFormat)), defaults.timeSeparator);
    return settings;
}

char SystemDecimalSeparator() { return DecimalSeparatorOf(QLocale::system()); }

ClockSettings SystemClockSettings() { return ClockSettingsOf(QLocale::system()); }

void ApplyRegionalSettings() { ApplyNumberFormat(NumberFormat(SystemDecimalSeparator())); }

void ApplyNumberFormat(NumberFormat format) {
    // Relaxed order is enough: this one char is the whole state, and no other data is published
    // with it.
    g_decimalSeparator.store(format.DecimalSeparator(), std::memory_order_relaxed);
}

NumberFormat CurrentNumberFormat() {
    return NumberFormat(g_decimalSeparator.load(std::memory_order_relaxed));
}

}  // namespace ohmira::platform
