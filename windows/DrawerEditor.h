#pragma once
// A small tool window over a calculator for the technician's drawer: the
// values at hand typed or pasted into an editor, or loaded from a plain text
// file the user chooses and saved to one, with each line it cannot read
// named by its number. The drawer is shared by every calculator and kept
// only until the program closes; the window says so.

#include "windows/ToolWindow.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QThread;
class QTimer;

namespace ohmira::windows {

class Drawer;

class DrawerEditor : public ToolWindow {
    Q_OBJECT
public:
    DrawerEditor(QMdiSubWindow* calculator, Drawer& drawer);
    ~DrawerEditor() override;

    // Each replaces what the window shows and tells how it went; the file
    // dialogs lead to them.
    void LoadFromFile(const QString& path);
    void SaveToFile(const QString& path);

signals:
    // Megabytes pasted have been read, off the GUI thread, into the drawer.
    void LargePasteRead();

private:
    void BuildControls();
    void ChooseFileToLoad();
    void ChooseFileToSave();
    void TakeEditedText();
    void ShowDrawer();
    void ShowFileEvent(const QString& event);
    void ShowFileLine();
    void TakeTheKeyboardBack();
    void ReadLargePaste(const QString& whole);

    Drawer& drawer_;
    QPlainTextEdit* editor_ = nullptr;
    QComboBox* tolerance_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* fileNote_ = nullptr;
    QString fileEvent_;          // what became of this window's last load or save
    QTimer* settle_ = nullptr;   // an edit is read once typing pauses
    QThread* reader_ = nullptr;  // reads a large paste
};

}  // namespace ohmira::windows
