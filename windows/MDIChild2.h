#pragma once
// The parallel-resistor window: R1, R2 and their total, any one solved from
// the other two, with the values marked on the circuit picture.

#include <array>

#include "windows/CalculatorWindow.h"

class TChild2 : public ohmira::windows::CalculatorWindow {
    Q_OBJECT
public:
    explicit TChild2(QMdiArea* frame);

private slots:
    void Button5Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Edit1KeyPress(char32_t& key);
    void Edit2KeyPress(char32_t& key);
    void Edit3KeyPress(char32_t& key);

private:
    void BuildControls();
    void DescribeControls();
    std::array<ohmira::windows::EntryField*, 3> Fields() const;
    std::array<ohmira::windows::Marker*, 3> Markers() const;

    ohmira::windows::CommandButton* Button1 = nullptr;
    ohmira::windows::EntryField* Edit1 = nullptr;
    ohmira::windows::Marker* StaticText1 = nullptr;
    ohmira::windows::Marker* StaticText2 = nullptr;
    ohmira::windows::Marker* StaticText3 = nullptr;
    ohmira::windows::EntryField* Edit3 = nullptr;
    ohmira::windows::EntryField* Edit2 = nullptr;
    ohmira::windows::CommandButton* Button3 = nullptr;
    ohmira::windows::CommandButton* Button2 = nullptr;
    ohmira::windows::CommandButton* Button5 = nullptr;
};
