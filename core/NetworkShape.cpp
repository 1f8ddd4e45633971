/*
 * Turns a network's written text back into a tree by recursive descent. ShapeOf runs a ShapeReader
 * over the text, in which Group and Member call each other for each level of parentheses and share
 * one position that only moves forward. A mismatch at any depth gives nothing for the whole text,
 * as does a count of parts that differs from the network's.
 */
#include "core/NetworkShape.h"

#include <string_view>

#include "core/SmallNetworks.h"

namespace ohmira {

namespace {

// Reads "a + (b ∥ c)": members joined by one sign, a member a part or a
// parenthesised group. Parts are counted off in order, their figures skipped.
class ShapeReader {
public:
    explicit ShapeReader(std::string_view text) : text_(text) {}

    std::optional<NetworkShape> Read() {
        auto shape = Group();
        if (!shape || at_ != text_.size()) return std::nullopt;
        return shape;
    }

    std::size_t Parts() const { return parts_; }

private:
    std::optional<NetworkShape> Group() {
        auto first = Member();
        if (!first) return std::nullopt;
        NetworkShape group;
        group.members.push_back(std::move(*first));
        // A ')' is left for Member to take; at the top level it stays unread, and Read refuses the
        // text.
        while (at_ < text_.size() && text_[at_] != ')') {
            const std::optional<Join> join = Sign();
            // The first sign sets the join and later ones must match it: "a + b ∥ c" without
            // parentheses is refused.
            if (!join || (group.members.size() > 1 && *join != group.join)) return std::nullopt;
            group.join = *join;
            auto next = Member();
            if (!next) return std::nullopt;
            group.members.push_back(std::move(*next));
        }
        // A lone member stands for itself, so a single part is not wrapped in a group.
        if (group.members.size() == 1) return std::move(group.members.front());
        return group;
    }

    std::optional<NetworkShape> Member() {
        if (at_ < text_.size() && text_[at_] == '(') {
            ++at_;
            auto group = Group();
            if (!group || at_ >= text_.size() || text_[at_] != ')') return std::nullopt;
            ++at_;
            return group;
        }
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != ' ' && text_[at_] != ')') ++at_;
        if (at_ == start) return std::nullopt;
        NetworkShape part;
        // In "a + (b ∥ c)" the parts get 0, 1 and 2, the order in which Network::parts holds them.
        part.part = parts_++;
        return part;
    }

    std::optional<Join> Sign() {
        for (const Join join : {Join::Series, Join::Parallel}) {
            const std::string_view sign = JoinSign(join);
            if (text_.substr(at_, sign.size()) == sign) {
                at_ += sign.size();
                return join;
            }
        }
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t parts_ = 0;
};

}  // namespace

std::optional<NetworkShape> ShapeOf(const Network& network) {
    ShapeReader reader(network.text);
    auto shape = reader.Read();
    if (!shape || reader.Parts() != network.parts.size()) return std::nullopt;
    return shape;
}

}  // namespace ohmira
