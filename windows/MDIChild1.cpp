#include "windows/MDIChild1.h"

#include "core/SeriesDividerCalc.h"
#include "resources/ResourcePaths.h"

namespace ohmira::windows {

const CalculatorDescription& SeriesDividerDescription() {
    using Calc = SeriesDividerCalc;
    constexpr EntryVariant kSigned = EntryVariant::SignedEntry;
    constexpr EntryVariant kUnsigned = EntryVariant::UnsignedEntry;
    static const CalculatorDescription description{
        .caption = QStringLiteral("电阻串联分压计算器"),
        .groupTitle = QStringLiteral("电阻串联分压计算"),
        .picture = {{8, 40, 201, 281}, resources::kSeriesPicture, {.proportional = true}},
        .unitLabels = {{"Label2", {408, 64}, QStringLiteral("V")},
                       {"Label3", {410, 232}, QStringLiteral("V")},
                       {"Label5", {410, 120}, QStringLiteral("Ω")},
                       {"Label4", {410, 176}, QStringLiteral("Ω")}},
        .rows = {{divider::Vin,
                  kInputVoltage,
                  kSigned,
                  "Edit1",
                  {288, 56},
                  113,
                  "Button1",
                  {220, 56, 62, 33},
                  QStringLiteral("V&in:"),
                  &divider::SolveVin,
                  MarkerPlace{"StaticText1", {54, 72}, QColor(255, 0, 0)}},
                 {divider::Vout,
                  kOutputVoltage,
                  kSigned,
                  "Edit2",
                  {288, 224},
                  113,
                  "Button2",
                  {220, 224, 62, 33},
                  QStringLiteral("V&out:"),
                  &divider::SolveVout,
                  MarkerPlace{"StaticText2", {120, 104}, QColor(0, 0, 255)}},
                 {divider::R1,
                  kResistorR1,
                  kUnsigned,
                  "Edit3",
                  {288, 112},
                  113,
                  "Button3",
                  {220, 112, 62, 33},
                  QStringLiteral("R&1:"),
                  &divider::SolveR1,
                  MarkerPlace{"StaticText3", {138, 131}, QColor(255, 0, 255)}},
                 {divider::R2,
                  kResistorR2,
                  kUnsigned,
                  "Edit4",
                  {288, 168},
                  113,
                  "Button4",
                  {220, 168, 62, 33},
                  QStringLiteral("R&2:"),
                  &divider::SolveR2,
                  MarkerPlace{"StaticText4", {120, 208}, QColor(166, 202, 240)}}},
        .markerOrder = {divider::Vin, divider::Vout, divider::R1, divider::R2},
        .reset = {"Button5", {248, 280, 145, 33}, QStringLiteral("重置(&C)")},
        .resetState = ResetStateOf<Calc>(),
        .creationOrder = {"Image1", "Label2", "Label3", "Label5", "Label4", "Button1", "Edit1",
                          "StaticText1", "StaticText2", "StaticText3", "StaticText4", "Edit4",
                          "Edit3", "Edit2", "Button4", "Button3", "Button2", "Button5"},
        .tabOrder = {"Edit1", "Edit3", "Edit4", "Edit2", "Button1", "Button3", "Button4", "Button2",
                     "Button5"},
        .roles = {CircuitKind::Divider, divider::R1, divider::R2, divider::Vout, divider::Vin},
    };
    return description;
}

}  // namespace ohmira::windows

TChild1::TChild1(QMdiArea* frame) : CalculatorWindow(ohmira::windows::SeriesDividerDescription()) {
    Present(frame);
}
