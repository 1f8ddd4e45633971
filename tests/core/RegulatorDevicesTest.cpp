#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/Circuit.h"
#include "core/StandardValues.h"
#include "core/circuits/Regulator.h"
#include "core/circuits/RegulatorDevices.h"

namespace ohmira {
namespace {

const DeviceFigures& Preset(std::string_view name) {
    for (const DeviceFigures& device : RegulatorDevicePresets())
        if (device.name == name) return device;
    ADD_FAILURE() << "no preset " << name;
    return CalculatorsOwnDevice();
}

Circuit RegulatorFor(const DeviceFigures& device, const std::string& goal) {
    Circuit circuit = Circuit(CircuitKind::Regulator).WithDevice(device);
    circuit.Read(Role::Goal, goal, kFullStopFormat);
    return circuit;
}

TEST(RegulatorDevices, TheCalculatorsOwnComesFirstWithItsFigures) {
    const DeviceFigures& own = RegulatorDevicePresets().front();
    EXPECT_EQ(&own, &CalculatorsOwnDevice());
    EXPECT_TRUE(HasCalculatorsFigures(own));
    const RegulatorDevice ranges = SpreadRanges(own);
    EXPECT_EQ(ranges.referenceMinimum, RegulatorDevice{}.referenceMinimum);
    EXPECT_EQ(ranges.referenceMaximum, RegulatorDevice{}.referenceMaximum);
    EXPECT_EQ(ranges.adjustCurrentMinimum, RegulatorDevice{}.adjustCurrentMinimum);
    EXPECT_EQ(ranges.adjustCurrentMaximum, RegulatorDevice{}.adjustCurrentMaximum);
    EXPECT_EQ(own.minimumLoad, kRegulatorMinimumLoad);
    for (const DeviceFigures& device : RegulatorDevicePresets())
        EXPECT_EQ(ProblemOf(device), DeviceProblem::None) << device.name;
}

// Both formulas at typical figures, by hand:
//   LM1117-ADJ, R1 120, R2 360 (three-terminal):
//     1.25 (1 + 360/120) + 60 µA * 360 = 5 + 0.0216 = 5.0216 V
//   LM337, R1 120, R2 360: the same with 65 µA, negative:
//     -(1.25 * 4 + 65e-6 * 360) = -(5 + 0.0234) = -5.0234 V
//   0.8 V feedback, R1 31.6k (output to pin), R2 10k (pin to ground), no pin current:
//     0.8 (1 + 31.6/10) = 0.8 * 4.16 = 3.328 V
//   TL431, R1 10k, R2 10k: 2.495 * 2 + 2 µA * 10k = 4.99 + 0.02 = 5.01 V
TEST(RegulatorDevices, EachKindByItsOwnFormula) {
    const struct {
        std::string_view device;
        double r1, r2, vout;
    } rows[] = {
        {"LM1117-ADJ", 120, 360, 5.0216},
        {"LM337", 120, 360, -5.0234},
        {"LM338", 240, 720, 1.24 * 4 + 45e-6 * 720},
        {"0.8 V 反馈（通用）", 31.6e3, 10e3, 3.328},
        {"0.6 V 反馈（通用）", 45.3e3, 10e3, 0.6 * 5.53},
        {"TL431", 10e3, 10e3, 5.01},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.device));
        const DeviceFigures& device = Preset(row.device);
        EXPECT_NEAR(DeviceVout(device, row.r1, row.r2), row.vout, 1e-9);
        const std::optional<Effect> effect =
            Circuit(CircuitKind::Regulator).WithDevice(device).PairEffect(row.r1, row.r2);
        ASSERT_TRUE(effect);
        EXPECT_NEAR(effect->value, row.vout, 1e-9);
    }
    // Figures that are the calculator's give the calculator's Vout to the last digit.
    EXPECT_EQ(
        Circuit(CircuitKind::Regulator).WithDevice(Preset("LM317")).PairEffect(240, 720)->value,
        RegulatorVout(240, 720));
}

// A range not minimum <= typical <= maximum computes nothing.
TEST(RegulatorDevices, ARangeOutOfOrderSaysSo) {
    DeviceFigures reversed = CalculatorsOwnDevice();
    reversed.reference = {1.30, 1.25, 1.20};
    DeviceFigures pin = CalculatorsOwnDevice();
    pin.pinTypical = 200e-6;
    DeviceFigures negative = CalculatorsOwnDevice();
    negative.minimumLoad = -1;
    DeviceFigures zero = CalculatorsOwnDevice();
    zero.reference = {0, 0, 0};
    const struct {
        DeviceFigures device;
        DeviceProblem problem;
    } rows[] = {
        {reversed, DeviceProblem::ReferenceOrder},
        {pin, DeviceProblem::PinCurrentOrder},
        {negative, DeviceProblem::NotFinite},
        {zero, DeviceProblem::ReferenceOrder},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ProblemOf(row.device), row.problem);
        EXPECT_EQ(DeviceVoutSpread({240, 0.05}, {720, 0.05}, row.device), std::nullopt);
        const Circuit circuit = RegulatorFor(row.device, "5");
        EXPECT_EQ(circuit.FindPairs(circuit.DefaultPairSearch()).problem, PairsProblem::NoGoal);
    }
}

// The spread against every corner of the parts and the device, and against
// points inside, for both kinds and both signs.
TEST(RegulatorDevices, SpreadIsTheBruteForceOverEveryCorner) {
    for (const std::string_view name :
         {"LM317", "LM338", "LM1117-ADJ", "LM337", "TL431", "0.8 V 反馈（通用）"}) {
        SCOPED_TRACE(std::string(name));
        const DeviceFigures& device = Preset(name);
        for (const auto& [r1, r2] : {std::pair{240.0, 720.0}, std::pair{31.6e3, 10e3}}) {
            const double t = 0.05;
            const std::optional<Spread> spread = DeviceVoutSpread({r1, t}, {r2, t}, device);
            ASSERT_TRUE(spread);
            double lowest = INFINITY, highest = -INFINITY;
            constexpr int kSteps = 4;  // 0 and kSteps are the corners
            for (int a = 0; a <= kSteps; ++a)
                for (int b = 0; b <= kSteps; ++b)
                    for (int c = 0; c <= kSteps; ++c)
                        for (int d = 0; d <= kSteps; ++d) {
                            const auto at = [](double low, double high, int step) {
                                return low + (high - low) * step / kSteps;
                            };
                            DeviceFigures corner = device;
                            corner.reference.typical =
                                at(device.reference.minimum, device.reference.maximum, c);
                            corner.pinTypical = at(device.pinTypical, device.pinMaximum, d);
                            const double v = DeviceVout(corner, at(r1 * (1 - t), r1 * (1 + t), a),
                                                        at(r2 * (1 - t), r2 * (1 + t), b));
                            lowest = std::min(lowest, v);
                            highest = std::max(highest, v);
                        }
            EXPECT_NEAR(spread->minimum, lowest, 1e-12 * std::abs(lowest));
            EXPECT_NEAR(spread->maximum, highest, 1e-12 * std::abs(highest));
            EXPECT_NEAR(spread->typical, DeviceVout(device, r1, r2), 1e-12 * std::abs(highest));
        }
    }
}

// A feedback device is the three-terminal circuit with its resistors
// swapped: the same figures give the same Vout with R1 and R2 exchanged.
TEST(RegulatorDevices, AFeedbackDividerIsTheThreeTerminalOneTurnedRound) {
    DeviceFigures feedback = Preset("TL431");
    DeviceFigures threeTerminal = feedback;
    threeTerminal.kind = DeviceKind::ThreeTerminal;
    EXPECT_DOUBLE_EQ(DeviceVout(feedback, 12e3, 4.7e3), DeviceVout(threeTerminal, 4.7e3, 12e3));
    const PairLoads loads = DeviceLoads(feedback, 12e3, 4.7e3).value();
    // 2.495 V / 4.7k through R2, and 2 µA more through R1.
    EXPECT_NEAR(loads.r2.amperes, 2.495 / 4.7e3, 1e-15);
    EXPECT_NEAR(loads.r1.amperes, 2.495 / 4.7e3 + 2e-6, 1e-15);
}

// Each resistor's current and power at the device's typical figures, by hand:
//   LM1117-ADJ, R1 120, R2 360: R1 carries 1.25 / 120 = 10.417 mA, R2 that
//     and 60 µA = 10.477 mA; R2 dissipates 10.477 mA^2 * 360 = 39.5 mW.
//   LM337, the same parts: 1.25 / 120 and 65 µA more, negative as its output.
TEST(RegulatorDevices, LoadsFollowTheDeviceAndItsSign) {
    const struct {
        std::string_view device;
        double r1Amperes, r2Amperes;
    } rows[] = {
        {"LM1117-ADJ", 1.25 / 120, 1.25 / 120 + 60e-6},
        {"LM337", -(1.25 / 120), -(1.25 / 120 + 65e-6)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.device));
        const PairLoads loads = DeviceLoads(Preset(row.device), 120, 360).value();
        EXPECT_NEAR(loads.r1.amperes, row.r1Amperes, 1e-15);
        EXPECT_NEAR(loads.r2.amperes, row.r2Amperes, 1e-15);
        EXPECT_NEAR(loads.r2.watts, row.r2Amperes * row.r2Amperes * 360, 1e-12);
    }
    EXPECT_NEAR(DeviceLoads(Preset("LM1117-ADJ"), 120, 360)->r2.watts, 0.0395, 1e-4);
}

// Every pair of a small series, tried: the finder's first row cannot be
// told from the nearest pair that keeps its divider current, and every row
// keeps it, lies in the range and gives what the formula gives.
TEST(RegulatorDevices, FeedbackPairsAgreeWithEveryPairOfTheSeries) {
    for (const auto& [name, goal] : {std::pair{"0.8 V 反馈（通用）", 3.3}, std::pair{"TL431", 5.0},
                                     std::pair{"0.6 V 反馈（通用）", 1.8}}) {
        SCOPED_TRACE(name);
        const DeviceFigures& device = Preset(name);
        const Circuit circuit = RegulatorFor(device, std::to_string(goal));
        PairSearch search = circuit.DefaultPairSearch();
        search.series = ESeries::E12;
        // The TL431's 400 µA keeps its divider below 10 kOhm in E12.
        search.minTotal = 1e3;
        const double t = 0.10;
        const double least = kDividerCurrentPerPinCurrent * device.pinMaximum;
        const PairAnswer answer = circuit.FindPairs(search);
        ASSERT_EQ(answer.problem, PairsProblem::None);
        ASSERT_FALSE(answer.rows.empty());
        const std::vector<double> values = PairValues(search);
        double nearest = INFINITY;
        for (const double r1 : values)
            for (const double r2 : values) {
                if (r1 + r2 < search.minTotal || r1 + r2 > search.maxTotal) continue;
                if (device.reference.minimum / (r2 * (1 + t)) < least) continue;
                nearest = std::min(nearest, std::abs(DeviceVout(device, r1, r2) - goal) / goal);
            }
        for (const PairRow& row : answer.rows) {
            EXPECT_GE(device.reference.minimum / (row.pair.r2 * (1 + t)), least);
            EXPECT_GE(row.pair.r1 + row.pair.r2, search.minTotal);
            EXPECT_LE(row.pair.r1 + row.pair.r2, search.maxTotal);
            EXPECT_NEAR(row.pair.result, DeviceVout(device, row.pair.r1, row.pair.r2), 1e-12);
        }
        const PairRow& first = answer.rows.front();
        const double halfWidth = (first.spread->maximum - first.spread->minimum) / 2 / goal;
        EXPECT_LE(std::abs(first.pair.relativeError), nearest + halfWidth / 4 + 1e-12);
        // The switch lifts the divider current's rule: then smaller currents may come.
        search.regulatorMinimumLoad = 0;
        EXPECT_EQ(circuit.FindPairs(search).problem, PairsProblem::None);
    }
}

// For Vout 5 V at E24 with each preset (LM337 at -5 V, typed either way),
// the first row regulates by that device's figures: its R1 (a feedback
// device's R2) carries the device's least current at the worst case, and
// its spread is the device's.
TEST(RegulatorDevices, FirstRowAtFiveVoltsFollowsEachPreset) {
    for (const DeviceFigures& device : RegulatorDevicePresets())
        for (const std::string goal : {"5", "-5"}) {
            if (device.sign > 0 && goal == "-5") continue;
            SCOPED_TRACE(std::string(device.name) + " " + goal);
            const Circuit circuit = RegulatorFor(device, goal);
            const PairSearch search = circuit.DefaultPairSearch();
            EXPECT_EQ(search.regulatorMinimumLoad, LeastDividerCurrent(device));
            const PairAnswer answer = circuit.FindPairs(search);
            ASSERT_EQ(answer.problem, PairsProblem::None);
            ASSERT_FALSE(answer.rows.empty());
            const PairRow& row = answer.rows.front();
            const double across = device.kind == DeviceKind::Feedback ? row.pair.r2 : row.pair.r1;
            EXPECT_GE(device.reference.minimum / (across * 1.05), LeastDividerCurrent(device));
            EXPECT_EQ(row.pair.result < 0, device.sign < 0);
            EXPECT_LT(std::abs(row.pair.relativeError), 0.02);
            const Spread spread =
                DeviceVoutSpread({row.pair.r1, 0.05}, {row.pair.r2, 0.05}, device).value();
            EXPECT_EQ(row.spread->minimum, spread.minimum);
            EXPECT_EQ(row.spread->maximum, spread.maximum);
            EXPECT_LE(spread.minimum, row.pair.result);
            EXPECT_GE(spread.maximum, row.pair.result);
        }
}

// The calculator's own device as a choice answers as the calculator's
// circuit does, row by row.
TEST(RegulatorDevices, TheCalculatorsOwnAsAChoiceChangesNothing) {
    for (const std::string goal : {"5", "3.3", "12"}) {
        Circuit plain(CircuitKind::Regulator);
        plain.Read(Role::Goal, goal, kFullStopFormat);
        const Circuit chosen = RegulatorFor(CalculatorsOwnDevice(), goal);
        const PairAnswer a = plain.FindPairs(plain.DefaultPairSearch());
        const PairAnswer b = chosen.FindPairs(chosen.DefaultPairSearch());
        ASSERT_EQ(a.rows.size(), b.rows.size());
        for (std::size_t i = 0; i < a.rows.size(); ++i) {
            EXPECT_EQ(a.rows[i].pair.r1, b.rows[i].pair.r1) << goal << " row " << i;
            EXPECT_EQ(a.rows[i].pair.r2, b.rows[i].pair.r2);
            EXPECT_EQ(a.rows[i].pair.result, b.rows[i].pair.result);
            EXPECT_EQ(a.rows[i].spread->minimum, b.rows[i].spread->minimum);
            EXPECT_EQ(a.rows[i].spread->maximum, b.rows[i].spread->maximum);
        }
    }
}

TEST(RegulatorDevices, NoGoalMessagesFollowTheDevice) {
    EXPECT_EQ(
        Circuit(CircuitKind::Regulator).WithDevice(Preset("TL431")).NoGoalMessage(kFullStopFormat),
        "请先输入大于2.495V的输出电压");
    EXPECT_EQ(
        Circuit(CircuitKind::Regulator).WithDevice(Preset("LM337")).NoGoalMessage(kFullStopFormat),
        "请先输入绝对值大于1.25V的输出电压（可带负号）");
    EXPECT_EQ(RegulatorFor(Preset("LM337"), "1.2").FindPairs({}).problem, PairsProblem::NoGoal);
    EXPECT_EQ(RegulatorFor(Preset("LM317"), "-5").FindPairs({}).problem, PairsProblem::NoGoal);
}

}  // namespace
}  // namespace ohmira
