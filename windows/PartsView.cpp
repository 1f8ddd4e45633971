/*
 * Builds a window of choice boxes over a calculator and rewrites a sheet about two real resistors
 * when a choice or the circuit changes. Each such change ends in Refresh, which gathers the boxes
 * into a PartsChoice, has MakePartsSheet work out a whole new sheet_, and then puts that sheet
 * into the labels and pictures. Boxes that a circuit does not need are not built, and their
 * pointers stay null. Refresh writes to the sheet's widgets, so the constructor builds all the
 * rows first and fills them last. Copying takes its figures from the stored sheet_, not from the
 * labels.
 */
#include "windows/PartsView.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/RegionalSettings.h"
#include "windows/DeviceChoice.h"
#include "windows/LiveCircuit.h"
#include "windows/LoadInput.h"
#include "windows/NumberBox.h"
#include "windows/ResistorPicture.h"
#include "windows/ToolControls.h"
#include "windows/ToolTexts.h"

namespace ohmira::windows {
namespace {

// One past the last index of kPartSeries, since the box lists the series in that order and the
// field's own value after them. A lower index picks a series directly; this one stands for no
// series.
constexpr int kOwnValue = int(std::size(kPartSeries));  // the series box's last entry
constexpr int kViewWidth = 560;

NumberBox* RangeBox(QWidget* parent, const char* name, double value, int decimals, double highest,
                    const QString& suffix) {
    auto* box = new NumberBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The order matters: a spin box rounds its value to its decimals and clamps it to its range,
    // so both are set before the value. At a spin box's default of two decimals, 1.225 would lose
    // its last digit.
    box->setDecimals(decimals);
    box->setRange(0, highest);
    box->setSingleStep(decimals ? 0.01 : 1);
    box->setSuffix(suffix);
    box->setValue(value);
    return box;
}

// Compares exactly, so 5 gives index 2 and 1 gives index 4. A percentage that is not in
// kPartTolerances falls back to index 0, which is 20%.
int ToleranceIndex(double percent) {
    for (int i = 0; i < int(std::size(kPartTolerances)); ++i)
        if (kPartTolerances[i] == percent) return i;
    return 0;
}

}  // namespace

PartsView::PartsView(QMdiSubWindow* calculator, LiveCircuit& circuit)
    : ToolWindow(calculator), circuit_(circuit) {
    setObjectName(QStringLiteral("PartsView"));
    setWindowTitle(QStringLiteral("元件与公差"));
    auto* layout = new QVBoxLayout(this);
    BuildChoices(*layout);
    if (circuit_.Current().Device()) BuildDeviceChoice(*layout);
    // The circuit says which extra inputs it needs, and their order here is the order of their
    // rows in the window.
    for (const SheetInput input : circuit_.Current().InputsBesideFields()) {
        if (input == SheetInput::AcrossVoltage) BuildAcrossVoltage(*layout);
        if (input == SheetInput::DeviceRanges) BuildDeviceRanges(*layout);
        if (input == SheetInput::Load) BuildLoad(*layout);
    }
    // Must come before the first Refresh, which writes to the labels made here without testing
    // them for null.
    BuildSheet(*layout);
    connect(&circuit_, &LiveCircuit::Changed, this, &PartsView::Refresh);
    // Matches the tolerance box to the series selected at the start and fills the sheet through
    // Refresh, so it follows all the Build calls. The resize comes later still, because the height
    // depends on the text now in the labels.
    FollowSeriesChoice();
    // As high as the sheet needs at this width; its lines wrap rather than widen it.
    resize(kViewWidth, layout->totalHeightForWidth(kViewWidth));
}

void PartsView::BuildChoices(QVBoxLayout& layout) {
    series_ = SeriesBox(this, kPartSeries, QStringLiteral("字段原值"));
    tolerance_ = new QComboBox(this);
    tolerance_->setObjectName(QStringLiteral("Tolerance"));
    for (const double percent : kPartTolerances) tolerance_->addItem(ToleranceText(percent));
    tolerance_->setAccessibleName(QStringLiteral("公差"));

    auto* seriesLabel = new QLabel(kSeriesLabelText, this);
    seriesLabel->setBuddy(series_);
    auto* toleranceLabel = new QLabel(QStringLiteral("公差(&T):"), this);
    toleranceLabel->setBuddy(tolerance_);
    auto* row = new QHBoxLayout;
    row->addWidget(seriesLabel);
    row->addWidget(series_, 1);
    row->addWidget(toleranceLabel);
    row->addWidget(tolerance_, 1);
    layout.addLayout(row);
    // Both boxes are connected only once their items are in. The first item added moves the index
    // from -1 to 0, and a Refresh at that moment would read boxes that do not exist yet.
    connect(series_, &QComboBox::currentIndexChanged, this, &PartsView::FollowSeriesChoice);
    connect(tolerance_, &QComboBox::currentIndexChanged, this, &PartsView::Refresh);
    BuildBandChoices(layout);
}

// Precision parts come with E24 values too, in five bands; a sixth says the
// temperature coefficient, after the five.
void PartsView::BuildBandChoices(QVBoxLayout& layout) {
    bands_ = new QComboBox(this);
    bands_->setObjectName(QStringLiteral("Bands"));
    bands_->setAccessibleName(QStringLiteral("色环"));
    bands_->addItem(QStringLiteral("按系列"));
    bands_->addItem(QStringLiteral("五环（三位数字）"));
    tempco_ = new QComboBox(this);
    tempco_->setObjectName(QStringLiteral("TemperatureCoefficient"));
    tempco_->setAccessibleName(QStringLiteral("温度系数"));
    tempco_->addItem(QStringLiteral("不标"));
    for (const int ppm : kTemperatureCoefficients)
        tempco_->addItem(QStringLiteral("%1 ppm/K（第六环）").arg(ppm));
    auto* bandsLabel = new QLabel(QStringLiteral("色环(&B):"), this);
    bandsLabel->setBuddy(bands_);
    auto* tempcoLabel = new QLabel(QStringLiteral("温度系数(&K):"), this);
    tempcoLabel->setBuddy(tempco_);
    auto* row = new QHBoxLayout;
    row->addWidget(bandsLabel);
    row->addWidget(bands_, 1);
    row->addWidget(tempcoLabel);
    row->addWidget(tempco_, 1);
    layout.addLayout(row);
    connect(bands_, &QComboBox::currentIndexChanged, this, &PartsView::Refresh);
    connect(tempco_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Six bands are always five and one: the box says five while a sixth is asked for.
        const bool sixth = index > 0;
        if (sixth) {
            // Without the blocker this change would run Refresh through the bands box's own
            // connection, and the call below would run it again.
            const QSignalBlocker quiet(bands_);
            bands_->setCurrentIndex(1);
        }
        // Going back to no coefficient enables the box again but leaves it at five bands; the
        // choice made before is not restored.
        bands_->setEnabled(!sixth);
        Refresh();
    });
}

// The parallel pair has no voltage of its own: the user may give one.
void PartsView::BuildAcrossVoltage(QVBoxLayout& layout) {
    parallelVolts_ = new QLineEdit(this);
    parallelVolts_->setObjectName(QStringLiteral("ParallelVolts"));
    parallelVolts_->setPlaceholderText(QStringLiteral("可不填"));
    parallelVolts_->setAccessibleName(QStringLiteral("并联两端电压 (V)"));
    auto* label = new QLabel(QStringLiteral("并联两端电压(&U):"), this);
    label->setBuddy(parallelVolts_);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(parallelVolts_, 1);
    row->addWidget(new QLabel(QStringLiteral("V"), this));
    layout.addLayout(row);
    connect(parallelVolts_, &QLineEdit::textChanged, this, &PartsView::ReadAcrossVoltage);
}

// The regulator as a real device: its reference and adjust current vary.
void PartsView::BuildDeviceRanges(QVBoxLayout& layout) {
    // A default-constructed device supplies the starting ranges, so its figures are not repeated
    // here.
    const RegulatorDevice device;
    const QString volts = QStringLiteral(" V");
    const QString microamperes = QStringLiteral(" µA");
    referenceMinimum_ = RangeBox(this, "ReferenceMinimum", device.referenceMinimum, 3, 60, volts);
    referenceMaximum_ = RangeBox(this, "ReferenceMaximum", device.referenceMaximum, 3, 60, volts);
    // The device holds amperes while the box shows microamperes, so the value is divided by kMicro
    // here and multiplied by it again in Choice. The box has no decimals and keeps whole
    // microamperes only.
    adjustMinimum_ = RangeBox(this, "AdjustMinimum", device.adjustCurrentMinimum / kMicro, 0, 10000,
                              microamperes);
    adjustMaximum_ = RangeBox(this, "AdjustMaximum", device.adjustCurrentMaximum / kMicro, 0, 10000,
                              microamperes);
    // One widget holds both ranges so that FollowDevice can hide them together. Adding the labels
    // to its grid makes them its children, although they are created with the window as their
    // parent.
    deviceRanges_ = new QWidget(this);
    auto* grid = new QGridLayout(deviceRanges_);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* reference = new QLabel(QStringLiteral("基准电压(&R):"), this);
    reference->setBuddy(referenceMinimum_);
    auto* adjust = new QLabel(QStringLiteral("调整端电流(&A):"), this);
    adjust->setBuddy(adjustMinimum_);
    grid->addWidget(reference, 0, 0);
    grid->addWidget(referenceMinimum_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("–"), this), 0, 2);
    grid->addWidget(referenceMaximum_, 0, 3);
    grid->addWidget(adjust, 1, 0);
    grid->addWidget(adjustMinimum_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("–"), this), 1, 2);
    grid->addWidget(adjustMaximum_, 1, 3);
    layout.addWidget(deviceRanges_);
    // Each end of a range has a name of its own.
    referenceMinimum_->setAccessibleName(QStringLiteral("基准电压下限 (V)"));
    referenceMaximum_->setAccessibleName(QStringLiteral("基准电压上限 (V)"));
    adjustMinimum_->setAccessibleName(QStringLiteral("调整端电流下限 (µA)"));
    adjustMaximum_->setAccessibleName(QStringLiteral("调整端电流上限 (µA)"));
    // Connected after the starting values are set: the sheet's labels are not built yet, and a
    // Refresh now would write through null pointers.
    for (NumberBox* box : {referenceMinimum_, referenceMaximum_, adjustMinimum_, adjustMaximum_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &PartsView::Refresh);
}

// The device the parts work with; a preset or the user's own brings its
// own ranges, so the calculator's device's ranges stand back meanwhile.
void PartsView::BuildDeviceChoice(QVBoxLayout& layout) {
    device_ = new DeviceChoice(this);
    deviceNote_ = WrittenLine(this, "DeviceNote");
    feedbackPicture_ = new FeedbackPicture(this);
    layout.addWidget(device_);
    layout.addWidget(deviceNote_);
    layout.addWidget(feedbackPicture_);
    // The note and the picture stay hidden until ShowDeviceNote has something to show in them.
    deviceNote_->hide();
    feedbackPicture_->hide();
    connect(device_, &DeviceChoice::Changed, this, &PartsView::FollowDevice);
}

// The ranges are shown only while the calculator's own device is chosen; hiding them keeps their
// values for when it is chosen again. The window grows if the new lines need more height but does
// not shrink here, so a larger size set by the user is kept.
void PartsView::FollowDevice() {
    if (deviceRanges_) deviceRanges_->setVisible(device_->IsCalculatorsOwn());
    Refresh();
    // Room for the device's own lines, as for the sheet's.
    resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
}

// The device's name and ranges, and where its figures part from the
// calculator's, what the calculator shows for the same two parts.
void PartsView::ShowDeviceNote() {
    // Refresh calls this only after replacing sheet_, because the note may use the sheet's two
    // parts. Without figures the note stays empty, and both it and the picture are hidden.
    const std::optional<DeviceFigures> device = device_->Figures();
    // A device out of order is said once, in place of the sheet.
    QString note;
    if (device && !device_->IsCalculatorsOwn()) {
        const RegulatorDevice ranges = SpreadRanges(*device);
        // Decides how the pin current is named and which addition the note gets: the device's own
        // note when it does not fit the calculator's fields, or a comparison of outputs when it
        // fits but has other figures.
        const bool threeTerminal = FitsCalculatorsFields(*device);
        note = QStringLiteral("%1：基准电压 %2，%3 %4")
                   .arg(FromCore(device->name), ReferenceRangeText(ranges),
                        threeTerminal ? QStringLiteral("调整端电流") : QStringLiteral("反馈端电流"),
                        AdjustCurrentRangeText(ranges));
        if (!threeTerminal) {
            note += QStringLiteral("。") + DeviceNote(*device, DeviceNoteFor::Fields);
        } else if (!HasCalculatorsFigures(*device) && sheet_.problems.isEmpty()) {
            // The parts are filled in only when the sheet has no problems. The values picked for
            // the chosen device are handed to the circuit, so that the note can give the
            // calculator's Vout for the same pair.
            const std::optional<Effect> calculator = circuit_.Current().PairEffect(
                sheet_.parts[0].pick.value, sheet_.parts[1].pick.value);
            // When the circuit gives no result for the pair, the note simply ends after the
            // ranges.
            if (calculator)
                note += QStringLiteral("。计算器按 %1 计算，对这两个电阻给出 Vout %2")
                            .arg(CalculatorsFiguresText(), QuantityText(*calculator));
        }
    }
    deviceNote_->setText(note);
    deviceNote_->setVisible(!note.isEmpty());
    feedbackPicture_->setVisible(device && !FitsCalculatorsFields(*device));
}

// The divider feeding an input that draws current: a resistance across R2.
void PartsView::BuildLoad(QVBoxLayout& layout) {
    load_ = ResistanceBox(this, "Load", kLoadName, QStringLiteral("空 = 无负载"));
    AddResistanceRow(layout, this, load_, kLoadName, QLatin1Char('L'));
    connect(load_, &QLineEdit::textChanged, this, &PartsView::ReadLoad);
}

// What depends on the two parts goes under sheetArea_, so that ShowSheet can hide it with one call
// while the problems line takes its place. The copy button lies outside that area.
void PartsView::BuildSheet(QVBoxLayout& layout) {
    problems_ = WrittenLine(this, "Problems");
    layout.addWidget(problems_);
    sheetArea_ = new QWidget(this);
    auto* sheet = new QVBoxLayout(sheetArea_);
    sheet->setContentsMargins(0, 0, 0, 0);
    const char* names[2][3] = {{"Picture1", "Part1", "Marking1"},
                               {"Picture2", "Part2", "Marking2"}};
    // Row 0 gets the names ending in 1 and row 1 those ending in 2. ShowSheet later pairs rows_[i]
    // with parts[i], so this order is also that of the parts.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        PartRow& row = rows_[i];
        row.picture = new ResistorPicture(sheetArea_);
        row.picture->setObjectName(QString::fromLatin1(names[i][0]));
        row.value = WrittenLine(sheetArea_, names[i][1]);
        row.marking = WrittenLine(sheetArea_, names[i][2]);
        auto* texts = new QVBoxLayout;
        texts->addWidget(row.value);
        texts->addWidget(row.marking);
        auto* line = new QHBoxLayout;
        line->addWidget(row.picture);
        line->addLayout(texts, 1);
        sheet->addLayout(line);
    }
    result_ = WrittenLine(sheetArea_, "Result");
    underLoad_ = WrittenLine(sheetArea_, "UnderLoad");
    underLoad_->hide();
    loads_ = WrittenLine(sheetArea_, "Loads");
    loadsTitle_ = new QLabel(LoadsTitle(false), sheetArea_);
    loadsTitle_->setObjectName(QStringLiteral("LoadsTitle"));
    loadsTitle_->setWordWrap(true);
    sheet->addWidget(result_);
    sheet->addWidget(underLoad_);
    sheet->addWidget(loadsTitle_);
    sheet->addWidget(loads_);
    layout.addWidget(sheetArea_);
    // Takes up spare height, so that a window taller than its contents keeps the rows together
    // instead of spreading them.
    layout.addStretch(1);
    copy_ = new QPushButton(kCopyButtonText, this);
    copy_->setObjectName(QStringLiteral("Copy"));
    copy_->setToolTip(QStringLiteral("把元件清单作为文本放到剪贴板"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copy_);
    layout.addLayout(buttons);
    connect(copy_, &QPushButton::clicked, this, &PartsView::CopyPartsList);
}

// Turns the state of the boxes into the plain values MakePartsSheet works from. Where a circuit
// has no device boxes, those members keep the defaults of PartsChoice.
PartsChoice PartsView::Choice() const {
    PartsChoice choice;
    const int series = series_->currentIndex();
    // Both -1, when nothing is selected, and the last entry give no series, so kPartSeries is not
    // read outside its bounds.
    choice.series =
        series >= 0 && series < kOwnValue ? std::optional(kPartSeries[series]) : std::nullopt;
    // With nothing selected the index is -1, which the maximum turns into the first entry, 20%.
    choice.ownValueTolerancePercent = kPartTolerances[std::max(0, tolerance_->currentIndex())];
    choice.parallelVolts = parallelVoltsValue_;
    choice.dividerLoad = loadReading_;
    choice.marking.threeDigitBands = bands_->currentIndex() == 1;
    // Entry 0 leaves the coefficient unset. The list of coefficients starts at entry 1, so entry 1
    // reads position 0.
    if (const int tempco = tempco_->currentIndex(); tempco > 0)
        choice.marking.temperatureCoefficientPpmK = kTemperatureCoefficients[tempco - 1];
    // The four range boxes are built together, so testing one of them covers all.
    if (referenceMinimum_) {
        choice.device.referenceMinimum = referenceMinimum_->value();
        choice.device.referenceMaximum = referenceMaximum_->value();
        choice.device.adjustCurrentMinimum = adjustMinimum_->value() * kMicro;
        choice.device.adjustCurrentMaximum = adjustMaximum_->value() * kMicro;
    }
    // For the calculator's own device chosenDevice stays unset, and the ranges read above describe
    // it.
    if (device_ && !device_->IsCalculatorsOwn()) choice.chosenDevice = device_->Figures();
    return choice;
}

// A series' parts come in its own tolerance; only a part of the field's own
// value takes the tolerance the user picks.
void PartsView::FollowSeriesChoice() {
    const int series = series_->currentIndex();
    const bool ownValue = series == kOwnValue;
    if (!ownValue) {
        // Kept quiet because this change would run Refresh by itself, and the call at the end runs
        // it anyway.
        const QSignalBlocker quiet(tolerance_);
        tolerance_->setCurrentIndex(ToleranceIndex(SeriesTolerancePercent(kPartSeries[series])));
    }
    // While disabled, the box still shows the tolerance that comes with the series.
    tolerance_->setEnabled(ownValue);
    Refresh();
}

// The box's text is read once per edit, so that a long one costs nothing
// while other inputs change.
void PartsView::ReadAcrossVoltage() {
    // The text is read with the number format in force at this edit, and the result is kept for
    // Choice until the next one.
    parallelVoltsValue_ =
        ReadField(parallelVolts_->text().toStdString(), platform::CurrentNumberFormat());
    Refresh();
}

void PartsView::ReadLoad() {
    // Kept for Choice in the same way; loadReading_ stays unset until the box is first edited.
    loadReading_ = ReadResistanceBox(*load_);
    Refresh();
}

void PartsView::Refresh() {
    if (device_ && !device_->Figures()) {
        // Without figures there is nothing to calculate with, so the device's problem becomes the
        // sheet's only content. Emptying the sheet first keeps the last device's parts and loads
        // out of what Sheet and CopyPartsList give.
        sheet_ = {};
        sheet_.problems << device_->Problem();
        ShowDeviceNote();
        ShowSheet();
        return;
    }
    // The voltage goes in twice: as the value stored in the choice, and as the text typed, which
    // is empty where the circuit has no such box.
    sheet_ =
        MakePartsSheet(circuit_, Choice(), parallelVolts_ ? parallelVolts_->text() : QString());
    if (device_) ShowDeviceNote();
    ShowSheet();
}

// Shows either the problems or the parts, never both. With problems it returns early, and the
// labels in the hidden area keep their old text until the next sheet with parts rewrites them.
void PartsView::ShowSheet() {
    const bool hasParts = sheet_.problems.isEmpty();
    problems_->setText(sheet_.problems.join(QLatin1Char('\n')));
    problems_->setVisible(!hasParts);
    sheetArea_->setVisible(hasParts);
    if (!hasParts) return;
    for (std::size_t i = 0; i < rows_.size(); ++i) ShowPart(rows_[i], sheet_.parts[i]);
    result_->setText(sheet_.result);
    underLoad_->setText(sheet_.underLoad.join(QLatin1Char('\n')));
    underLoad_->setVisible(!sheet_.underLoad.isEmpty());
    loadsTitle_->setText(LoadsTitle(sheet_.loaded));
    loads_->setText(sheet_.loads.join(QLatin1Char('\n')));
}

void PartsView::ShowPart(const PartRow& row, const Part& part) {
    row.picture->SetBands(part.pick.marks.bands, part.pick.marks.toleranceBand);
    // Set together with the bands, so that a screen reader's name for the picture keeps up with
    // what is drawn.
    row.picture->setAccessibleName(PictureName(part));
    row.value->setText(PartLine(part));
    row.marking->setText(MarkingLine(part));
}

void PartsView::CopyPartsList() {
    // The device's note becomes a second line of the title. isVisibleTo asks whether the note
    // itself is hidden, not whether the window is on screen, so an empty note adds no line.
    QString title = Calculator()->windowTitle() + QStringLiteral(" 元件清单");
    // The device the figures are worked with, as the view names it.
    if (deviceNote_ && deviceNote_->isVisibleTo(this))
        title += QLatin1Char('\n') + deviceNote_->text();
    QApplication::clipboard()->setText(PartsListText(title, sheet_));
}

}  // namespace ohmira::windows
