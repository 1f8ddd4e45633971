#pragma once
// A subcommand's words read against the options it takes: every option is
// "--name", its value the next word whatever it holds (so "--vout -5" and
// "--r1 ''" are values) or written as "--name=value". --help and --json are
// every subcommand's.

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ohmira::cli {

// A command that cannot be read: its message names what is wrong.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

struct KnownOption {
    std::string_view name;  // without the dashes
    bool takesValue = true;
    bool repeatable = false;
};

class Arguments {
public:
    // Throws UsageError for an unknown option, a missing value or an option
    // given twice that may be given once.
    Arguments(std::span<const std::string> words, std::span<const KnownOption> options);

    const std::vector<std::string>& Positionals() const { return positionals_; }
    bool Has(std::string_view option) const { return values_.count(std::string(option)) != 0; }
    std::optional<std::string> Value(std::string_view option) const;
    std::vector<std::string> Values(std::string_view option) const;
    bool Json() const { return json_; }
    bool Help() const { return help_; }

private:
    std::vector<std::string> positionals_;
    std::map<std::string, std::vector<std::string>> values_;
    bool json_ = false;
    bool help_ = false;
};

// Whether the words ask for JSON at all, for a usage error's answer before
// they could be read.
bool AsksForJson(std::span<const std::string> words);

}  // namespace ohmira::cli
