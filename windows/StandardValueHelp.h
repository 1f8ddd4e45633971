#pragma once
// Standard resistor values offered in a calculator window: a tooltip on each
// resistor field with its E24 and E96 neighbours and what they give, context-
// menu actions that put the nearest standard value into the field, the
// pair finder on the field the pairs aim at, and on every field the parts
// view with the real parts for R1 and R2. Nothing here solves: it reads
// the fields when the user asks, and writes only what the user picks.

#include <QObject>
#include <QPointer>

#include "windows/CircuitFields.h"

class QContextMenuEvent;
class QHelpEvent;
class QMdiSubWindow;
class QMenu;

namespace ohmira::windows {

class PairFinder;
class PartsView;

inline const QString kUseNearestE24 = QStringLiteral("使用最接近的E24标准值");
inline const QString kUseNearestE96 = QStringLiteral("使用最接近的E96标准值");
inline const QString kFindPairs = QStringLiteral("查找标准阻值组合…");
inline const QString kShowParts = QStringLiteral("元件与公差…");

// The tooltip of a resistor field, from the texts as they stand now; empty
// when the field holds no value that standard values are offered for.
QString StandardValueTip(const CircuitFields& fields, const EntryField* resistor);

class StandardValueHelp : public QObject {
    Q_OBJECT
public:
    // Owned by the window; watches the fields through an event filter.
    StandardValueHelp(QMdiSubWindow* window, const CircuitFields& fields);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsResistor(const QObject* watched) const;
    void ShowTip(EntryField* field, const QHelpEvent& event) const;
    void ShowMenu(EntryField* field, const QContextMenuEvent& event);
    void AddNearestAction(QMenu& menu, EntryField* field, ESeries series,
                          const QString& text) const;
    void OpenPairFinder();
    void OpenPartsView();

    QMdiSubWindow* window_;
    CircuitFields fields_;
    QPointer<PairFinder> finder_;
    QPointer<PartsView> partsView_;
};

}  // namespace ohmira::windows
