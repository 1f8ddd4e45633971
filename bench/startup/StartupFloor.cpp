// The floor for the start-up benchmark: the least a Qt program with an MDI
// frame, a menu bar and a status bar costs to reach its first paint.
// With --chinese-menu its menu caption is Chinese, which brings in the CJK
// font fallback that Ohmira's Chinese texts need: that cost alone.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

#include "bench/startup/FirstPaintProbe.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    const bool chinese = argc > 1 && qstrcmp(argv[1], "--chinese-menu") == 0;
    window.menuBar()
        ->addMenu(chinese ? QStringLiteral("计算程序(&F)") : QStringLiteral("&File"))
        ->addAction(QStringLiteral("Exit"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(462, 440);
    ohmira::bench::ExitAfterFirstPaintIfAsked(&window);
    window.show();
    return application.exec();
}
