#pragma once
#include <memory>

#include <QObject>

#include "TestFrame.h"

// The parts view of the calculator windows: opened from any field's menu,
// it shows the real parts for R1 and R2 (value, colour bands, SMD code),
// the circuit's quantity over their tolerances and each part's load, follows
// the fields, explains a field it cannot read, copies a parts list, and
// closes and steps aside with its calculator.
class PartsViewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensFromEveryFieldsMenu_data();
    void opensFromEveryFieldsMenu();
    void showsThePartsOfTheFields_data();
    void showsThePartsOfTheFields();
    void followsTheFields_data();
    void followsTheFields();
    void explainsAFieldItCannotRead_data();
    void explainsAFieldItCannotRead();
    void showsALongFieldTextShortened();
    void copiesThePartsList();
    void copiedListStatesItsInputs_data();
    void copiedListStatesItsInputs();
    void followsTheDecimalSymbolOfTheFields();
    void readsTheLoadInTheDecimalSymbol();
    void figuresSideBySideShareAPrecision_data();
    void figuresSideBySideShareAPrecision();
    void rangesWithNegativeEndsReadApart_data();
    void rangesWithNegativeEndsReadApart();
    void aRangeAloneReadsAtOnePrecision();
    void rangeBoxesNeverReadAGroupSeparator_data();
    void rangeBoxesNeverReadAGroupSeparator();
    void closesAndStepsAsideWithItsCalculator();

private:
    std::unique_ptr<TestFrame> frame_;
};
