#pragma once
// What a screen reader says for a calculator's controls: the quantity each
// one stands for, with its symbol and unit, in the interface's language.

#include <QString>

#include "windows/Quantity.h"

class QWidget;

namespace ohmira::windows {

class CommandButton;
class EntryField;
class Marker;

// "输入电压 Vin (V)"
QString QuantityName(const Quantity& quantity);

void DescribeField(EntryField& field, const Quantity& quantity);
void DescribeSolveButton(CommandButton& button, const Quantity& quantity);
void DescribeMarker(Marker& marker, const Quantity& quantity);
void DescribeResetButton(CommandButton& button);
// One row of a calculator: the field, its solve button and, if it has one, its marker.
void DescribeRow(const Quantity& quantity, EntryField& field, CommandButton& button,
                 Marker* marker = nullptr);

// Tells assistive tools that the control's value is now its text.
void AnnounceValue(QWidget& control, const QString& text);

}  // namespace ohmira::windows
