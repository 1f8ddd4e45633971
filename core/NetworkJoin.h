#pragma once
// The two ways resistors are joined into a network.

namespace ohmira {

enum class Join { Series, Parallel };

}  // namespace ohmira
