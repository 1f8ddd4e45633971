#include "windows/MDIChild2.h"

#include "core/ParallelCalc.h"
#include "resources/ResourcePaths.h"
#include "windows/StandardValueHelp.h"
#include "windows/AccessibleNames.h"

using ohmira::EntryVariant;
using ohmira::ParallelCalc;
using ohmira::windows::CircuitKind;
using ohmira::windows::FilterTypedKey;

TChild2::TChild2(QMdiArea* frame)
    : CalculatorWindow(QStringLiteral("电阻并联计算器"), QStringLiteral("电阻并联阻值计算")) {
    BuildControls();
    DescribeControls();
    SetTabOrder({Edit2, Edit3, Edit1, Button2, Button3, Button1, Button5});
    new ohmira::windows::StandardValueHelp(this, {CircuitKind::Parallel, Edit2, Edit3, Edit1});
    Present(frame, Edit2);
}

// In member order, which is also the stacking order.
void TChild2::BuildControls() {
    AddUnitLabel("Label2", {408, 224}, QStringLiteral("Ω"));
    AddUnitLabel("Label3", {410, 64}, QStringLiteral("Ω"));
    AddUnitLabel("Label5", {410, 144}, QStringLiteral("Ω"));
    AddPicture({8, 40, 205, 280}, ohmira::resources::kParallelPicture, {.centre = true});
    Button1 =
        AddButton("Button1", {220, 216, 62, 33}, QStringLiteral("&R总:"), &TChild2::Button1Click);
    Edit1 = AddField("Edit1", {288, 216}, 113, &TChild2::Edit1KeyPress);
    StaticText1 = AddMarker("StaticText1", {38, 166}, QColor(255, 0, 0));
    StaticText2 = AddMarker("StaticText2", {102, 196}, QColor(0, 0, 255));
    StaticText3 = AddMarker("StaticText3", {138, 226}, QColor(255, 0, 255));
    Edit3 = AddField("Edit3", {288, 136}, 113, &TChild2::Edit3KeyPress);
    Edit2 = AddField("Edit2", {288, 56}, 113, &TChild2::Edit2KeyPress);
    Button3 =
        AddButton("Button3", {220, 136, 62, 33}, QStringLiteral("R&2:"), &TChild2::Button3Click);
    Button2 =
        AddButton("Button2", {220, 56, 62, 33}, QStringLiteral("R&1:"), &TChild2::Button2Click);
    Button5 = AddButton("Button5", {248, 280, 145, 33}, QStringLiteral("重置(&C)"),
                        &TChild2::Button5Click);
}

// What a screen reader says for each control.
void TChild2::DescribeControls() {
    using namespace ohmira::windows;
    DescribeRow(kTotalResistance, *Edit1, *Button1, StaticText3);
    DescribeRow(kResistorR1, *Edit2, *Button2, StaticText1);
    DescribeRow(kResistorR2, *Edit3, *Button3, StaticText2);
    DescribeResetButton(*Button5);
}

std::array<ohmira::windows::EntryField*, 3> TChild2::Fields() const {
    return {Edit1, Edit2, Edit3};
}

std::array<ohmira::windows::Marker*, 3> TChild2::Markers() const {
    return {StaticText1, StaticText2, StaticText3};
}

void TChild2::Button5Click() {
    Reset<ParallelCalc>(Fields(), Markers());
}

void TChild2::Button1Click() {
    Solve(&ParallelCalc::SolveRTotal, Fields(), Markers());
}

void TChild2::Button2Click() {
    Solve(&ParallelCalc::SolveR1, Fields(), Markers());
}

void TChild2::Button3Click() {
    Solve(&ParallelCalc::SolveR2, Fields(), Markers());
}

void TChild2::Edit1KeyPress(char32_t& key) {
    FilterTypedKey(EntryVariant::UnsignedEntry, key);
}

void TChild2::Edit2KeyPress(char32_t& key) {
    FilterTypedKey(EntryVariant::UnsignedEntry, key);
}

void TChild2::Edit3KeyPress(char32_t& key) {
    FilterTypedKey(EntryVariant::UnsignedEntry, key);
}
