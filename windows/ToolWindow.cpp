#include "windows/ToolWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <utility>

#include "platform/Fonts.h"
#include "windows/AccessibleReading.h"
#include "windows/EntryField.h"

namespace ohmira::windows {
namespace {

// Long enough for a window manager to map a window and hand it the keyboard.
constexpr std::chrono::milliseconds kReturnSettles{500};

// Alt with a character, as a mnemonic is typed. Ctrl+Alt is left alone: it
// is AltGr on some keyboards.
bool IsMnemonicKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    return modifiers.testFlag(Qt::AltModifier) &&
           !(modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && key.key() > Qt::Key_Space &&
           key.key() <= Qt::Key_ydiaeresis;
}

QRect GlobalRect(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

}  // namespace

// A dialog to Qt, where a tool window would not do: while a Qt::Tool window
// has the keyboard, Qt lets the shortcuts of its parent's window act as well,
// so the calculator's buttons and the main menu bar would take Alt with a
// letter typed here, or share it with this window's own controls. To the
// window manager it stays a utility window, as a tool window is; to a screen
// reader a dialog, not the filler a plain top-level widget reads as.
ToolWindow::ToolWindow(QMdiSubWindow* calculator)
    : QWidget(ReadingAs<ToolWindow, QAccessible::Dialog>(calculator), Qt::Dialog),
      calculator_(calculator) {
    setAttribute(Qt::WA_DeleteOnClose);
    platform::UseCalculatorFamily(*this);
    // No active document at all means only that the frame lost the keyboard,
    // to this window perhaps.
    if (QMdiArea* area = calculator->mdiArea()) {
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
            if (active) FollowCalculator();
        });
    }
    connect(calculator, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                if ((before ^ now) & Qt::WindowMinimized) FollowCalculator();
            });
}

// Esc that no control of the window takes closes it, as it closes a
// dialog. Not a shortcut: a drop-down list open over the window closes
// itself on Esc while the key is still being matched against shortcuts, and
// Esc is to close the list only.
void ToolWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The area's current document stays current while another window has the
// keyboard, this one for instance.
bool ToolWindow::CalculatorShown() const {
    const QMdiArea* area = calculator_->mdiArea();
    return area && area->currentSubWindow() == calculator_ && !calculator_->isMinimized();
}

// Back with its calculator, the window leaves the keyboard where it is: with
// the calculator the user went to.
void ToolWindow::FollowCalculator() {
    if (CalculatorShown()) {
        if (std::exchange(steppedAside_, false)) {
            setAttribute(Qt::WA_ShowWithoutActivating);
            show();
            setAttribute(Qt::WA_ShowWithoutActivating, false);
            // A window manager may still hand the keyboard to a window it
            // maps (Wine's does); that is given back, not kept.
            returning_ = true;
            QTimer::singleShot(kReturnSettles, this, [this] { returning_ = false; });
        }
    } else if (isVisible()) {
        steppedAside_ = true;
        hide();
    }
}

void ToolWindow::ShowInFront() {
    if (!MovedByUser()) {
        // Before its first showing nobody knows the frame the window will
        // get; the main frame's is the best guess.
        const QWidget& frame = *calculator_->window();
        const QSize framed = frameGeometry().size() != size()
                                 ? frameGeometry().size()
                                 : size() + frame.frameGeometry().size() - frame.size();
        const QPoint place = PlaceToolWindow(framed, Surroundings()).topLeft();
        move(place);
        placedAt_ = place;
    }
    steppedAside_ = false;
    returning_ = false;
    show();
    raise();
    activateWindow();
}

// The window as the window system has it now, frame and all: the widget's
// own copy of the frame is renewed only when it moves or resizes.
QRect ToolWindow::OuterGeometry() const {
    const QWindow* handle = windowHandle();
    return handle && handle->isVisible() ? handle->frameGeometry() : frameGeometry();
}

// Once its frame is known, and whenever it grows, the window lies wholly on
// its screen: where it placed itself, placed again by its real outer size;
// where the user put it, moved no further than onto the screen.
void ToolWindow::KeepWhollyOnScreen() {
    const QScreen* shown = screen();
    if (!isVisible() || !shown) return;
    const QRect outer = OuterGeometry();
    const QRect available = shown->availableGeometry();
    if (available.contains(outer)) return;
    const bool placedByUser = MovedByUser();
    const QRect place = placedByUser ? KeepOnScreen(outer, available)
                                     : PlaceToolWindow(outer.size(), Surroundings());
    move(place.topLeft());
    if (!placedByUser) placedAt_ = pos();
}

void ToolWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    KeepWhollyOnScreen();
}

// Once moved away from where it put itself, the window stays where the user
// puts it.
bool ToolWindow::MovedByUser() {
    if (placedAt_ && pos() != *placedAt_) movedByUser_ = true;
    return movedByUser_;
}

ToolSurroundings ToolWindow::Surroundings() const {
    const QWidget& frame = *calculator_->window();
    ToolSurroundings around;
    around.frame = frame.frameGeometry();
    if (const QScreen* screen = frame.screen()) around.screen = screen->availableGeometry();
    const auto* picture = calculator_->findChild<QWidget*>(QStringLiteral("Image1"));
    around.picture = picture ? GlobalRect(*picture) : QRect(around.frame.topLeft(), QSize());
    for (const EntryField* field : calculator_->findChildren<EntryField*>())
        if (field->window() == &frame) around.fields |= GlobalRect(*field);
    for (const ToolWindow* other :
         calculator_->findChildren<ToolWindow*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && other->isVisible()) around.taken.append(other->frameGeometry());
    }
    return around;
}

// Counted across all tool windows, so that the one used last is known. A
// window just back with its calculator gives the keyboard back to the frame.
void ToolWindow::changeEvent(QEvent* event) {
    static quint64 activations = 0;
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (returning_) {
            calculator_->window()->activateWindow();
        } else {
            lastActive_ = ++activations;
        }
    }
    QWidget::changeEvent(event);
}

// The keyboard goes back to the calculator's tool window used before this
// one, where one is still open: the one this was opened from, as a rule.
void ToolWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!event->isAccepted() || !isActiveWindow()) return;
    ToolWindow* previous = nullptr;
    for (ToolWindow* other : calculator_->findChildren<ToolWindow*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && other->isVisible() &&
            (!previous || other->lastActive_ > previous->lastActive_))
            previous = other;
    }
    if (previous) previous->activateWindow();
}

// Both need the native window, which exists from the first showing on and
// is not yet on the screen here: Qt 6.4 passes the window type on only to a
// native window that exists.
void ToolWindow::showEvent(QShowEvent* event) {
    setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
    QWidget::showEvent(event);
}

// Alt with a letter that one of this window's controls answers to has been
// taken by that control's shortcut before the key reaches the window. Any
// other is dropped here, so that it types nothing into a field and picks
// nothing in a list.
bool ToolWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::KeyPress &&
        IsMnemonicKey(static_cast<const QKeyEvent&>(*event))) {
        return true;
    }
    // Shown on the screen, the window has its frame.
    if (watched == windowHandle() && event->type() == QEvent::Expose) KeepWhollyOnScreen();
    return QWidget::eventFilter(watched, event);
}

}  // namespace ohmira::windows
