#pragma once
// How a text that came from the user is shown on screen: a message box
// quoting a field, a marker repeating it, a label or tooltip naming it. The
// text itself stays whole wherever it is kept; only what is drawn is treated
// here, and every window draws a user's text through UserTextForDisplay.

#include <QString>
#include <QStringView>

namespace ohmira {
class CalcFault;
}

namespace ohmira::platform {

// A user's text longer than this many characters is shown as its first and
// last kQuoteEndLength characters with kCutMark between them.
inline constexpr qsizetype kQuoteEndLength = 60;
inline constexpr qsizetype kQuoteShownLimit = 2 * kQuoteEndLength;
inline constexpr QChar kCutMark{u'\u2026'};  // …

// The parts of a text that a shortened display keeps: its first headLength
// and last tailLength characters, cut between characters, never inside one.
// A text that FitsWhole is not cut.
struct TextEnds {
    qsizetype headLength = 0;
    qsizetype tailLength = 0;
    bool cut = false;
};
TextEnds EndsOf(QStringView text, qsizetype endLength);
// Whether a text of this length is shown whole: cutting it would save nothing.
constexpr bool FitsWhole(qsizetype length, qsizetype endLength) {
    return length <= 2 * endLength + 1;
}
// The text as those parts show it: both ends with kCutMark between them.
QString ShownByEnds(QStringView text, const TextEnds& ends);

// A user's text as it is drawn: shortened to its first and last endLength
// characters around kCutMark, control characters shown as their pictures (so
// that a line break cannot stretch a box), and, when what is shown holds a
// right-to-left letter or a directional control, wrapped in directional
// isolates (U+2068 ... U+2069), so that nothing in it can reorder the
// sentence around it. Any other text is shown as it is.
QString UserTextForDisplay(QStringView text, qsizetype endLength = kQuoteEndLength);

// The error box's text: the fault's message with the full-stop rule, its
// quoted field text (if any) shown by UserTextForDisplay.
QString ErrorBoxDisplayText(const CalcFault& fault);

}  // namespace ohmira::platform
