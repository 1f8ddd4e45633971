#pragma once
// The divider's load as a tool window asks for it: a resistance across R2
// typed in the trade's notations, as the drawer reads them ("4k7",
// "10 MΩ", "10k ±1%"), with the decimal mark of the moment; empty for no
// load. Also the source-resistance bound the pair finder takes the same way,
// and the words the windows write beside figures that include the load.

#include <QString>
#include <optional>

#include "core/ResistanceNotation.h"

class QBoxLayout;
class QLineEdit;
class QWidget;

namespace ohmira::windows {

// What the windows say of a figure that includes the load.
inline const QString kLoaded = QStringLiteral("带负载");
inline const QString kLoadName = QStringLiteral("负载 R_L");

// A box for a resistance, read by `name` (its label's words and the unit)
// on the screen reader, its placeholder saying what empty means; and its
// row: the label with its Alt key, the box and "Ω".
QLineEdit* ResistanceBox(QWidget* parent, const char* objectName, const QString& name,
                         const QString& whenEmpty);
void AddResistanceRow(QBoxLayout& layout, QWidget* parent, QLineEdit* box, const QString& label,
                      QChar key);

// The box's reading; nothing while it holds only blanks.
std::optional<NotationReading> ReadResistanceBox(const QLineEdit& box);
// Why a reading is no part, in the user's words ("负载 R_L 不是有效阻值（如 4k7、10 kΩ）").
QString NotAResistanceText(const QString& name, NotationVerdict verdict);
// A load as the lists name it: "10 kΩ（按精确计）", "10 kΩ ±1%".
QString LoadText(const NotationReading& load);

}  // namespace ohmira::windows
