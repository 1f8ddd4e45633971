#include "windows/StandardValueHelp.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStringList>
#include <QToolTip>

#include "core/NumberRules.h"
#include "windows/EntryField.h"
#include "windows/PairFinder.h"
#include "windows/PartsView.h"

namespace ohmira::windows {
namespace {

const ESeries kTipSeries[] = {ESeries::E24, ESeries::E96};

// "680 Ω (−4.8%) → Vout 4.86 V"
QString CandidateLine(const CircuitFields& fields, const EntryField* resistor,
                      const Candidate& candidate) {
    QString line = ResistanceText(candidate.value) + QStringLiteral(" (") +
                   PercentText(candidate.relativeError, 1) + QLatin1Char(')');
    if (const auto effect = EffectOf(fields, resistor, candidate.value))
        line += QStringLiteral(" → ") + effect->name + QLatin1Char(' ') + QuantityText(*effect);
    return line;
}

// "E24: <below>；<above>", or one candidate when the value is standard.
QString SeriesLine(const CircuitFields& fields, const EntryField* resistor, ESeries series,
                   double value) {
    const Neighbours n = NearestStandardValues(series, value);
    QString line = QString::fromLatin1(SeriesName(series).data()) + QStringLiteral(": ") +
                   CandidateLine(fields, resistor, n.below);
    if (n.above.value != n.below.value)
        line += QStringLiteral("；") + CandidateLine(fields, resistor, n.above);
    return line;
}

// An adjustable regulator needs a minimum load, which a large R1 fails to draw.
QString RegulatorWarning(double r1) {
    const double current = RegulatorR1Current(r1);
    if (!(current < kRegulatorMinimumLoad)) return {};
    const auto milliamperes = [](double amperes) {
        return QString::fromStdString(FormatResult(amperes * 1000));
    };
    return QStringLiteral("提示：R1 电流 %1 mA，低于常见最小负载电流 %2 mA")
        .arg(milliamperes(current), milliamperes(kRegulatorMinimumLoad));
}

}  // namespace

QString StandardValueTip(const CircuitFields& fields, const EntryField* resistor) {
    const auto value = ReadStandardizableField(resistor);
    if (!value) return {};
    QStringList lines;
    for (const ESeries series : kTipSeries) lines << SeriesLine(fields, resistor, series, *value);
    if (fields.kind == CircuitKind::Regulator && resistor == fields.r1) {
        if (const QString warning = RegulatorWarning(*value); !warning.isEmpty()) lines << warning;
    }
    return lines.join(QLatin1Char('\n'));
}

StandardValueHelp::StandardValueHelp(QMdiSubWindow* window, const CircuitFields& fields)
    : QObject(window), window_(window), fields_(fields) {
    for (EntryField* field : {fields_.r1, fields_.r2, fields_.goal, fields_.vin})
        if (field) field->installEventFilter(this);
}

bool StandardValueHelp::IsResistor(const QObject* watched) const {
    return watched == fields_.r1 || watched == fields_.r2;
}

bool StandardValueHelp::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<EntryField*>(watched);
    if (!field) return false;
    if (event->type() == QEvent::ToolTip && IsResistor(watched)) {
        ShowTip(field, static_cast<const QHelpEvent&>(*event));
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        ShowMenu(field, static_cast<const QContextMenuEvent&>(*event));
        return true;
    }
    return false;
}

void StandardValueHelp::ShowTip(EntryField* field, const QHelpEvent& event) const {
    const QString tip = StandardValueTip(fields_, field);
    if (tip.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event.globalPos(), tip, field);
    }
}

// The field's own menu, with the standard-value commands below it. Shown
// the way the field shows its menu: without a nested loop, freed on closing.
void StandardValueHelp::ShowMenu(EntryField* field, const QContextMenuEvent& event) {
    QMenu* menu = field->CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    if (IsResistor(field)) {
        AddNearestAction(*menu, field, ESeries::E24, kUseNearestE24);
        AddNearestAction(*menu, field, ESeries::E96, kUseNearestE96);
    }
    // The pair finder stays the last entry of the goal's menu.
    menu->addAction(kShowParts, this, &StandardValueHelp::OpenPartsView);
    if (field == fields_.goal) {
        menu->addAction(kFindPairs, this, &StandardValueHelp::OpenPairFinder);
    }
    menu->popup(event.globalPos());
}

// Writes the value as a paste would: the field's text and nothing else.
void StandardValueHelp::AddNearestAction(QMenu& menu, EntryField* field, ESeries series,
                                         const QString& text) const {
    QAction* action = menu.addAction(text);
    const auto value = ReadStandardizableField(field);
    action->setEnabled(value.has_value());
    if (!value) return;
    const QString nearest = FieldText(NearestStandardValue(series, *value).value);
    QObject::connect(action, &QAction::triggered, field,
                     [field, nearest] { WriteLikePaste(field, nearest); });
}

void StandardValueHelp::OpenPairFinder() {
    if (!finder_) finder_ = new PairFinder(window_, fields_);
    finder_->ShowAtList();
}

void StandardValueHelp::OpenPartsView() {
    if (!partsView_) partsView_ = new PartsView(window_, fields_);
    partsView_->ShowInFront();
}

}  // namespace ohmira::windows
