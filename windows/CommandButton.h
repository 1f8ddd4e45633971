#pragma once
// A push button of a calculator window. Neither Enter nor Esc presses it;
// its mnemonic presses it at once, with Alt from anywhere in the window and
// alone while the focus is on one of the window's buttons.

#include <QPushButton>

namespace ohmira::windows {

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CommandButton* SiblingWithMnemonic(const QString& typed) const;
};

}  // namespace ohmira::windows
