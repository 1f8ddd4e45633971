/*
 * Describes the regulator calculator as one table, from which TChild3 constructs its base class
 * before presenting itself in the frame. The table has the same shape as the divider's and the
 * parallel calculator's, with its rows shifted to make room for a wider picture.
 */
#include "windows/MDIChild3.h"

#include "core/RegulatorCalc.h"
#include "resources/ResourcePaths.h"

namespace ohmira::windows {

// The rows set no marker, and markerOrder is empty to match. Vout plays the Goal role and, unlike
// the divider's voltages, keeps the default entry variant.
const CalculatorDescription& RegulatorDescription() {
    using Calc = RegulatorCalc;
    // The picture is wider: each row starts further right, and its field ends
    // where the other calculators' fields end.
    constexpr int kFieldWidth = 89;
    // Buttons start at x 244 and fields at x 312, both 24 further right than in the divider and
    // parallel tables, and a field 89 wide ends at 401. Moving a field sideways therefore means
    // changing kFieldWidth with it. Tab runs down the screen: Edit2, Edit3, Edit1 at heights 64,
    // 136 and 208.
    static const CalculatorDescription description{
        .caption = QStringLiteral("三端稳压计算器"),
        .groupTitle = QStringLiteral("三端稳压电路计算"),
        .picture = {{8, 48, 230, 253}, resources::kRegulatorPicture, {.centre = true}},
        .unitLabels = {{"Label2", {408, 208}, kOutputVoltage.unit},
                       {"Label3", {410, 64}, kResistorR1.unit},
                       {"Label5", {410, 144}, kResistorR2.unit}},
        .rows = {{.field = regulator::Vout,
                  .quantity = kOutputVoltage,
                  .entry = {"Edit1", {312, 208}, kFieldWidth},
                  .button = {"Button1", {244, 208}, QStringLiteral("V&out:")},
                  .solve = &regulator::SolveVout},
                 {.field = regulator::R1,
                  .quantity = kResistorR1,
                  .entry = {"Edit2", {312, 64}, kFieldWidth},
                  .button = {"Button2", {244, 64}, QStringLiteral("R&1:")},
                  .solve = &regulator::SolveR1},
                 {.field = regulator::R2,
                  .quantity = kResistorR2,
                  .entry = {"Edit3", {312, 136}, kFieldWidth},
                  .button = {"Button3", {244, 136}, QStringLiteral("R&2:")},
                  .solve = &regulator::SolveR2}},
        .markerOrder = {},
        .reset = {"Button5", {264, 264}, QStringLiteral("重置(&C)"), {145, 33}},
        .resetState = ResetStateOf<Calc>(),
        .creationOrder = {"Label2", "Label3", "Label5", "Image1", "Button1", "Edit1", "Edit3",
                          "Edit2", "Button3", "Button2", "Button5"},
        .tabOrder = {"Edit2", "Edit3", "Edit1", "Button2", "Button3", "Button1", "Button5"},
        .roles = {.kind = CircuitKind::Regulator,
                  .fields = {{Role::R1, regulator::R1},
                             {Role::R2, regulator::R2},
                             {Role::Goal, regulator::Vout}}},
    };
    return description;
}

}  // namespace ohmira::windows

TChild3::TChild3(QMdiArea* frame) : CalculatorWindow(ohmira::windows::RegulatorDescription()) {
    Present(frame);
}
