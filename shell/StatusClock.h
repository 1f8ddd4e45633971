#pragma once
// The text of the status bar's clock.

#include <QDateTime>
#include <QString>

#include "platform/RegionalSettings.h"

namespace ohmira::shell {

// "yyyy年mm月dd ampm hh:nn:ss" on the 12-hour clock, with the regional
// designators and time separator. Nothing but a blank follows the day.
QString ClockText(const QDateTime& time, const platform::ClockSettings& settings);

}  // namespace ohmira::shell
