#include "platform/UserText.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <string>
#include <string_view>

#include "core/ErrorBoxTexts.h"
#include "core/number/NumberRules.h"

namespace ohmira::platform {
namespace {

constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';
// Room around a cut for the character that straddles it.
constexpr qsizetype kCutSlack = 16;

bool StartsIsolate(QChar c) {
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;  // LRI, RLI, FSI
}

// A cut moved to the nearest character boundary in the given direction, so
// that neither a surrogate pair nor a letter with its accents is split.
qsizetype CharacterBoundary(QStringView window, qsizetype position, bool forward) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.setPosition(position);
    if (finder.isAtBoundary()) {
        return position;
    }
    const qsizetype moved = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    return moved < 0 ? position : moved;
}

QStringView Head(QStringView text, qsizetype length) {
    return text.first(EndsOf(text, length).headLength);
}

QStringView Tail(QStringView text, qsizetype length) {
    return text.last(EndsOf(text, length).tailLength);
}

// Control characters drawn as their pictures (U+2400 block), line and
// paragraph separators as the newline symbol: the text stays on one line.
QChar Visible(QChar c) {
    const char16_t code = c.unicode();
    if (code < 0x20) {
        return QChar(char16_t(0x2400 + code));
    }
    switch (code) {
        case 0x7F: return QChar(u'\u2421');
        case 0x85:
        case 0x2028:
        case 0x2029: return QChar(u'\u2424');
        default: return c;
    }
}

// Whether a text could reorder the sentence around it: a right-to-left
// letter, or any directional mark, embedding, override or isolate.
bool CouldReorder(QStringView text) {
    for (const char32_t code : text.toUcs4()) {
        switch (QChar::direction(code)) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirLRE:
            case QChar::DirLRO:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirPDF:
            case QChar::DirLRI:
            case QChar::DirRLI:
            case QChar::DirFSI:
            case QChar::DirPDI: return true;
            default:
                if (code == 0x200E) return true;  // the left-to-right mark is class L
        }
    }
    return false;
}

QString Visible(QStringView piece) {
    QString shown;
    shown.reserve(piece.size());
    for (QChar c : piece) shown += Visible(c);
    return shown;
}

// A piece of user text between isolates of its own: isolates it opens are
// closed at its end, and a closing isolate it did not open is dropped, so
// that it can neither leak out nor close ours.
QString Isolated(QStringView piece) {
    QString shown;
    shown.reserve(piece.size() + 2);
    shown += kFirstStrongIsolate;
    int open = 0;
    for (QChar c : piece) {
        if (StartsIsolate(c)) {
            ++open;
        } else if (c == kPopDirectionalIsolate) {
            if (open == 0) {
                continue;
            }
            --open;
        }
        shown += Visible(c);
    }
    shown += QString(open + 1, kPopDirectionalIsolate);
    return shown;
}

QString FromUtf8(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

bool ContinuesACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The quoted bytes as text. Of a long one only its two ends are converted,
// which is all that its shortened display keeps: a window of 4 bytes per
// character holds at least that many characters, cut before a lead byte.
QString QuotedTextFromUtf8(std::string_view bytes) {
    constexpr std::size_t kWindow = 4 * (kQuoteEndLength + kCutSlack + 1);
    if (bytes.size() <= 2 * kWindow) {
        return FromUtf8(bytes);
    }
    std::size_t headEnd = kWindow;
    while (headEnd > 0 && ContinuesACharacter(bytes[headEnd])) {
        --headEnd;
    }
    std::size_t tailStart = bytes.size() - kWindow;
    while (tailStart < bytes.size() && ContinuesACharacter(bytes[tailStart])) {
        ++tailStart;
    }
    return FromUtf8(bytes.substr(0, headEnd)) + FromUtf8(bytes.substr(tailStart));
}

}  // namespace

TextEnds EndsOf(QStringView text, qsizetype endLength) {
    if (FitsWhole(text.size(), endLength)) {
        return {text.size(), 0, false};
    }
    const qsizetype slack = std::min(kCutSlack, text.size() - 2 * endLength);
    const QStringView headWindow = text.first(endLength + slack);
    const QStringView tailWindow = text.last(endLength + slack);
    return {CharacterBoundary(headWindow, endLength, false),
            tailWindow.size() - CharacterBoundary(tailWindow, slack, true), true};
}

QString ShownByEnds(QStringView text, const TextEnds& ends) {
    if (!ends.cut) {
        return text.toString();
    }
    QString shown;
    shown.reserve(ends.headLength + 1 + ends.tailLength);
    shown.append(text.first(ends.headLength)).append(kCutMark).append(text.last(ends.tailLength));
    return shown;
}

QString UserTextForDisplay(QStringView text, qsizetype endLength) {
    const bool whole = !EndsOf(text, endLength).cut;
    const QStringView head = whole ? text : Head(text, endLength);
    const QStringView tail = whole ? QStringView() : Tail(text, endLength);
    // Isolates only where they are needed: anywhere else they would be
    // characters of their own in the sentence, for a screen reader and for
    // Ctrl+C on the box.
    if (!CouldReorder(head) && !CouldReorder(tail)) {
        return whole ? Visible(text) : Visible(head) + kCutMark + Visible(tail);
    }
    if (whole) {
        return Isolated(text);
    }
    // Each end isolated apart, so that neither reorders the cut mark.
    return Isolated(Isolated(head) + kCutMark + Isolated(tail));  // QString + QChar + QString
}

QString ErrorBoxDisplayText(const CalcFault& fault) {
    const std::string_view message = fault.message();
    const auto quoted = fault.quoted();
    if (message.empty() || !quoted || quoted->offset > message.size() ||
        quoted->length > message.size() - quoted->offset) {
        return QString::fromStdString(ErrorBoxText(message));
    }
    // The full-stop rule looks at the last character alone; the message
    // itself may be megabytes long and is not copied for it.
    const std::string_view last = message.substr(message.size() - 1);
    const std::string fullStop = ErrorBoxText(last).substr(last.size());
    return FromUtf8(message.substr(0, quoted->offset)) +
           UserTextForDisplay(QuotedTextFromUtf8(message.substr(quoted->offset, quoted->length))) +
           FromUtf8(message.substr(quoted->offset + quoted->length)) + FromUtf8(fullStop);
}

}  // namespace ohmira::platform
