#pragma once
// The tooltip of a resistor field: the field's neighbours in each offered
// series and in the drawer, each with what it would give the circuit.

#include <QString>
#include <span>

#include "core/Circuit.h"

namespace ohmira::windows {

inline const QString kDrawerName = QStringLiteral("库存");

// From the fields as they stand now, with the drawer's nearest values when
// it holds any; empty when the field holds no value that standard values
// are offered for.
QString StandardValueTip(const Circuit& circuit, Role resistor, std::span<const double> drawer);

}  // namespace ohmira::windows
