#pragma once
// What the parts view shows and copies, written out once from what the
// circuit says of the real parts for R1 and R2: each part with its marking,
// the circuit's quantity over the parts' tolerances, the load on each part,
// and the inputs all of it depends on.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/Circuit.h"
#include "windows/OfferedSeries.h"

namespace ohmira::windows {

class LiveCircuit;

// The tolerances a part of the field's own value may be given, in per cent.
inline constexpr double kPartTolerances[] = {20, 10, 5, 2, 1, 0.5, 0.25, 0.1};

// A part as the view names it.
struct Part {
    PartPick pick;
    QString role;       // "R1"
    QString fieldText;  // the field's text as it may be shown
};

struct PartsSheet {
    // Why the resistor fields give no parts; while there is any, the sheet
    // holds nothing else.
    QStringList problems;
    std::array<Part, 2> parts;
    QString result;  // the circuit's quantity from minimum to maximum, or why not
    // With the divider's load: the figure without it and the drop, and the
    // output's source resistance; empty without a load.
    QStringList underLoad;
    bool loaded = false;  // the result and the loads include the divider's load
    QStringList loads;    // a line for each part and any warning, or why there are none
    QStringList inputs;   // the inputs the figures depend on besides the parts
};

// parallelVolts: the view's own voltage across the parallel pair, as typed.
PartsSheet MakePartsSheet(LiveCircuit& circuit, const PartsChoice& choice,
                          const QString& parallelVolts);

QString PartLine(const Part& part);     // "R1  1.3 kΩ  E24 ±5%（字段 1400，−7.1%）"
QString MarkingLine(const Part& part);  // "色环 棕 黑 红 金    SMD 102"
// What a screen reader says for the part's picture: "R1 1 kΩ 色环 棕 黑 红 金".
QString PictureName(const Part& part);
// The regulator's warning when its R1 draws less than the minimum load.
// The common minimum load's, or where a device is chosen, the device's.
QString UnderloadWarning(double r1Amperes, std::optional<double> devicesMinimumLoad = std::nullopt);
// The loads' title: "电流与功率（典型值；…）", saying so where they include the load.
QString LoadsTitle(bool loaded);
// The sheet as a plain-text parts list under a title.
QString PartsListText(const QString& title, const PartsSheet& sheet);

}  // namespace ohmira::windows
