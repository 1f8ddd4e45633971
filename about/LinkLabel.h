#pragma once
// A label that acts as a link: it reports the pointer entering and leaving it
// and a click on it, and knows the two looks a link label takes.

#include <QColor>
#include <QLabel>

namespace ohmira::about {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    // Reached by Tab only: a click does not take the focus, so the mouse
    // sees the label exactly as before.
    LinkLabel(const QString& text, QWidget* parent);

    // Red, hand pointer, underlined, not bold.
    void ShowHovered();
    // In the given colour, default pointer, neither bold nor underlined.
    void ShowResting(const QColor& colour);

signals:
    void Entered();
    void Left();
    void Clicked();

protected:
    // Keeps the description in step with the tooltip.
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space and Enter open the link, as a click does.
    void keyPressEvent(QKeyEvent* event) override;
    // A focus rectangle while the keyboard is on the label.
    void paintEvent(QPaintEvent* event) override;

private:
    void Restyle(const QColor& colour, bool underlined);
    void Describe();
};

// Sets a label's text colour and font and sizes it to its text.
void StyleLabel(QLabel* label, const QColor& colour, const QFont& font);

}  // namespace ohmira::about
