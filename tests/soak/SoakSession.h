#pragma once
// A seeded run of random user actions on a real main window. Every action
// checks its own effect, then the rules that hold after any action: at most
// one window per calculator kind, no modal window left open, and no window
// changed but the one acted on.

#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>
#include <chrono>
#include <vector>

#include "tests/soak/Calculators.h"
#include "tests/soak/Snapshot.h"
#include "tests/soak/UserInput.h"
#include "tests/support/ModalBoxWatcher.h"

class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class TMainMDI;

namespace ohmira::soak {

struct Tally {
    int solutions = 0;
    int refusals = 0;
    int faults = 0;
    int acceptedKeys = 0;
    int refusedKeys = 0;
    int pastes = 0;
    int resets = 0;
    int windowsOpened = 0;
    int windowsClosed = 0;
    int aboutShown = 0;
    int frameInactiveAfterAbout = 0;
    QString Describe() const;
};

class SoakSession {
public:
    SoakSession(TMainMDI& frame, quint64 seed);

    // Picks one action, performs it as the user would and checks it; a
    // failed check fails the running test.
    void RunOneAction();
    const QStringList& RecentActions() const { return recent_; }
    const Tally& Counts() const { return tally_; }

private:
    using Action = void (SoakSession::*)();
    struct WeightedAction {
        int weight;
        Action action;
    };
    static const std::vector<WeightedAction>& Actions();
    Action PickAction();

    void ChooseCalculator();
    void ArrangeDocuments();
    void ShowAbout();
    void ChooseSystemHelp();
    void TypeKey();
    void PutText();
    void ClickSolve();
    void ClickReset();
    void CloseDocument();
    void ChangeDocumentState();

    // The active document when it can take input; otherwise brings one up
    // (as a user would) and returns nullptr.
    QMdiSubWindow* UsableDocument();
    QMdiSubWindow* RandomVisibleDocument();
    QLineEdit* FocusRandomField(QMdiSubWindow& document, const CalculatorKind& kind, int& index);
    void PasteInto(QLineEdit& field, const QString& text);
    void CheckSolve(const Prediction& prediction, const Snapshot& before, QMdiSubWindow& document,
                    int boxesBefore);

    // Lets the queued work of an action finish: activation after a box,
    // deferred deletion of closed windows.
    void Settle();
    void CheckInvariants();
    void CheckOthersUnchanged(const AreaSnapshot& before);
    void ExpectOneBox(int boxesBefore, const QString& caption, const QString& text);
    void ExpectFocusOn(const QMdiSubWindow& document, const QString& fieldName);
    void Log(const QString& description);
    int AboutDialogsClosed() const;

    TMainMDI& frame_;
    QMdiArea& area_;
    QRandomGenerator random_;
    tests::ModalBoxWatcher answerer_{
        {.poll = std::chrono::milliseconds(0), .armed = false, .whileOpen = {}}};
    // The document the current action may change; every other keeps its texts.
    QPointer<QMdiSubWindow> actedOn_;
    int actionNumber_ = 0;
    QStringList recent_;
    Tally tally_;
};

}  // namespace ohmira::soak
