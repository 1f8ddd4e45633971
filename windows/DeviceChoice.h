#pragma once
// The regulator's device a tool window computes with ("器件"): the presets
// of core/circuits/RegulatorDevices.h, the calculator's own first, and the
// user's own device, whose every figure is typed in boxes shown while it is
// chosen and kept until the program closes. Beside it the line that says
// where the device's figures part from the calculator's, and a small
// picture of a feedback device's divider.

#include <QWidget>
#include <optional>

#include "core/circuits/RegulatorDevices.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace ohmira::windows {

class NumberBox;

class DeviceChoice : public QWidget {
    Q_OBJECT
public:
    explicit DeviceChoice(QWidget* parent);

    // The device chosen with its figures; nothing while the user's own
    // figures are out of order (Problem says why).
    std::optional<DeviceFigures> Figures() const;
    QString Problem() const;
    bool IsCalculatorsOwn() const;
    // Its controls in tab order: the box, then the own device's figures.
    QList<QWidget*> TabOrder() const;

signals:
    void Changed();

private:
    QLabel* MakeDeviceBox();
    void MakeOwnKind(const DeviceFigures& start);
    void MakeOwnFigures(const DeviceFigures& start);
    void LayOwnFigures();
    void LayOut(QLabel* label);
    void ConnectControls();
    void FollowChoice();
    void OwnChanged();
    DeviceFigures OwnFigures() const;

    QComboBox* devices_ = nullptr;
    QWidget* own_ = nullptr;
    QComboBox* kind_ = nullptr;
    QCheckBox* negative_ = nullptr;
    NumberBox* referenceMinimum_ = nullptr;
    NumberBox* referenceTypical_ = nullptr;
    NumberBox* referenceMaximum_ = nullptr;
    NumberBox* pinTypical_ = nullptr;
    NumberBox* pinMaximum_ = nullptr;
    NumberBox* minimumLoad_ = nullptr;
};

// What a window says of the device beside its figures: where its kind or
// typical figures part from the calculator's (which solves with 1.25 V and
// 50 µA), and for a feedback device which resistor goes where; empty for
// the calculator's own figures. A window of rows says a feedback device's
// rows are only copied; the parts view says it works the fields' R1 and R2
// as the feedback divider.
enum class DeviceNoteFor { Rows, Fields };
QString DeviceNote(const DeviceFigures& device, DeviceNoteFor window);
// The calculator's own typical figures as the tool windows write them: "1.25 V、50 µA".
QString CalculatorsFiguresText();

// A feedback device with its divider: the output, R1 to the feedback pin,
// R2 from it to ground, the reference across R2.
class FeedbackPicture : public QWidget {
public:
    explicit FeedbackPicture(QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ohmira::windows
