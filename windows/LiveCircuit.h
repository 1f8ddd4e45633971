#pragma once
// A calculator window's circuit as its fields stand, for the tools beside
// the calculator. A field is read again only after its text changed, and
// only when a tool asks, so a long text costs nothing while it rests.

#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "core/Circuit.h"

namespace ohmira::windows {

class EntryField;

class LiveCircuit : public QObject {
    Q_OBJECT
public:
    // fields: by Role (R1, R2, Goal, Vin); nullptr for a role the circuit lacks.
    LiveCircuit(CircuitKind kind, const std::array<EntryField*, kRoles.size()>& fields,
                QObject* parent);

    // The circuit with every field read as it stands now.
    const Circuit& Current();
    CircuitKind Kind() const { return circuit_.Kind(); }
    EntryField* FieldOf(Role role) const { return fields_[Index(role)]; }
    std::optional<Role> RoleOf(const QObject* field) const;
    // The field's text as a tool names it: its two ends around a cut mark
    // when it is long, through the one path for a user's text.
    QString ShownText(Role role);

signals:
    void Changed(Role role);

private:
    static std::size_t Index(Role role) { return static_cast<std::size_t>(role); }
    void MarkChanged(Role role);

    Circuit circuit_;
    std::array<EntryField*, kRoles.size()> fields_;
    std::array<bool, kRoles.size()> readStale_{};
    std::array<std::optional<QString>, kRoles.size()> shown_;
};

}  // namespace ohmira::windows
