#pragma once
// A small tool window over a calculator that shows the real parts for R1
// and R2 as the fields stand: each resistor as the nearest value of a chosen
// series (or the field's own value), drawn with its colour bands and given
// its SMD code; the circuit's quantity from minimum to maximum over the
// parts' tolerances; and the current, power and rating of each part. It
// follows the fields as they change, and writes nothing into them.

#include <array>
#include <optional>

#include "windows/PartsSheet.h"
#include "windows/ToolWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace ohmira::windows {

class DeviceChoice;
class FeedbackPicture;
class LiveCircuit;
class NumberBox;
class ResistorPicture;

class PartsView : public ToolWindow {
    Q_OBJECT
public:
    PartsView(QMdiSubWindow* calculator, LiveCircuit& circuit);

    // Shows the sheet for the fields and the view's choices as they stand.
    void Refresh();
    const PartsSheet& Sheet() const { return sheet_; }

private:
    struct PartRow {
        ResistorPicture* picture = nullptr;
        QLabel* value = nullptr;
        QLabel* marking = nullptr;
    };

    void BuildChoices(QVBoxLayout& layout);
    void BuildBandChoices(QVBoxLayout& layout);
    void BuildAcrossVoltage(QVBoxLayout& layout);
    void BuildDeviceRanges(QVBoxLayout& layout);
    void BuildDeviceChoice(QVBoxLayout& layout);
    void FollowDevice();
    void ShowDeviceNote();
    void BuildLoad(QVBoxLayout& layout);
    void ReadLoad();
    void BuildSheet(QVBoxLayout& layout);
    PartsChoice Choice() const;
    void FollowSeriesChoice();
    void ReadAcrossVoltage();
    void ShowSheet();
    void ShowPart(const PartRow& row, const Part& part);
    void CopyPartsList();

    LiveCircuit& circuit_;
    PartsSheet sheet_;
    QComboBox* series_ = nullptr;
    QComboBox* tolerance_ = nullptr;
    QComboBox* bands_ = nullptr;
    QComboBox* tempco_ = nullptr;
    QLineEdit* parallelVolts_ = nullptr;
    FieldValue parallelVoltsValue_;               // read once per edit of its box
    QLineEdit* load_ = nullptr;                   // the divider's
    std::optional<NotationReading> loadReading_;  // read once per edit of its box
    NumberBox* referenceMinimum_ = nullptr;
    NumberBox* referenceMaximum_ = nullptr;
    NumberBox* adjustMinimum_ = nullptr;
    NumberBox* adjustMaximum_ = nullptr;
    QWidget* deviceRanges_ = nullptr;  // the calculator's own device's ranges
    DeviceChoice* device_ = nullptr;   // the regulator's only
    QLabel* deviceNote_ = nullptr;
    FeedbackPicture* feedbackPicture_ = nullptr;
    QLabel* problems_ = nullptr;
    QWidget* sheetArea_ = nullptr;
    std::array<PartRow, 2> rows_;
    QLabel* result_ = nullptr;
    QLabel* underLoad_ = nullptr;
    QLabel* loadsTitle_ = nullptr;
    QLabel* loads_ = nullptr;
    QPushButton* copy_ = nullptr;
};

}  // namespace ohmira::windows
