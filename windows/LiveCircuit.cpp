#include "windows/LiveCircuit.h"

#include "platform/RegionalSettings.h"
#include "platform/UserText.h"
#include "windows/EntryField.h"

namespace ohmira::windows {
namespace {

// A field's text is named by this many characters at each end.
constexpr qsizetype kShownTextEnds = 12;

}  // namespace

LiveCircuit::LiveCircuit(CircuitKind kind, const std::array<EntryField*, kRoles.size()>& fields,
                         QObject* parent)
    : QObject(parent), circuit_(kind), fields_(fields) {
    readStale_.fill(true);
    for (const Role role : kRoles) {
        if (EntryField* field = FieldOf(role))
            connect(field, &EntryField::WholeTextChanged, this,
                    [this, role] { MarkChanged(role); });
    }
}

void LiveCircuit::MarkChanged(Role role) {
    readStale_[Index(role)] = true;
    shown_[Index(role)].reset();
    emit Changed(role);
}

const Circuit& LiveCircuit::Current() {
    for (const Role role : kRoles) {
        const EntryField* field = FieldOf(role);
        if (!field || !readStale_[Index(role)]) continue;
        circuit_.Read(role, field->WholeText().toStdString(), platform::CurrentNumberFormat());
        readStale_[Index(role)] = false;
    }
    return circuit_;
}

std::optional<Role> LiveCircuit::RoleOf(const QObject* field) const {
    for (const Role role : kRoles)
        if (field && FieldOf(role) == field) return role;
    return std::nullopt;
}

QString LiveCircuit::ShownText(Role role) {
    std::optional<QString>& shown = shown_[Index(role)];
    if (!shown) {
        const EntryField* field = FieldOf(role);
        shown =
            field ? platform::UserTextForDisplay(field->WholeText(), kShownTextEnds) : QString();
    }
    return *shown;
}

}  // namespace ohmira::windows
