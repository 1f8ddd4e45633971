#pragma once
// What a calculator's fields offer beside typing: a tooltip on each
// resistor field with its standard neighbours and what they give, and a
// context menu on every field with the commands that put the nearest
// standard value into a resistor field and the tool windows of
// ToolWindows.h that serve the field's part. Nothing here solves: it reads
// the fields when the user asks, and writes only what the user picks.

#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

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
class ToolWindow;
struct ToolWindowEntry;

// "使用最接近的E24标准值"
QString UseNearestText(ESeries series);
inline const QString kUseNearestInDrawer = QStringLiteral("使用库存中最接近的值");

class FieldMenus : public QObject {
    Q_OBJECT
public:
    // Owned by the window; watches the circuit's fields through an event filter.
    FieldMenus(QMdiSubWindow* window, LiveCircuit& circuit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowTip(EntryField* field, Role resistor, const QHelpEvent& event);
    void ShowMenu(EntryField* field, Role role, const QContextMenuEvent& event);
    void AddNearestCommands(QMenu& menu, EntryField* field, Role resistor);
    std::optional<StandardValueHelp> HelpFor(Role resistor);
    void OpenTool(std::size_t entry, Role role);
    void OpenDrawerEditor();

    QMdiSubWindow* window_;
    LiveCircuit& circuit_;
    Drawer& drawer_;
    std::vector<QPointer<ToolWindow>> tools_;  // by entry of ToolWindowEntries(), made when asked
    QPointer<DrawerEditor> drawerEditor_;
};

}  // namespace ohmira::windows
