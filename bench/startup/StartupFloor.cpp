// The floor for the start-up benchmark: the least a Qt program with an MDI
// frame, a menu bar and a status bar costs to reach its first paint.
// With --chinese-menu its menu bar shows Ohmira's Chinese menu, caption for
// caption and item for item, which brings in the CJK font fallback and the
// glyphs that menu needs: the floor Ohmira's start-up is held to.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

#include "bench/startup/FirstPaintProbe.h"

namespace {

struct MenuTexts {
    QString caption;
    QStringList items;  // an empty text stands for a separator
};

// The texts of Ohmira's menu bar (shell/MainMDI.cpp), in its order.
const MenuTexts kOhmiraMenu[] = {
    {QStringLiteral("计算程序(&F)"),
     {QStringLiteral("电阻串联分压(&U)"), QStringLiteral("电阻并联计算(&K)"),
      QStringLiteral("三端稳压计算(&L)"), QString(), QStringLiteral("退出程序(&X)")}},
    {QStringLiteral("辅助工具(&T)"),
     {QStringLiteral("电子计算器(&S)"), QStringLiteral("画图工具(&B)")}},
    {QStringLiteral("视图(&V)"), {QStringLiteral("叠层(&C)"), QStringLiteral("平铺(&Z)")}},
    {QStringLiteral("帮助(&H)"), {QStringLiteral("系统帮助(&H)"), QStringLiteral("关于我们(&A)")}},
};

void AddOhmiraMenu(QMenuBar& bar) {
    for (const MenuTexts& texts : kOhmiraMenu) {
        QMenu* menu = bar.addMenu(texts.caption);
        for (const QString& item : texts.items) {
            if (item.isEmpty()) {
                menu->addSeparator();
            } else {
                menu->addAction(item);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    if (argc > 1 && qstrcmp(argv[1], "--chinese-menu") == 0) {
        AddOhmiraMenu(*window.menuBar());
    } else {
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("Exit"));
    }
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(462, 440);
    ohmira::bench::ExitAfterFirstPaintIfAsked(&window);
    window.show();
    return application.exec();
}
