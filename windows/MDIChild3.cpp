#include "windows/MDIChild3.h"

#include "core/RegulatorCalc.h"
#include "resources/ResourcePaths.h"

namespace ohmira::windows {

const CalculatorDescription& RegulatorDescription() {
    using Calc = RegulatorCalc;
    constexpr EntryVariant kUnsigned = EntryVariant::UnsignedEntry;
    static const CalculatorDescription description{
        .caption = QStringLiteral("三端稳压计算器"),
        .groupTitle = QStringLiteral("三端稳压电路计算"),
        .picture = {{8, 48, 230, 253}, resources::kRegulatorPicture, {.centre = true}},
        .unitLabels = {{"Label2", {408, 208}, QStringLiteral("V")},
                       {"Label3", {410, 64}, QStringLiteral("Ω")},
                       {"Label5", {410, 144}, QStringLiteral("Ω")}},
        .rows = {{regulator::Vout,
                  kOutputVoltage,
                  kUnsigned,
                  "Edit1",
                  {312, 208},
                  89,
                  "Button1",
                  {244, 208, 62, 33},
                  QStringLiteral("V&out:"),
                  &regulator::SolveVout,
                  std::nullopt},
                 {regulator::R1,
                  kResistorR1,
                  kUnsigned,
                  "Edit2",
                  {312, 64},
                  89,
                  "Button2",
                  {244, 64, 62, 33},
                  QStringLiteral("R&1:"),
                  &regulator::SolveR1,
                  std::nullopt},
                 {regulator::R2,
                  kResistorR2,
                  kUnsigned,
                  "Edit3",
                  {312, 136},
                  89,
                  "Button3",
                  {244, 136, 62, 33},
                  QStringLiteral("R&2:"),
                  &regulator::SolveR2,
                  std::nullopt}},
        .markerOrder = {},
        .reset = {"Button5", {264, 264, 145, 33}, QStringLiteral("重置(&C)")},
        .resetState = ResetStateOf<Calc>(),
        .creationOrder = {"Label2", "Label3", "Label5", "Image1", "Button1", "Edit1", "Edit3",
                          "Edit2", "Button3", "Button2", "Button5"},
        .tabOrder = {"Edit2", "Edit3", "Edit1", "Button2", "Button3", "Button1", "Button5"},
        .roles = {CircuitKind::Regulator, regulator::R1, regulator::R2, regulator::Vout,
                  std::nullopt},
    };
    return description;
}

}  // namespace ohmira::windows

TChild3::TChild3(QMdiArea* frame) : CalculatorWindow(ohmira::windows::RegulatorDescription()) {
    Present(frame);
}
