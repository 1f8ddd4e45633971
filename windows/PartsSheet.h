#pragma once
// What the parts view shows, worked out from a calculator's fields and the
// view's choices: the real part each resistor field stands for and how it is
// marked, the circuit's quantity over the parts' tolerances, and the load on
// each part. Every text the view shows or copies is made here, once.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/PartMarking.h"
#include "core/WorstCase.h"
#include "windows/CircuitFields.h"

namespace ohmira::windows {

// A series the view offers, with the tolerance its parts are made in.
struct OfferedSeries {
    ESeries series;
    double tolerancePercent;
};
inline constexpr OfferedSeries kPartSeries[] = {
    {ESeries::E24, 5}, {ESeries::E96, 1}, {ESeries::E192, 0.5}};
// The tolerances a part of the field's own value may be given.
inline constexpr double kPartTolerances[] = {20, 10, 5, 2, 1, 0.5, 0.25, 0.1};

struct PartsChoice {
    std::optional<ESeries> series = ESeries::E24;  // nothing: the field's own value
    double ownValueTolerance = 5;                  // per cent, for the field's own value
    QString parallelVolts;  // the voltage across the parallel pair, as typed in the view
    RegulatorDevice device;
};

// The part a resistor field stands for.
struct Part {
    QString role;  // "R1"
    std::optional<ESeries> series;
    double value = 0;             // its nominal value
    double tolerancePercent = 0;  // 5 for ±5 %
    double offField = 0;          // (value - field's value) / field's value
    QString fieldText;            // the field's text as it may be shown
    std::optional<std::vector<BandColour>> bands;
    bool toleranceBand = false;  // the last band is the tolerance's
    QString smdCode;             // "102", "01C / 1002", "—"
};

struct PartsSheet {
    // Why the resistor fields give no parts; while there is any, the sheet
    // holds nothing else.
    QStringList problems;
    std::array<Part, 2> parts;
    QString result;     // the circuit's quantity from minimum to maximum, or why not
    QStringList loads;  // a line for each part, or why there are none
};

PartsSheet MakePartsSheet(const CircuitFields& fields, const PartsChoice& choice);

QString ToleranceText(double percent);  // "±0.5%"
QString PartLine(const Part& part);     // "R1  1.3 kΩ  E24 ±5%（字段 1400，−7.1%）"
QString MarkingLine(const Part& part);  // "色环 棕 黑 红 金    SMD 102"
// What a screen reader says for the part's picture: "R1 1 kΩ 色环 棕 黑 红 金".
QString PictureName(const Part& part);
// The sheet as a plain-text parts list under a title.
QString PartsListText(const QString& title, const PartsSheet& sheet);

}  // namespace ohmira::windows
