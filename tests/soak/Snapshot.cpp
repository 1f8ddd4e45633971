#include "tests/soak/Snapshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace ohmira::soak {
namespace {

// Controls named prefix1, prefix2, ... until the first missing number.
template <class Control>
QStringList NumberedTexts(const QWidget* document, const QString& prefix) {
    QStringList texts;
    for (int number = 1;; ++number) {
        const auto* control = document->findChild<Control*>(prefix + QString::number(number));
        if (!control) {
            return texts;
        }
        texts.append(control->text());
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
    return QStringLiteral("fields [%1] markers [%2]").arg(Quoted(fields), Quoted(markers));
}

Snapshot SnapshotOf(const QWidget* document) {
    return {NumberedTexts<QLineEdit>(document, QStringLiteral("Edit")),
            NumberedTexts<QLabel>(document, QStringLiteral("StaticText"))};
}

AreaSnapshot SnapshotOfArea(const QMdiArea& area) {
    AreaSnapshot snapshot;
    for (QMdiSubWindow* document : area.subWindowList(QMdiArea::CreationOrder)) {
        snapshot.append({document, SnapshotOf(document)});
    }
    return snapshot;
}

}  // namespace ohmira::soak
