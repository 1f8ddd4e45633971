// Any bytes as one solve command and its field texts: the first line picks the
// command ('0' to '9', any byte taken modulo 10), the following lines are
// Edit1, Edit2, ... Every command must end in a refusal of its own calculator,
// a solution whose texts follow the display and marker rules, or one of the
// four CalcFaults; and it must never read its own target field.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/ParallelCalc.h"
#include "core/RegulatorCalc.h"
#include "core/SeriesDividerCalc.h"
#include "core/number/NumberRules.h"
#include "fuzz/DisplayGrammar.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ReferenceNumber.h"

namespace {

using namespace ohmira;
using namespace ohmira::fuzz;

using Fields =
    std::array<std::string, 4>;  // Edit1 ... Edit4; a three-field calculator ignores Edit4

// Splits the input into a command choice and up to four field texts, runs that command and judges
// what came out. The tables describe each command: its calculator, its target field, the function
// to run and, for some, a refusal based on the values. Observe flattens the outcome or fault into
// one comparable record, and Case::Check runs the command twice, with different target texts,
// before it hands the record to the check for its kind. Expected values come from the reference
// reader, so an error in the core's own parsing does not excuse itself.
std::size_t IndexOf(Field field) { return static_cast<std::size_t>(field); }

struct Marker {
    Field field;
    std::string_view suffix;
};

// Shared by the commands of one calculator. The order of the markers matters, since CheckMarkers
// pairs them by index with the solution's texts; an empty list demands a solution without marker
// texts.
struct Calculator {
    std::size_t fieldCount;
    std::vector<Marker> markers;
    std::vector<std::string_view> emptinessMessages;
};

// A refusal on the values themselves, judged here on the reference values.
struct Plausibility {
    std::string_view message;
    // Call it only where the compared fields ought to be readable: ReferenceValue aborts on a text
    // the reference cannot read.
    bool (*refuses)(const Fields&);
};

struct Command {
    const char* name;
    const Calculator* calculator;
    Field target;
    SolveOutcome (*solve)(const Fields&);
    // Without a value here, the only refusal the command may give is one for emptiness.
    std::optional<Plausibility> plausibility;
};

// A text too large for the format counts as unreadable here, just like one outside the grammar.
Extended ReferenceValue(const Fields& fields, Field field) {
    const ReferenceReading reading = ReadReference(fields[IndexOf(field)]);
    Require(reading.verdict == Verdict::Readable, "a value the command compared is readable",
            Quoted(fields[IndexOf(field)]));
    return reading.value;
}

// Solve is a template argument, not a parameter, so that each instance has the one plain signature
// Command stores. The calculator's own array size decides how many fields are copied; it must not
// exceed four.
template <class Calc, SolveOutcome (*Solve)(const typename Calc::Texts&)>
SolveOutcome Run(const Fields& fields) {
    typename Calc::Texts texts;
    std::copy_n(fields.begin(), texts.size(), texts.begin());
    return Solve(texts);
}

// Marker texts are compared exactly, so the blank after V counts: "5" must give "5 V ", while the
// ohm suffix ends without one.
constexpr std::string_view kVolt = " V ";
constexpr std::string_view kOhm = " Ω";

// Messages are matched as whole texts, so both wordings for R1 have to be listed.
const Calculator kSeries{
    4,
    {{divider::Vin, kVolt}, {divider::Vout, kVolt}, {divider::R1, kOhm}, {divider::R2, kOhm}},
    {"请输R1阻值！", "请输入R1阻值！", "请输入R2阻值！", "请输入输入电压！", "请输入输出电压！"}};
const Calculator kParallel{3,
                           {{parallel::R1, kOhm}, {parallel::R2, kOhm}, {parallel::Total, kOhm}},
                           {"请输入R1阻值！", "请输入R2阻值！", "请输入总阻值！"}};
const Calculator kRegulator{3, {}, {"请输入R1阻值！", "请输入R2阻值！", "请输入输出电压！"}};

// Vout above Vin, compared as the doubles the formulas use.
bool VoutAboveVin(const Fields& f) {
    // Rounding first can make close texts equal: 1.0000000000000001 against 1 becomes 1 against 1
    // as doubles, so it is not above.
    return RoundToDouble(ReferenceValue(f, divider::Vout)) >
           RoundToDouble(ReferenceValue(f, divider::Vin));
}
// The total above the given resistor, at full precision.
bool TotalAboveR1(const Fields& f) {
    // Here 1.0000000000000001 is above 1, because the extended format still tells them apart.
    // Equal values are not refused.
    return ReferenceValue(f, parallel::Total) > ReferenceValue(f, parallel::R1);
}
// Belongs to the command that solves R1: that one reads R2 and the total, while R1 is its target
// and may hold any text.
bool TotalAboveR2(const Fields& f) {
    return ReferenceValue(f, parallel::Total) > ReferenceValue(f, parallel::R2);
}
// 1.25 is exact in binary and the comparison is strict, so a field of "1.25" is accepted.
bool VoutBelowReference(const Fields& f) { return ReferenceValue(f, regulator::Vout) < 1.25L; }

// Used by the two commands that solve a resistor, because only they read both voltages.
const Plausibility kSeriesCheck{"输出电压不能大于输出电压！", VoutAboveVin};
const Plausibility kRegulatorCheck{"输出电压不能小于1.25V", VoutBelowReference};

// The position is the selector digit: '0' is SolveVin of the divider, '9' is SolveR2 of the
// regulator. Reordering the entries changes what saved inputs run.
const std::array<Command, 10> kCommands{{
    {"SeriesDivider.SolveVin",
     &kSeries,
     divider::Vin,
     Run<SeriesDividerCalc, SeriesDividerCalc::SolveVin>,
     {}},
    {"SeriesDivider.SolveVout",
     &kSeries,
     divider::Vout,
     Run<SeriesDividerCalc, SeriesDividerCalc::SolveVout>,
     {}},
    {"SeriesDivider.SolveR1", &kSeries, divider::R1,
     Run<SeriesDividerCalc, SeriesDividerCalc::SolveR1>, kSeriesCheck},
    {"SeriesDivider.SolveR2", &kSeries, divider::R2,
     Run<SeriesDividerCalc, SeriesDividerCalc::SolveR2>, kSeriesCheck},
    {"Parallel.SolveRTotal",
     &kParallel,
     parallel::Total,
     Run<ParallelCalc, ParallelCalc::SolveRTotal>,
     {}},
    {"Parallel.SolveR1", &kParallel, parallel::R1, Run<ParallelCalc, ParallelCalc::SolveR1>,
     Plausibility{"总电阻不能大于R2", TotalAboveR2}},
    {"Parallel.SolveR2", &kParallel, parallel::R2, Run<ParallelCalc, ParallelCalc::SolveR2>,
     Plausibility{"总电阻不能大于R1", TotalAboveR1}},
    {"Regulator.SolveVout",
     &kRegulator,
     regulator::Vout,
     Run<RegulatorCalc, RegulatorCalc::SolveVout>,
     {}},
    {"Regulator.SolveR1", &kRegulator, regulator::R1, Run<RegulatorCalc, RegulatorCalc::SolveR1>,
     kRegulatorCheck},
    {"Regulator.SolveR2", &kRegulator, regulator::R2, Run<RegulatorCalc, RegulatorCalc::SolveR2>,
     kRegulatorCheck},
}};

// What a command did, in one comparable shape.
struct Observed {
    enum class Kind { Refused, Solved, Faulted } kind;
    std::string message;         // refusal or fault message; the result text of a solution
    // A fault has no field of its own and keeps Edit1, so two equal faults compare equal.
    Field field = Field::Edit1;  // focus of a refusal, target of a solution
    std::vector<std::string> markers;
    bool operator==(const Observed&) const = default;
};

// Only CalcFault counts as an allowed ending; any other exception escapes and stops the fuzzer.
Observed Observe(const Command& command, const Fields& fields) {
    try {
        const SolveOutcome outcome = command.solve(fields);
        if (const auto* refusal = std::get_if<Refusal>(&outcome))
            return {Observed::Kind::Refused, refusal->message, refusal->focus, {}};
        const auto& solution = std::get<Solution>(outcome);
        return {Observed::Kind::Solved, solution.text, solution.target, solution.markers};
    } catch (const CalcFault& fault) {
        return {Observed::Kind::Faulted, fault.message(), Field::Edit1, {}};
    }
}

class Case {
public:
    Case(const Command& command, const Fields& fields) : command_(command), fields_(fields) {}

    void Check() const {
        const Observed observed = Observe(command_, fields_);
        // Equality covers messages, focus and markers, so a marker that showed the target's old
        // text instead of the result would also be caught here.
        Require(observed == Observe(command_, WithOtherTarget()),
                "a command never reads its own target field", Context());
        // One empty input is enough, whatever the others hold: an unreadable text beside it must
        // not surface as a fault.
        Require(!AnyInputEmpty() || IsEmptinessRefusal(observed),
                "an empty input field is refused before reading", Context());
        switch (observed.kind) {
            case Observed::Kind::Refused: return CheckRefusal(observed);
            case Observed::Kind::Solved: return CheckSolution(observed);
            case Observed::Kind::Faulted: return CheckFault(observed.message);
        }
    }

private:
    const Calculator& Calc() const { return *command_.calculator; }
    const std::string& Text(Field field) const { return fields_[IndexOf(field)]; }

    // The fields the command reads: every field of its calculator but the target.
    std::vector<Field> Inputs() const {
        // Casting the index to Field and back relies on Field numbering the edits from zero in the
        // order of the array.
        std::vector<Field> inputs;
        for (std::size_t i = 0; i < Calc().fieldCount; ++i)
            if (static_cast<Field>(i) != command_.target) inputs.push_back(static_cast<Field>(i));
        return inputs;
    }

    bool AnyInputEmpty() const {
        const auto inputs = Inputs();
        return std::any_of(inputs.begin(), inputs.end(), [&](Field f) { return Text(f).empty(); });
    }

    bool AllInputsReadable() const {
        const auto inputs = Inputs();
        return std::all_of(inputs.begin(), inputs.end(),
                           [&](Field f) { return IsReadable(Text(f)); });
    }

    bool IsEmptinessRefusal(const Observed& observed) const {
        const auto& messages = Calc().emptinessMessages;
        return observed.kind == Observed::Kind::Refused &&
               std::find(messages.begin(), messages.end(), observed.message) != messages.end();
    }

    // Switches the target between empty and filled, so both an emptiness test and a read of that
    // field would show as a difference.
    Fields WithOtherTarget() const {
        Fields other = fields_;
        std::string& target = other[IndexOf(command_.target)];
        target = target.empty() ? "1-2" : "";
        return other;
    }

    void CheckRefusal(const Observed& refusal) const {
        Require(IndexOf(refusal.field) < Calc().fieldCount && refusal.field != command_.target,
                "a refusal focuses another field of its calculator", Context());
        // The message is not tied to a particular field; it is enough that the focused one is
        // empty.
        if (IsEmptinessRefusal(refusal)) {
            Require(Text(refusal.field).empty(), "an emptiness refusal focuses an empty field",
                    Context());
            return;
        }
        const auto& check = command_.plausibility;
        Require(check && refusal.message == check->message,
                "a refusal carries one of its command's messages",
                Context() + " refused with " + Quoted(refusal.message));
        Require(refusal.field == Field::Edit1, "a refused combination focuses Edit1", Context());
        // Asks the reference values, so this also fails if one of the compared fields was not
        // readable at all.
        Require(check->refuses(fields_), "a combination is refused only when it is implausible",
                Context());
    }

    void CheckSolution(const Observed& solution) const {
        Require(solution.field == command_.target, "a solution fills the command's target",
                Context());
        // Has to come before the plausibility check, which would otherwise abort on an unreadable
        // field under a less fitting rule.
        Require(AllInputsReadable(), "a solution comes only from readable fields", Context());
        if (command_.plausibility)
            Require(!command_.plausibility->refuses(fields_),
                    "an implausible combination is refused", Context());
        CheckResultText(solution.message);
        CheckMarkers(solution);
    }

    // The text is FormatResult of some finite double, so reading it back and
    // showing it again gives it back; only the two-decimal form may have lost
    // digits the general text would show, so it is compared as two decimals.
    // Just below the double limit the 15-digit cut can round past it: those
    // texts read back to an extended value that no double holds.
    void CheckResultText(const std::string& text) const {
        const bool twoDecimals = IsTwoDecimalsText(text);
        Require(twoDecimals || GeneralShape(text), "the result text has a display shape",
                Context(text));
        Extended read;
        try {
            read = ParseNumber(text, kFullStopFormat);
        } catch (const CalcFault&) {
            Fail("the result text reads back", Context(text));
        }
        Require(read.IsFinite(), "the result text reads back to a finite value", Context(text));
        const double shown = RoundToDouble(read);
        // The largest double, about 1.7976931348623157E308, is cut to 1.79769313486232E308, which
        // rounds to infinity as a double; there is nothing to show again.
        if (!std::isfinite(shown)) return;
        // A result of 2.999 is shown as "3.00" and reads back as 3. FormatResult would now give
        // "3", since the general text has no point, so the two-decimal form is asked for directly.
        const std::string again = twoDecimals ? FormatTwoDecimals(shown, kFullStopFormat)
                                              : FormatResult(shown, kFullStopFormat);
        Require(again == text, "the result text shows its own value again",
                Context(text) + " became " + Quoted(again));
    }

    void CheckMarkers(const Observed& solution) const {
        // Markers describe the fields after solving, so the target's entry is replaced by the
        // result before the expected texts are built.
        Fields after = fields_;
        after[IndexOf(command_.target)] = solution.message;
        const auto& markers = Calc().markers;
        Require(solution.markers.size() == markers.size(), "one marker text per marker", Context());
        for (std::size_t i = 0; i < markers.size(); ++i) {
            const std::string expected =
                after[IndexOf(markers[i].field)] + std::string(markers[i].suffix);
            Require(solution.markers[i] == expected, "a marker shows its field's text and unit",
                    Context(solution.markers[i]));
        }
    }

    void CheckFault(const std::string& message) const {
        // Overflow is accepted whatever the fields hold, unlike the other two arithmetic faults.
        if (message == "Floating point overflow") return;
        if (message == "Invalid floating point operation" ||
            message == "Floating point division by zero") {
            Require(AllInputsReadable(), "arithmetic faults come after every field was read",
                    Context(message));
            return;
        }
        const auto inputs = Inputs();
        const bool namesUnreadableInput = std::any_of(inputs.begin(), inputs.end(), [&](Field f) {
            // The message must be the one for that very field's text; an unreadable field
            // elsewhere does not justify a message naming another text.
            return !IsReadable(Text(f)) && UnreadableMessageAsThrown(Text(f)) == message;
        });
        Require(namesUnreadableInput, "a fault is arithmetic or names an unreadable input field",
                Context(message));
    }

    // Require takes a finished string, so this runs for rules that hold as well as for broken
    // ones.
    std::string Context(std::string_view produced = {}) const {
        std::string context = std::string(command_.name) + " on";
        for (std::size_t i = 0; i < Calc().fieldCount; ++i) context += " " + Quoted(fields_[i]);
        if (!produced.empty()) context += " -> " + Quoted(produced);
        return context;
    }

    // Held by reference, so the command must outlive the case; entries of kCommands do. The fields
    // are copied.
    const Command& command_;
    Fields fields_;
};

Case CaseFromBytes(std::string_view input) {
    const auto lineEnd = input.find('\n');
    const std::string_view selector = input.substr(0, lineEnd);
    // The difference is wrapped to a byte before the remainder: 'A' gives 65 - 48 = 17 and so
    // command 7, while '/' gives -1, wrapped to 255, and so command 5. An empty first line picks
    // command 0.
    const auto choice = selector.empty()
                            ? 0u
                            : static_cast<unsigned char>(selector.front() - '0') % kCommands.size();
    Fields fields;
    std::string_view rest =
        lineEnd == std::string_view::npos ? std::string_view{} : input.substr(lineEnd + 1);
    // Only LF separates fields, so a CR stays in the text. An empty line gives an empty field,
    // missing lines leave the remaining fields empty, and anything after the fourth field is
    // ignored.
    for (std::size_t i = 0; i < fields.size() && !rest.empty(); ++i) {
        const auto end = rest.find('\n');
        fields[i] = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return Case(kCommands[choice], fields);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseFromBytes(std::string_view(reinterpret_cast<const char*>(data), size)).Check();
    return 0;
}
