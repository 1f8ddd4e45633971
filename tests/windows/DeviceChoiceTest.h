#pragma once
#include <memory>

#include <QObject>

#include "TestFrame.h"

// The regulator's device choice in its pair finder and parts view, from
// the keyboard alone: every figure follows the device, a feedback device's
// rows are copied, the user's own device says when a range is out of order.
class DeviceChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void finderFollowsTheDevice_data();
    void finderFollowsTheDevice();
    void feedbackRowsAreCopiedNotFilledIn();
    void feedbackReachNamesTheDividerCurrentRule();
    void ownDeviceFromTheKeyboardUnderADecimalComma();
    void ownDeviceLivesUntilTheProgramCloses();
    void negativeReachReadsPastTheGoal();
    void ownDeviceOutOfOrderKeepsTheRangeTyped();
    void partsViewTakesTheDevicesFigures();

private:
    std::unique_ptr<TestFrame> frame_;
};
