#include "core/Circuit.h"

#include <algorithm>

#include "core/CircuitFormulas.h"
#include "core/number/NumberRules.h"

namespace ohmira {

namespace {

std::optional<Effect> Named(std::string_view name, std::optional<double> value,
                            std::string_view unit) {
    if (!value) return std::nullopt;
    return Effect{name, *value, unit};
}

TolerancedResistor Toleranced(const PartPick& part) {
    return {part.value, part.tolerancePercent / 100};
}

SheetLine Because(SheetProblem problem, std::optional<Role> field = std::nullopt) {
    return {problem, field};
}

// Why a field gives no voltage to work from.
SheetLine VoltageProblem(const FieldValue& field, std::optional<Role> role) {
    return Because(
        field.reading == Reading::TooLarge ? SheetProblem::TooLarge : SheetProblem::Unreadable,
        role);
}

PairAnswer Because(PairsProblem problem, std::optional<ResultReach> reach = std::nullopt) {
    return {problem, reach, {}};
}

}  // namespace

std::string_view Circuit::RoleName(Role role) const {
    switch (role) {
        case Role::R1: return "R1";
        case Role::R2: return "R2";
        case Role::Vin: return "Vin";
        case Role::Goal: return kind_ == CircuitKind::Parallel ? "R总" : "Vout";
    }
    return {};
}

std::string_view Circuit::RoleUnit(Role role) const {
    switch (role) {
        case Role::R1:
        case Role::R2: return kOhm;
        case Role::Vin: return kVolt;
        case Role::Goal: return kind_ == CircuitKind::Parallel ? kOhm : kVolt;
    }
    return {};
}

// ------------------------------------------------------------ one resistor

// A resistance the circuit's formulas take: any positive number.
std::optional<double> Circuit::Resistor(Role role) const {
    const auto value = Number(role);
    if (value && *value > 0) return value;
    return std::nullopt;
}

std::optional<double> Circuit::StandardizableValue(Role resistor) const {
    if (ResistorProblemOf(Field(resistor)) != ResistorProblem::None) return std::nullopt;
    return Field(resistor).value;
}

// The divider's resistors give Vout when Vin is known, otherwise Vin when Vout is.
std::optional<Effect> Circuit::DividerEffect(double r1, double r2) const {
    if (const auto vin = Number(Role::Vin)) return Named("Vout", DividerVout(*vin, r1, r2), kVolt);
    if (const auto vout = Number(Role::Goal)) return Named("Vin", DividerVin(*vout, r1, r2), kVolt);
    return std::nullopt;
}

std::optional<Effect> Circuit::EffectOf(Role resistor, double candidate) const {
    const bool isR1 = resistor == Role::R1;
    const auto other = Resistor(isR1 ? Role::R2 : Role::R1);
    if (!other) return std::nullopt;
    const double r1 = isR1 ? candidate : *other;
    const double r2 = isR1 ? *other : candidate;
    switch (kind_) {
        case CircuitKind::Divider: return DividerEffect(r1, r2);
        case CircuitKind::Parallel: return Named(RoleName(Role::Goal), ParallelTotal(r1, r2), kOhm);
        case CircuitKind::Regulator:
            return Named(RoleName(Role::Goal), RegulatorVout(r1, r2), kVolt);
    }
    return std::nullopt;
}

std::optional<double> Circuit::UnderloadedR1Current(Role resistor, double ohms) const {
    if (kind_ != CircuitKind::Regulator || resistor != Role::R1) return std::nullopt;
    const double current = RegulatorR1Current(ohms);
    if (!(current < kRegulatorMinimumLoad)) return std::nullopt;
    return current;
}

// ------------------------------------------------------------ pairs

PairSearch Circuit::DefaultPairSearch() const {
    PairSearch search;
    search.series = ESeries::E24;
    if (kind_ == CircuitKind::Regulator) {
        // A loaded regulator's R1 is a few hundred ohms at most.
        search.minTotal = 10;
        search.regulatorMinimumLoad = kRegulatorMinimumLoad;
    }
    return search;
}

// The goal where pairs can give it at all.
std::optional<double> Circuit::Goal() const {
    const auto goal = Number(Role::Goal);
    if (!goal) return std::nullopt;
    switch (kind_) {
        case CircuitKind::Divider: {
            const auto vin = Number(Role::Vin);
            if (vin && DividerGoalReachable(*vin, *goal)) return goal;
            return std::nullopt;
        }
        case CircuitKind::Parallel: return ParallelGoalReachable(*goal) ? goal : std::nullopt;
        case CircuitKind::Regulator: return RegulatorGoalReachable(*goal) ? goal : std::nullopt;
    }
    return std::nullopt;
}

// In the technician's order: the simpler pair first, the regulator's by its current.
std::vector<StandardPair> Circuit::BestPairs(double goal, const PairSearch& search) const {
    switch (kind_) {
        case CircuitKind::Divider: return SimplestDividerPairs(*Number(Role::Vin), goal, search);
        case CircuitKind::Parallel: return SimplestParallelPairs(goal, search);
        case CircuitKind::Regulator: return TechnicianRegulatorPairs(goal, search);
    }
    return {};
}

std::optional<ResultReach> Circuit::Reach(const PairSearch& search) const {
    switch (kind_) {
        case CircuitKind::Divider: return DividerPairReach(*Number(Role::Vin), search);
        case CircuitKind::Parallel: return ParallelPairReach(search);
        case CircuitKind::Regulator: return RegulatorPairReach(search);
    }
    return std::nullopt;
}

std::optional<Spread> Circuit::PairSpread(const StandardPair& pair, double tolerancePercent) const {
    const TolerancedResistor r1{pair.r1, tolerancePercent / 100};
    const TolerancedResistor r2{pair.r2, tolerancePercent / 100};
    switch (kind_) {
        case CircuitKind::Divider: return DividerVoutSpread(*Number(Role::Vin), r1, r2);
        case CircuitKind::Parallel: return ParallelTotalSpread(r1, r2);
        case CircuitKind::Regulator: return RegulatorVoutSpread(r1, r2, *PairSpreadDevice());
    }
    return std::nullopt;
}

namespace {

// A leg of two shares its load between its parts: in series by their
// resistance, the larger taking more; in parallel by their conductance, the
// smaller taking more. The hotter part is the one a rating must cover.
ResistorLoad HotterPartOf(const PairLeg& leg, double legOhms, const ResistorLoad& whole) {
    if (leg.parts.size() < 2) return whole;
    const auto [smaller, larger] = std::minmax_element(leg.parts.begin(), leg.parts.end());
    const bool parallel = leg.text.find(" + ") == std::string::npos;
    const double volts = whole.amperes * legOhms;
    const double watts =
        parallel ? volts * volts / *smaller : whole.amperes * whole.amperes * *larger;
    return {whole.amperes, watts, SmallestRating(watts)};
}

}  // namespace

std::optional<PairLoads> Circuit::PairPower(const StandardPair& pair) const {
    std::optional<PairLoads> loads;
    switch (kind_) {
        case CircuitKind::Divider:
            loads = DividerLoads(*Number(Role::Vin), pair.r1, pair.r2);
            break;
        case CircuitKind::Parallel: return std::nullopt;
        case CircuitKind::Regulator: loads = RegulatorLoads(pair.r1, pair.r2); break;
    }
    if (!loads) return std::nullopt;
    return PairLoads{HotterPartOf(pair.leg1, pair.r1, loads->r1),
                     HotterPartOf(pair.leg2, pair.r2, loads->r2)};
}

double LargerWatts(const PairLoads& loads) { return std::max(loads.r1.watts, loads.r2.watts); }

bool NeedsMoreThanQuarterWatt(const PairLoads& loads) {
    for (const ResistorLoad& load : {loads.r1, loads.r2})
        if (!load.rating || *load.rating > kQuarterWatt) return true;
    return false;
}

std::optional<RegulatorDevice> Circuit::PairSpreadDevice() const {
    if (kind_ != CircuitKind::Regulator) return std::nullopt;
    return RegulatorDevice{};
}

PairAnswer Circuit::FindPairs(const PairSearch& search) const {
    const auto goal = Goal();
    if (!goal) return Because(PairsProblem::NoGoal);
    if (!SearchableLegs(search)) {
        return Because(search.partsAtHand && search.partsAtHand->empty()
                           ? PairsProblem::NoPartsAtHand
                           : PairsProblem::TooManyPartsAtHand);
    }
    if (search.minTotal > search.maxTotal) return Because(PairsProblem::RangeReversed);
    const auto reach = Reach(search);
    if (!reach) return Because(PairsProblem::NoPairInRange);
    if (*goal < reach->lowest || *goal > reach->highest)
        return Because(PairsProblem::GoalOutOfReach, reach);
    PairAnswer answer = Because(PairsProblem::None, reach);
    const double tolerance = PartsTolerancePercent(search);
    for (const StandardPair& pair : BestPairs(*goal, search))
        answer.rows.push_back({pair, PairSpread(pair, tolerance), PairPower(pair)});
    return answer;
}

std::string Circuit::NoGoalMessage(NumberFormat format) const {
    switch (kind_) {
        case CircuitKind::Divider: return "请先输入输入电压和输出电压（0 < Vout < Vin）";
        case CircuitKind::Parallel: return "请先输入大于0的总阻值";
        case CircuitKind::Regulator:
            return "请先输入大于" + FormatGeneral(formulas::kReferenceVolts, format) +
                   "V的输出电压";
    }
    return {};
}

// ------------------------------------------------------------ parts

PartPick Circuit::Pick(Role role, const PartsChoice& choice) const {
    PartPick part;
    part.role = role;
    part.series = choice.series;
    part.fieldValue = Field(role).value;
    part.value = part.fieldValue;
    part.tolerancePercent = choice.ownValueTolerancePercent;
    if (choice.series) {
        const Candidate nearest = NearestStandardValue(*choice.series, part.fieldValue);
        part.value = nearest.value;
        part.offField = nearest.relativeError;
        part.tolerancePercent = SeriesTolerancePercent(*choice.series);
    }
    part.marks = MarksOf(part.value, part.series, part.tolerancePercent);
    return part;
}

// The divider gives Vout from Vin, or Vin from Vout while Vin is empty. Its
// current follows from the (typical) Vin.
void Circuit::FillDivider(PartsSheetNumbers& sheet) const {
    const bool fromVin =
        Field(Role::Vin).reading != Reading::Empty || Field(Role::Goal).reading == Reading::Empty;
    const Role given = fromVin ? Role::Vin : Role::Goal;
    sheet.given = given;
    sheet.resultName = fromVin ? "Vout" : "Vin";
    sheet.resultUnit = kVolt;
    const FieldValue& volts = Field(given);
    if (volts.reading != Reading::Empty) sheet.inputs.push_back(SheetInput::GivenVoltage);
    if (!volts.IsNumber()) {
        sheet.resultProblem = volts.reading == Reading::Empty ? Because(SheetProblem::NeedsVoltage)
                                                              : VoltageProblem(volts, given);
        sheet.loadsProblem = Because(SheetProblem::NeedsVin);
        return;
    }
    const TolerancedResistor r1 = Toleranced(sheet.parts[0]);
    const TolerancedResistor r2 = Toleranced(sheet.parts[1]);
    sheet.result =
        fromVin ? DividerVoutSpread(volts.value, r1, r2) : DividerVinSpread(volts.value, r1, r2);
    std::optional<double> vin = volts.value;
    if (!fromVin) vin = sheet.result ? std::optional(sheet.result->typical) : std::nullopt;
    if (vin) sheet.loads = DividerLoads(*vin, r1.nominal, r2.nominal);
}

void Circuit::FillParallel(PartsSheetNumbers& sheet, const PartsChoice& choice) const {
    sheet.resultName = RoleName(Role::Goal);
    sheet.resultUnit = kOhm;
    sheet.result = ParallelTotalSpread(Toleranced(sheet.parts[0]), Toleranced(sheet.parts[1]));
    sheet.inputs.push_back(SheetInput::AcrossVoltage);
    const FieldValue& volts = choice.parallelVolts;
    if (volts.reading == Reading::Empty) {
        sheet.loadsProblem = Because(SheetProblem::NeedsAcrossVolts);
    } else if (!volts.IsNumber()) {
        sheet.loadsProblem = VoltageProblem(volts, std::nullopt);
    } else {
        sheet.loads = ParallelLoads(volts.value, sheet.parts[0].value, sheet.parts[1].value);
    }
}

void Circuit::FillRegulator(PartsSheetNumbers& sheet, const PartsChoice& choice) const {
    sheet.resultName = RoleName(Role::Goal);
    sheet.resultUnit = kVolt;
    sheet.inputs.push_back(SheetInput::DeviceRanges);
    // A range upside down is said once, by the result; the loads are worked
    // at the typical device, which needs no range.
    if (IsSoundDevice(choice.device)) {
        sheet.result = RegulatorVoutSpread(Toleranced(sheet.parts[0]), Toleranced(sheet.parts[1]),
                                           choice.device);
    } else {
        sheet.resultProblem = Because(SheetProblem::DeviceRangeReversed);
    }
    // At the same typical device as the typical Vout.
    sheet.loads =
        RegulatorLoads(sheet.parts[0].value, sheet.parts[1].value, TypicalReference(choice.device),
                       TypicalAdjustCurrent(choice.device));
    sheet.underloadedR1 = UnderloadedR1Current(Role::R1, sheet.parts[0].value);
}

std::vector<SheetInput> Circuit::InputsBesideFields() const {
    switch (kind_) {
        case CircuitKind::Divider: return {};
        case CircuitKind::Parallel: return {SheetInput::AcrossVoltage};
        case CircuitKind::Regulator: return {SheetInput::DeviceRanges};
    }
    return {};
}

PartsSheetNumbers Circuit::Parts(const PartsChoice& choice) const {
    PartsSheetNumbers sheet;
    for (const Role role : {Role::R1, Role::R2})
        if (const ResistorProblem problem = ResistorProblemOf(Field(role));
            problem != ResistorProblem::None)
            sheet.problems.emplace_back(role, problem);
    if (!sheet.problems.empty()) return sheet;
    sheet.parts = {Pick(Role::R1, choice), Pick(Role::R2, choice)};
    switch (kind_) {
        case CircuitKind::Divider: FillDivider(sheet); break;
        case CircuitKind::Parallel: FillParallel(sheet, choice); break;
        case CircuitKind::Regulator: FillRegulator(sheet, choice); break;
    }
    // A figure that fails says so, unless a reason came first.
    if (!sheet.result && sheet.resultProblem.problem == SheetProblem::None)
        sheet.resultProblem = Because(SheetProblem::NotComputable);
    if (!sheet.loads && sheet.loadsProblem.problem == SheetProblem::None)
        sheet.loadsProblem = Because(SheetProblem::NotComputable);
    return sheet;
}

}  // namespace ohmira
