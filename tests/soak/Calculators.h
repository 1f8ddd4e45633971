#pragma once
// What the soak knows about each calculator kind: how it is opened, its
// fields and markers, and which core command each of its buttons runs. The
// core tells which outcome a command must end in; the soak checks that the
// window showed exactly that and nothing else.

#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "core/SolveOutcome.h"
#include "core/number/NumberRules.h"

class QWidget;

namespace ohmira::soak {

using SolveOnTexts = SolveOutcome (*)(const QStringList& fieldTexts);

struct SolveButton {
    const char* name;
    SolveOnTexts solve;
};

struct CalculatorKind {
    const char* label;
    const char* menuItem;
    const QMetaObject* windowClass;
    std::vector<EntryVariant> fieldVariants;  // Edit1, Edit2, ...
    int markerCount;
    std::vector<SolveButton> solveButtons;
    const char* resetButton;
    QStringList resetFields;
    QStringList resetMarkers;
    Field resetFocus;

    int FieldCount() const { return int(fieldVariants.size()); }
};

const std::vector<CalculatorKind>& CalculatorKinds();
// The kind whose window class is exactly the document's class, or nullptr.
const CalculatorKind* KindOf(const QWidget* document);

QString FieldName(Field field);

// What a solve command on these texts must end in, according to the core.
struct Prediction {
    enum Kind { Solved, Refused, Faulted } kind;
    Solution solution;
    Refusal refusal;
    std::optional<CalcFault> fault;
};
Prediction Predict(const SolveButton& button, const QStringList& fieldTexts);

}  // namespace ohmira::soak
