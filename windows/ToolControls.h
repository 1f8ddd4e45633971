#pragma once
// Controls the tool windows share, made one way.

#include <QString>
#include <span>

#include "core/StandardValues.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace ohmira::windows {

// A line the window writes: plain text, wrapped, and never widening the window.
QLabel* WrittenLine(QWidget* parent, const char* name);
// A box of series, each named with its parts' tolerance ("E24 ±5%"), and one
// entry after them ("我的库存", "字段原值"); read by the name "系列".
QComboBox* SeriesBox(QWidget* parent, std::span<const ESeries> series, const QString& lastEntry);
// A switch shown as "text(&key)"; a screen reader reads the text alone,
// without the key's marker.
QCheckBox* OptionBox(QWidget* parent, const char* name, const QString& text, QChar key);
// "库存…", which opens the drawer.
QPushButton* DrawerButton(QWidget* parent);

inline const QString kDrawerEntry = QStringLiteral("我的库存");
// The words the tool windows share for their copy button and series box.
inline const QString kCopyButtonText = QStringLiteral("复制(&C)");
inline const QString kSeriesLabelText = QStringLiteral("系列(&S):");
// What a finder that searches the drawer says while the drawer is empty.
inline const QString kEmptyDrawerMessage =
    QStringLiteral("库存为空：请点“库存…”写入或载入手头的阻值");

}  // namespace ohmira::windows
