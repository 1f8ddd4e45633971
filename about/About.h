/*
 * Declares a dialog that builds its own children and answers their signals. The constructor calls
 * the private Create methods, which fill the widget pointers, and then ConnectLinks, which joins
 * the links to the private slots. Each link has one slot for entering, one for leaving and one for
 * the click.
 */
#pragma once
// The modal About dialog with the maker's contact details and links.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ohmira::about {
class LinkLabel;
class PictureBox;
}  // namespace ohmira::about

class TF_About : public QDialog {
    Q_OBJECT
public:
    explicit TF_About(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    // Overridden because QDialog's own handling would close the dialog on Esc.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void label1Click();
    void Label2Click();
    void Label5Click();
    void Label3Click();
    void Label9Click();
    void Image1Click();
    void label1MouseEnter();
    void Label2MouseEnter();
    void Label5MouseEnter();
    void Label3MouseEnter();
    void Label9MouseEnter();
    void label1MouseLeave();
    void Label2MouseLeave();
    void Label5MouseLeave();
    void Label3MouseLeave();
    void Label9MouseLeave();

private:
    // Called once each, from the constructor, in an order that must match the fields below, since
    // creation order decides which child lies on top.
    void CreateContactLabels();
    void CreateMemo();
    void CreateCloseButton();
    void CreateAffiliateNumbers();
    void CreateLogo();
    void ConnectLinks();
    void ConnectLink(ohmira::about::LinkLabel* label, void (TF_About::*onEnter)(),
                     void (TF_About::*onLeave)(), void (TF_About::*onClick)());

    // In declared order; the later ones lie above the earlier ones.
    ohmira::about::LinkLabel* label1 = nullptr;
    // The pointers do not own their widgets: the dialog deletes them as its children.
    ohmira::about::LinkLabel* Label2 = nullptr;
    ohmira::about::LinkLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    ohmira::about::LinkLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel* Label8 = nullptr;
    ohmira::about::LinkLabel* Label9 = nullptr;
    ohmira::about::PictureBox* Image1 = nullptr;
};

// Holds the dialog while the About command runs.
extern TF_About* F_About;
