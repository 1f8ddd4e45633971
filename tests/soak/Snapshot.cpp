/*
 * Reads a window's numbered controls into plain text lists and formats them for comparison and
 * logging. SnapshotOf handles one document, and SnapshotOfArea applies it to each subwindow in
 * order of creation.
 */
#include "tests/soak/Snapshot.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "windows/EntryField.h"

namespace ohmira::soak {
namespace {

// The texts of the controls named prefix1, prefix2, ... until the first
// missing number.
template <class Control, class Text>
QStringList NumberedTexts(const QWidget* document, const QString& prefix, Text text) {
    QStringList texts;
    for (int number = 1;; ++number) {
        // The first gap ends the list: with Edit1 and Edit3 but no Edit2, only one text is
        // returned.
        const auto* control = document->findChild<Control*>(prefix + QString::number(number));
        if (!control) {
            return texts;
        }
        texts.append(text(*control));
    }
}

QString Quoted(const QStringList& texts) {
    QStringList quoted;
    for (const QString& text : texts) {
        quoted.append(QLatin1Char('"') + text + QLatin1Char('"'));
    }
    return quoted.join(QLatin1Char(' '));
}

}  // namespace

QString Snapshot::Describe() const {
    // Quotes keep empty texts visible: 12 and an empty field give fields ["12" ""]. Both lists go
    // in through one arg call, so a percent sign in a field is not taken for a place marker.
    return QStringLiteral("fields [%1] markers [%2]").arg(Quoted(fields), Quoted(markers));
}

Snapshot SnapshotOf(const QWidget* document) {
    // A field's whole text: what its line edit shows may be shortened.
    return {NumberedTexts<windows::EntryField>(
                document, QStringLiteral("Edit"),
                [](const windows::EntryField& field) { return field.WholeText(); }),
            NumberedTexts<QLabel>(document, QStringLiteral("StaticText"),
                                  [](const QLabel& marker) { return marker.text(); })};
}

AreaSnapshot SnapshotOfArea(const QMdiArea& area) {
    AreaSnapshot snapshot;
    for (QMdiSubWindow* document : area.subWindowList(QMdiArea::CreationOrder)) {
        // The entry holds a QPointer, which turns null if the window is destroyed later.
        snapshot.append({document, SnapshotOf(document)});
    }
    return snapshot;
}

}  // namespace ohmira::soak
