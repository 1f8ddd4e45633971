#include "windows/MDIChild2.h"

#include "core/ParallelCalc.h"
#include "resources/ResourcePaths.h"

namespace ohmira::windows {

const CalculatorDescription& ParallelDescription() {
    using Calc = ParallelCalc;
    constexpr EntryVariant kUnsigned = EntryVariant::UnsignedEntry;
    static const CalculatorDescription description{
        .caption = QStringLiteral("电阻并联计算器"),
        .groupTitle = QStringLiteral("电阻并联阻值计算"),
        .picture = {{8, 40, 205, 280}, resources::kParallelPicture, {.centre = true}},
        .unitLabels = {{"Label2", {408, 224}, QStringLiteral("Ω")},
                       {"Label3", {410, 64}, QStringLiteral("Ω")},
                       {"Label5", {410, 144}, QStringLiteral("Ω")}},
        .rows = {{parallel::Total,
                  kTotalResistance,
                  kUnsigned,
                  "Edit1",
                  {288, 216},
                  113,
                  "Button1",
                  {220, 216, 62, 33},
                  QStringLiteral("&R总:"),
                  &parallel::SolveRTotal,
                  MarkerPlace{"StaticText3", {138, 226}, QColor(255, 0, 255)}},
                 {parallel::R1,
                  kResistorR1,
                  kUnsigned,
                  "Edit2",
                  {288, 56},
                  113,
                  "Button2",
                  {220, 56, 62, 33},
                  QStringLiteral("R&1:"),
                  &parallel::SolveR1,
                  MarkerPlace{"StaticText1", {38, 166}, QColor(255, 0, 0)}},
                 {parallel::R2,
                  kResistorR2,
                  kUnsigned,
                  "Edit3",
                  {288, 136},
                  113,
                  "Button3",
                  {220, 136, 62, 33},
                  QStringLiteral("R&2:"),
                  &parallel::SolveR2,
                  MarkerPlace{"StaticText2", {102, 196}, QColor(0, 0, 255)}}},
        .markerOrder = {parallel::R1, parallel::R2, parallel::Total},
        .reset = {"Button5", {248, 280, 145, 33}, QStringLiteral("重置(&C)")},
        .resetState = ResetStateOf<Calc>(),
        .creationOrder = {"Label2", "Label3", "Label5", "Image1", "Button1", "Edit1", "StaticText1",
                          "StaticText2", "StaticText3", "Edit3", "Edit2", "Button3", "Button2",
                          "Button5"},
        .tabOrder = {"Edit2", "Edit3", "Edit1", "Button2", "Button3", "Button1", "Button5"},
        .roles = {CircuitKind::Parallel, parallel::R1, parallel::R2, parallel::Total, std::nullopt},
    };
    return description;
}

}  // namespace ohmira::windows

TChild2::TChild2(QMdiArea* frame) : CalculatorWindow(ohmira::windows::ParallelDescription()) {
    Present(frame);
}
