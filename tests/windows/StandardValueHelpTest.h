#pragma once
#include <memory>

#include <QObject>

#include "TestFrame.h"

// Standard resistor values in the calculator windows: the resistor fields'
// tooltips, the nearest-value actions of their context menus, and the pair
// finder, each used through the events a person's mouse or keyboard sends.
class StandardValueHelpTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tooltip_data();
    void tooltip();
    void tooltipAgreesWithTheSolveCommand_data();
    void tooltipAgreesWithTheSolveCommand();
    void noTooltip_data();
    void noTooltip();
    void nearestValueAction_data();
    void nearestValueAction();
    void nearestValueActionNeedsAValue();
    void nearestValueActionsAreUndoneOneByOne_data();
    void nearestValueActionsAreUndoneOneByOne();
    void pairFinder_data();
    void pairFinder();
    void pairFinderTabsThroughItsControls();
    void pairFinderClosesWithItsCalculator();
    void pairFinderStepsAsideForAnotherCalculator();
    void regulatorPairsDrawTheMinimumLoad();
    void pairFinderSaysWhyItFindsNone_data();
    void pairFinderSaysWhyItFindsNone();
    void pairFinderWritesItsColumnsAlike();
    void pairFinderKeepsItsLayout();
    void reachTellsItsEndsFromTheGoal_data();
    void reachTellsItsEndsFromTheGoal();

private:
    std::unique_ptr<TestFrame> frame_;
};
