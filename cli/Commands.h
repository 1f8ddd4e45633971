#pragma once
// ohmira-cli's subcommands as one table: each entry its name, the line the
// program's --help gives it, its own --help and how it runs. A new
// subcommand is one entry in Subcommands() (cli/Cli.cpp) and its own file.

#include <span>
#include <string>
#include <string_view>

#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/Output.h"

namespace ohmira::cli {

struct Subcommand {
    std::string_view name;
    std::string_view summary;  // one line in the program's --help
    std::string_view help;     // its own --help, every option with an example
    std::span<const OptionSpec> options;
    // Runs on the words read; throws UsageError for what cannot be used.
    int (*run)(const Arguments& arguments, Streams& streams);
};

std::span<const Subcommand> Subcommands();

extern const Subcommand kSolveCommand;
extern const Subcommand kNearestCommand;
extern const Subcommand kPairsCommand;
extern const Subcommand kNetworkCommand;
extern const Subcommand kPartsCommand;

// An answer written out: the JSON object with --json, the text otherwise;
// `reason` (no answer's why) goes to standard error either way.
int Answer(const Arguments& arguments, Streams& streams, int status, const Json& json,
           const std::string& text, const std::string& reason = {});

// The circuit named by a subcommand's first word: divider, parallel, regulator.
enum class CircuitName { kDivider, kParallel, kRegulator };
CircuitName ReadCircuitName(const Arguments& arguments, std::string_view command);

}  // namespace ohmira::cli
