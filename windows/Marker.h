#pragma once
// A value marker over a circuit picture: the field's text with its unit,
// black bold on its own colour, sized to its text, its corner fixed.

#include <QColor>
#include <QLabel>
#include <QPoint>

namespace ohmira::windows {

class Marker : public QLabel {
    Q_OBJECT
public:
    Marker(QWidget* parent, QPoint corner, const QColor& colour);

    // Shows the text and refits the marker to it.
    void SetText(const QString& text);

    // The marker's size for a text: one line of it plus the 2-px edge on each side.
    QSize SizeFor(const QString& text) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitToText();
};

}  // namespace ohmira::windows
