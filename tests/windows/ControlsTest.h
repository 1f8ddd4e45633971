#pragma once
#include <QObject>

// The shared controls on their own: picture placement and marker sizing.
class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void picturePlacement_data();
    void picturePlacement();
    void markerFollowsItsText_data();
    void markerFollowsItsText();
    void markerRefitsToANewFont();
};
