#include "windows/TextHistory.h"

#include <utility>

namespace ohmira::windows {
namespace {

// Enough steps for any editing session, and no more than this many
// characters of the texts they hold: a field may hold megabytes.
constexpr std::size_t kDepth = 100;
constexpr qsizetype kCharactersKept = qsizetype(64) << 20;

}  // namespace

void TextHistory::Record(const State& before, const State& after, bool typed) {
    undone_.clear();
    if (typed && !done_.empty() && done_.back().typed &&
        done_.back().after.cursor == before.cursor && done_.back().after.text == before.text) {
        done_.back().after = after;
        return;
    }
    done_.push_back({before, after, typed});
    Trim();
}

void TextHistory::Trim() {
    // Each step's text after is the next one's before, shared, so each text
    // is counted once.
    qsizetype kept = done_.front().before.text.size();
    for (const Step& step : done_) kept += step.after.text.size();
    while (done_.size() > kDepth || (kept > kCharactersKept && done_.size() > 1)) {
        kept -= done_.front().before.text.size();
        done_.pop_front();
    }
}

std::optional<TextHistory::State> TextHistory::Undo() {
    if (done_.empty()) return std::nullopt;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return undone_.back().before;
}

std::optional<TextHistory::State> TextHistory::Redo() {
    if (undone_.empty()) return std::nullopt;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return done_.back().after;
}

void TextHistory::Clear() {
    done_.clear();
    undone_.clear();
}

}  // namespace ohmira::windows
