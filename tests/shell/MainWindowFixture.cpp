/*
 * Builds a main window before each test function, destroys it afterwards, and lets tests reach
 * menu items by object name. init() returns only once the window is exposed, so geometry and
 * painting can be checked. cleanup() also runs deferred deletions, so that no document outlives
 * its test.
 */
#include "tests/shell/MainWindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QTest>

namespace ohmira::tests {

void MainWindowFixture::init() {
    window_ = new TMainMDI;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void MainWindowFixture::cleanup() {
    delete window_;
    flushDeferredDeletes();
}

QAction* MainWindowFixture::menuItem(const char* name) const {
    auto* item = window_->findChild<QAction*>(QLatin1String(name));
    Q_ASSERT_X(item, "menuItem", name);
    return item;
}

void MainWindowFixture::choose(const char* name) const { menuItem(name)->trigger(); }

QList<QMdiSubWindow*> MainWindowFixture::documents() const {
    return window_->Documents()->subWindowList(QMdiArea::CreationOrder);
}

void MainWindowFixture::flushDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace ohmira::tests
