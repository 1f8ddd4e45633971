#pragma once
// What one solve command of a calculator hands back to its window.

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace ohmira {

enum class Field { Edit1, Edit2, Edit3, Edit4 };

// A calculator's field texts as its window holds them, indexed by Field:
// texts[0] is Edit1's. A solve command reads as many as its calculator has.
using FieldTexts = std::span<const std::string>;

struct Refusal {
    std::string message;
    Field focus;
};

struct Solution {
    Field target;
    std::string text;
    std::vector<std::string> markers;  // in marker order; empty for the regulator
};

using SolveOutcome = std::variant<Refusal, Solution>;

}  // namespace ohmira
