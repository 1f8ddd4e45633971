#pragma once
// A calculator window described once, as data: its caption, picture and
// labels, and per quantity its field, solve button and marker. One
// CalculatorWindow builds every window from its description, and whatever
// reaches into the fields (the standard-value help, screen readers, tests
// that drive the windows) finds them through it, never by position.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Circuit.h"
#include "core/SolveOutcome.h"
#include "core/number/NumberFormat.h"
#include "core/number/NumberRules.h"
#include "windows/PictureArea.h"
#include "windows/Quantity.h"

namespace ohmira::windows {

// A solve command on the window's field texts, indexed by Field, read in the
// format the regional settings give at the command.
using SolveCommand = SolveOutcome (*)(FieldTexts texts, NumberFormat format);

// An entry field; all fields have the same height, and most the default width.
struct FieldPlace {
    static constexpr int kHeight = 32;

    const char* name;  // "Edit1"
    QPoint corner;
    int width = 113;

    QRect Geometry() const { return {corner, QSize(width, kHeight)}; }
};

// A push button; every solve button has the default size.
struct ButtonPlace {
    const char* name;  // "Button1"
    QPoint corner;
    QString caption;
    QSize size = {62, 33};

    QRect Geometry() const { return {corner, size}; }
};

struct MarkerPlace {
    const char* name;  // "StaticText1"
    QPoint corner;
    QColor colour;
};

// One quantity of the circuit: its field, the button that solves it, and
// the marker that shows it on the picture, if any.
struct QuantityRow {
    Field field;  // the core's name for it, e.g. divider::Vin
    Quantity quantity;
    EntryVariant variant = EntryVariant::UnsignedEntry;  // the divider's voltages take a minus
    FieldPlace entry;
    ButtonPlace button;
    SolveCommand solve;
    std::optional<MarkerPlace> marker = std::nullopt;
};

struct UnitLabelPlace {
    const char* name;  // "Label2"
    QPoint corner;
    QString text;
};

struct PicturePlace {
    QRect geometry;
    const char* path;
    PictureFit fit;
};

// What Reset leaves: the fields' and markers' texts, and the focus.
struct ResetState {
    std::vector<std::string> fields;
    std::vector<std::string> markers;
    Field focus;
};

// Which fields the tools beside the calculator read as which part of the circuit.
struct CircuitRoles {
    CircuitKind kind;
    RoleMap<Field> fields;
};

struct CalculatorDescription {
    QString caption;
    QString groupTitle;
    PicturePlace picture;  // "Image1"
    std::vector<UnitLabelPlace> unitLabels;
    std::vector<QuantityRow> rows;   // in Field order: rows[i].field is Field(i)
    std::vector<Field> markerOrder;  // the order of a solution's marker texts
    ButtonPlace reset;
    ResetState resetState;
    // Control names in the order they are made, which is their stacking order.
    std::vector<std::string_view> creationOrder;
    std::vector<std::string_view> tabOrder;
    CircuitRoles roles;

    const QuantityRow& Row(Field field) const { return rows[static_cast<std::size_t>(field)]; }
};

// Reset as the calculator's core defines it.
template <class Calc>
ResetState ResetStateOf() {
    ResetState state{{}, {}, Calc::kResetFocus};
    for (const std::string& text : Calc::ResetTexts()) state.fields.push_back(text);
    if constexpr (requires { Calc::ResetMarkers(); }) {
        for (const std::string& text : Calc::ResetMarkers()) state.markers.push_back(text);
    }
    return state;
}

}  // namespace ohmira::windows
