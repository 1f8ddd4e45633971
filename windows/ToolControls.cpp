/*
 * Builds widgets with their names and texts set but no signals connected; the parent passed in
 * owns each one, and the caller wires it up.
 */
#include "windows/ToolControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "windows/ToolTexts.h"

namespace ohmira::windows {

QLabel* WrittenLine(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Left to detect the format itself, a label could take text with angle brackets for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Ignored makes a layout disregard the label's own width hint, so a long sentence wraps
    // instead.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

QComboBox* SeriesBox(QWidget* parent, std::span<const ESeries> series, const QString& lastEntry) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("Series"));
    box->setAccessibleName(QStringLiteral("系列"));
    // Entries keep the span's order, so an index below series.size() picks that series and
    // series.size() itself is the last entry: with two series, index 2.
    for (const ESeries each : series)
        box->addItem(FromCore(SeriesName(each)) + QLatin1Char(' ') +
                     ToleranceText(SeriesTolerancePercent(each)));
    box->addItem(lastEntry);
    return box;
}

QCheckBox* OptionBox(QWidget* parent, const char* name, const QString& text, QChar key) {
    auto* box = new QCheckBox(QStringLiteral("%1(&%2)").arg(text, key), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(text);
    return box;
}

QPushButton* DrawerButton(QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("库存(&K)…"), parent);
    button->setObjectName(QStringLiteral("EditDrawer"));
    button->setToolTip(QStringLiteral("写入、载入或保存您手头的阻值"));
    return button;
}

}  // namespace ohmira::windows
