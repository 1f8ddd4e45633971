#pragma once
// A small tool window over a calculator that lists the best pairs of
// standard resistors for the calculator's goal (the divider's or the
// regulator's Vout, the parallel total), each with the goal's spread over
// the real parts. Activating a row puts its pair into the R1 and R2 fields,
// as typing would, and changes nothing else.

#include <vector>

#include "core/Circuit.h"
#include "windows/ToolWindow.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ohmira::windows {

class DeviceChoice;
class Drawer;
class FeedbackPicture;
class LiveCircuit;
class NumberBox;
class PairLoadControls;

class PairFinder : public ToolWindow {
    Q_OBJECT
public:
    PairFinder(QMdiSubWindow* calculator, LiveCircuit& circuit, Drawer& drawer);

    // In front, with the keyboard in the list of pairs.
    void ShowAtList();

signals:
    void DrawerWanted();

private:
    void BuildControls(const PairSearch& defaults);
    void MakeChoices(const PairSearch& defaults);
    void MakeCopyButton();
    QGridLayout* LayChoices();
    void AddMinimumLoad(QGridLayout& choices, const PairSearch& defaults);
    void AddDevice(QGridLayout& choices);
    void AddLoad(QGridLayout& choices);
    void KeepGoalLinesRoom();
    void LayOut(QGridLayout& choices);
    void NameForReaders();
    void OrderTabs();
    void BuildTable();
    void NameTableColumns(const Circuit& circuit);
    void TipSpreadColumn(const Circuit& circuit);
    void MakeTableBehave();
    void ShowRowsWhole();
    PairSearch Search() const;
    // The circuit as the window computes it: around the chosen device.
    Circuit Shown() const;
    void FollowDevice();
    void ShowNoDevice();
    void StartRangeAt(const PairSearch& start);
    void SayMinimumLoad(double least, bool feedback, const DeviceFigures& device);
    void ShowDeviceLines(const DeviceFigures& device, bool feedback);
    void TipDeviceColumns(const DeviceFigures& device, bool feedback);
    void Refresh();
    QString GoalLine();
    QString GoalName() const;  // "Vout", "带负载 Vout"
    double GoalAsTaken() const;
    // Whether a feedback device's divider-current rule is on, which bounds the reach too.
    bool DividerCurrentBoundsPairs() const;
    void NameColumns();
    QString ProblemLine(const PairAnswer& answer) const;
    void FillTable();
    void KeepColumnsWide();
    int ColumnsWidth() const;
    void CopyList();
    void UsePair(int row);
    QString DeviceLine() const;

    LiveCircuit& circuit_;
    Drawer& drawer_;
    PairSearch defaults_;
    QLabel* goal_ = nullptr;
    QComboBox* series_ = nullptr;
    NumberBox* minTotal_ = nullptr;
    NumberBox* maxTotal_ = nullptr;
    QCheckBox* legsOfTwo_ = nullptr;
    QCheckBox* minimumLoad_ = nullptr;  // the regulator's only
    DeviceChoice* device_ = nullptr;    // the regulator's only
    QLabel* deviceNote_ = nullptr;
    FeedbackPicture* feedbackPicture_ = nullptr;
    QLabel* useHint_ = nullptr;
    PairLoadControls* load_ = nullptr;  // the divider's only
    QTableWidget* table_ = nullptr;
    QPushButton* drawerButton_ = nullptr;
    QPushButton* copy_ = nullptr;
    std::vector<PairRow> rows_;
};

}  // namespace ohmira::windows
