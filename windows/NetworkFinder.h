#pragma once
// A small tool window over a calculator that makes a resistor field's value
// from the parts at hand: the best series-parallel networks of up to four
// resistors of a series or of the drawer, each with its value, its error, its
// number of parts, a small drawing, and what the circuit then gives.
// Activating a row puts the network's value into the field, as a paste
// would, and leaves the list as it was, the row still chosen, so that the
// next row can be tried in turn. The search runs away from the window, a newer one replacing an
// older, so the window answers the keyboard while it looks.

#include <QThreadPool>
#include <atomic>
#include <vector>

#include "core/Circuit.h"
#include "core/NetworkSearch.h"
#include "windows/ToolWindow.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ohmira::windows {

class Drawer;
class LiveCircuit;

class NetworkFinder : public ToolWindow {
    Q_OBJECT
public:
    NetworkFinder(QMdiSubWindow* calculator, LiveCircuit& circuit, Drawer& drawer);
    ~NetworkFinder() override;

    // Aims the window at the resistor field and shows it, the list in hand.
    void ShowFor(Role resistor);
    // Whether the latest search has been answered.
    bool Settled() const { return shownTicket_ == ticket_; }
    // Searches running now, the latest and older ones whose answers go nowhere.
    int SearchesRunning() const { return searchers_.activeThreadCount(); }
    int SearchCapacity() const { return searchers_.maxThreadCount(); }

signals:
    void DrawerWanted();

private:
    void BuildControls();
    void MakeChoices();
    void BuildTable();
    void MakeTableBehave();
    void LayOut();
    void FitListHeight();
    void ConnectControls();
    NetworkSearch Search() const;
    void Refresh();
    void Show(const NetworkAnswer& answer);
    QString TargetLine() const;
    QString ProblemLine(const NetworkAnswer& answer) const;
    void FillTable();
    void FitColumns();
    void UseNetwork(int row);
    void CopyList();

    LiveCircuit& circuit_;
    Drawer& drawer_;
    Role resistor_ = Role::R1;
    QLabel* target_ = nullptr;
    QComboBox* source_ = nullptr;
    QComboBox* maxParts_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* drawerButton_ = nullptr;
    QPushButton* copy_ = nullptr;
    std::vector<Network> networks_;
    QString problem_;
    QString targetLine_;  // what the latest search was asked for
    QString chosenText_;  // the value the window last put into the field

    // Each search runs on a thread of the window's own pool, so that a new
    // one never waits for an older one to end; one asked for before the last
    // began is passed over, and an older answer is dropped.
    QThreadPool searchers_;
    std::atomic<quint64> ticket_ = 0;
    quint64 shownTicket_ = 0;
};

}  // namespace ohmira::windows
