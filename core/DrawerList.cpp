#include "core/DrawerList.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

namespace ohmira {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr std::string_view kFullWidthComma = "\uFF0C";
constexpr std::string_view kIdeographicComma = "\u3001";

enum class Separator { None, Blank, Comma, LineEnd, Comment };

struct SeparatorSpan {
    Separator kind = Separator::None;
    std::size_t length = 0;
};

SeparatorSpan SeparatorAt(std::string_view text, std::size_t pos) {
    switch (text[pos]) {
        case ' ':
        case '\t': return {Separator::Blank, 1};
        case ',': return {Separator::Comma, 1};
        case '#': return {Separator::Comment, 1};
        case '\n': return {Separator::LineEnd, 1};
        case '\r': return {Separator::LineEnd, text.substr(pos, 2) == "\r\n" ? 2u : 1u};
        case '\xE3':
        case '\xEF': {
            const std::string_view rest = text.substr(pos);
            if (rest.starts_with(kIdeographicSpace)) return {Separator::Blank, 3};
            if (rest.starts_with(kFullWidthComma) || rest.starts_with(kIdeographicComma))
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

class ListReader {
public:
    explicit ListReader(std::string_view text) : text_(text) {}

    DrawerReading Read() {
        std::size_t pos = text_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
        while (pos < text_.size()) pos = Step(pos);
        EndItemRun();
        return Finish();
    }

private:
    // An item being read, with the digitless items joined to it.
    struct Item {
        std::size_t line = 0;
        std::size_t start = 0;
        std::size_t end = 0;
        std::string joinedText;  // what was read, once a suffix has joined
        NotationReading reading;

        std::string_view ReadText(std::string_view text) const {
            return joinedText.empty() ? text.substr(start, end - start)
                                      : std::string_view(joinedText);
        }
    };

    // Reads one separator or one item from pos; returns where the next begins.
    std::size_t Step(std::size_t pos) {
        const SeparatorSpan separator = SeparatorAt(text_, pos);
        switch (separator.kind) {
            case Separator::Blank: return pos + separator.length;
            case Separator::Comma: EndItemRun(); return pos + separator.length;
            case Separator::LineEnd:
                EndItemRun();
                ++line_;
                return pos + separator.length;
            case Separator::Comment:
                EndItemRun();
                return std::min(text_.find_first_of("\r\n", pos), text_.size());
            case Separator::None: break;
        }
        std::size_t end = pos;
        bool hasDigit = false;
        while (end < text_.size() && SeparatorAt(text_, end).kind == Separator::None) {
            hasDigit = hasDigit || IsDigit(text_[end]);
            ++end;
        }
        TakeItem(pos, end, hasDigit);
        return end;
    }

    void TakeItem(std::size_t start, std::size_t end, bool hasDigit) {
        const std::string_view written = text_.substr(start, end - start);
        if (!hasDigit && current_ && current_->reading.verdict != NotationVerdict::NotANotation) {
            std::string joined(current_->ReadText(text_));
            joined.append(" ").append(written);
            const NotationReading reading = ReadResistanceNotation(joined);
            if (reading.verdict != NotationVerdict::NotANotation) {
                current_->end = end;
                current_->joinedText = std::move(joined);
                current_->reading = reading;
                return;
            }
        }
        EndItemRun();
        current_ = Item{line_, start, end, {}, ReadResistanceNotation(written)};
    }

    // Nothing more can join the current item.
    void EndItemRun() {
        if (!current_) return;
        Record(*current_);
        current_.reset();
    }

    void Record(const Item& item) {
        const NotationReading& reading = item.reading;
        if (!reading.IsRead()) return AddProblem(item, ReasonFor(reading.verdict));
        if (values_.contains(reading.ohms)) return;
        if (values_.size() == kDrawerValueLimit)
            return AddProblem(item, DrawerProblemReason::DrawerFull);
        values_.insert(reading.ohms);
    }

    void AddProblem(const Item& item, DrawerProblemReason reason) {
        ++result_.problemCount;
        if (result_.problems.size() == kDrawerProblemsKept) return;
        const std::string_view written = text_.substr(item.start, item.end - item.start);
        const std::string_view quoted = QuotedPart(written);
        result_.problems.push_back({item.line, std::string(quoted), quoted.size() < written.size(),
                                    reason, item.reading.ohms});
    }

    DrawerReading Finish() {
        result_.values.assign(values_.begin(), values_.end());
        std::sort(result_.values.begin(), result_.values.end());
        return std::move(result_);
    }

    std::string_view text_;
    std::size_t line_ = 1;
    std::optional<Item> current_;
    std::unordered_set<double> values_;
    DrawerReading result_;
};

}  // namespace

DrawerReading ReadDrawerList(std::string_view text) { return ListReader(text).Read(); }

}  // namespace ohmira
