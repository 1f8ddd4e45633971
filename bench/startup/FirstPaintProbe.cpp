/*
 * An event filter on the window catches its first paint event, queues a report on the event loop,
 * then prints the time since the start stamp and ends the loop.
 */
#include "bench/startup/FirstPaintProbe.h"

#include <cstdio>
#include <ctime>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ohmira::bench {
namespace {

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QWidget* window, long long startNs) : QObject(window), startNs_(startNs) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The filter runs before the window handles the event, so nothing is painted yet;
        // reported_ keeps later paints from queueing a second report.
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // Reported once the whole first frame has been painted and flushed.
            QTimer::singleShot(0, this, &FirstPaintProbe::report);
        }
        // False passes the event on, so the window still paints.
        return false;
    }

private:
    void report() {
        std::printf("first-paint-ns %lld\n", MonotonicNanoseconds() - startNs_);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    long long startNs_;
    bool reported_ = false;
};

}  // namespace

void ExitAfterFirstPaintIfAsked(QWidget* window) {
    bool given = false;
    // An unset or non-numeric variable leaves given false, and no probe is made.
    const long long startNs = qgetenv("OHMIRA_EXIT_AFTER_FIRST_PAINT").toLongLong(&given);
    if (given) {
        window->installEventFilter(new FirstPaintProbe(window, startNs));
    }
}

}  // namespace ohmira::bench
