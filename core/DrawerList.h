#pragma once
// The technician's drawer ("我的库存"): the resistances at hand, read from a
// list the user typed, pasted or loaded. Only the text is read here; where
// it comes from and whether it is kept is the caller's business.
//
// The list: UTF-8 (a file's bytes decoded first, core/FileText.h), an
// optional byte-order mark, lines ended by LF, CRLF or CR.
// Items are separated by line ends, blanks (space, tab, the no-break spaces
// U+00A0 and U+202F, the ideographic space U+3000), semicolons (';' and '；')
// and, with the decimal point '.', commas (',' and the Chinese '，' and '、').
// With the decimal comma ',' a comma is part of a figure ("4,7k" is 4700) and
// separates nothing; the Chinese commas still do. '#' starts a comment to the
// end of its line. Each item is one value in a notation of
// core/ResistanceNotation.h, read with the same decimal mark.
// Because blanks separate items while "4.7 kΩ" is one value, what is written
// after a value on its line, with only blanks between, belongs to it:
//  - an item that cannot begin a value (no digit, as "kΩ", "千欧", "kx",
//    "（色环）"; or opening with a sign or bracket, as "±5", "(5%)")
//    joins the value before it, and the two are read, or refused, as one:
//    "4.7 kΩ" is 4700 ohms, "4.7 kx" is refused whole, never kept as 4.7;
//  - an item with digits of its own ("5%") joins it only when the two read
//    together ("10k 5%"); otherwise it is a value of its own ("470 R47").
// After a comma, at the start of a line or after an item that is not a
// notation, nothing joins, and a lone unit is reported.
// An item that does not read, or reads outside 1 milliohm .. 1 teraohm, is
// reported by its line and left out; the rest of the list still counts.
// A tolerance written after a value is not the drawer's: the value is kept,
// the tolerance ignored, and the reading says so.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/ResistanceNotation.h"

namespace ohmira {

// More distinct values than this are not a drawer: every standard value of
// E192 from 1 milliohm to 1 teraohm is 2,881 values, and a search over pairs
// of drawer values stays within 10^8 pairs. Values beyond it are reported.
inline constexpr std::size_t kDrawerValueLimit = 10000;
// A file of junk has millions of bad items; the first ones say enough.
inline constexpr std::size_t kDrawerProblemsKept = 100;
// An item is quoted by at most this many bytes, cut at a character boundary.
inline constexpr std::size_t kDrawerProblemTextLimit = 64;

enum class DrawerProblemReason {
    NotANotation,
    BelowRange,  // below 1 milliohm; the value is in ohms
    AboveRange,  // above 1 teraohm
    DrawerFull,  // a new value beyond kDrawerValueLimit
};

struct DrawerProblem {
    std::size_t line = 0;  // 1-based; a CRLF ends one line
    std::string text;      // the item as written, at most kDrawerProblemTextLimit bytes
    bool textShortened = false;
    DrawerProblemReason reason = DrawerProblemReason::NotANotation;
    double ohms = 0;  // the value read, for every reason but NotANotation
};

// An item as written, quoted as a problem is.
struct DrawerQuote {
    std::size_t line = 0;  // 0: none
    std::string text;
    bool textShortened = false;
};

struct DrawerReading {
    std::vector<double> values;           // ascending, each value once
    std::vector<DrawerProblem> problems;  // the first kDrawerProblemsKept, by line
    std::size_t problemCount = 0;         // all of them
    // Values read with a tolerance written after them ("10 kΩ ±5%"), whose
    // parts take the drawer's tolerance instead, and the first of them.
    std::size_t ignoredToleranceCount = 0;
    DrawerQuote firstIgnoredTolerance;
};

// decimalMark: '.' for a file, which reads the same in every locale; the
// locale's mark for what the user typed or pasted.
DrawerReading ReadDrawerList(std::string_view text, char decimalMark = '.');

}  // namespace ohmira
