#pragma once
// A label that acts as a link: it reports the pointer entering and leaving it
// and a click on it, and knows the two looks a link label takes.

#include <QColor>
#include <QLabel>

namespace ohmira::about {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Red, hand pointer, underlined, not bold.
    void showHovered();
    // In the given colour, default pointer, neither bold nor underlined.
    void showResting(const QColor& colour);

signals:
    void entered();
    void left();
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void restyle(const QColor& colour, bool underlined);
};

// Sets a label's text colour and font and sizes it to its text.
void StyleLabel(QLabel* label, const QColor& colour, const QFont& font);

}  // namespace ohmira::about
