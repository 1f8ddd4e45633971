#pragma once
#include <memory>

#include <QObject>

#include "TestFrame.h"

// What the calculators' fields offer: the resistor fields' tooltips, the
// commands of every field's context menu with their nearest-value actions,
// and the pair finder, each used through the events a person's mouse or
// keyboard sends.
class FieldMenusTest : public QObject {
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
    void fieldMenuCommands_data();
    void fieldMenuCommands();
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
    void pairFinderUnderALoad_data();
    void pairFinderUnderALoad();
    void pairFinderWritesItsColumnsAlike();
    void pairFinderKeepsItsLayout();
    void reachTellsItsEndsFromTheGoal_data();
    void reachTellsItsEndsFromTheGoal();

private:
    std::unique_ptr<TestFrame> frame_;
};
