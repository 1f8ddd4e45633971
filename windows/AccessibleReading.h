#pragma once
// How a class of widgets reads on a screen reader's bus, where Qt's own
// reading does not fit (a window of controls reads as a filler, a painted
// picture as nothing at all).

#include <QAccessibleWidget>

namespace ohmira::windows {

template <class Widget, QAccessible::Role kRole>
QAccessibleInterface* ReadsAs(const QString&, QObject* object) {
    if (auto* widget = qobject_cast<Widget*>(object)) return new QAccessibleWidget(widget, kRole);
    return nullptr;
}

// Lets every Widget read with the role from now on, and hands back the
// parent it is given: a widget's constructor passes its parent through
// this, so that the reading is in place before the widget's base is built,
// since an interface once made for a widget is kept.
template <class Widget, QAccessible::Role kRole, class Parent>
Parent* ReadingAs(Parent* parent) {
    static const bool installed = [] {
        QAccessible::installFactory(&ReadsAs<Widget, kRole>);
        return true;
    }();
    Q_UNUSED(installed);
    return parent;
}

}  // namespace ohmira::windows
