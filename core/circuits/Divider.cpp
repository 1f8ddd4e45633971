#include "core/circuits/Divider.h"

#include <cmath>

#include "core/PairWalk.h"

namespace ohmira {

// The pieces of the pair search, by their own names.
using namespace pairwalk;

std::optional<double> DividerVout(double vin, double r1, double r2) {
    return AsSolved([=] { return formulas::DividerVout(vin, r1, r2); });
}
std::optional<double> DividerVin(double vout, double r1, double r2) {
    return AsSolved([=] { return formulas::DividerVin(vout, r1, r2); });
}

bool DividerGoalReachable(double vin, double vout) {
    return vout > 0 && vout < vin && std::isfinite(vin);
}

std::vector<StandardPair> BestDividerPairs(double vin, double vout, const PairSearch& search) {
    if (!DividerGoalReachable(vin, vout)) return {};
    return SearchPairs(
        vout, search, PairRule{}, [vin](double r1, double r2) { return DividerVout(vin, r1, r2); },
        [vin](double r1, double r2) { return vin / (r1 + r2) * r2; },
        [&](double r1) { return r1 * vout / (vin - vout); });
}

std::vector<StandardPair> SimplestDividerPairs(double vin, double vout, const PairSearch& search) {
    return Simplest(search, [&](const PairSearch& s) { return BestDividerPairs(vin, vout, s); });
}

std::optional<ResultReach> DividerPairReach(double vin, const PairSearch& search) {
    if (!std::isfinite(vin)) return std::nullopt;
    return ReachOf(search, PairRule{},
                   [vin](double r1, double r2) { return DividerVout(vin, r1, r2); });
}

namespace {

bool IsPositiveFinite(double x) { return x > 0 && std::isfinite(x); }

}  // namespace

std::optional<Spread> DividerVoutSpread(double vin, const TolerancedResistor& r1,
                                        const TolerancedResistor& r2) {
    const auto box = PairBox(r1, r2);
    if (!std::isfinite(vin) || !box) return std::nullopt;
    return Around(DividerVout(vin, r1.nominal, r2.nominal),
                  OverCorners(*box, [vin](auto r) { return DividerVout(vin, r[0], r[1]); }));
}

std::optional<Spread> DividerVinSpread(double vout, const TolerancedResistor& r1,
                                       const TolerancedResistor& r2) {
    const auto box = PairBox(r1, r2);
    if (!std::isfinite(vout) || !box) return std::nullopt;
    return Around(DividerVin(vout, r1.nominal, r2.nominal),
                  OverCorners(*box, [vout](auto r) { return DividerVin(vout, r[0], r[1]); }));
}

std::optional<PairLoads> DividerLoads(double vin, double r1, double r2) {
    if (!std::isfinite(vin) || !IsPositiveFinite(r1) || !IsPositiveFinite(r2)) return std::nullopt;
    const double total = r1 + r2;
    if (!std::isfinite(total)) return std::nullopt;
    const double amperes = vin / total;
    return PairOf(LoadOf(amperes, r1), LoadOf(amperes, r2));
}

std::span<const Role> Divider::Roles() const {
    static constexpr std::array kOwn = {Role::R1, Role::R2, Role::Goal, Role::Vin};
    return kOwn;
}

std::string_view Divider::GoalName() const { return "Vout"; }
std::string_view Divider::GoalUnit() const { return kVolt; }

// The resistors give Vout when Vin is known, otherwise Vin when Vout is.
std::optional<Effect> Divider::EffectOf(const CircuitFields& fields, double r1, double r2) const {
    const auto give = [](std::string_view name, std::optional<double> value) {
        return value ? std::optional(Effect{name, *value, kVolt}) : std::nullopt;
    };
    if (const auto vin = fields.Number(Role::Vin)) return give("Vout", DividerVout(*vin, r1, r2));
    if (const auto vout = fields.Number(Role::Goal)) return give("Vin", DividerVin(*vout, r1, r2));
    return std::nullopt;
}

std::optional<double> Divider::ReachableGoal(const CircuitFields& fields) const {
    const auto goal = fields.Number(Role::Goal);
    const auto vin = fields.Number(Role::Vin);
    if (goal && vin && DividerGoalReachable(*vin, *goal)) return goal;
    return std::nullopt;
}

std::vector<StandardPair> Divider::BestPairs(const CircuitFields& fields, double goal,
                                             const PairSearch& search) const {
    return SimplestDividerPairs(*fields.Number(Role::Vin), goal, search);
}

std::optional<ResultReach> Divider::Reach(const CircuitFields& fields,
                                          const PairSearch& search) const {
    return DividerPairReach(*fields.Number(Role::Vin), search);
}

std::optional<Spread> Divider::PairSpread(const CircuitFields& fields, const TolerancedResistor& r1,
                                          const TolerancedResistor& r2) const {
    return DividerVoutSpread(*fields.Number(Role::Vin), r1, r2);
}

std::optional<PairLoads> Divider::PairPower(const CircuitFields& fields,
                                            const StandardPair& pair) const {
    return DividerLoads(*fields.Number(Role::Vin), pair.r1, pair.r2);
}

std::string Divider::NoGoalMessage(NumberFormat) const {
    return "请先输入输入电压和输出电压（0 < Vout < Vin）";
}

// Vout from Vin, or Vin from Vout while Vin is empty. The current follows
// from the (typical) Vin.
void Divider::FillSheet(const CircuitFields& fields, const PartsChoice&,
                        PartsSheetNumbers& sheet) const {
    const bool fromVin =
        fields[Role::Vin].reading != Reading::Empty || fields[Role::Goal].reading == Reading::Empty;
    const Role given = fromVin ? Role::Vin : Role::Goal;
    sheet.given = given;
    sheet.resultName = fromVin ? "Vout" : "Vin";
    sheet.resultUnit = kVolt;
    const FieldValue& volts = fields[given];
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

}  // namespace ohmira
