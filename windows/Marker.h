#pragma once
// A value marker over a circuit picture: the field's text with its unit,
// black bold on its own colour, sized to its text, its corner fixed. A text
// too long to take in at a glance is kept whole (text()) but drawn and sized
// as a user's text is shown anywhere: its two ends around a cut mark.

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

    // The marker's size for a text: one line of it as drawn plus the 2-px
    // edge on each side.
    QSize SizeFor(const QString& text) const;
    // What the marker draws for its text.
    QString ShownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    // Draws only the shown text: QLabel would lay out the whole one.
    void paintEvent(QPaintEvent* event) override;

private:
    void FitToText();
};

}  // namespace ohmira::windows
