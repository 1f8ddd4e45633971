#pragma once
#include <QObject>

// Texts of any length and content pasted into the real fields and solved
// with the real buttons: the window stays usable, the error box fits the
// screen and quotes the text as its start and end, nothing else changes.
class LongTextTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hostileTextInTheErrorBox_data();
    void hostileTextInTheErrorBox();
    void hugeTextInAMarkerStaysWhole();
    void resetEmptiesAHugeField();
    void pairFinderFollowsTheWholeText_data();
    void pairFinderFollowsTheWholeText();
    void editsOfAShortenedFieldReachTheWholeText_data();
    void editsOfAShortenedFieldReachTheWholeText();
};
