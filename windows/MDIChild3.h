#pragma once
// The adjustable-regulator window: Vout, R1 and R2, any one solved from the
// other two. No markers.

#include "windows/CalculatorWindow.h"

namespace ohmira::windows {
const CalculatorDescription& RegulatorDescription();
}

class TChild3 : public ohmira::windows::CalculatorWindow {
    Q_OBJECT
public:
    explicit TChild3(QMdiArea* frame);
};
