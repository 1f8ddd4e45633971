#include "windows/Drawer.h"

#include <QCoreApplication>
#include <QPointer>
#include <utility>

namespace ohmira::windows {

Drawer::Drawer(QObject* parent) : QObject(parent) {}

// Made with the first calculator that asks for it and gone with the
// application, like every window of it.
Drawer& Drawer::Shared() {
    static QPointer<Drawer> drawer;
    if (!drawer) drawer = new Drawer(QCoreApplication::instance());
    return *drawer;
}

void Drawer::Set(const QString& text, DrawerReading reading, char decimalMark) {
    unsaved_ = unsaved_ || text != text_;
    text_ = text;
    reading_ = std::move(reading);
    decimalMark_ = decimalMark;
    emit Changed();
}

void Drawer::SetText(const QString& text, char decimalMark) {
    if (text == text_ && decimalMark == decimalMark_) return;
    Set(text, ReadDrawerList(text.toStdString(), decimalMark), decimalMark);
}

void Drawer::MarkSaved() {
    if (!std::exchange(unsaved_, false)) return;
    emit Changed();
}

void Drawer::SetTolerancePercent(double percent) {
    if (percent == tolerancePercent_) return;
    tolerancePercent_ = percent;
    emit Changed();
}

}  // namespace ohmira::windows
