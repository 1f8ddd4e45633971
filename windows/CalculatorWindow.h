#pragma once
// A calculator window, built from its description: the document-window frame
// with its scrolled, fixed layout, the controls, and how a solve command's
// outcome and Reset reach them.

#include <QKeySequence>
#include <QMdiSubWindow>
#include <QPointer>
#include <vector>

#include "core/SolveOutcome.h"
#include "windows/CalculatorDescription.h"
#include "windows/CommandButton.h"
#include "windows/EntryField.h"
#include "windows/Marker.h"

class QGroupBox;
class QMdiArea;

namespace ohmira::windows {

class CalculatorWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    // The close key of document windows.
    static inline const QKeySequence kCloseKey{Qt::CTRL | Qt::Key_F4};

    // Builds the window's controls from its description, which outlives it.
    explicit CalculatorWindow(const CalculatorDescription& description);
    ~CalculatorWindow() override;

    const CalculatorDescription& Description() const { return description_; }
    EntryField* FieldOf(Field field) const;
    Marker* MarkerOf(Field field) const;  // nullptr where the quantity has none

public slots:
    void FormClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

    // Adds the window to the frame, maximised, with the focus on the first stop.
    void Present(QMdiArea* frame);

private:
    void BuildControls();
    void BuildControl(std::string_view name);
    void BuildRow(const QuantityRow& row, std::string_view name);
    CommandButton* MakeButton(const ButtonPlace& place);
    void WireControls();
    void DescribeControls();
    void SetTabOrder();

    // The shared procedure of every solve button: read all fields, solve,
    // show the outcome; a fault leaves everything as it was.
    void Solve(SolveCommand command);
    // Reset as the calculator defines it: fields, then markers, then the focus.
    void Reset();
    void ApplyOutcome(const SolveOutcome& outcome);
    void ShowRefusal(const Refusal& refusal);
    void ShowSolution(const Solution& solution);
    void TidySystemMenu();
    void RememberFocus(QWidget* now);
    void ReturnFocusOnActivation(Qt::WindowStates before, Qt::WindowStates now);
    QWidget* ControlNamed(std::string_view name) const;

    const CalculatorDescription& description_;
    QGroupBox* GroupBox1 = nullptr;
    std::vector<EntryField*> fields_;  // by Field
    std::vector<CommandButton*> buttons_;
    std::vector<Marker*> markers_;  // by Field; nullptr where none
    CommandButton* resetButton_ = nullptr;
    // The control that had the focus last while the window was in use.
    QPointer<QWidget> lastFocus_;
};

}  // namespace ohmira::windows
