/*
 * Turns a command line into a subcommand's call and an exit status. Run answers a leading help or
 * version request itself; otherwise it finds the first word in the table, reads the remaining
 * words against that command's options and hands them to its run function. Usage errors found on
 * the way end in UsageFailure. Output is appended to the caller's Streams, not printed here.
 */
#include "cli/Cli.h"

#include <algorithm>
#include <array>

#include "cli/Commands.h"

#ifndef OHMIRA_VERSION
#error "the build names the program's version (OHMIRA_VERSION)"
#endif

namespace ohmira::cli {
namespace {

constexpr std::string_view kProgram = "ohmira-cli";

std::string ProgramHelp() {
    std::string text =
        "用法：ohmira-cli 子命令 [选项]...\n"
        "在命令行上使用 Ohmira 的电阻计算：分压、并联、稳压器，标准阻值与电阻组合，"
        "色环与印字代码。\n"
        "\n子命令：\n";
    // Summaries start two spaces past the longest name: if that has 7 characters, a name of 5 is
    // followed by 4 spaces.
    std::size_t width = 0;
    for (const Subcommand& command : Subcommands()) width = std::max(width, command.name.size());
    for (const Subcommand& command : Subcommands()) {
        text += "  " + std::string(command.name) +
                std::string(width - command.name.size() + 2, ' ') + std::string(command.summary) +
                "\n";
    }
    text +=
        "\n每个子命令都接受 --help（它的用法与示例）和 --json（给程序读的 JSON 输出）。\n"
        "  --help     显示本说明\n"
        "  --version  显示版本\n"
        "\n退出状态：0 有结果；1 "
        "没有结果（被拒绝、计算出错、够不到目标、找不到），原因写在标准错误；"
        "2 用法错误。\n"
        "数字一律以“.”为小数点，与区域设置无关。\n"
        "示例：ohmira-cli solve divider --vin 12 --r1 1000 --r2 2000\n";
    return text;
}

int UsageFailure(const std::string& message, std::string_view command, bool json,
                 Streams& streams) {
    const std::string help =
        command.empty() ? "ohmira-cli --help" : "ohmira-cli " + std::string(command) + " --help";
    streams.err += std::string(kProgram) + "：" + message + "\n用法见 " + help + "\n";
    // The readable message goes to err either way; a program that asked for JSON also finds it in
    // out.
    if (json) streams.out += Json::Object().Add("usage_error", Json::String(message)).Text() + "\n";
    return kUsageError;
}

}  // namespace

std::span<const Subcommand> Subcommands() {
    // Static because the returned span only points at the table. Its order is also the order of
    // the help's list.
    static const std::array<Subcommand, 7> kTable = {
        kSolveCommand, kNearestCommand, kPairsCommand,  kNetworkCommand,
        kPartsCommand, kDecodeCommand,  kDevicesCommand};
    return kTable;
}

int Run(const std::vector<std::string>& args, Streams& streams) {
    if (args.empty()) return UsageFailure("缺少子命令", {}, false, streams);
    const std::string& first = args.front();
    if (first == "--help" || first == "-h") {
        streams.out += ProgramHelp();
        return kAnswered;
    }
    if (first == "--version") {
        streams.out += std::string(kProgram) + " " + OHMIRA_VERSION + "\n";
        return kAnswered;
    }
    const auto commands = Subcommands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const Subcommand& c) { return c.name == first; });
    const std::span<const std::string> rest(args.data() + 1, args.size() - 1);
    if (command == commands.end()) {
        // Nothing has been parsed yet, so the words are searched for --json directly, and first on
        // its own because rest leaves it out.
        return UsageFailure(
            first.rfind("-", 0) == 0 ? "未知选项 " + first : "未知子命令“" + first + "”", {},
            AsksForJson(rest) || first == "--json", streams);
    }
    try {
        const Arguments arguments(rest, command->options);
        // Asked only after the whole parse, so an unknown option beside --help is still a usage
        // error.
        if (arguments.Help()) {
            streams.out += command->help;
            return kAnswered;
        }
        return command->run(arguments, streams);
    } catch (const UsageError& error) {
        // The words are scanned again because arguments is out of scope here, or was never built
        // if its constructor threw.
        return UsageFailure(error.what(), command->name, AsksForJson(rest), streams);
    }
}

}  // namespace ohmira::cli
