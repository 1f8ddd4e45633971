/*
 * Gives a calculator's controls the Chinese names and descriptions that Qt passes to screen
 * readers. DescribeRow hands one quantity to the field, button and marker helpers, which share
 * QuantityName's wording. These texts are set while the window is built; AnnounceValue serves
 * later, when a solution changes a field.
 */
#include "windows/AccessibleNames.h"

#include <QAccessibleWidget>

#include "windows/CommandButton.h"
#include "windows/EntryField.h"
#include "windows/Marker.h"

namespace ohmira::windows {

QString QuantityName(const Quantity& quantity) {
    // Passing both texts in one call fills the places in a single pass, so a percent sign and
    // digit inside the label is not replaced.
    return QStringLiteral("%1 (%2)").arg(quantity.label, quantity.unit);
}

void DescribeField(EntryField& field, const Quantity& quantity) {
    field.setAccessibleName(QuantityName(quantity));
    field.setAccessibleDescription(QStringLiteral("%1，单位 %2；输入已知值，或按计算按钮求出")
                                       .arg(quantity.label, quantity.unit));
}

void DescribeSolveButton(CommandButton& button, const Quantity& quantity) {
    // A label "输入电压 Vin" with unit "V" gives "计算输入电压 Vin (V)".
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
    // A quantity without a marker on the picture passes null and still gets its field and button
    // described.
    if (marker) {
        DescribeMarker(*marker, quantity);
    }
}

void AnnounceValue(QWidget& control, const QString& text) {
    // Set the control's text before calling, since a reader may query the control in response.
    QAccessibleValueChangeEvent event(&control, text);
    QAccessible::updateAccessibility(&event);
}

}  // namespace ohmira::windows
