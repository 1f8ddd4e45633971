#pragma once
// The frame the calculator windows live in during a test, and ways to use
// their controls as a person does.

#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QMetaType>
#include <QString>
#include <QTimer>
#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QLineEdit;

enum class Kind { Series, Parallel, Regulator };
Q_DECLARE_METATYPE(Kind)

// A QMdiArea in an active main window, as the application shows it.
class TestFrame {
public:
    TestFrame();
    ~TestFrame();
    QMdiSubWindow* Open(Kind kind);
    QMdiArea& Area() const { return *area_; }
    QMainWindow& Window() const { return *window_; }

private:
    std::unique_ptr<QMainWindow> window_;
    QMdiArea* area_;
};

// The named control of a window; fails the test through a null check.
template <class Control = QWidget>
Control* ControlOf(QWidget* window, const QString& name) {
    return window ? window->findChild<Control*>(name) : nullptr;
}

QWidget* FocusedControl();
QString FocusedName();

// Puts the focus on the field and types the text as key strokes.
void TypeInto(QWidget* window, const QString& fieldName, const QString& text);
// Fields given as "Edit1=12".
void TypeAll(QWidget* window, const QStringList& assignments);
// Fields given as "Edit1=12", their whole texts set as a paste would, so
// that any text, a long one or one with "=", can be set up.
void PasteAll(QWidget* window, const QStringList& assignments);
QLineEdit* Field(QWidget* window, const QString& name);
void ClickButton(QWidget* window, const QString& name);
// Sends the key to the control that has the focus.
void PressKey(int key, int modifiers);
void WaitForActivationAfterBoxes();

QStringList FieldTexts(QWidget* window);   // Edit1.. in name order
QStringList MarkerTexts(QWidget* window);  // StaticText1.. in name order
QList<QRect> MarkerGeometries(QWidget* window);

struct MenuChoice {
    bool found = false;
    bool enabled = false;
};
// Opens the field's context menu as the context-menu key does, and picks the
// action (by its text or its name) with the keyboard; a disabled action is
// left with Escape.
MenuChoice ChooseFromContextMenu(QLineEdit* field, const QString& actionText);
