#pragma once
// A small tool window over a calculator that shows the real parts for R1
// and R2 as the fields stand: each resistor as the nearest value of a chosen
// series (or the field's own value), drawn with its colour bands and given
// its SMD code; the circuit's quantity from minimum to maximum over the
// parts' tolerances; and the current, power and rating of each part. It
// follows the fields as they change, and writes nothing into them.

#include <array>

#include "windows/CircuitFields.h"
#include "windows/PartsSheet.h"
#include "windows/ToolWindow.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace ohmira::windows {

class ResistorPicture;

class PartsView : public ToolWindow {
    Q_OBJECT
public:
    PartsView(QMdiSubWindow* calculator, const CircuitFields& fields);

    // Reads the fields and the view's choices afresh and shows the result.
    void Refresh();
    const PartsSheet& Sheet() const { return sheet_; }

private:
    struct PartRow {
        ResistorPicture* picture = nullptr;
        QLabel* value = nullptr;
        QLabel* marking = nullptr;
    };

    void BuildChoices(QVBoxLayout& layout);
    void BuildCircuitInputs(QVBoxLayout& layout);
    void BuildSheet(QVBoxLayout& layout);
    PartsChoice Choice() const;
    void FollowSeriesChoice();
    void ShowSheet();
    void ShowPart(const PartRow& row, const Part& part);
    void CopyPartsList();

    CircuitFields fields_;
    PartsSheet sheet_;
    QComboBox* series_ = nullptr;
    QComboBox* tolerance_ = nullptr;
    QLineEdit* parallelVolts_ = nullptr;
    QDoubleSpinBox* referenceMinimum_ = nullptr;
    QDoubleSpinBox* referenceMaximum_ = nullptr;
    QDoubleSpinBox* adjustMinimum_ = nullptr;
    QDoubleSpinBox* adjustMaximum_ = nullptr;
    QLabel* problems_ = nullptr;
    QWidget* sheetArea_ = nullptr;
    std::array<PartRow, 2> rows_;
    QLabel* result_ = nullptr;
    QLabel* loads_ = nullptr;
    QPushButton* copy_ = nullptr;
};

}  // namespace ohmira::windows
