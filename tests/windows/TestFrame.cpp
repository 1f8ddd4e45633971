/*
 * Keeps a QMdiArea in an active main window, opens calculator windows in it and works their
 * controls through Qt's own input events. TypeInto, ClickButton and PressKey finish by waiting
 * until some window is active, because a message box closed during the action gives the activation
 * back later, and the next key needs a focused control. FieldTexts, MarkerTexts and
 * MarkerGeometries read the state back as lists in name order, which tests compare before and
 * after an action.
 */
#include "TestFrame.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "windows/EntryField.h"
#include "windows/MDIChild1.h"
#include "windows/MDIChild2.h"
#include "windows/MDIChild3.h"

// setCentralWidget makes the area a child of the main window, so window_ deletes it and area_ is a
// plain pointer into that tree. The wait matters because focusWidget() gives null while none of
// the application's windows is active.
TestFrame::TestFrame() : window_(std::make_unique<QMainWindow>()), area_(new QMdiArea) {
    window_->setCentralWidget(area_);
    window_->resize(900, 700);
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get())) {
        qWarning("the test frame did not become active");
    }
}

TestFrame::~TestFrame() = default;

QMdiSubWindow* TestFrame::Open(Kind kind) {
    switch (kind) {
        case Kind::Series: return new TChild1(area_);
        case Kind::Parallel: return new TChild2(area_);
        case Kind::Regulator: return new TChild3(area_);
    }
    return nullptr;
}

QWidget* FocusedControl() { return QApplication::focusWidget(); }

QString FocusedName() {
    QWidget* focused = FocusedControl();
    return focused ? focused->objectName() : QStringLiteral("<none>");
}

void TypeInto(QWidget* window, const QString& fieldName, const QString& text) {
    auto* field = ControlOf<QLineEdit>(window, fieldName);
    QVERIFY2(field, qPrintable(fieldName));
    field->setFocus(Qt::OtherFocusReason);
    // The keys go to whatever has the focus, not straight to the field, so a field that did not
    // take the focus stays without the text. With OtherFocusReason QLineEdit does not select its
    // text, as it would after Tab.
    QTest::keyClicks(FocusedControl(), text);
    WaitForActivationAfterBoxes();
}

void TypeAll(QWidget* window, const QStringList& assignments) {
    for (const QString& assignment : assignments) {
        // Splits at each "=" and uses the first two parts, so the text itself must not contain
        // one; PasteAll takes such texts.
        const QStringList parts = assignment.split(QLatin1Char('='));
        TypeInto(window, parts.at(0), parts.at(1));
    }
}

void PasteAll(QWidget* window, const QStringList& assignments) {
    for (const QString& assignment : assignments) {
        // The first "=" ends the name, so "Edit1=a=b" puts "a=b" into Edit1.
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        auto* field = ControlOf<ohmira::windows::EntryField>(window, assignment.left(equals));
        QVERIFY2(field, qPrintable(assignment));
        field->SetWholeText(assignment.mid(equals + 1));
    }
}

QLineEdit* Field(QWidget* window, const QString& name) {
    return ControlOf<QLineEdit>(window, name);
}

void ClickButton(QWidget* window, const QString& name) {
    auto* button = ControlOf<QAbstractButton>(window, name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
    WaitForActivationAfterBoxes();
}

void PressKey(int key, int modifiers) {
    QTest::keyClick(FocusedControl(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    WaitForActivationAfterBoxes();
}

void WaitForActivationAfterBoxes() {
    // A closed box hands the activation back through the event queue, as it
    // does in the running application once the command has returned.
    QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }));
}

namespace {

// Counts up from 1 and stops at the first number without a control, so a gap would hide the
// controls after it. A null window or a prefix no control has gives an empty list.
template <class Control>
QList<Control*> NumberedControls(QWidget* window, const QString& prefix) {
    QList<Control*> found;
    for (int number = 1;
         auto* control = ControlOf<Control>(window, prefix + QString::number(number)); ++number) {
        found.append(control);
    }
    return found;
}

}  // namespace

QStringList FieldTexts(QWidget* window) {
    QStringList texts;
    // The field's whole text, also when it shows a long one shortened.
    for (auto* field :
         NumberedControls<ohmira::windows::EntryField>(window, QStringLiteral("Edit"))) {
        texts.append(field->WholeText());
    }
    return texts;
}

QStringList MarkerTexts(QWidget* window) {
    QStringList texts;
    for (QLabel* marker : NumberedControls<QLabel>(window, QStringLiteral("StaticText"))) {
        texts.append(marker->text());
    }
    return texts;
}

QList<QRect> MarkerGeometries(QWidget* window) {
    QList<QRect> geometries;
    for (QLabel* marker : NumberedControls<QLabel>(window, QStringLiteral("StaticText"))) {
        geometries.append(marker->geometry());
    }
    return geometries;
}

MenuChoice ChooseFromContextMenu(QLineEdit* field, const QString& actionText) {
    MenuChoice choice;
    field->setFocus(Qt::OtherFocusReason);
    const QPoint caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, caret, field->mapToGlobal(caret));
    QApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return choice;
    // The menu may delete itself once it closes; the QPointer turns null then, which guards the
    // visibility check and is what the final wait looks for.
    QPointer<QMenu> shown = menu;
    for (QAction* action : menu->actions()) {
        if (action->text() != actionText && action->objectName() != actionText) continue;
        choice = {true, action->isEnabled()};
        if (action->isEnabled()) {
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            // Leaves the loop at once, since the closing menu may take its remaining actions with
            // it.
            break;
        }
    }
    if (shown && shown->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
    if (!QTest::qWaitFor([&] { return shown.isNull(); })) return {};  // freed once closed
    return choice;
}
