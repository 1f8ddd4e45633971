#pragma once
// The main frame window: the document area with the calculator windows, the
// menu through which everything is reached, and the status bar with its clock.

#include <QMainWindow>

#include "platform/RegionalSettings.h"

class QMdiArea;
class QMenu;
class QTimer;

namespace ohmira::shell {
class DocumentArea;
class StatusPanels;
}  // namespace ohmira::shell

class TMainMDI : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainMDI(QWidget* parent = nullptr);

    QMdiArea* Documents() const;
    ohmira::shell::StatusPanels* Panels() const;

public slots:
    void K1Click();
    void U1Click();
    void MenuWindowClick();
    void X1Click();
    void N4Click();
    void mspaintClick();
    void MenuCascadeClick();
    void MenuTileClick();
    void A1Click();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using Handler = void (TMainMDI::*)();

    void BuildMenu();
    QMenu* AddMenu(const char* name, const QString& caption);
    void AddItem(QMenu* menu, const char* name, const QString& caption, Handler handler);
    void BuildStatusBar();
    void FixClientSize();
    template <class Calculator>
    void ShowCalculator();

    ohmira::shell::DocumentArea* documentArea_;
    ohmira::shell::StatusPanels* StatusBar1;
    QTimer* Timer1;
    ohmira::platform::ClockSettings clockSettings_;
    bool placed_ = false;
};

// The main window, once start-up has created it. The program itself hands
// the window to whatever needs it and never reads this; it is kept because
// it is one of the names the program's contract fixes, by which checks from
// outside may find the main window.
extern TMainMDI* MainMDI;
