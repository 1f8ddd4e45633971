#pragma once
// A broken rule found while fuzzing: name it, show the bytes involved and
// abort, so that libFuzzer keeps the input as a crash artifact.

#include <string>
#include <string_view>

namespace ohmira::fuzz {

// The bytes as a C-style quoted string, so blanks, NULs and high bytes show.
std::string Quoted(std::string_view bytes);

[[noreturn]] void Fail(std::string_view rule, std::string_view detail);

inline void Require(bool holds, std::string_view rule, std::string_view detail) {
    if (!holds) Fail(rule, detail);
}

}  // namespace ohmira::fuzz
