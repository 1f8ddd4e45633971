/*
 * Holds two lazy caches over the calculator's entry fields: the parsed circuit and the shortened
 * display texts. A field's change signal marks its role stale and drops its display text;
 * Current() and ShownText() then rebuild what they are asked for. The fields are held by plain
 * pointers and are not deleted here.
 */
#include "windows/LiveCircuit.h"

#include "platform/RegionalSettings.h"
#include "platform/UserText.h"
#include "windows/EntryField.h"

namespace ohmira::windows {
namespace {

// A field's text is named by this many characters at each end.
constexpr qsizetype kShownTextEnds = 12;

}  // namespace

LiveCircuit::LiveCircuit(CircuitKind kind, const RoleMap<EntryField*>& fields, QObject* parent)
    : QObject(parent), circuit_(kind) {
    for (const Role role : Roles()) {
        EntryField* const* field = fields.Find(role);
        if (!field || !*field) continue;
        fields_[role] = *field;
        // Stale from the start, so that the first Current() reads a field that has not changed
        // yet.
        readStale_[role] = true;
        connect(*field, &EntryField::WholeTextChanged, this, [this, role] { MarkChanged(role); });
    }
}

EntryField* LiveCircuit::FieldOf(Role role) const {
    EntryField* const* field = fields_.Find(role);
    return field ? *field : nullptr;
}

void LiveCircuit::MarkChanged(Role role) {
    // Both caches are dropped before the signal goes out, because a listener may call Current() or
    // ShownText() from its slot.
    readStale_[role] = true;
    shown_[role].reset();
    emit Changed(role);
}

const Circuit& LiveCircuit::Current() {
    for (const auto& [role, field] : fields_) {
        bool& stale = readStale_[role];
        if (!stale) continue;
        circuit_.Read(role, field->WholeText().toStdString(), platform::CurrentNumberFormat());
        stale = false;
    }
    return circuit_;
}

std::optional<Role> LiveCircuit::RoleOf(const QObject* field) const {
    for (const auto& [role, own] : fields_)
        if (field && own == field) return role;
    return std::nullopt;
}

QString LiveCircuit::ShownText(Role role) {
    std::optional<QString>& shown = shown_[role];
    if (!shown) {
        const EntryField* field = FieldOf(role);
        shown =
            field ? platform::UserTextForDisplay(field->WholeText(), kShownTextEnds) : QString();
    }
    return *shown;
}

}  // namespace ohmira::windows
