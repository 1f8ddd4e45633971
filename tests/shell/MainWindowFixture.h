#pragma once
// Each test gets a fresh main window, shown, with no document open.

#include <QList>
#include <QObject>
#include <QPointer>

#include "shell/MainMDI.h"

class QAction;
class QMdiSubWindow;

namespace ohmira::tests {

class MainWindowFixture : public QObject {
    Q_OBJECT
protected:
    TMainMDI* window() const { return window_; }
    QAction* menuItem(const char* name) const;
    // Chooses a menu item as the user would.
    void choose(const char* name) const;
    QList<QMdiSubWindow*> documents() const;
    // Runs the deferred destruction of closed document windows.
    static void flushDeferredDeletes();

private slots:
    void init();
    void cleanup();

private:
    QPointer<TMainMDI> window_;
};

}  // namespace ohmira::tests
