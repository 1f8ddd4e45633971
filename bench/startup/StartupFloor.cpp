// The floor for the start-up benchmark: the least a Qt program with an MDI
// frame, a menu bar and a status bar costs to reach its first paint.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

#include "shell/FirstPaintProbe.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(462, 440);
    ohmira::shell::ExitAfterFirstPaintIfAsked(&window);
    window.show();
    return application.exec();
}
