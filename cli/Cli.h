#pragma once
// The command-line face of the core: ohmira-cli's subcommands on its
// arguments, its answers written into texts. The program's main() only
// turns the system's arguments into UTF-8 and writes these texts where they
// belong, so the tests run the same commands in one process.

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// Runs one command line, its words after the program's name, in UTF-8.
int Run(const std::vector<std::string>& args, Streams& streams);

}  // namespace ohmira::cli
