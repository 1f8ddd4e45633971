#pragma once
// A small tool window over one calculator: a child of the calculator
// window, so that it closes with it. It is shown only while its calculator
// is the document in front and not minimised, and comes back with it.
// Escape closes it. Its keys stay its own: Alt with a letter acts on its own
// controls only, never on the calculator's buttons or the main menu bar.

#include <QWidget>

class QMdiSubWindow;

namespace ohmira::windows {

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolWindow(QMdiSubWindow* calculator);

    // Shows the window in front: the first time just below the anchor, kept
    // on the anchor's screen.
    void ShowBelow(const QWidget& anchor);

protected:
    QMdiSubWindow* Calculator() const { return calculator_; }
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool CalculatorShown() const;
    void FollowCalculator();

    QMdiSubWindow* calculator_;
    bool steppedAside_ = false;
};

}  // namespace ohmira::windows
