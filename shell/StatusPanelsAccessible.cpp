/*
 * Gives Qt's accessibility layer an interface for the bar and one for each panel, although the
 * panels are neither widgets nor objects. The factory makes the bar's interface, which in turn
 * makes panel interfaces on demand, registers them and deletes them by id when it goes. Panel
 * interfaces store no text but ask the bar at each call. Announcements fetch the panel through the
 * same path, so a listener is told about the very interface that child() hands out.
 */
#include "shell/StatusPanelsAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "shell/StatusPanels.h"

namespace ohmira::shell {
namespace {

class PanelAccessible : public QAccessibleInterface {
public:
    PanelAccessible(StatusPanels* bar, int index) : bar_(bar), index_(index) {}

    // The guarded pointer clears itself when the bar dies, so text() and rect() then answer empty.
    bool isValid() const override { return bar_ && index_ < bar_->PanelCount(); }
    // With no object behind a panel, an event about it has to carry the interface itself.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        switch (kind) {
            case QAccessible::Name:
            case QAccessible::Value: return bar_->PanelText(index_);
            case QAccessible::Description: return bar_->PanelAccessibleDescription(index_);
            default: return {};
        }
    }

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // The bar gives panel boxes in its own coordinates, while assistive tools expect screen
        // coordinates.
        const QRect local = bar_->PanelRect(index_);
        return QRect(bar_->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !bar_ || !bar_->isVisible();
        return state;
    }

private:
    QPointer<StatusPanels> bar_;
    int index_;
};

class StatusPanelsAccessible : public QAccessibleWidget {
public:
    explicit StatusPanelsAccessible(StatusPanels* bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    // Registered interfaces without an object are not dropped along with one, so they are released
    // here.
    ~StatusPanelsAccessible() override {
        for (QAccessible::Id id : panelIds_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return Bar()->PanelCount(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // Filling all the gaps keeps the position in panelIds_ equal to the panel's index: asking
        // first for panel 2 makes 0, 1 and 2.
        while (int(panelIds_.size()) <= index) {
            auto* panel = new PanelAccessible(Bar(), int(panelIds_.size()));
            panelIds_.push_back(QAccessible::registerAccessibleInterface(panel));
        }
        return QAccessible::accessibleInterface(panelIds_[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // A panel that child() has not yet made is not in the list.
        for (int i = 0; i < int(panelIds_.size()); ++i) {
            if (QAccessible::accessibleInterface(panelIds_[i]) == child) {
                return i;
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = Bar()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i) {
            if (Bar()->PanelRect(i).contains(local)) {
                return child(i);
            }
        }
        return nullptr;
    }

private:
    StatusPanels* Bar() const { return static_cast<StatusPanels*>(widget()); }

    // Mutable because the const child() makes interfaces when first asked.
    mutable std::vector<QAccessible::Id> panelIds_;
};

QAccessibleInterface* StatusPanelsFactory(const QString&, QObject* object) {
    if (auto* bar = qobject_cast<StatusPanels*>(object)) {
        return new StatusPanelsAccessible(bar);
    }
    // Null lets Qt try its other factories.
    return nullptr;
}

}  // namespace

void InstallStatusPanelsAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(StatusPanelsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void AnnouncePanelText(StatusPanels& bar, int index) {
    // Nobody listens: do not build the interfaces for nothing.
    if (!QAccessible::isActive()) {
        return;
    }
    if (QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(&bar)->child(index)) {
        QAccessibleEvent event(panel, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace ohmira::shell
