#pragma once
// The tool windows a calculator's fields offer, as a list: each with the
// command that opens it from a field's menu, the parts of the circuit whose
// fields offer it, and how it is made and shown. A new tool window is one
// entry in ToolWindows.cpp and its own files; the field menus read the list.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/Circuit.h"

class QMdiSubWindow;
class QObject;

namespace ohmira::windows {

class Drawer;
class LiveCircuit;
class ToolWindow;

inline const QString kMakeFromParts = QStringLiteral("用标准电阻凑出此阻值…");
inline const QString kReadMarking = QStringLiteral("识别元件标记…");
inline const QString kShowParts = QStringLiteral("元件与公差…");
inline const QString kFindPairs = QStringLiteral("查找标准阻值组合…");

// What a tool window is made with: its calculator, the calculator's live
// circuit, the shared drawer, and the way to the drawer's editor (owned by
// `owner`, which outlives no tool window's wish for it).
struct ToolContext {
    QMdiSubWindow* calculator;
    LiveCircuit& circuit;
    Drawer& drawer;
    QObject* owner;
    std::function<void()> showDrawerEditor;
};

struct ToolWindowEntry {
    QString menuText;
    // The fields whose menus offer it; nothing: every field's.
    std::optional<std::vector<Role>> roles;
    ToolWindow* (*make)(const ToolContext& context);
    void (*show)(ToolWindow& window, Role role);  // role: the field it was asked from

    bool Serves(Role role) const;
};

// In the order the field menus offer them.
const std::vector<ToolWindowEntry>& ToolWindowEntries();

}  // namespace ohmira::windows
