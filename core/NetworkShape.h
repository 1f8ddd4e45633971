#pragma once
// A network's shape, read back from how it is written (core/Networks.h), for
// drawing it: a part, or a group of members joined one way.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/Networks.h"

namespace ohmira {

struct NetworkShape {
    // A part: no members, `part` indexes the network's parts in written order.
    std::size_t part = 0;
    Join join = Join::Series;  // a group's
    std::vector<NetworkShape> members;

    bool IsPart() const { return members.empty(); }
};

// Nothing for a text that is not written as networks are.
std::optional<NetworkShape> ShapeOf(const Network& network);

}  // namespace ohmira
