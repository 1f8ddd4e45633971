#pragma once
// A small tool window over a calculator that lists the best pairs of
// standard resistors for the calculator's goal (the divider's or the
// regulator's Vout, the parallel total). Activating a row puts its pair into
// the R1 and R2 fields, as typing would, and changes nothing else.

#include <vector>

#include "windows/CircuitFields.h"
#include "windows/ToolWindow.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTableWidget;

namespace ohmira::windows {

class PairFinder : public ToolWindow {
    Q_OBJECT
public:
    PairFinder(QMdiSubWindow* calculator, const CircuitFields& fields);

    // In front, with the keyboard in the list of pairs.
    void ShowAtList();

private:
    void BuildControls();
    PairSearch Search() const;
    void Refresh();
    void FillTable();
    void UsePair(int row);

    CircuitFields fields_;
    QLabel* goal_ = nullptr;
    QComboBox* series_ = nullptr;
    QDoubleSpinBox* minTotal_ = nullptr;
    QDoubleSpinBox* maxTotal_ = nullptr;
    QTableWidget* table_ = nullptr;
    std::vector<StandardPair> pairs_;
};

}  // namespace ohmira::windows
