/*
 * Turns the text of a list into sorted, distinct resistances and a report of what was left out.
 * ListReader walks the text once by byte offset: Step cuts it into pieces at blanks and collects
 * them in run_, and a comma, line end or comment hands the run to EndRun. That groups the pieces
 * into items by trying them on ReadResistanceNotation, and Record files each item as a value or a
 * problem. A run has to be closed before line_ advances, or its items would be reported on the
 * wrong line.
 */
#include "core/DrawerList.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace ohmira {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// SeparatorAt returns fixed byte lengths for these literals (2 for U+00A0, 3 for the others), so
// the compiler's execution character set has to be UTF-8.
constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr std::string_view kFullWidthComma = "\uFF0C";
constexpr std::string_view kIdeographicComma = "\u3001";
constexpr std::string_view kFullWidthSemicolon = "\uFF1B";
constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";

enum class Separator { None, Blank, Comma, LineEnd, Comment };

struct SeparatorSpan {
    Separator kind = Separator::None;
    std::size_t length = 0;
};

SeparatorSpan SeparatorAt(std::string_view text, std::size_t pos, char decimalMark) {
    switch (text[pos]) {
        case ' ':
        case '\t': return {Separator::Blank, 1};
        case ',': return decimalMark == ',' ? SeparatorSpan{} : SeparatorSpan{Separator::Comma, 1};
        case ';': return {Separator::Comma, 1};
        case '#': return {Separator::Comment, 1};
        case '\n': return {Separator::LineEnd, 1};
        case '\r': return {Separator::LineEnd, text.substr(pos, 2) == "\r\n" ? 2u : 1u};
        // Lead bytes are shared with characters that belong to items, such as "±" (C2 B1) beside
        // the no-break space (C2 A0), so the whole sequence is compared before it counts as a
        // separator.
        case '\xC2':
            return text.substr(pos).starts_with(kNoBreakSpace) ? SeparatorSpan{Separator::Blank, 2}
                                                               : SeparatorSpan{};
        case '\xE2':
        case '\xE3':
        case '\xEF': {
            const std::string_view rest = text.substr(pos);
            if (rest.starts_with(kIdeographicSpace) || rest.starts_with(kNarrowNoBreakSpace))
                return {Separator::Blank, 3};
            if (rest.starts_with(kFullWidthComma) || rest.starts_with(kIdeographicComma) ||
                rest.starts_with(kFullWidthSemicolon))
                return {Separator::Comma, 3};
            return {};
        }
        default: return {};
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// At most kDrawerProblemTextLimit bytes of an item, not splitting a UTF-8
// character (of which only three bytes can follow the cut).
std::string_view QuotedPart(std::string_view item) {
    if (item.size() <= kDrawerProblemTextLimit) return item;
    // item[cut] is the first byte left out. A three-byte character at bytes 63 to 65 makes
    // item[64] a continuation byte, so the cut moves to 63 and the character is dropped whole.
    std::size_t cut = kDrawerProblemTextLimit;
    for (int back = 0; back < 3 && IsContinuationByte(item[cut]); ++back) --cut;
    return item.substr(0, cut);
}

DrawerProblemReason ReasonFor(NotationVerdict verdict) {
    switch (verdict) {
        case NotationVerdict::BelowRange: return DrawerProblemReason::BelowRange;
        case NotationVerdict::AboveRange: return DrawerProblemReason::AboveRange;
        default: return DrawerProblemReason::NotANotation;
    }
}

// A notation spans at most this many blank-separated pieces ("4.7 k Ω ± 5 %")
// and at most two with digits (the value and its tolerance).
constexpr std::size_t kPiecesInANotation = 6;
constexpr std::size_t kDigitPiecesInANotation = 2;

class ListReader {
public:
    ListReader(std::string_view text, char decimalMark) : text_(text), decimalMark_(decimalMark) {}

    DrawerReading Read() {
        std::size_t pos = text_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
        while (pos < text_.size()) pos = Step(pos);
        // The last line may have no line end, so its pieces are still waiting in run_.
        EndRun();
        return Finish();
    }

private:
    // What lies between two blanks.
    struct Piece {
        std::size_t start = 0;
        std::size_t end = 0;
        bool hasDigit = false;
    };

    // One or more pieces read as one.
    struct Item {
        std::size_t line = 0;
        std::size_t start = 0;
        std::size_t end = 0;
        NotationReading reading;
    };

    // Reads one separator or one piece from pos; returns where the next begins.
    std::size_t Step(std::size_t pos) {
        const SeparatorSpan separator = SeparatorAt(text_, pos, decimalMark_);
        switch (separator.kind) {
            case Separator::Blank: return pos + separator.length;
            case Separator::Comma: EndRun(); return pos + separator.length;
            case Separator::LineEnd:
                EndRun();
                ++line_;
                return pos + separator.length;
            case Separator::Comment:
                EndRun();
                // Stops on the line end, not past it, so that the next Step counts the line;
                // without one, npos is clamped to the end of the text.
                return std::min(text_.find_first_of("\r\n", pos), text_.size());
            case Separator::None: break;
        }
        Piece piece{pos, pos, false};
        // Testing each byte cannot match inside a character, because in UTF-8 the lead bytes
        // SeparatorAt looks for do not occur as continuation bytes. The first byte is known to be
        // no separator, so the piece is not empty and Read's loop advances.
        while (piece.end < text_.size() &&
               SeparatorAt(text_, piece.end, decimalMark_).kind == Separator::None) {
            piece.hasDigit = piece.hasDigit || IsDigit(text_[piece.end]);
            ++piece.end;
        }
        run_.push_back(piece);
        return piece.end;
    }

    // Taken from the original text, so the blanks between the pieces reach the notation reader as
    // written.
    std::string_view Span(std::size_t first, std::size_t last) const {
        return text_.substr(run_[first].start, run_[last].end - run_[first].start);
    }

    // What cannot begin a value belongs to the value before it: "kx" after
    // "4.7" is not a unit, so "4.7 kx" is refused, not kept as 4.7 ohms. A
    // piece with digits begins none when it opens with a sign or a bracket
    // ("±5", "(5%)"); otherwise it is a value of its own ("470 R47").
    static bool BeginsNoValue(std::string_view piece, bool hasDigit) {
        if (!hasDigit) return true;
        for (const std::string_view opening : {"\u00B1", "+", "(", "\uFF08", "["})
            if (piece.starts_with(opening)) return true;
        return false;
    }

    // The pieces of one line between commas: each item takes the most pieces
    // that read together, then whatever follows it that cannot begin a value.
    void EndRun() {
        std::size_t first = 0;
        while (first < run_.size()) {
            std::size_t last = first;
            NotationReading reading = ReadResistanceNotation(Span(first, first), decimalMark_);
            std::size_t digitPieces = run_[first].hasDigit ? 1 : 0;
            // A span that does not read does not end the search, because a longer one may: "4.7 k
            // Ω ±" can fail where "4.7 k Ω ± 5 %" reads.
            for (std::size_t next = first + 1;
                 next < run_.size() && next - first < kPiecesInANotation; ++next) {
                digitPieces += run_[next].hasDigit ? 1 : 0;
                // In "10k 5% 22k" the third piece with a digit stops the search, which leaves "10k
                // 5%" as one item and "22k" to begin the next.
                if (digitPieces > kDigitPiecesInANotation) break;
                const NotationReading longer =
                    ReadResistanceNotation(Span(first, next), decimalMark_);
                if (longer.verdict != NotationVerdict::NotANotation) {
                    last = next;
                    reading = longer;
                }
            }
            // A value out of range counts as read here, so it takes its followers along and is
            // reported with them as one item.
            if (reading.verdict != NotationVerdict::NotANotation) {
                const std::size_t read = last;
                while (last + 1 < run_.size() &&
                       BeginsNoValue(Span(last + 1, last + 1), run_[last + 1].hasDigit))
                    ++last;
                // The reading so far covers only the shorter span, so the joined text is read
                // again and its verdict replaces the earlier one, even when that turns a value
                // into a problem.
                if (last != read) reading = ReadResistanceNotation(Span(first, last), decimalMark_);
            }
            Record({line_, run_[first].start, run_[last].end, reading});
            first = last + 1;
        }
        run_.clear();
    }

    void Record(const Item& item) {
        const NotationReading& reading = item.reading;
        if (!reading.IsRead()) return AddProblem(item, ReasonFor(reading.verdict));
        // Counted ahead of the duplicate test, so a repeated value with a tolerance counts again;
        // the post-increment yields 0 only for the first, which is the one quoted.
        if (reading.toleranceWritten && result_.ignoredToleranceCount++ == 0)
            result_.firstIgnoredTolerance = QuoteOf(item);
        // A repeat is dropped before the limit is tested, so a full drawer does not report values
        // it already holds.
        if (values_.contains(reading.ohms)) return;
        if (values_.size() == kDrawerValueLimit)
            return AddProblem(item, DrawerProblemReason::DrawerFull);
        values_.insert(reading.ohms);
    }

    DrawerQuote QuoteOf(const Item& item) const {
        const std::string_view written = text_.substr(item.start, item.end - item.start);
        const std::string_view quoted = QuotedPart(written);
        return {item.line, std::string(quoted), quoted.size() < written.size()};
    }

    void AddProblem(const Item& item, DrawerProblemReason reason) {
        ++result_.problemCount;
        if (result_.problems.size() == kDrawerProblemsKept) return;
        DrawerQuote quote = QuoteOf(item);
        result_.problems.push_back(
            {quote.line, std::move(quote.text), quote.textShortened, reason, item.reading.ohms});
    }

    DrawerReading Finish() {
        result_.values.assign(values_.begin(), values_.end());
        std::sort(result_.values.begin(), result_.values.end());
        // Moves the result out, so a ListReader is good for one Read.
        return std::move(result_);
    }

    std::string_view text_;
    char decimalMark_;
    std::size_t line_ = 1;
    std::vector<Piece> run_;  // the pieces since the last comma or line end
    std::unordered_set<double> values_;
    DrawerReading result_;
};

}  // namespace

DrawerReading ReadDrawerList(std::string_view text, char decimalMark) {
    return ListReader(text, decimalMark).Read();
}

}  // namespace ohmira
