#pragma once
// The adjustable-regulator window: Vout, R1 and R2, any one solved from the
// other two. No markers.

#include <array>

#include "windows/CalculatorWindow.h"

class TChild3 : public ohmira::windows::CalculatorWindow {
    Q_OBJECT
public:
    explicit TChild3(QMdiArea* frame);

private slots:
    void Edit1KeyPress(char32_t& key);  // serves all three fields
    void Button5Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    void BuildControls();
    void DescribeControls();
    std::array<ohmira::windows::EntryField*, 3> Fields() const;
    static std::array<ohmira::windows::Marker*, 0> Markers() { return {}; }

    ohmira::windows::CommandButton* Button1 = nullptr;
    ohmira::windows::EntryField* Edit1 = nullptr;
    ohmira::windows::EntryField* Edit3 = nullptr;
    ohmira::windows::EntryField* Edit2 = nullptr;
    ohmira::windows::CommandButton* Button3 = nullptr;
    ohmira::windows::CommandButton* Button2 = nullptr;
    ohmira::windows::CommandButton* Button5 = nullptr;
};
