/*
 * Gives the subcommands a shared first and last step: the opening word of a command line becomes a
 * circuit, and a finished answer is appended to the output texts as JSON or prose. A missing,
 * unknown or surplus circuit word throws a UsageError. The exit status is the caller's choice and
 * passes through unchanged.
 */
#include "cli/Commands.h"

namespace ohmira::cli {

int Answer(const Arguments& arguments, Streams& streams, int status, const Json& json,
           const std::string& text, const std::string& reason) {
    if (!reason.empty()) streams.err += reason + "\n";
    if (arguments.Json()) {
        streams.out += json.Text() + "\n";
    } else {
        streams.out += text;
    }
    return status;
}

CircuitName ReadCircuitName(const Arguments& arguments, std::string_view command) {
    const auto& words = arguments.Positionals();
    if (words.empty())
        throw UsageError(std::string(command) + " 需要电路名：divider、parallel 或 regulator");
    if (words.size() > 1) throw UsageError("多余的参数“" + words[1] + "”");
    if (words[0] == "divider") return CircuitName::kDivider;
    if (words[0] == "parallel") return CircuitName::kParallel;
    if (words[0] == "regulator") return CircuitName::kRegulator;
    throw UsageError("未知电路“" + words[0] + "”：应为 divider、parallel 或 regulator");
}

CircuitKind KindOf(CircuitName name) {
    switch (name) {
        case CircuitName::kDivider: return CircuitKind::Divider;
        case CircuitName::kParallel: return CircuitKind::Parallel;
        case CircuitName::kRegulator: return CircuitKind::Regulator;
    }
    // Reached just by a value outside the enumeration; the switch returns for the three named
    // circuits.
    return CircuitKind::Divider;
}

}  // namespace ohmira::cli
