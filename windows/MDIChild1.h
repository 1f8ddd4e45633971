#pragma once
// The series voltage-divider window: Vin, R1, R2 and Vout, any one solved
// from the other three, with the values marked on the circuit picture.

#include "windows/CalculatorWindow.h"

namespace ohmira::windows {
const CalculatorDescription& SeriesDividerDescription();
}

class TChild1 : public ohmira::windows::CalculatorWindow {
    Q_OBJECT
public:
    explicit TChild1(QMdiArea* frame);
};
