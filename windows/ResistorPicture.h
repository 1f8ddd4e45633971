#pragma once
// A leaded resistor drawn with its colour bands. The body keeps its own
// light colour and a border in the theme's text colour, so that black and
// brown bands show as well on a dark theme as on a light one. Painted as
// shapes, so it stays sharp at any device pixel ratio.

#include <QWidget>
#include <optional>
#include <vector>

#include "core/PartMarking.h"

namespace ohmira::windows {

class ResistorPicture : public QWidget {
    Q_OBJECT
public:
    explicit ResistorPicture(QWidget* parent);

    // Nothing: the value has no colour code, and the body says so. The last
    // band is drawn apart when it is a tolerance band.
    void SetBands(const std::optional<std::vector<BandColour>>& bands, bool toleranceBand);
    const std::optional<std::vector<BandColour>>& Bands() const { return bands_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<std::vector<BandColour>> bands_;
    bool toleranceBand_ = false;
};

}  // namespace ohmira::windows
