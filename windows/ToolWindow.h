#pragma once
// A small tool window over one calculator: a child of the calculator
// window, so that it closes with it. It is shown only while its calculator
// is the document in front and not minimised, and comes back with it.
// Escape closes it. Its text is in the calculators' family. Its keys stay
// its own: Alt with a letter acts on its own controls only, never on the
// calculator's buttons or the main menu bar.

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>

#include "windows/ToolPlacement.h"

class QMdiSubWindow;

namespace ohmira::windows {

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolWindow(QMdiSubWindow* calculator);

    // Shows the window in front, with the keyboard. It is placed by
    // PlaceToolWindow, unless the user has moved it: then it stays where
    // the user put it.
    void ShowInFront();

protected:
    QMdiSubWindow* Calculator() const { return calculator_; }
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool CalculatorShown() const;
    void FollowCalculator();
    bool MovedByUser();
    QRect OuterGeometry() const;
    void KeepWhollyOnScreen();
    ToolSurroundings Surroundings() const;

    QMdiSubWindow* calculator_;
    bool steppedAside_ = false;
    bool returning_ = false;          // just back with its calculator, the keyboard not its own
    std::optional<QPoint> placedAt_;  // where this window put itself last
    bool movedByUser_ = false;
    quint64 lastActive_ = 0;  // when it last had the keyboard, by a count shared by all
};

}  // namespace ohmira::windows
