#pragma once
// The values ohmira-cli reads outside `solve`: resistances and voltages in
// the drawer's notations (core/ResistanceNotation.h, "." in every locale),
// series names, counts, ranges, and stock files read as the drawer reads
// its files. An unreadable value is a usage error that names it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Streams.h"
#include "core/PartMarking.h"
#include "core/Series.h"

namespace ohmira::cli {

// A resistance from 1 mΩ to 1 TΩ: "4k7", "4.7 kΩ", "2M2", "R47", "1e3".
// `what` names the value in the message ("--r1").
double ReadOhms(std::string_view text, std::string_view what);
// A voltage, its unit V optional, its figure as a resistance's ("12", "3.3 V",
// "500m"), a sign allowed.
double ReadVolts(std::string_view text, std::string_view what);
// A current, its unit A optional, its figure as a voltage's, with µ (or u)
// for micro as well: "5m", "5 mA", "50u", "50 µA".
double ReadAmps(std::string_view text, std::string_view what);
// E3 .. E192, in any case.
ESeries ReadSeries(std::string_view text);
// A whole number from `lowest` to `highest`.
int ReadWhole(std::string_view text, std::string_view what, int lowest, int highest);
// "LOW..HIGH", both resistances.
struct OhmsRange {
    double low = 0;
    double high = 0;
};
OhmsRange ReadOhmsRange(std::string_view text, std::string_view what);
// A tolerance in per cent, "5" or "5%".
double ReadPercent(std::string_view text, std::string_view what);

// Every colour's names, for a message: "黑 棕 … 粉（black brown … pink）".
std::string BandNameList();

// The values of a stock file ("-": standard input), distinct and ascending.
// Its unreadable items are named on standard error by line; a file that
// cannot be read or is no text is a usage error naming it and why. An
// empty result is the caller's to answer.
std::vector<double> ReadStock(const std::string& path, Streams& streams);
// What a command says for a stock file without one readable value.
std::string EmptyStockMessage(const std::string& path);

// The text a field holds for a number read here: the shortest that reads
// back to the same double, with a full stop.
std::string FieldTextOf(double value);

}  // namespace ohmira::cli
