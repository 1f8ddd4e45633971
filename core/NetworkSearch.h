#pragma once
// The networks a resistor field's value asks for: the field read as the
// tools read it, the values to draw from (a series around the value, or the
// parts at hand), and why there are none. A plain function of its inputs, so
// that it may run away from the window that asked.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/FieldReading.h"
#include "core/Networks.h"
#include "core/StandardValues.h"

namespace ohmira {

enum class NetworkOrder {
    ByError,     // BestNetworks
    Technician,  // TechnicianNetworks, in the parts' tolerance
};

struct NetworkSearch {
    std::optional<ESeries> series = ESeries::E24;  // nothing: the parts at hand
    std::vector<double> partsAtHand;               // ascending, distinct
    int maxParts = 2;
    std::size_t count = 12;
    NetworkOrder order = NetworkOrder::ByError;
    double partsAtHandTolerancePercent = 5;  // a series' own is SeriesTolerancePercent
};

struct NetworkAnswer {
    ResistorProblem fieldProblem = ResistorProblem::None;  // the field gives no target
    std::optional<NetworkRefusal> refusal;                 // the search gives nothing
    double target = 0;
    std::vector<Network> networks;
};

NetworkAnswer FindNetworks(const FieldValue& field, const NetworkSearch& search);

// What a window says when the parts at hand are more distinct values than a
// search of up to maxParts parts takes (NetworkRefusal::TooManyValues).
std::string TooManyNetworkValuesText(std::size_t distinct, int maxParts);

}  // namespace ohmira
