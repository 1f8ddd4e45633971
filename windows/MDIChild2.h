#pragma once
// The parallel-resistor window: R1, R2 and their total, any one solved from
// the other two, with the values marked on the circuit picture.

#include "windows/CalculatorWindow.h"

namespace ohmira::windows {
const CalculatorDescription& ParallelDescription();
}

class TChild2 : public ohmira::windows::CalculatorWindow {
    Q_OBJECT
public:
    explicit TChild2(QMdiArea* frame);
};
