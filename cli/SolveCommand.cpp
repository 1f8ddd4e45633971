// solve: each given text handed to the calculator's solve command as a
// paste puts it into a field, nothing trimmed, read with "." as the target
// systems read it; the one field left out is solved.

#include <array>
#include <vector>

#include "cli/Commands.h"
#include "core/ErrorBoxTexts.h"
#include "core/ParallelCalc.h"
#include "core/RegulatorCalc.h"
#include "core/SeriesDividerCalc.h"
#include "core/number/NumberRules.h"

namespace ohmira::cli {
namespace {

using SolveCommandFn = SolveOutcome (*)(FieldTexts, NumberFormat);

struct SolveField {
    std::string_view option;    // without the dashes
    std::string_view quantity;  // as the first line of the answer names it
    Field field;
    SolveCommandFn solve;
};

// The Field values of a table must run from 0 to its size minus one without repeats, because
// ReadFields makes one text per row and uses Field as the index. The order of the rows decides
// which two options the message names when more than one is left out.
const std::array kDividerFields = {
    SolveField{"vin", "Vin", divider::Vin, divider::SolveVin},
    SolveField{"vout", "Vout", divider::Vout, divider::SolveVout},
    SolveField{"r1", "R1", divider::R1, divider::SolveR1},
    SolveField{"r2", "R2", divider::R2, divider::SolveR2},
};
const std::array kParallelFields = {
    SolveField{"total", "Rtotal", parallel::Total, parallel::SolveRTotal},
    SolveField{"r1", "R1", parallel::R1, parallel::SolveR1},
    SolveField{"r2", "R2", parallel::R2, parallel::SolveR2},
};
const std::array kRegulatorFields = {
    SolveField{"vout", "Vout", regulator::Vout, regulator::SolveVout},
    SolveField{"r1", "R1", regulator::R1, regulator::SolveR1},
    SolveField{"r2", "R2", regulator::R2, regulator::SolveR2},
};

// The span views a table with static storage, so a pointer to one of its rows stays valid after
// the call; Asked::target relies on that.
std::span<const SolveField> FieldsOf(CircuitName circuit) {
    switch (circuit) {
        case CircuitName::kDivider: return kDividerFields;
        case CircuitName::kParallel: return kParallelFields;
        case CircuitName::kRegulator: return kRegulatorFields;
    }
    // Reached for a circuit without a case above. The empty span gives ReadFields no row to pick
    // as target, which ends in a usage error.
    return {};
}

// Field 0 is "Edit1": the names count from 1, the enumerators from 0.
std::string FieldName(Field field) { return "Edit" + std::to_string(int(field) + 1); }

// The union of the options in the three tables. An option added to a table belongs here too, since
// RefuseForeignOptions checks nothing but the names in this list.
const std::array<KnownOption, 5> kOptions = {{{"vin"}, {"vout"}, {"r1"}, {"r2"}, {"total"}}};

// Must run before ReadFields, which asks only for the circuit's own options and would pass over a
// stray one in silence. For `solve parallel --vin 12`, "vin" matches no row of kParallelFields, so
// the command is refused. The message takes the circuit's name from the first positional, which
// must exist.
void RefuseForeignOptions(const Arguments& arguments, std::span<const SolveField> fields) {
    for (const KnownOption& option : kOptions) {
        const bool known = std::any_of(fields.begin(), fields.end(), [&](const SolveField& f) {
            return f.option == option.name;
        });
        if (!known && arguments.Has(option.name)) {
            throw UsageError("选项 --" + std::string(option.name) + " 不属于 " +
                             arguments.Positionals().front());
        }
    }
}

// The fields' texts as given, and the one field left out: the one solved.
struct Asked {
    std::vector<std::string> texts;
    // Points into one of the static tables; it is set whenever ReadFields returns.
    const SolveField* target = nullptr;
};

// The first row without a value becomes the target, a second one is refused by naming both, and a
// walk that finds none is refused at the end. For the divider with --vin 12 --r1 1000 --r2 2000
// the target is the vout row. Presence decides, not content: an option given with an empty text
// counts as given, and the solve command judges the text.
Asked ReadFields(const Arguments& arguments, std::span<const SolveField> fields) {
    Asked asked{std::vector<std::string>(fields.size()), nullptr};
    for (const SolveField& field : fields) {
        if (const auto text = arguments.Value(field.option)) {
            // Placed by Field and not by the row's position, the index the solve command reads by.
            // The target's own slot stays empty.
            asked.texts[std::size_t(field.field)] = *text;
        } else if (asked.target) {
            throw UsageError("只能留空一个量，--" + std::string(asked.target->option) + " 与 --" +
                             std::string(field.option) + " 都未给出");
        } else {
            asked.target = &field;
        }
    }
    if (!asked.target) throw UsageError("须留空一个量作为所求：各量都已给出");
    return asked;
}

// A refusal is no usage error: it ends with status 1, its message both in the JSON and as the
// error text, with "focus" naming the field it concerns.
int Refused(const Arguments& arguments, Streams& streams, const Refusal& refusal) {
    const Json json = Json::Object()
                          .Add("refusal", Json::String(refusal.message))
                          .Add("focus", Json::String(FieldName(refusal.focus)));
    return Answer(arguments, streams, kNoAnswer, json, {}, refusal.message);
}

// The quantity's name comes from the row that was asked for, the JSON's "field" from the target
// the solution itself reports. The plain text puts each marker on its own line after the first.
int Solved(const Arguments& arguments, Streams& streams, const SolveField& target,
           const Solution& solution) {
    std::string text = std::string(target.quantity) + " " + solution.text + "\n";
    for (const std::string& marker : solution.markers) text += marker + "\n";
    const Json json = Json::Object()
                          .Add("quantity", Json::String(target.quantity))
                          .Add("field", Json::String(FieldName(solution.target)))
                          .Add("text", Json::String(solution.text))
                          .Add("markers", Json::Strings(solution.markers));
    return Answer(arguments, streams, kAnswered, json, text);
}

// The checks before the try block raise UsageError, which is not caught here and passes to the
// caller. Only a CalcFault from the calculation becomes an answer, with status 1.
int RunSolve(const Arguments& arguments, Streams& streams) {
    const CircuitName circuit = ReadCircuitName(arguments, "solve");
    const std::span<const SolveField> fields = FieldsOf(circuit);
    RefuseForeignOptions(arguments, fields);
    const Asked asked = ReadFields(arguments, fields);
    try {
        const SolveOutcome outcome = asked.target->solve(asked.texts, kFullStopFormat);
        if (const auto* refusal = std::get_if<Refusal>(&outcome))
            return Refused(arguments, streams, *refusal);
        return Solved(arguments, streams, *asked.target, std::get<Solution>(outcome));
    } catch (const CalcFault& fault) {
        // The JSON carries the fault's bare message, while the error text is the wording
        // ErrorBoxText makes of it.
        const Json json = Json::Object().Add("fault", Json::String(fault.message()));
        return Answer(arguments, streams, kNoAnswer, json, {}, ErrorBoxText(fault.message()));
    }
}

constexpr std::string_view kHelp =
    "用法：\n"
    "  ohmira-cli solve divider   [--vin T] [--vout T] [--r1 T] [--r2 T]\n"
    "  ohmira-cli solve parallel  [--total T] [--r1 T] [--r2 T]\n"
    "  ohmira-cli solve regulator [--vout T] [--r1 T] [--r2 T]\n"
    "\n"
    "恰好留空一个量，求出它，与计算器的求解按钮相同。每个文本原样交给计算器，如同粘贴进输入框：\n"
    "不过滤、不修剪；小数点一律是“.”。值可以以负号开头（--vout -5），也可以为空（--r1 \"\"）。\n"
    "\n"
    "  --vin T     分压器的输入电压 Vin，例：--vin 12\n"
    "  --vout T    输出电压 Vout，例：--vout 5\n"
    "  --r1 T      电阻 R1（Ω），例：--r1 1000\n"
    "  --r2 T      电阻 R2（Ω），例：--r2 2000\n"
    "  --total T   并联的总电阻 R总（Ω），例：--total 500\n"
    "  --json      输出 JSON：{\"quantity\", \"field\", \"text\", \"markers\"}，"
    "拒绝时 {\"refusal\", \"focus\"}，出错时 {\"fault\"}\n"
    "\n"
    "输出：第一行是所求的量（Vin、Vout、R1、R2、Rtotal）及输入框显示的文本，其后每行一个图中的标注"
    "。\n"
    "计算器拒绝求解或计算出错时退出状态为 1，原因写在标准错误。\n"
    "\n"
    "示例：\n"
    "  ohmira-cli solve divider --vin 12 --r1 1000 --r2 2000\n"
    "  ohmira-cli solve parallel --r1 1000 --r2 1000\n"
    "  ohmira-cli solve regulator --vout 5 --r1 240\n";

}  // namespace

const Subcommand kSolveCommand = {"solve", "求解分压、并联或稳压器电路中留空的一个量", kHelp,
                                  kOptions, RunSolve};

}  // namespace ohmira::cli
