/*
 * Describes the parallel calculator as one table of controls, solve functions and roles. TChild2
 * constructs its base class from that table and then presents itself in the frame. The total is a
 * row like the two resistors, with a solve function of its own, so any of the three can be the one
 * solved for.
 */
#include "windows/MDIChild2.h"

#include "core/ParallelCalc.h"
#include "resources/ResourcePaths.h"

namespace ohmira::windows {

// The total plays the Goal role. There is no Vin among the roles, so code shared with the divider
// must allow for its absence.
const CalculatorDescription& ParallelDescription() {
    using Calc = ParallelCalc;
    // The control numbers do not follow the screen: Edit1 is the total at the bottom (y 216),
    // Edit2 is R1 at the top (y 56) and Edit3 is R2 between them (y 136). The tab order therefore
    // runs Edit2, Edit3, Edit1. A control added to a row needs its name in creationOrder as well.
    static const CalculatorDescription description{
        .caption = QStringLiteral("电阻并联计算器"),
        .groupTitle = QStringLiteral("电阻并联阻值计算"),
        .picture = {{8, 40, 205, 280}, resources::kParallelPicture, {.centre = true}},
        .unitLabels = {{"Label2", {408, 224}, kTotalResistance.unit},
                       {"Label3", {410, 64}, kResistorR1.unit},
                       {"Label5", {410, 144}, kResistorR2.unit}},
        .rows = {{.field = parallel::Total,
                  .quantity = kTotalResistance,
                  .entry = {"Edit1", {288, 216}},
                  .button = {"Button1", {220, 216}, QStringLiteral("&R总:")},
                  .solve = &parallel::SolveRTotal,
                  .marker = MarkerPlace{"StaticText3", {138, 226}, QColor(255, 0, 255)}},
                 {.field = parallel::R1,
                  .quantity = kResistorR1,
                  .entry = {"Edit2", {288, 56}},
                  .button = {"Button2", {220, 56}, QStringLiteral("R&1:")},
                  .solve = &parallel::SolveR1,
                  .marker = MarkerPlace{"StaticText1", {38, 166}, QColor(255, 0, 0)}},
                 {.field = parallel::R2,
                  .quantity = kResistorR2,
                  .entry = {"Edit3", {288, 136}},
                  .button = {"Button3", {220, 136}, QStringLiteral("R&2:")},
                  .solve = &parallel::SolveR2,
                  .marker = MarkerPlace{"StaticText2", {102, 196}, QColor(0, 0, 255)}}},
        .markerOrder = {parallel::R1, parallel::R2, parallel::Total},
        .reset = {"Button5", {248, 280}, QStringLiteral("重置(&C)"), {145, 33}},
        .resetState = ResetStateOf<Calc>(),
        .creationOrder = {"Label2", "Label3", "Label5", "Image1", "Button1", "Edit1", "StaticText1",
                          "StaticText2", "StaticText3", "Edit3", "Edit2", "Button3", "Button2",
                          "Button5"},
        .tabOrder = {"Edit2", "Edit3", "Edit1", "Button2", "Button3", "Button1", "Button5"},
        .roles = {.kind = CircuitKind::Parallel,
                  .fields = {{Role::R1, parallel::R1},
                             {Role::R2, parallel::R2},
                             {Role::Goal, parallel::Total}}},
    };
    return description;
}

}  // namespace ohmira::windows

TChild2::TChild2(QMdiArea* frame) : CalculatorWindow(ohmira::windows::ParallelDescription()) {
    Present(frame);
}
