#pragma once
// The modal About dialog with the maker's contact details and links.

#include <QDialog>
#include <string_view>
#include <vector>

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
    ~TF_About() override;

protected:
    void showEvent(QShowEvent* event) override;
    // Overridden because QDialog's own handling would close the dialog on Esc.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    // Named by control and event; each link label's row (About.cpp) says
    // what its three do.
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
    struct Link;
    struct LabelRow;
    std::vector<LabelRow> LabelRows() const;

    void BuildControl(std::string_view name);
    void AddLabel(const LabelRow& row);
    void WireLink(ohmira::about::LinkLabel& label, const Link& link);
    void CreateMemo();
    void CreateCloseButton();
    void CreateLogo();

    // What every link label does, with its own row's colour and link.
    void ShowHovered(ohmira::about::LinkLabel& label);
    void ShowResting(ohmira::about::LinkLabel& label);
    void OpenLinkOf(ohmira::about::LinkLabel& label);
    const Link& LinkOf(const ohmira::about::LinkLabel& label) const;

    std::vector<LabelRow> labelRows_;  // in declared order
    ohmira::about::LinkLabel* label1 = nullptr;
    ohmira::about::LinkLabel* Label2 = nullptr;
    ohmira::about::LinkLabel* Label3 = nullptr;
    ohmira::about::LinkLabel* Label5 = nullptr;
    ohmira::about::LinkLabel* Label9 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    ohmira::about::PictureBox* Image1 = nullptr;
};

// Holds the dialog while the About command runs.
extern TF_About* F_About;
