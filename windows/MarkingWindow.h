#pragma once
// A small tool window over a calculator that reads the marking of a part in
// the hand back to its value (core/MarkingReader.h): its colour bands, picked
// from rows of swatches in the parts view's paints, each swatch also naming
// its colour and its digit or multiplier; or a printed code, or the bands'
// names, typed into a box. It shows the value, its tolerance and
// temperature coefficient, its series (or the nearest standard values),
// the reading from the other end where that is a standard value too, and
// what the calculator gives with the part in the field's place. "填入"
// (Enter) puts the value into the field as a paste would; "加入库存" adds it
// to the drawer, as a value, never as the code.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/Circuit.h"
#include "core/MarkingReader.h"
#include "windows/ToolWindow.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace ohmira::windows {

class Drawer;
class LiveCircuit;
class ResistorPicture;

class MarkingWindow : public ToolWindow {
    Q_OBJECT
public:
    MarkingWindow(QMdiSubWindow* calculator, LiveCircuit& circuit, Drawer& drawer);

    // Aims the window at the resistor field and shows it, the swatches in hand.
    void ShowFor(Role resistor);

    // The part the window would put into the field: one reading of a part
    // that a circuit can take; nothing while the marking is refused, reads
    // two ways, or is a zero-ohm link.
    std::optional<MarkedPart> ChosenPart() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int kMostBands = 6;
    enum class Place { Digit, Multiplier, Tolerance, TemperatureCoefficient };

    struct SwatchMeaning {
        QString shown;   // under the swatch: "3", "×100", "±5%"
        QString spoken;  // to a screen reader: "数字 3"
    };

    void BuildControls();
    QHBoxLayout* MakeCountRow();
    QGridLayout* MakeBandRows();
    QListWidget* MakeSwatchRow(int band);
    QHBoxLayout* MakeCodeRow();
    QLabel* MakeCodeNote();
    void MakeReadingLines(QVBoxLayout& layout);
    QHBoxLayout* MakeButtons();
    void ConnectControls();
    void FillSwatchRow(int band, BandColour fallback);
    static std::optional<SwatchMeaning> MeaningOf(BandColour colour, Place place, int band);
    static QString PlaceName(Place place);
    void AddSwatch(QListWidget& row, BandColour colour, const SwatchMeaning& meaning);
    void NameBandRow(int band, const QString& placeName);
    void KeepPick(int band, BandColour fallback);
    Place PlaceOf(int band) const;
    void SetBandCount(int count);
    void PickBand(int band, int row);
    void ReadCodeBox();
    void Refresh();
    void ShowReading(const MarkingReading& reading, const QString& refusal);
    void ShowPart(const MarkedPart& part);
    QString EffectLine(const MarkedPart& part);
    void FillField();
    void AddToDrawer();

    LiveCircuit& circuit_;
    Drawer& drawer_;
    Role resistor_ = Role::R1;
    int bandCount_ = 4;
    std::array<BandColour, kMostBands> picks_{};
    std::array<std::vector<BandColour>, kMostBands> rowColours_;
    bool fromCode_ = false;  // the box, not the swatches, was changed last
    MarkingReading reading_;
    std::vector<BandColour> readBands_;  // the bands read, picked or named

    QLabel* target_ = nullptr;
    QComboBox* count_ = nullptr;
    std::array<QLabel*, kMostBands> rowLabels_{};
    std::array<QListWidget*, kMostBands> rows_{};
    ResistorPicture* picture_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLabel* value_ = nullptr;
    QLabel* details_ = nullptr;
    QLabel* series_ = nullptr;
    QLabel* reversed_ = nullptr;
    QLabel* effect_ = nullptr;
    QPushButton* fill_ = nullptr;
    QPushButton* addToDrawer_ = nullptr;
};

}  // namespace ohmira::windows
