#pragma once
// The tooltip of a resistor field: the field's neighbours in each offered
// series and in the drawer, each with what it would give the circuit.

#include <QString>

#include "core/Circuit.h"

namespace ohmira::windows {

inline const QString kDrawerName = QStringLiteral("库存");

// The circuit's answer for the field, one line a source, the drawer's when
// it holds any values.
QString StandardValueTip(const StandardValueHelp& help);

}  // namespace ohmira::windows
