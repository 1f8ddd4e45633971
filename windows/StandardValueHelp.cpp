/*
 * Adds standard-value help to a calculator's entry fields by filtering their events: a tooltip on
 * R1 and R2 lists nearby values and their effect, and a longer context menu on each field offers
 * commands. Tips and menu entries are worked out from the circuit and the drawer at the moment
 * they are asked for. Choosing a value writes it into the field, while the other commands open
 * tool windows. Those windows are created at first use, kept for later, and share one circuit, and
 * the finders and the drawer editor also share one drawer.
 */
#include "windows/StandardValueHelp.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStringList>
#include <QToolTip>

#include "windows/Drawer.h"
#include "windows/DrawerEditor.h"
#include "windows/EntryField.h"
#include "windows/LiveCircuit.h"
#include "windows/NetworkFinder.h"
#include "windows/OfferedSeries.h"
#include "windows/PairFinder.h"
#include "windows/PartsSheet.h"
#include "windows/PartsView.h"
#include "windows/ToolTexts.h"

namespace ohmira::windows {
namespace {

bool IsResistor(Role role) { return role == Role::R1 || role == Role::R2; }

// "680 Ω (−4.8%) → Vout 4.86 V"
QString CandidateLine(const Circuit& circuit, Role resistor, const Candidate& candidate) {
    QString line = ResistanceText(candidate.value) + QStringLiteral(" (") +
                   PercentText(candidate.relativeError, 1) + QLatin1Char(')');
    // A circuit that can give no effect for the value leaves the line ending after the percentage.
    if (const auto effect = circuit.EffectOf(resistor, candidate.value))
        line += QStringLiteral(" → ") + FromCore(effect->name) + QLatin1Char(' ') +
                QuantityText(*effect);
    return line;
}

// "E24: <below>；<above>", or one candidate when both are the same value.
QString NeighboursLine(const Circuit& circuit, Role resistor, const QString& source,
                       const Neighbours& n) {
    QString line = source + QStringLiteral(": ") + CandidateLine(circuit, resistor, n.below);
    // When the two neighbours are the same value, a second entry would only repeat the first.
    if (n.above.value != n.below.value)
        line += QStringLiteral("；") + CandidateLine(circuit, resistor, n.above);
    return line;
}

}  // namespace

QString UseNearestText(ESeries series) {
    return QStringLiteral("使用最接近的") + FromCore(SeriesName(series)) + QStringLiteral("标准值");
}

// Gives an empty text when the field has no value to standardize, which ShowTip takes as a sign to
// hide the tip. Otherwise there is a line for each tip series, then one for the drawer if it
// yields neighbours, then any warning.
QString StandardValueTip(const Circuit& circuit, Role resistor, std::span<const double> drawer) {
    const auto value = circuit.StandardizableValue(resistor);
    if (!value) return {};
    QStringList lines;
    for (const ESeries series : kTipSeries) {
        lines << NeighboursLine(circuit, resistor, FromCore(SeriesName(series)),
                                NearestStandardValues(series, *value));
    }
    if (const auto n = NearestValuesIn(drawer, *value))
        lines << NeighboursLine(circuit, resistor, kDrawerName, *n);
    // The warning is worked out for the value now in the field, not for the candidates listed
    // above it.
    if (const auto current = circuit.UnderloadedR1Current(resistor, *value))
        lines << UnderloadWarning(*current);
    return lines.join(QLatin1Char('\n'));
}

StandardValueHelp::StandardValueHelp(QMdiSubWindow* window, LiveCircuit& circuit)
    : QObject(window), window_(window), circuit_(circuit), drawer_(Drawer::Shared()) {
    // A circuit may lack a field for some role, and such roles are passed over.
    for (const Role role : kRoles)
        if (EntryField* field = circuit_.FieldOf(role)) field->installEventFilter(this);
}

// Returning true ends the event here, so the field does not show a tip or menu of its own as well.
// Other events, and tooltips on fields other than R1 and R2, return false and reach the field as
// usual.
bool StandardValueHelp::eventFilter(QObject* watched, QEvent* event) {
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

void StandardValueHelp::ShowTip(EntryField* field, Role resistor, const QHelpEvent& event) {
    const QString tip = StandardValueTip(circuit_.Current(), resistor, drawer_.Reading().values);
    if (tip.isEmpty()) {
        // Takes away a tip that may still be showing from an earlier moment or another field.
        QToolTip::hideText();
    } else {
        QToolTip::showText(event.globalPos(), tip, field);
    }
}

// The field's own menu, with the standard-value commands below it. Shown
// the way the field shows its menu: without a nested loop, freed on closing.
void StandardValueHelp::ShowMenu(EntryField* field, Role role, const QContextMenuEvent& event) {
    QMenu* menu = field->CreateContextMenu();
    // popup returns at once while the menu stays open, so the menu has to outlive this function
    // and delete itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    if (IsResistor(role)) {
        for (const ESeries series : kTipSeries)
            AddNearestAction(*menu, field, role, series, UseNearestText(series));
        AddNearestInDrawerAction(*menu, field, role);
        menu->addAction(kMakeFromParts, this, [this, role] { OpenNetworkFinder(role); });
    }
    // The pair finder stays the last entry of the goal's menu.
    menu->addAction(kShowParts, this, &StandardValueHelp::OpenPartsView);
    if (role == Role::Goal) menu->addAction(kFindPairs, this, &StandardValueHelp::OpenPairFinder);
    menu->popup(event.globalPos());
}

// Writes the value as a paste would: the field's text and nothing else.
void StandardValueHelp::AddNearestAction(QMenu& menu, EntryField* field, Role resistor,
                                         ESeries series, const QString& text) {
    // The entry is added even when there is no value to work from; it then stays disabled and
    // unconnected, so the menu keeps the same entries.
    QAction* action = menu.addAction(text);
    const auto value = circuit_.Current().StandardizableValue(resistor);
    action->setEnabled(value.has_value());
    if (!value) return;
    // The text is settled while the menu is being built, and the action writes exactly that.
    // Naming the field as the connection's context drops the connection if the field is destroyed
    // first.
    const QString nearest = FieldText(NearestStandardValue(series, *value).value);
    QObject::connect(action, &QAction::triggered, field,
                     [field, nearest] { field->ReplaceAsPaste(nearest); });
}

void StandardValueHelp::AddNearestInDrawerAction(QMenu& menu, EntryField* field, Role resistor) {
    QAction* action = menu.addAction(kUseNearestInDrawer);
    const auto value = circuit_.Current().StandardizableValue(resistor);
    // Two cases leave the entry disabled: the field has no value to standardize, or the drawer has
    // no nearest value to offer.
    const auto nearest = value ? NearestValueIn(drawer_.Reading().values, *value) : std::nullopt;
    action->setEnabled(nearest.has_value());
    if (!nearest) return;
    const QString text = FieldText(nearest->value);
    QObject::connect(action, &QAction::triggered, field,
                     [field, text] { field->ReplaceAsPaste(text); });
}

void StandardValueHelp::OpenNetworkFinder(Role resistor) {
    // The connection is made along with the window, so opening it again does not connect the
    // signal twice and run OpenDrawerEditor twice for one request.
    if (!networkFinder_) {
        networkFinder_ = new NetworkFinder(window_, circuit_, drawer_);
        connect(networkFinder_, &NetworkFinder::DrawerWanted, this,
                &StandardValueHelp::OpenDrawerEditor);
    }
    // One window serves both resistors, so it is told at each opening which one it is for.
    networkFinder_->ShowFor(resistor);
}

void StandardValueHelp::OpenDrawerEditor() {
    // Both finders can ask for the editor, and they get the same window.
    if (!drawerEditor_) drawerEditor_ = new DrawerEditor(window_, drawer_);
    drawerEditor_->ShowInFront();
}

void StandardValueHelp::OpenPairFinder() {
    if (!finder_) {
        finder_ = new PairFinder(window_, circuit_, drawer_);
        connect(finder_, &PairFinder::DrawerWanted, this, &StandardValueHelp::OpenDrawerEditor);
    }
    finder_->ShowAtList();
}

void StandardValueHelp::OpenPartsView() {
    if (!partsView_) partsView_ = new PartsView(window_, circuit_);
    partsView_->ShowInFront();
}

}  // namespace ohmira::windows
