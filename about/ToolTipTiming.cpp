/*
 * Gives a single widget its own tooltip delay and display time. UseToolTipTiming attaches a proxy
 * style, which answers the query for the delay, and an event filter, which shows the tip in the
 * widget's place.
 */
#include "about/ToolTipTiming.h"

#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace ohmira::about {
namespace {

// The application asks the widget's style how long the pointer must rest.
class WakeUpStyle : public QProxyStyle {
public:
    WakeUpStyle(std::chrono::milliseconds wakeUp, QObject* owner) : wakeUp_(int(wakeUp.count())) {
        // QWidget::setStyle takes no ownership, so the parent is what deletes the style together
        // with the widget.
        setParent(owner);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return wakeUp_;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    int wakeUp_;
};

// Shows the tip itself, for a fixed time.
class FixedDisplayTime : public QObject {
public:
    FixedDisplayTime(std::chrono::milliseconds display, QObject* owner)
        : QObject(owner), display_(int(display.count())) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        const auto* help = static_cast<QHelpEvent*>(event);
        // Reads the tip at the moment of showing, so later setToolTip calls take effect.
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), display_);
        // Stops the event here; otherwise the widget would show the tip again with the toolkit's
        // own duration.
        return true;
    }

private:
    int display_;
};

}  // namespace

void UseToolTipTiming(QWidget& widget, ToolTipTiming timing) {
    widget.setStyle(new WakeUpStyle(timing.showAfter, &widget));
    widget.installEventFilter(new FixedDisplayTime(timing.hideAfter, &widget));
}

}  // namespace ohmira::about
