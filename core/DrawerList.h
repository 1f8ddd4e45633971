#pragma once
// The technician's drawer ("我的库存"): the resistances at hand, read from a
// list the user typed, pasted or loaded. Only the text is read here; where
// it comes from and whether it is kept is the caller's business.
//
// The list: UTF-8, an optional byte-order mark, lines ended by LF, CRLF or CR.
// Items are separated by line ends, blanks (space, tab, the ideographic space
// U+3000) and commas (',' and the Chinese '，' and '、'); '#' starts a comment
// to the end of its line. Each item is one value in a notation of
// core/ResistanceNotation.h.
// Because blanks separate items while "4.7 kΩ" is one value, an item with no
// digit ("kΩ", "k", "Ω", "R", "ohm") joins the item before it when only blanks
// lie between them on one line and the two read together as a notation:
// "4.7 kΩ" and "4.7 k Ω" are 4700 ohms, "470 R" is 470. After a comma, at
// the start of a line or after an item that is not a notation it stays alone,
// and is reported.
// An item that does not read, or reads outside 1 milliohm .. 1 teraohm, is
// reported by its line and left out; the rest of the list still counts.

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

struct DrawerReading {
    std::vector<double> values;           // ascending, each value once
    std::vector<DrawerProblem> problems;  // the first kDrawerProblemsKept, by line
    std::size_t problemCount = 0;         // all of them
};

DrawerReading ReadDrawerList(std::string_view text);

}  // namespace ohmira
