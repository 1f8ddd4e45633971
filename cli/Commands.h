#pragma once
// ohmira-cli's subcommands as one table: each entry its name, the line the
// program's --help gives it, its own --help and how it runs; beside it what
// the subcommands share. A new subcommand is one entry in the table in
// cli/Cli.cpp and its own file.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "cli/Streams.h"
#include "core/Circuit.h"
#include "core/circuits/RegulatorDevices.h"

namespace ohmira::cli {

struct Subcommand {
    std::string_view name;
    std::string_view summary;  // one line in the program's --help
    std::string_view help;     // its own --help, every option with an example
    std::span<const KnownOption> options;
    // Runs on the words read; throws UsageError for what cannot be used.
    int (*run)(const Arguments& arguments, Streams& streams);
};

extern const Subcommand kSolveCommand;
extern const Subcommand kNearestCommand;
extern const Subcommand kPairsCommand;
extern const Subcommand kNetworkCommand;
extern const Subcommand kPartsCommand;
extern const Subcommand kDecodeCommand;
extern const Subcommand kDevicesCommand;

// An answer written out: the JSON object with --json, the text otherwise;
// `reason` (no answer's why) goes to standard error either way.
int Answer(const Arguments& arguments, Streams& streams, int status, const Json& json,
           const std::string& text, const std::string& reason = {});

// The circuit named by a subcommand's first word: divider, parallel, regulator.
enum class CircuitName { kDivider, kParallel, kRegulator };
CircuitName ReadCircuitName(const Arguments& arguments, std::string_view command);
// The core's circuit the name stands for.
CircuitKind KindOf(CircuitName name);

// The regulator's device as the options give it: --device NAME (a preset,
// named as `ohmira-cli devices` lists them, in any case) or the own device by
// --kind, --vref, --pin-current, --min-load and --negative, each left out
// taking the windows' first figure. Throws UsageError for what cannot be
// read; an own device whose figures are out of order is `problem`, the
// windows' words.
struct DeviceRead {
    std::optional<DeviceFigures> figures;  // nothing: none given, or `problem`
    std::string word;                      // "LM1117-ADJ", "自定义器件"
    bool calculatorsOwn = false;           // `default`: the answers are the calculator's
    std::string problem;
};
// Whether any of those options is given.
bool GivesDevice(const Arguments& arguments);
DeviceRead ReadDevice(const Arguments& arguments);
// The current through the upper resistor R1 at the device's typical figures,
// with its sign: the three-terminal regulator's Vref / R1, the feedback
// divider's Vref / R2 and the pin current that R1 carries besides.
std::optional<double> UpperResistorCurrent(const DeviceFigures& device, double r1, double r2);
// Whether the chosen device is one the calculator's fields stand for
// (three-terminal) but whose typical figures or sign are not the calculator's:
// then what the calculator shows for the same pair is said beside.
bool ShowsCalculatorsResult(const DeviceRead& device);
// The calculator's own typical figures, "1.25 V、50 µA".
std::string CalculatorsFiguresText();

}  // namespace ohmira::cli
