/*
 * Lets the user pick the regulator device a tool window computes with, and words and draws how
 * that device differs from the calculator's own. The choice box lists the presets in their own
 * order and then the user's device, so its index alone decides which figures count. An edit of the
 * user's figures goes through OwnChanged, which copies them into one store shared by later
 * instances and emits Changed; a listener then asks Figures, and Problem when that gives nothing.
 * Boxes hold volts, microamperes and milliamperes, while DeviceFigures holds volts and amperes.
 * DeviceNote and FeedbackPicture keep no state of the choice.
 */
#include "windows/DeviceChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "windows/NumberBox.h"
#include "windows/ToolTexts.h"

namespace ohmira::windows {
namespace {

const QString kOwnDevice = QStringLiteral("自定义器件");
// Figures are divided by kMilli on the way into a box and by the kPer factors on the way out. 1e6
// and 1e3 are exact in a double and 1e-3 is not, so dividing by them rounds only once.
constexpr double kMilli = 1e-3;
constexpr double kPerMicro = 1e6;
constexpr double kPerMilli = 1e3;

// Decimals and range come before the value, since a spin box rounds and clamps what it is given:
// with the default top of 99.99, a current of 200 would be cut. Three-decimal boxes (volts) step
// by 0.001, the two-decimal currents by 1.
NumberBox* FigureBox(QWidget* parent, const char* name, const QString& spoken, double value,
                     int decimals, double highest, const QString& suffix) {
    auto* box = new NumberBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(decimals);
    box->setRange(0, highest);
    box->setSingleStep(decimals > 2 ? 0.001 : 1);
    box->setSuffix(suffix);
    box->setValue(value);
    box->setAccessibleName(spoken);
    return box;
}

// The user's own device as last typed in any window: it lives until the
// program closes, as the program keeps no settings.
DeviceFigures& RememberedOwnDevice() {
    // Initialised once, at the first call, from a copy of the calculator's device under the user's
    // name; afterwards OwnChanged overwrites it through the returned reference. A choice already
    // open does not follow another's edits, as it reads the store only in its constructor.
    static DeviceFigures own = [] {
        DeviceFigures device = CalculatorsOwnDevice();
        device.name = "自定义器件";
        return device;
    }();
    return own;
}

}  // namespace

DeviceChoice::DeviceChoice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DeviceChoice"));
    QLabel* label = MakeDeviceBox();
    // The user's own device starts from the calculator's figures, then from
    // those last typed.
    const DeviceFigures start = RememberedOwnDevice();
    own_ = new QWidget(this);
    MakeOwnKind(start);
    MakeOwnFigures(start);
    LayOwnFigures();
    LayOut(label);
    // Connected last: a setValue or setChecked during building would otherwise run OwnChanged,
    // which reads every box, while some pointers are still null.
    ConnectControls();
    // No signal was connected while the kind was set, so the state OwnChanged would give this box
    // is set here by hand.
    minimumLoad_->setEnabled(kind_->currentIndex() != 1);
}

// The presets, the calculator's own first, and the user's own device last.
QLabel* DeviceChoice::MakeDeviceBox() {
    devices_ = new QComboBox(this);
    devices_->setObjectName(QStringLiteral("Device"));
    // Taken by reference, because the calculator's own preset is recognised by its address; a copy
    // would never match and the figures would be missing from its entry.
    for (const DeviceFigures& device : RegulatorDevicePresets())
        devices_->addItem(
            &device == &CalculatorsOwnDevice()
                ? QStringLiteral("%1（%2）").arg(FromCore(device.name), CalculatorsFiguresText())
                : FromCore(device.name));
    // Added after the presets, so its index equals their count, which FollowChoice and Figures
    // rely on.
    devices_->addItem(kOwnDevice);
    devices_->setAccessibleName(QStringLiteral("器件"));
    auto* label = new QLabel(QStringLiteral("器件(&D):"), this);
    label->setBuddy(devices_);
    return label;
}

void DeviceChoice::MakeOwnKind(const DeviceFigures& start) {
    kind_ = new QComboBox(own_);
    kind_->setObjectName(QStringLiteral("DeviceKind"));
    // The order matters: index 0 is the three-terminal kind and index 1 the feedback kind wherever
    // currentIndex is read.
    kind_->addItems(
        {QStringLiteral("三端可调（基准在 R1 两端）"), QStringLiteral("反馈型（基准在 R2 两端）")});
    kind_->setAccessibleName(QStringLiteral("器件类型"));
    kind_->setCurrentIndex(start.kind == DeviceKind::Feedback ? 1 : 0);
    negative_ = new QCheckBox(QStringLiteral("负压"), own_);
    negative_->setObjectName(QStringLiteral("DeviceNegative"));
    negative_->setChecked(start.sign < 0);
}

// Each box limits its own figure only; nothing here keeps minimum, typical and maximum in order,
// which is left to ProblemOf. Currents are scaled from amperes, so 50e-6 A shows as 50 µA.
void DeviceChoice::MakeOwnFigures(const DeviceFigures& start) {
    const QString volts = QStringLiteral(" V"), micro = QStringLiteral(" µA");
    referenceMinimum_ = FigureBox(own_, "OwnReferenceMinimum", QStringLiteral("基准电压最小值 (V)"),
                                  start.reference.minimum, 3, 60, volts);
    referenceTypical_ = FigureBox(own_, "OwnReferenceTypical", QStringLiteral("基准电压典型值 (V)"),
                                  start.reference.typical, 3, 60, volts);
    referenceMaximum_ = FigureBox(own_, "OwnReferenceMaximum", QStringLiteral("基准电压最大值 (V)"),
                                  start.reference.maximum, 3, 60, volts);
    pinTypical_ = FigureBox(own_, "OwnPinTypical", QStringLiteral("引脚电流典型值 (µA)"),
                            start.pinTypical / kMicro, 2, 10000, micro);
    pinMaximum_ = FigureBox(own_, "OwnPinMaximum", QStringLiteral("引脚电流最大值 (µA)"),
                            start.pinMaximum / kMicro, 2, 10000, micro);
    minimumLoad_ = FigureBox(own_, "OwnMinimumLoad", QStringLiteral("最小负载电流 (mA)"),
                             start.minimumLoad / kMilli, 2, 1000, QStringLiteral(" mA"));
}

// The kind and sign, then the reference, the pin current and the least load, a row each.
void DeviceChoice::LayOwnFigures() {
    auto* grid = new QGridLayout(own_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(kind_, 0, 0, 1, 3);
    grid->addWidget(negative_, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("基准 最小/典型/最大:"), own_), 1, 0);
    grid->addWidget(referenceMinimum_, 1, 1);
    grid->addWidget(referenceTypical_, 1, 2);
    grid->addWidget(referenceMaximum_, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("引脚电流 典型/最大:"), own_), 2, 0);
    grid->addWidget(pinTypical_, 2, 1);
    grid->addWidget(pinMaximum_, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("最小负载:"), own_), 3, 0);
    grid->addWidget(minimumLoad_, 3, 1);
}

// The box with its label above the own device's figures, hidden until chosen.
void DeviceChoice::LayOut(QLabel* label) {
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(devices_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(own_);
    // A combo box selects its first item as it is filled, so the widget starts on a preset and the
    // figures start hidden to match.
    own_->hide();
}

void DeviceChoice::ConnectControls() {
    connect(devices_, &QComboBox::currentIndexChanged, this, &DeviceChoice::FollowChoice);
    connect(kind_, &QComboBox::currentIndexChanged, this, &DeviceChoice::OwnChanged);
    connect(negative_, &QCheckBox::toggled, this, &DeviceChoice::OwnChanged);
    for (NumberBox* box : {referenceMinimum_, referenceTypical_, referenceMaximum_, pinTypical_,
                           pinMaximum_, minimumLoad_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &DeviceChoice::OwnChanged);
}

// Figures that are out of order are remembered and announced too, so listeners must be ready for
// Figures to return nothing. A disabled minimum load keeps its number and is still read by
// OwnFigures, so switching the kind back brings it back.
void DeviceChoice::OwnChanged() {
    // A feedback divider's current is the pin current's rule; the output's
    // minimum load belongs to the three-terminal kind alone.
    minimumLoad_->setEnabled(kind_->currentIndex() != 1);
    RememberedOwnDevice() = OwnFigures();
    emit Changed();
}

void DeviceChoice::FollowChoice() {
    // Shown only for the entry just past the presets; hiding the boxes leaves their values
    // untouched.
    own_->setVisible(devices_->currentIndex() == int(RegulatorDevicePresets().size()));
    emit Changed();
}

// Relies on the calculator's own preset standing first; an index of -1, no selection, counts as it
// too.
bool DeviceChoice::IsCalculatorsOwn() const { return devices_->currentIndex() <= 0; }

DeviceFigures DeviceChoice::OwnFigures() const {
    DeviceFigures device;
    device.name = "自定义器件";
    device.kind = kind_->currentIndex() == 1 ? DeviceKind::Feedback : DeviceKind::ThreeTerminal;
    // The boxes accept nothing below zero, so a negative output is carried by the sign alone and
    // the reference stays a magnitude.
    device.sign = negative_->isChecked() ? -1 : 1;
    device.reference = {referenceMinimum_->value(), referenceTypical_->value(),
                        referenceMaximum_->value()};
    // Divided, so that 50 µA is the calculator's 50e-6 to the last digit.
    device.pinTypical = pinTypical_->value() / kPerMicro;
    device.pinMaximum = pinMaximum_->value() / kPerMicro;
    // 5 mA in the box becomes 5 / 1e3 = 0.005 A.
    device.minimumLoad = minimumLoad_->value() / kPerMilli;
    return device;
}

std::optional<DeviceFigures> DeviceChoice::Figures() const {
    const std::span<const DeviceFigures> presets = RegulatorDevicePresets();
    const int index = devices_->currentIndex();
    // A preset is returned without a check; only the user's own figures go through ProblemOf.
    if (index >= 0 && index < int(presets.size())) return presets[std::size_t(index)];
    const DeviceFigures own = OwnFigures();
    if (ProblemOf(own) != DeviceProblem::None) return std::nullopt;
    return own;
}

QString DeviceChoice::Problem() const {
    // Asking Figures first keeps a preset free of complaints even when the hidden own figures are
    // out of order.
    if (Figures()) return {};
    switch (ProblemOf(OwnFigures())) {
        case DeviceProblem::ReferenceOrder:
            return QStringLiteral("自定义器件的基准电压须为 0 < 最小值 ≤ 典型值 ≤ 最大值，请更正");
        case DeviceProblem::PinCurrentOrder:
            return QStringLiteral("自定义器件的引脚电流典型值超过最大值，请更正");
        default: return QStringLiteral("自定义器件的参数不成立，请更正");
    }
}

// Hidden and disabled boxes are listed as well: Qt passes over them when tabbing, so the order
// need not be rebuilt when the choice or the kind changes.
QList<QWidget*> DeviceChoice::TabOrder() const {
    return {devices_,          kind_,       negative_,   referenceMinimum_, referenceTypical_,
            referenceMaximum_, pinTypical_, pinMaximum_, minimumLoad_};
}

// The wiring is tested before the figures, so a device that does not fit the calculator's fields
// gets its note even if its typical values agree. The last text shows the reference without a sign
// and fills %3 only for a negative output.
QString DeviceNote(const DeviceFigures& device, DeviceNoteFor window) {
    if (!FitsCalculatorsFields(device))
        return QStringLiteral(
                   "反馈型：上电阻 R1 接输出与反馈端，下电阻 R2 接反馈端与地，基准电压在 R2 两端。"
                   "计算器的 R1、R2 含义相反，") +
               (window == DeviceNoteFor::Rows
                    ? QStringLiteral("因此各行只能复制，不填入计算器")
                    : QStringLiteral("这里把计算器中的 R1、R2 当作反馈分压的上、下电阻计算"));
    if (HasCalculatorsFigures(device)) return {};
    return QStringLiteral(
               "所选器件典型值为 %1、%2%3，计算器按 %4 计算："
               "“计算器 Vout”一列是计算器对同一对电阻给出的结果")
        .arg(QuantityText(device.reference.typical, kVolt),
             PrefixedText(device.pinTypical, QStringLiteral("A")),
             device.sign < 0 ? QStringLiteral("，输出为负压") : QString(),
             CalculatorsFiguresText());
}

QString CalculatorsFiguresText() {
    const DeviceFigures& own = CalculatorsOwnDevice();
    return QStringLiteral("%1、%2").arg(QuantityText(own.reference.typical, kVolt),
                                        PrefixedText(own.pinTypical, QStringLiteral("A")));
}

FeedbackPicture::FeedbackPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FeedbackPicture"));
    setAccessibleName(QStringLiteral("反馈型接法：输出经 R1 到反馈端，反馈端经 R2 到地"));
}

// Wide enough for the whole line written as text plus a margin, and three text lines high: names
// above the resistors, the circuit itself, labels below.
QSize FeedbackPicture::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QStringLiteral("Vout ─[ R1 ]─ FB ─[ R2 ]─ ⏚  Vref")) + 40,
            metrics.height() * 3};
}

// Drawn in the window's own text colour: a line, two resistors, the pin.
void FeedbackPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    const QFontMetrics metrics(font());
    const int y = height() / 2;
    const int unit = metrics.horizontalAdvance(QLatin1Char('M'));
    // The pen's position along the line: text, wire and resistor each draw at x and then move it
    // on, so the calls below must stay in left-to-right order.
    int x = 4;
    const auto text = [&](const QString& t) {
        // drawText takes the baseline, so the text is lowered by about half its ascent to centre
        // it on the wire.
        painter.drawText(x, y + metrics.ascent() / 2 - 1, t);
        x += metrics.horizontalAdvance(t) + unit / 2;
    };
    const auto wire = [&](int length) {
        painter.drawLine(x, y, x + length, y);
        x += length;
    };
    const auto resistor = [&](const QString& name) {
        // With a text height of 16 in a widget 48 high, y is 24 and h is 10: the box spans 19 to
        // 29, its name 3 to 19 and the Vref label 29 to 45, all inside the widget.
        const int w = 3 * unit, h = metrics.height() * 2 / 3;
        painter.drawRect(x, y - h / 2, w, h);
        painter.drawText(QRect(x, y - h / 2 - metrics.height(), w, metrics.height()),
                         Qt::AlignCenter, name);
        x += w;
    };
    text(QStringLiteral("Vout"));
    wire(unit);
    resistor(QStringLiteral("R1"));
    wire(unit);
    // Kept before the next wire moves x, so that the dot and its FB label sit at the joint between
    // the two resistors.
    const int pin = x;
    painter.drawEllipse(QPoint(pin, y), 3, 3);
    painter.drawText(pin - unit, y + metrics.height() + 2, QStringLiteral("FB"));
    wire(unit);
    // The left edge of R2, kept because resistor moves x; the label below uses the same width of
    // three units and so centres under it.
    const int across = x;
    resistor(QStringLiteral("R2"));
    painter.drawText(QRect(across, y + metrics.height() / 3, 3 * unit, metrics.height()),
                     Qt::AlignCenter, QStringLiteral("Vref"));
    // Ends where the ground sign starts: its strokes stand at x, x + 2 and x + 4 and are 12, 8 and
    // 4 long.
    wire(unit);
    // Ground: three shortening lines.
    for (int i = 0; i < 3; ++i)
        painter.drawLine(x + 2 * i, y - 6 + 2 * i, x + 2 * i, y + 6 - 2 * i);
}

}  // namespace ohmira::windows
