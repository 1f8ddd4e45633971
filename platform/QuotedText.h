#pragma once
// How a text that came from the user is shown inside a sentence of ours: a
// message box quoting a field, a marker repeating it. The text itself stays
// whole wherever it is kept; only what is drawn is treated here.

#include <QString>
#include <QStringView>

namespace ohmira {
class CalcFault;
}

namespace ohmira::platform {

// A quoted text longer than this many characters is shown as its first and
// last kQuoteEndLength characters with kCutMark between them.
inline constexpr qsizetype kQuoteEndLength = 60;
inline constexpr qsizetype kQuoteShownLimit = 2 * kQuoteEndLength;
inline constexpr QChar kCutMark{u'\u2026'};  // …

// The parts of a text that a shortened display keeps: its first headLength
// and last tailLength characters, cut between characters, never inside one.
// A text of at most 2 * endLength + 1 characters is not cut.
struct TextEnds {
    qsizetype headLength = 0;
    qsizetype tailLength = 0;
    bool cut = false;
};
TextEnds EndsOf(QStringView text, qsizetype endLength);
// The text as those parts show it: both ends with kCutMark between them.
QString ShownByEnds(QStringView text, const TextEnds& ends);

// The first and last characters of a long text with the cut marked; a short
// text as it is.
QString ShortenedForDisplay(QStringView text, qsizetype endLength = kQuoteEndLength);

// A quoted text as it is drawn: shortened, control characters shown as their
// pictures (so that a line break cannot stretch a box), and wrapped in
// directional isolates (U+2068 ... U+2069), so that no mark in it can reorder
// the sentence around it.
QString QuotedForDisplay(QStringView text);

// The error box's text: the fault's message with the full-stop rule, its
// quoted field text (if any) shown by QuotedForDisplay.
QString ErrorBoxDisplayText(const CalcFault& fault);

}  // namespace ohmira::platform
