/*
 * Builds the main window: a document area of fixed size in the centre, a menu bar above it and a
 * status bar with a clock below. The constructor makes the parts in an order that matters, since
 * the window's height is computed from the finished menu. Each menu handler passes its work to
 * platform::RunCommand, and the three calculator commands share one template that works on the
 * document area. A one-second timer writes the time into the status bar, using regional settings
 * read at construction and again on a locale change.
 */
#include "shell/MainMDI.h"

#include <QDateTime>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>

#include "about/About.h"
#include "about/Contacts.h"
#include "platform/CommandGuard.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/Placement.h"
#include "shell/AccessoryPrograms.h"
#include "shell/DocumentArea.h"
#include "shell/StatusClock.h"
#include "shell/StatusPanels.h"
#include "windows/MDIChild1.h"
#include "windows/MDIChild2.h"
#include "windows/MDIChild3.h"

TMainMDI* MainMDI = nullptr;

using namespace ohmira;

namespace {

// Outer size of the area widget, so its sunken frame is included and the viewport inside is a
// little smaller.
constexpr QSize kDocumentAreaSize(462, 394);
constexpr int kStatusBarHeight = 19;
// Counts from 0 in the order of the AddPanel calls in BuildStatusBar; a panel inserted before the
// clock shifts it.
constexpr int kClockPanel = 1;

}  // namespace

// CustomizeWindowHint switches off the default title bar buttons, so only the hints listed here
// apply: a title and a close button, with no minimise or maximise.
TMainMDI::TMainMDI(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      documentArea_(new shell::DocumentArea(this)),
      StatusBar1(new shell::StatusPanels(this)),
      Timer1(new QTimer(this)),
      clockSettings_(platform::SystemClockSettings()) {
    setWindowTitle(QStringLiteral("Ohmira  V1.0"));
    setCentralWidget(documentArea_);
    BuildStatusBar();
    BuildMenu();
    // Must follow BuildMenu: the menu bar's size hint depends on the menus it holds.
    FixClientSize();
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &TMainMDI::Timer1Timer);
    // The first timeout comes one second from now, and the constructor writes no time before it.
    Timer1->start(1000);
}

QMdiArea* TMainMDI::Documents() const { return documentArea_; }

shell::StatusPanels* TMainMDI::Panels() const { return StatusBar1; }

void TMainMDI::BuildMenu() {
    QMenu* N1 = AddMenu("N1", QStringLiteral("计算程序(&F)"));
    AddItem(N1, "K1", QStringLiteral("电阻串联分压(&U)"), &TMainMDI::K1Click);
    AddItem(N1, "U1", QStringLiteral("电阻并联计算(&K)"), &TMainMDI::U1Click);
    AddItem(N1, "MenuWindow", QStringLiteral("三端稳压计算(&L)"), &TMainMDI::MenuWindowClick);
    N1->addSeparator()->setObjectName(QStringLiteral("N2"));
    AddItem(N1, "X1", QStringLiteral("退出程序(&X)"), &TMainMDI::X1Click);
    QMenu* N3 = AddMenu("N3", QStringLiteral("辅助工具(&T)"));
    AddItem(N3, "N4", QStringLiteral("电子计算器(&S)"), &TMainMDI::N4Click);
    AddItem(N3, "mspaint", QStringLiteral("画图工具(&B)"), &TMainMDI::mspaintClick);
    QMenu* V1 = AddMenu("V1", QStringLiteral("视图(&V)"));
    AddItem(V1, "MenuCascade", QStringLiteral("叠层(&C)"), &TMainMDI::MenuCascadeClick);
    AddItem(V1, "MenuTile", QStringLiteral("平铺(&Z)"), &TMainMDI::MenuTileClick);
    QMenu* H1 = AddMenu("H1", QStringLiteral("帮助(&H)"));
    AddItem(H1, "H2", QStringLiteral("系统帮助(&H)"), nullptr);
    AddItem(H1, "A1", QStringLiteral("关于我们(&A)"), &TMainMDI::A1Click);
}

QMenu* TMainMDI::AddMenu(const char* name, const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    // The menu and its entry in the menu bar are separate objects, so both get the name.
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

// An item without a handler is still enabled; choosing it does nothing.
void TMainMDI::AddItem(QMenu* menu, const char* name, const QString& caption, Handler handler) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    if (handler) {
        connect(item, &QAction::triggered, this, handler);
    }
}

void TMainMDI::BuildStatusBar() {
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // FixClientSize adds this same constant to the window's height, so the bar must not grow with
    // its font.
    StatusBar1->setFixedHeight(kStatusBarHeight);
    // The status-bar font of the Chinese systems the program is made for.
    StatusBar1->setFont(platform::PixelFont(platform::families::kSongti, 12));
    StatusBar1->AddPanel(115, Qt::AlignRight, QStringLiteral("Ohmira"));
    StatusBar1->AddPanel(184, Qt::AlignHCenter);
    StatusBar1->AddPanel(50, Qt::AlignLeft,
                         QStringLiteral("程序技术支持 QQ:") + contacts::kMakerMessenger);
    StatusBar1->setAccessibleName(QStringLiteral("状态栏"));
    StatusBar1->DescribePanel(0, QStringLiteral("程序名称"));
    StatusBar1->DescribePanel(kClockPanel, QStringLiteral("日期和时间，每秒更新"));
    StatusBar1->DescribePanel(2, QStringLiteral("技术支持的 QQ 号码"));
    setStatusBar(StatusBar1);
}

// The client area below the menu bar is fixed; the menu bar is inside the
// window, so its height comes on top.
void TMainMDI::FixClientSize() {
    documentArea_->setFixedSize(kDocumentAreaSize);
    // With a menu bar 22 px high, for example, the window becomes 462 x 435: 22 + 394 + 19.
    setFixedSize(kDocumentAreaSize.width(),
                 menuBar()->sizeHint().height() + kDocumentAreaSize.height() + kStatusBarHeight);
}

// The calculator has the keyboard, whatever tool windows come back with it:
// a window system may give it to a window as it is shown.
template <class Calculator>
void TMainMDI::ShowCalculator() {
    platform::RunCommand([this] {
        // The lookup is by exact class, so choosing K1 twice creates one TChild1 and then brings
        // that one forward.
        if (QMdiSubWindow* open = documentArea_->FindDocument(Calculator::staticMetaObject)) {
            documentArea_->BringToFront(open);
        } else {
            // No pointer is kept here; later commands find the document again through the area.
            new Calculator(documentArea_);
        }
        activateWindow();
    });
}

void TMainMDI::K1Click() { ShowCalculator<TChild1>(); }

void TMainMDI::U1Click() { ShowCalculator<TChild2>(); }

void TMainMDI::MenuWindowClick() { ShowCalculator<TChild3>(); }

void TMainMDI::X1Click() {
    platform::RunCommand([this] { close(); });
}

void TMainMDI::N4Click() {
    platform::RunCommand([] { shell::StartAccessory(shell::kCalculatorProgram); });
}

void TMainMDI::mspaintClick() {
    platform::RunCommand([] { shell::StartAccessory(shell::kPaintProgram); });
}

void TMainMDI::MenuCascadeClick() {
    platform::RunCommand([this] { documentArea_->cascadeSubWindows(); });
}

void TMainMDI::MenuTileClick() {
    // The area's own full-width rows, not the grid that Qt's tileSubWindows would lay out.
    platform::RunCommand([this] { documentArea_->TileHorizontally(); });
}

void TMainMDI::A1Click() {
    platform::RunCommand([] {
        F_About = new TF_About;
        platform::ExecModal(*F_About);
        // The exchange clears F_About before the destructor runs, so the global never points to a
        // dialog being destroyed.
        delete std::exchange(F_About, nullptr);
    });
}

void TMainMDI::Timer1Timer() {
    platform::RunCommand([this] {
        // The time is read afresh on each tick, not counted up, so a late or skipped timeout
        // causes no drift.
        StatusBar1->SetPanelText(kClockPanel,
                                 shell::ClockText(QDateTime::currentDateTime(), clockSettings_));
    });
}

// Centred once, when the outer size is known; later showings keep the place.
void TMainMDI::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events can come again, as when the window is restored; placed_ turns true at the first,
    // and the later ones move nothing.
    if (!std::exchange(placed_, true)) {
        platform::CentreOnDesktop(*this);
    }
}

// The application hands a change of the regional settings to its windows.
void TMainMDI::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        // Only the stored settings change here; the panel takes the new format at the next tick.
        clockSettings_ = platform::SystemClockSettings();
    }
    QMainWindow::changeEvent(event);
}
