#include "windows/MDIChild3.h"

#include "core/RegulatorCalc.h"
#include "resources/ResourcePaths.h"
#include "windows/StandardValueHelp.h"
#include "windows/AccessibleNames.h"

using ohmira::EntryVariant;
using ohmira::RegulatorCalc;
using ohmira::windows::CircuitKind;
using ohmira::windows::FilterTypedKey;

TChild3::TChild3(QMdiArea* frame)
    : CalculatorWindow(QStringLiteral("三端稳压计算器"), QStringLiteral("三端稳压电路计算")) {
    BuildControls();
    DescribeControls();
    SetTabOrder({Edit2, Edit3, Edit1, Button2, Button3, Button1, Button5});
    new ohmira::windows::StandardValueHelp(this, {CircuitKind::Regulator, Edit2, Edit3, Edit1});
    Present(frame, Edit2);
}

// In member order, which is also the stacking order.
void TChild3::BuildControls() {
    AddUnitLabel("Label2", {408, 208}, QStringLiteral("V"));
    AddUnitLabel("Label3", {410, 64}, QStringLiteral("Ω"));
    AddUnitLabel("Label5", {410, 144}, QStringLiteral("Ω"));
    AddPicture({8, 48, 230, 253}, ohmira::resources::kRegulatorPicture, {.centre = true});
    Button1 =
        AddButton("Button1", {244, 208, 62, 33}, QStringLiteral("V&out:"), &TChild3::Button1Click);
    Edit1 = AddField("Edit1", {312, 208}, 89, &TChild3::Edit1KeyPress);
    Edit3 = AddField("Edit3", {312, 136}, 89, &TChild3::Edit1KeyPress);
    Edit2 = AddField("Edit2", {312, 64}, 89, &TChild3::Edit1KeyPress);
    Button3 =
        AddButton("Button3", {244, 136, 62, 33}, QStringLiteral("R&2:"), &TChild3::Button3Click);
    Button2 =
        AddButton("Button2", {244, 64, 62, 33}, QStringLiteral("R&1:"), &TChild3::Button2Click);
    Button5 = AddButton("Button5", {264, 264, 145, 33}, QStringLiteral("重置(&C)"),
                        &TChild3::Button5Click);
}

// What a screen reader says for each control.
void TChild3::DescribeControls() {
    using namespace ohmira::windows;
    DescribeRow(kOutputVoltage, *Edit1, *Button1);
    DescribeRow(kResistorR1, *Edit2, *Button2);
    DescribeRow(kResistorR2, *Edit3, *Button3);
    DescribeResetButton(*Button5);
}

std::array<ohmira::windows::EntryField*, 3> TChild3::Fields() const {
    return {Edit1, Edit2, Edit3};
}

void TChild3::Edit1KeyPress(char32_t& key) {
    FilterTypedKey(EntryVariant::UnsignedEntry, key);
}

void TChild3::Button5Click() {
    Reset<RegulatorCalc>(Fields(), Markers());
}

void TChild3::Button1Click() {
    Solve(&RegulatorCalc::SolveVout, Fields(), Markers());
}

void TChild3::Button2Click() {
    Solve(&RegulatorCalc::SolveR1, Fields(), Markers());
}

void TChild3::Button3Click() {
    Solve(&RegulatorCalc::SolveR2, Fields(), Markers());
}
