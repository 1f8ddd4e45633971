/*
 * Gives the calculator controls the names and descriptions that Qt's accessibility layer reports,
 * and changes the role some widgets are presented with. Texts are built from a Quantity through
 * QuantityName, so a field, its solve button and its marker word the same quantity alike. Roles
 * come from factories that Qt consults when it first needs an interface for an object, so they
 * have to be installed before that moment.
 */
#include "windows/AccessibleNames.h"

#include <QAccessibleWidget>

#include "windows/CommandButton.h"
#include "windows/EntryField.h"
#include "windows/Marker.h"
#include "windows/PairFinder.h"
#include "windows/PartsView.h"
#include "windows/ResistorPicture.h"

namespace ohmira::windows {
namespace {

// A plain top-level widget reads as a filler; a screen reader presents a
// tool window of controls only as a window or dialog.
QAccessibleInterface* PairFinderFactory(const QString&, QObject* object) {
    if (auto* finder = qobject_cast<PairFinder*>(object)) {
        return new QAccessibleWidget(finder, QAccessible::Dialog);
    }
    // Null means "not mine": Qt goes on to the other factories and its built-in interfaces, so
    // other objects keep their usual role.
    return nullptr;
}

QAccessibleInterface* PartsViewFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<PartsView*>(object)) {
        return new QAccessibleWidget(view, QAccessible::Dialog);
    }
    if (auto* picture = qobject_cast<ResistorPicture*>(object)) {
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

QString QuantityName(const Quantity& quantity) {
    // The two-argument arg() fills both places in one pass, so a percent sign inside a label is
    // not taken for a placeholder. kResistorR1 gives "R1 阻值 (Ω)".
    return QStringLiteral("%1 (%2)").arg(quantity.label, quantity.unit);
}

void DescribeField(EntryField& field, const Quantity& quantity) {
    field.setAccessibleName(QuantityName(quantity));
    field.setAccessibleDescription(QStringLiteral("%1，单位 %2；输入已知值，或按计算按钮求出")
                                       .arg(quantity.label, quantity.unit));
}

void DescribeSolveButton(CommandButton& button, const Quantity& quantity) {
    // For kResistorR1 the name becomes "计算R1 阻值 (Ω)".
    button.setAccessibleName(QStringLiteral("计算%1").arg(QuantityName(quantity)));
    button.setAccessibleDescription(QStringLiteral("由其余数值求出%1，单位 %2，结果写入对应输入框")
                                        .arg(quantity.label, quantity.unit));
}

// The marker's name is the text it shows; QLabel announces it as a name
// change as long as no fixed name is set.
void DescribeMarker(Marker& marker, const Quantity& quantity) {
    marker.setAccessibleDescription(QStringLiteral("电路图标注 %1").arg(QuantityName(quantity)));
}

void DescribeResetButton(CommandButton& button) {
    button.setAccessibleName(QStringLiteral("重置"));
    button.setAccessibleDescription(QStringLiteral("清空所有输入框和电路图标注"));
}

void DescribeRow(const Quantity& quantity, EntryField& field, CommandButton& button,
                 Marker* marker) {
    DescribeField(field, quantity);
    DescribeSolveButton(button, quantity);
    // The marker is optional; a row without one passes null and gets only its field and button
    // described.
    if (marker) {
        DescribeMarker(*marker, quantity);
    }
}

void ReadPairFinderAsDialog() {
    // The static's initializer runs on the first call only, so constructing more windows does not
    // install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(PairFinderFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void DescribePairFinderControls(QWidget& minTotal, QWidget& maxTotal, QWidget& pairs) {
    minTotal.setAccessibleName(QStringLiteral("R1+R2 范围下限 (Ω)"));
    maxTotal.setAccessibleName(QStringLiteral("R1+R2 范围上限 (Ω)"));
    pairs.setAccessibleName(QStringLiteral("标准阻值组合"));
    pairs.setAccessibleDescription(QStringLiteral("按回车把所选的一行填入 R1 和 R2"));
}

void ReadPartsViewAsDialog() {
    static const bool installed = [] {
        QAccessible::installFactory(PartsViewFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void DescribeRegulatorRanges(QWidget& referenceMinimum, QWidget& referenceMaximum,
                             QWidget& adjustMinimum, QWidget& adjustMaximum) {
    referenceMinimum.setAccessibleName(QStringLiteral("基准电压下限 (V)"));
    referenceMaximum.setAccessibleName(QStringLiteral("基准电压上限 (V)"));
    adjustMinimum.setAccessibleName(QStringLiteral("调整端电流下限 (µA)"));
    adjustMaximum.setAccessibleName(QStringLiteral("调整端电流上限 (µA)"));
}

void AnnounceValue(QWidget& control, const QString& text) {
    // The event can live on the stack because updateAccessibility() is done with it on return. It
    // only notifies; the control's own value is left unchanged.
    QAccessibleValueChangeEvent event(&control, text);
    QAccessible::updateAccessibility(&event);
}

}  // namespace ohmira::windows
