#pragma once
// The undo history of a field's whole text. The line edit's own history
// holds only what it shows, which for a long text is its two ends, and it is
// reset whenever that is shown afresh; the field keeps its edits here.

#include <QString>
#include <deque>
#include <optional>

namespace ohmira::windows {

class TextHistory {
public:
    struct State {
        QString text;
        qsizetype cursor = 0;
    };

    // An edit from one state to the next. A typed edit that continues the
    // previous typed one, where that left the caret, joins its step, as
    // typing a word is taken back at once.
    void Record(const State& before, const State& after, bool typed);
    // The state to show, if there is a step to take back or to do again.
    std::optional<State> Undo();
    std::optional<State> Redo();
    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    void Clear();

private:
    struct Step {
        State before;
        State after;
        bool typed;
    };
    // Drops the oldest steps beyond the depth and the characters kept.
    void Trim();

    std::deque<Step> done_;  // newest last
    std::deque<Step> undone_;
};

}  // namespace ohmira::windows
