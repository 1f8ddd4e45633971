#pragma once
// The command-line face of the core: ohmira-cli's subcommands on its
// arguments, its answers written into texts. The program's main() only
// turns the system's arguments into UTF-8 and writes these texts where they
// belong, so the tests run the same commands in one process.

#include <span>
#include <string>
#include <vector>

#include "cli/Streams.h"

namespace ohmira::cli {

// Runs one command line, its words after the program's name, in UTF-8.
int Run(const std::vector<std::string>& args, Streams& streams);

// The subcommands (cli/Commands.h) in the order the program's --help lists them.
struct Subcommand;
std::span<const Subcommand> Subcommands();

}  // namespace ohmira::cli
