/*
 * Builds the box and row in which a tool window takes a resistance, reads the typed text with the
 * decimal mark in force at that moment, and words the result. A blank box gives no reading at all;
 * any other text goes to ReadResistanceNotation, whose refusals NotAResistanceText puts into
 * words.
 */
#include "windows/LoadInput.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/RegionalSettings.h"
#include "windows/ToolTexts.h"

namespace ohmira::windows {

QLineEdit* ResistanceBox(QWidget* parent, const char* objectName, const QString& name,
                         const QString& whenEmpty) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setPlaceholderText(whenEmpty);
    box->setAccessibleName(name + QStringLiteral(" (Ω)"));
    box->setToolTip(QStringLiteral("可写 4k7、10 kΩ、2.2M；可附公差，如 10k ±1%"));
    return box;
}

void AddResistanceRow(QBoxLayout& layout, QWidget* parent, QLineEdit* box, const QString& label,
                      QChar key) {
    // The label 负载 R_L with the key L becomes 负载 R_L(&L):, and the buddy lets Alt+L move the focus
    // to the box.
    auto* text = new QLabel(QStringLiteral("%1(&%2):").arg(label, key), parent);
    text->setBuddy(box);
    auto* row = new QHBoxLayout;
    row->addWidget(text);
    row->addWidget(box, 1);
    row->addWidget(new QLabel(QStringLiteral("Ω"), parent));
    layout.addLayout(row);
}

std::optional<NotationReading> ReadResistanceBox(const QLineEdit& box) {
    const QString text = box.text();
    if (text.trimmed().isEmpty()) return std::nullopt;
    return ReadResistanceNotation(text.toStdString(),
                                  platform::CurrentNumberFormat().DecimalSeparator());
}

QString NotAResistanceText(const QString& name, NotationVerdict verdict) {
    switch (verdict) {
        // A text that was read needs no message and leaves with the empty string below.
        case NotationVerdict::Read: break;
        case NotationVerdict::NotANotation:
            return QStringLiteral("%1 不是有效阻值（如 4k7、10 kΩ）").arg(name);
        case NotationVerdict::BelowRange:
        case NotationVerdict::AboveRange:
            return QStringLiteral("%1 须在 1 mΩ 至 1 TΩ 之间").arg(name);
    }
    return {};
}

QString LoadText(const NotationReading& load) {
    const QString value = ResistanceText(load.ohms);
    // A tolerance of zero is worded as an exact load instead of as ±0.
    return load.tolerancePercent > 0
               ? value + QLatin1Char(' ') + ToleranceText(load.tolerancePercent)
               : value + QStringLiteral("（按精确计）");
}

}  // namespace ohmira::windows
