#pragma once
// A calculator window's circuit as its fields stand, for the tools beside
// the calculator. A field is read again only after its text changed, and
// only when a tool asks, so a long text costs nothing while it rests.

#include <QObject>
#include <QString>
#include <optional>
#include <span>

#include "core/Circuit.h"

namespace ohmira::windows {

class EntryField;

class LiveCircuit : public QObject {
    Q_OBJECT
public:
    // fields: the field that plays each of the circuit's roles.
    LiveCircuit(CircuitKind kind, const RoleMap<EntryField*>& fields, QObject* parent);

    // The circuit with every field read as it stands now.
    const Circuit& Current();
    CircuitKind Kind() const { return circuit_.Kind(); }
    std::span<const Role> Roles() const { return circuit_.Roles(); }
    // The field that plays the role, or nullptr where the circuit has none.
    EntryField* FieldOf(Role role) const;
    std::optional<Role> RoleOf(const QObject* field) const;
    // The field's text as a tool names it: its two ends around a cut mark
    // when it is long, through the one path for a user's text.
    QString ShownText(Role role);

signals:
    void Changed(Role role);

private:
    void MarkChanged(Role role);

    Circuit circuit_;
    RoleMap<EntryField*> fields_;
    RoleMap<bool> readStale_;
    RoleMap<std::optional<QString>> shown_;
};

}  // namespace ohmira::windows
