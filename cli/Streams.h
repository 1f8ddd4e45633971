#pragma once
// What a subcommand answers with and into: the exit statuses, standard
// output and error as texts, and how a file named on the command line is read.

#include <functional>
#include <optional>
#include <string>

namespace ohmira::cli {

// Exit statuses: an answer, no answer (a refusal, a fault, nothing found),
// a command that could not be read.
inline constexpr int kAnswered = 0;
inline constexpr int kNoAnswer = 1;
inline constexpr int kUsageError = 2;

// A file's bytes, or why it cannot be read in the system's words; "-" is
// standard input.
struct FileBytes {
    std::optional<std::string> bytes;
    std::string why;
};
using FileReader = std::function<FileBytes(const std::string& path)>;

struct Streams {
    std::string out;  // standard output, UTF-8
    std::string err;  // standard error, UTF-8
    FileReader readFile;
};

}  // namespace ohmira::cli
