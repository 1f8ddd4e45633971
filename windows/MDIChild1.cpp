/*
 * Describes the divider calculator as one table and opens a window from it. The table ties screen
 * positions, quantities, solve functions and circuit roles together; TChild1 hands it to
 * CalculatorWindow and adds nothing but the call to Present. Controls are referred to by name, so
 * a renamed button or field has to be renamed in the creation and tab orders too.
 */
#include "windows/MDIChild1.h"

#include "core/SeriesDividerCalc.h"
#include "resources/ResourcePaths.h"

namespace ohmira::windows {

// A row pairs its field with the function that solves for it. Both voltages take the SignedEntry
// variant, while the resistor rows leave the variant at its default. Vout plays the Goal role, and
// Vin has a role of its own, which the parallel and regulator tables lack.
const CalculatorDescription& SeriesDividerDescription() {
    using Calc = SeriesDividerCalc;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good for later windows. The rows run Vin, Vout, R1, R2, but Tab follows the screen from top
    // to bottom: Edit1, Edit3, Edit4, Edit2 at heights 56, 112, 168 and 224.
    static const CalculatorDescription description{
        .caption = QStringLiteral("电阻串联分压计算器"),
        .groupTitle = QStringLiteral("电阻串联分压计算"),
        .picture = {{8, 40, 201, 281}, resources::kSeriesPicture, {.proportional = true}},
        .unitLabels = {{"Label2", {408, 64}, kInputVoltage.unit},
                       {"Label3", {410, 232}, kOutputVoltage.unit},
                       {"Label5", {410, 120}, kResistorR1.unit},
                       {"Label4", {410, 176}, kResistorR2.unit}},
        .rows = {{.field = divider::Vin,
                  .quantity = kInputVoltage,
                  .variant = EntryVariant::SignedEntry,
                  .entry = {"Edit1", {288, 56}},
                  .button = {"Button1", {220, 56}, QStringLiteral("V&in:")},
                  .solve = &divider::SolveVin,
                  .marker = MarkerPlace{"StaticText1", {54, 72}, QColor(255, 0, 0)}},
                 {.field = divider::Vout,
                  .quantity = kOutputVoltage,
                  .variant = EntryVariant::SignedEntry,
                  .entry = {"Edit2", {288, 224}},
                  .button = {"Button2", {220, 224}, QStringLiteral("V&out:")},
                  .solve = &divider::SolveVout,
                  .marker = MarkerPlace{"StaticText2", {120, 104}, QColor(0, 0, 255)}},
                 {.field = divider::R1,
                  .quantity = kResistorR1,
                  .entry = {"Edit3", {288, 112}},
                  .button = {"Button3", {220, 112}, QStringLiteral("R&1:")},
                  .solve = &divider::SolveR1,
                  .marker = MarkerPlace{"StaticText3", {138, 131}, QColor(255, 0, 255)}},
                 {.field = divider::R2,
                  .quantity = kResistorR2,
                  .entry = {"Edit4", {288, 168}},
                  .button = {"Button4", {220, 168}, QStringLiteral("R&2:")},
                  .solve = &divider::SolveR2,
                  .marker = MarkerPlace{"StaticText4", {120, 208}, QColor(166, 202, 240)}}},
        .markerOrder = {divider::Vin, divider::Vout, divider::R1, divider::R2},
        .reset = {"Button5", {248, 280}, QStringLiteral("重置(&C)"), {145, 33}},
        .resetState = ResetStateOf<Calc>(),
        .creationOrder = {"Image1", "Label2", "Label3", "Label5", "Label4", "Button1", "Edit1",
                          "StaticText1", "StaticText2", "StaticText3", "StaticText4", "Edit4",
                          "Edit3", "Edit2", "Button4", "Button3", "Button2", "Button5"},
        .tabOrder = {"Edit1", "Edit3", "Edit4", "Edit2", "Button1", "Button3", "Button4", "Button2",
                     "Button5"},
        .roles = {.kind = CircuitKind::Divider,
                  .fields = {{Role::R1, divider::R1},
                             {Role::R2, divider::R2},
                             {Role::Goal, divider::Vout},
                             {Role::Vin, divider::Vin}}},
    };
    return description;
}

}  // namespace ohmira::windows

TChild1::TChild1(QMdiArea* frame) : CalculatorWindow(ohmira::windows::SeriesDividerDescription()) {
    // Runs in the constructor's body, once the base class has been built from the table.
    Present(frame);
}
