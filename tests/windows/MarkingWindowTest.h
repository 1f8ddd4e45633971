#pragma once
#include <memory>

#include <QObject>

#include "TestFrame.h"

// The window that reads a part's marking: opened from a resistor field's
// menu, picked by swatches with the keyboard alone or typed as a code or
// the bands' names; it shows the value, tolerance, series, the other end's
// reading and the circuit's result, puts the value into the field as a
// paste would and adds it to the drawer as a value.
class MarkingWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void picksBandsByKeyboardAlone();
    void swatchesSayTheirColourAndMeaning();
    void readsTheCodeBox_data();
    void readsTheCodeBox();
    void fillsTheFieldAsAPaste();
    void addsTheValueNotTheCodeToTheDrawer();
    void followsTheDecimalSymbol();
    void closesWithItsCalculator();

private:
    std::unique_ptr<TestFrame> frame_;
};
