#include "windows/MDIChild1.h"

#include "core/SeriesDividerCalc.h"
#include "resources/ResourcePaths.h"
#include "windows/StandardValueHelp.h"
#include "windows/AccessibleNames.h"

using ohmira::EntryVariant;
using ohmira::SeriesDividerCalc;
using ohmira::windows::CircuitKind;
using ohmira::windows::FilterTypedKey;

TChild1::TChild1(QMdiArea* frame)
    : CalculatorWindow(QStringLiteral("电阻串联分压计算器"), QStringLiteral("电阻串联分压计算")) {
    BuildControls();
    DescribeControls();
    SetTabOrder({Edit1, Edit3, Edit4, Edit2, Button1, Button3, Button4, Button2, Button5});
    new ohmira::windows::StandardValueHelp(this, {CircuitKind::Divider, Edit3, Edit4, Edit2, Edit1});
    Present(frame, Edit1);
}

// In member order, which is also the stacking order.
void TChild1::BuildControls() {
    AddPicture({8, 40, 201, 281}, ohmira::resources::kSeriesPicture, {.proportional = true});
    AddUnitLabel("Label2", {408, 64}, QStringLiteral("V"));
    AddUnitLabel("Label3", {410, 232}, QStringLiteral("V"));
    AddUnitLabel("Label5", {410, 120}, QStringLiteral("Ω"));
    AddUnitLabel("Label4", {410, 176}, QStringLiteral("Ω"));
    Button1 =
        AddButton("Button1", {220, 56, 62, 33}, QStringLiteral("V&in:"), &TChild1::Button1Click);
    Edit1 = AddField("Edit1", {288, 56}, 113, &TChild1::Edit1KeyPress);
    StaticText1 = AddMarker("StaticText1", {54, 72}, QColor(255, 0, 0));
    StaticText2 = AddMarker("StaticText2", {120, 104}, QColor(0, 0, 255));
    StaticText3 = AddMarker("StaticText3", {138, 131}, QColor(255, 0, 255));
    StaticText4 = AddMarker("StaticText4", {120, 208}, QColor(166, 202, 240));
    Edit4 = AddField("Edit4", {288, 168}, 113, &TChild1::Edit4KeyPress);
    Edit3 = AddField("Edit3", {288, 112}, 113, &TChild1::Edit3KeyPress);
    Edit2 = AddField("Edit2", {288, 224}, 113, &TChild1::Edit2KeyPress);
    Button4 =
        AddButton("Button4", {220, 168, 62, 33}, QStringLiteral("R&2:"), &TChild1::Button4Click);
    Button3 =
        AddButton("Button3", {220, 112, 62, 33}, QStringLiteral("R&1:"), &TChild1::Button3Click);
    Button2 =
        AddButton("Button2", {220, 224, 62, 33}, QStringLiteral("V&out:"), &TChild1::Button2Click);
    Button5 = AddButton("Button5", {248, 280, 145, 33}, QStringLiteral("重置(&C)"),
                        &TChild1::Button5Click);
}

// What a screen reader says for each control.
void TChild1::DescribeControls() {
    using namespace ohmira::windows;
    DescribeRow(kInputVoltage, *Edit1, *Button1, StaticText1);
    DescribeRow(kOutputVoltage, *Edit2, *Button2, StaticText2);
    DescribeRow(kResistorR1, *Edit3, *Button3, StaticText3);
    DescribeRow(kResistorR2, *Edit4, *Button4, StaticText4);
    DescribeResetButton(*Button5);
}

std::array<ohmira::windows::EntryField*, 4> TChild1::Fields() const {
    return {Edit1, Edit2, Edit3, Edit4};
}

std::array<ohmira::windows::Marker*, 4> TChild1::Markers() const {
    return {StaticText1, StaticText2, StaticText3, StaticText4};
}

void TChild1::Button1Click() {
    Solve(&SeriesDividerCalc::SolveVin, Fields(), Markers());
}

void TChild1::Button2Click() {
    Solve(&SeriesDividerCalc::SolveVout, Fields(), Markers());
}

void TChild1::Button3Click() {
    Solve(&SeriesDividerCalc::SolveR1, Fields(), Markers());
}

void TChild1::Button4Click() {
    Solve(&SeriesDividerCalc::SolveR2, Fields(), Markers());
}

void TChild1::Button5Click() {
    Reset<SeriesDividerCalc>(Fields(), Markers());
}

void TChild1::Edit1KeyPress(char32_t& key) {
    FilterTypedKey(EntryVariant::SignedEntry, key);
}

void TChild1::Edit2KeyPress(char32_t& key) {
    FilterTypedKey(EntryVariant::SignedEntry, key);
}

void TChild1::Edit3KeyPress(char32_t& key) {
    FilterTypedKey(EntryVariant::UnsignedEntry, key);
}

void TChild1::Edit4KeyPress(char32_t& key) {
    FilterTypedKey(EntryVariant::UnsignedEntry, key);
}
