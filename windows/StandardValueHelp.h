#pragma once
// Standard resistor values offered in a calculator window: a tooltip on each
// resistor field with its E24 and E96 neighbours and what they give, context-
// menu actions that put the nearest standard value into the field, the
// pair finder on the field the pairs aim at, and on every field the parts
// view with the real parts for R1 and R2. Nothing here solves: it reads
// the fields when the user asks, and writes only what the user picks.

#include <QObject>
#include <QPointer>
#include <span>

#include "core/Circuit.h"

class QContextMenuEvent;
class QHelpEvent;
class QMdiSubWindow;
class QMenu;

namespace ohmira::windows {

class Drawer;
class DrawerEditor;
class EntryField;
class LiveCircuit;
class NetworkFinder;
class PairFinder;
class PartsView;

// "使用最接近的E24标准值"
QString UseNearestText(ESeries series);
inline const QString kFindPairs = QStringLiteral("查找标准阻值组合…");
inline const QString kShowParts = QStringLiteral("元件与公差…");
inline const QString kUseNearestInDrawer = QStringLiteral("使用库存中最接近的值");
inline const QString kMakeFromParts = QStringLiteral("用标准电阻凑出此阻值…");
inline const QString kDrawerName = QStringLiteral("库存");

// The tooltip of a resistor field, from the fields as they stand now, with
// the drawer's nearest values when it holds any; empty when the field holds
// no value that standard values are offered for.
QString StandardValueTip(const Circuit& circuit, Role resistor, std::span<const double> drawer);

class StandardValueHelp : public QObject {
    Q_OBJECT
public:
    // Owned by the window; watches the circuit's fields through an event filter.
    StandardValueHelp(QMdiSubWindow* window, LiveCircuit& circuit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowTip(EntryField* field, Role resistor, const QHelpEvent& event);
    void ShowMenu(EntryField* field, Role role, const QContextMenuEvent& event);
    void AddNearestAction(QMenu& menu, EntryField* field, Role resistor, ESeries series,
                          const QString& text);
    void AddNearestInDrawerAction(QMenu& menu, EntryField* field, Role resistor);
    void OpenNetworkFinder(Role resistor);
    void OpenDrawerEditor();
    void OpenPairFinder();
    void OpenPartsView();

    QMdiSubWindow* window_;
    LiveCircuit& circuit_;
    Drawer& drawer_;
    QPointer<PairFinder> finder_;
    QPointer<PartsView> partsView_;
    QPointer<NetworkFinder> networkFinder_;
    QPointer<DrawerEditor> drawerEditor_;
};

}  // namespace ohmira::windows
