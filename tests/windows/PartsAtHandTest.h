#pragma once
#include <memory>

#include <QObject>

#include "TestFrame.h"

// Any value from the parts at hand: the network finder on every resistor
// field, the drawer and its editor, the drawer in the tooltips and menus,
// and the pair finder with legs of two and with the drawer.
class PartsAtHandTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void networkFiguresAreWrittenOneWay_data();
    void networkFiguresAreWrittenOneWay();
    void networkFinderOpensFromResistorFields_data();
    void networkFinderOpensFromResistorFields();
    void networkFinderPutsANetworksValueIntoItsField();
    void networkFinderSaysWhyItFindsNone_data();
    void networkFinderSaysWhyItFindsNone();
    void networkFinderFollowsItsChoices();
    void networkFinderShowsOnlyItsNewestSearch();
    void networkFinderAnswersWithoutWaitingForAnOlderSearch();
    void networkFinderWritesTheDecimalSymbol();
    void networkFinderShowsEveryRowWholeAndAlike_data();
    void networkFinderShowsEveryRowWholeAndAlike();
    void networkFinderCopiesItsList();
    void drawerEditorReadsWhatIsTyped();
    void drawerEditorLoadsAndSaves();
    void drawerEditorRefusesAFileItCannotTake();
    void drawerEditorReadsUnderADecimalComma();
    void drawerEditorReadsAGbkFileAndRefusesOthers();
    void drawerSaysWhileItHoldsUnsavedValues();
    void drawerHintKeepsEachValueWhole();
    void drawerReadsALargePasteAside();
    void drawerInTooltipAndMenu();
    void pairFinderWithLegsOfTwo_data();
    void pairFinderWithLegsOfTwo();
    void pairFinderFromTheDrawer();
    void findersOfferTheirSeries();

private:
    std::unique_ptr<TestFrame> frame_;
};
