#pragma once
// Everything a calculator window shows as text: its fields and its markers.

#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace ohmira::soak {

struct Snapshot {
    QStringList fields;   // Edit1, Edit2, ...
    QStringList markers;  // StaticText1, StaticText2, ...

    bool operator==(const Snapshot&) const = default;
    QString Describe() const;
};

Snapshot SnapshotOf(const QWidget* document);

// Every open document with its texts, so that an action on one window can be
// shown to have left the others alone.
using AreaSnapshot = QList<QPair<QPointer<QMdiSubWindow>, Snapshot>>;
AreaSnapshot SnapshotOfArea(const QMdiArea& area);

}  // namespace ohmira::soak
