#pragma once
// Which field of a calculator window holds which quantity of its circuit, as
// the standard-value help reads them, and how that help writes numbers.

#include <QString>
#include <optional>
#include <vector>

#include "core/StandardValues.h"

namespace ohmira::windows {

class EntryField;

enum class CircuitKind { Divider, Parallel, Regulator };

struct CircuitFields {
    CircuitKind kind;
    EntryField* r1;
    EntryField* r2;
    // The quantity the pair finder aims at: the divider's and the
    // regulator's Vout, the parallel pair's total.
    EntryField* goal;
    EntryField* vin = nullptr;  // the divider only
};

// A quantity a pair of resistors gives, named and with its unit.
struct Effect {
    QString name;  // "Vout", "Vin", "R总"
    double value;
    QString unit;  // "V", "Ω"
};

// What the circuit gives when the resistor field holds the candidate and
// every other field keeps its text; nothing when a needed text is unreadable.
std::optional<Effect> EffectOf(const CircuitFields& fields, const EntryField* resistor,
                               double candidate);

// The goal the pair finder aims at, as its fields stand.
QString GoalName(CircuitKind kind);  // "Vout" or "R总"
QString GoalUnit(CircuitKind kind);
std::vector<StandardPair> BestPairsFor(const CircuitFields& fields, const PairSearch& search);
// Why the fields give no pair search; empty when they do.
QString GoalProblem(const CircuitFields& fields);

std::optional<double> ReadPositiveField(const EntryField* field);
// A resistance that standard values are offered for (HasStandardValues).
std::optional<double> ReadStandardizableField(const EntryField* field);
std::optional<double> ReadNumberField(const EntryField* field);

// "680 Ω", "4.7 kΩ", "1 MΩ".
QString ResistanceText(double ohms);
// "+5.0%", "−4.8%" (a true minus sign), "0.0%"; from 10000% on, two digits:
// "+1.2E302%", and "+∞%".
QString PercentText(double relativeError, int decimals);
// The display rule of the calculators, followed by the unit: "4.86 V".
QString QuantityText(const Effect& effect);
// A number as a field holds it: "680", "4700", "0.47".
QString FieldText(double value);
// Replaces the field's text as a paste would: no other field, no marker.
void WriteLikePaste(EntryField* field, const QString& text);

}  // namespace ohmira::windows
