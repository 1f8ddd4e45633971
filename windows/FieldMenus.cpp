#include "windows/FieldMenus.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolTip>

#include "windows/Drawer.h"
#include "windows/DrawerEditor.h"
#include "windows/EntryField.h"
#include "windows/LiveCircuit.h"
#include "windows/OfferedSeries.h"
#include "windows/StandardValueTip.h"
#include "windows/ToolTexts.h"
#include "windows/ToolWindow.h"
#include "windows/ToolWindows.h"

namespace ohmira::windows {
namespace {

bool IsResistor(Role role) { return role == Role::R1 || role == Role::R2; }

// Writes the value as a paste would: the field's text and nothing else;
// without a value the command stands disabled.
void AddNearestAction(QMenu& menu, EntryField* field, const QString& text,
                      const Candidate* nearest) {
    QAction* action = menu.addAction(text);
    action->setEnabled(nearest != nullptr);
    if (!nearest) return;
    QObject::connect(
        action, &QAction::triggered, field,
        [field, pasted = FieldText(nearest->value)] { field->ReplaceAsPaste(pasted); });
}

}  // namespace

QString UseNearestText(ESeries series) {
    return QStringLiteral("使用最接近的") + FromCore(SeriesName(series)) + QStringLiteral("标准值");
}

FieldMenus::FieldMenus(QMdiSubWindow* window, LiveCircuit& circuit)
    : QObject(window),
      window_(window),
      circuit_(circuit),
      drawer_(Drawer::Shared()),
      tools_(ToolWindowEntries().size()) {
    for (const Role role : circuit_.Roles())
        if (EntryField* field = circuit_.FieldOf(role)) field->installEventFilter(this);
}

bool FieldMenus::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<EntryField*>(watched);
    const auto role = circuit_.RoleOf(watched);
    if (!field || !role) return false;
    if (event->type() == QEvent::ToolTip && IsResistor(*role)) {
        ShowTip(field, *role, static_cast<const QHelpEvent&>(*event));
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        ShowMenu(field, *role, static_cast<const QContextMenuEvent&>(*event));
        return true;
    }
    return false;
}

// The circuit is asked once for all a resistor field shows.
std::optional<StandardValueHelp> FieldMenus::HelpFor(Role resistor) {
    return circuit_.Current().HelpFor(resistor, kTipSeries, drawer_.Reading().values);
}

void FieldMenus::ShowTip(EntryField* field, Role resistor, const QHelpEvent& event) {
    if (const auto help = HelpFor(resistor)) {
        QToolTip::showText(event.globalPos(), StandardValueTip(*help), field);
    } else {
        QToolTip::hideText();
    }
}

// The field's own menu, with the standard-value commands and the tool
// windows below it. Shown the way the field shows its menu: without a
// nested loop, freed on closing.
void FieldMenus::ShowMenu(EntryField* field, Role role, const QContextMenuEvent& event) {
    QMenu* menu = field->CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    if (IsResistor(role)) AddNearestCommands(*menu, field, role);
    const auto& entries = ToolWindowEntries();
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        if (entries[entry].Serves(role))
            menu->addAction(entries[entry].menuText, this,
                            [this, entry, role] { OpenTool(entry, role); });
    }
    menu->popup(event.globalPos());
}

// One command a series and one for the drawer, each enabled where it has a value.
void FieldMenus::AddNearestCommands(QMenu& menu, EntryField* field, Role resistor) {
    const auto help = HelpFor(resistor);
    for (std::size_t i = 0; i < kTipSeries.size(); ++i) {
        AddNearestAction(menu, field, UseNearestText(kTipSeries[i]),
                         help ? &help->series[i].second.nearest : nullptr);
    }
    AddNearestAction(menu, field, kUseNearestInDrawer,
                     help && help->drawer ? &help->drawer->nearest : nullptr);
}

// One window per entry and calculator, made the first time it is asked for.
void FieldMenus::OpenTool(std::size_t entry, Role role) {
    const ToolWindowEntry& tool = ToolWindowEntries()[entry];
    if (!tools_[entry]) {
        tools_[entry] = tool.make({.calculator = window_,
                                   .circuit = circuit_,
                                   .drawer = drawer_,
                                   .owner = this,
                                   .showDrawerEditor = [this] { OpenDrawerEditor(); }});
    }
    tool.show(*tools_[entry], role);
}

void FieldMenus::OpenDrawerEditor() {
    if (!drawerEditor_) drawerEditor_ = new DrawerEditor(window_, drawer_);
    drawerEditor_->ShowInFront();
}

}  // namespace ohmira::windows
