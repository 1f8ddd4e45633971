#include "windows/PairFinder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/number/NumberRules.h"
#include "platform/RegionalSettings.h"
#include "windows/DeviceChoice.h"
#include "windows/Drawer.h"
#include "windows/EntryField.h"
#include "windows/LiveCircuit.h"
#include "windows/LoadInput.h"
#include "windows/NumberBox.h"
#include "windows/OfferedSeries.h"
#include "windows/PairLoadControls.h"
#include "windows/ToolControls.h"
#include "windows/ToolTexts.h"

namespace ohmira::windows {
namespace {

constexpr int kFromDrawer = int(std::size(kPairFinderSeries));  // the series box's last entry
constexpr double kLowestTotal = 10;
constexpr double kHighestTotal = 2e6;
enum Column { kR1, kR2, kGoal, kError, kSpread, kPower, kCalculator, kColumns };
const QString kUseHint = QStringLiteral("双击或按回车，把一行填入 R1 和 R2");
const QString kCopyHint = QStringLiteral("双击或按回车，复制一行（不填入计算器）");
// A row whose resistor needs a part above 1/4 W says so in its power.
const QString kAboveQuarterWatt = QStringLiteral(" ▲");
// How the list is ordered: a regulator's, a feedback device's, any other circuit's.
const QString kRegulatorOrderTip = QStringLiteral(
    "排列：R1 电流按最坏情况不低于最小负载；典型误差相差不到"
    "两者公差范围较小半宽的四分之一的组合无法分辨，其中电阻个数少的在前，"
    "再按 R1 电流小（功耗也小）的在前；公差范围一半以上来自调整端电流的"
    "组合排在其他组合之后");
const QString kFeedbackOrderTip = QStringLiteral(
    "排列：R2 的分压电流按最坏情况不低于反馈端电流最大值的 100 倍；"
    "典型误差相差不到两者公差范围较小半宽的四分之一的组合无法分辨，"
    "其中电阻个数少的在前，再按分压电流小（功耗也小）的在前");
const QString kPairOrderTip = QStringLiteral(
    "排列：误差在元件公差十分之一以内的组合在前，依次按电阻个数少、"
    "误差小、总阻值低；其余按误差");
// The list shows this many rows whole; the goal line keeps room for two
// lines (the goal, and why no pair is found), so that a reason coming or
// going does not move the list.
constexpr int kRowsShown = 8;
constexpr int kGoalLines = 2;

// Texts a column is kept wide enough for while it is empty or narrower.
QString WidestExpected(int column, bool legsOfTwo) {
    switch (column) {
        case kR1:
        case kR2: return legsOfTwo ? QStringLiteral("8.2k ∥ 8.2k") : QStringLiteral("8.2 kΩ");
        case kGoal: return QStringLiteral("12.35 V");
        case kError: return QStringLiteral("−0.98%");
        case kSpread: return QStringLiteral("10.4–13.6 V");
        case kPower: return QStringLiteral("888 mW") + kAboveQuarterWatt;
        case kCalculator: return QStringLiteral("12.35 V");
        default: return {};
    }
}

// Figures of one column at the most decimals any of them shows.
template <class Text, class Fixed>
QStringList AtOnePrecision(std::size_t count, Text text, Fixed fixed) {
    int decimals = 0;
    for (std::size_t i = 0; i < count; ++i) decimals = std::max(decimals, ShownDecimals(text(i)));
    QStringList texts;
    for (std::size_t i = 0; i < count; ++i) texts << fixed(i, decimals);
    return texts;
}

// A column wide enough for its widest expected text, beside the margins the
// header gives a cell's text.
int ExpectedWidth(const QTableWidget& table, int column, bool legsOfTwo) {
    const QFontMetrics metrics(table.font());
    const int margins =
        2 * table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) +
        metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
    return metrics.horizontalAdvance(WidestExpected(column, legsOfTwo)) + margins;
}

NumberBox* MakeTotalBox(QWidget* parent, const char* name, double value) {
    auto* box = new NumberBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(0);
    box->setRange(kLowestTotal, kHighestTotal);
    box->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    box->setSuffix(QStringLiteral(" Ω"));
    box->setValue(value);
    return box;
}

int SeriesIndex(ESeries series) { return std::max(0, kPairFinderSeries.IndexOf(series)); }

// The flags leave out ItemIsEditable, so a cell can be selected but not typed into. The caller
// owns the item until setItem hands it to the table.
QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// A single resistor by its value; a leg of two by how it is built ("1k + 2.2k"),
// its value in its tooltip.
QTableWidgetItem* LegCell(const PairLeg& leg, double ohms) {
    if (leg.parts.size() < 2) return Cell(ResistanceText(ohms));
    QTableWidgetItem* cell = Cell(NetworkText(leg.text));
    cell->setToolTip(ResistanceText(ohms));
    return cell;
}

}  // namespace

PairFinder::PairFinder(QMdiSubWindow* calculator, LiveCircuit& circuit, Drawer& drawer)
    : ToolWindow(calculator),
      circuit_(circuit),
      drawer_(drawer),
      defaults_(circuit.Current().DefaultPairSearch()) {
    setObjectName(QStringLiteral("PairFinder"));
    setWindowTitle(QStringLiteral("标准阻值组合"));
    BuildControls(defaults_);
    connect(&circuit_, &LiveCircuit::Changed, this, [this](Role role) {
        if (circuit_.Current().PairsDependOn(role)) Refresh();
    });
    connect(&drawer_, &Drawer::Changed, this, [this] {
        if (series_->currentIndex() == kFromDrawer) Refresh();
    });
    Refresh();
    resize(std::max(width(), ColumnsWidth()), height());
}

// Wide enough for every column at its usual width and at the wider one of
// legs of two, beside the frame and margins: ticking the box needs no scroll
// bar. Once shown, the last column stretches over what is left, so it counts
// at its usual width only.
int PairFinder::ColumnsWidth() const {
    const QMargins margins = layout()->contentsMargins();
    int columns = 2 * table_->frameWidth() + margins.left() + margins.right();
    int last = -1;
    for (int column = 0; column < table_->columnCount(); ++column)
        if (!table_->isColumnHidden(column)) last = column;
    for (int column = 0; column < table_->columnCount(); ++column) {
        if (table_->isColumnHidden(column)) continue;
        const int usual = ExpectedWidth(*table_, column, true);
        columns += column == last && isVisible()
                       ? usual
                       : std::max(table_->horizontalHeader()->sectionSize(column), usual);
    }
    return columns;
}

void PairFinder::BuildControls(const PairSearch& defaults) {
    MakeChoices(defaults);
    BuildTable();
    MakeCopyButton();
    QGridLayout* choices = LayChoices();
    if (defaults.regulatorMinimumLoad > 0) AddMinimumLoad(*choices, defaults);
    if (circuit_.Current().Device()) AddDevice(*choices);
    if (circuit_.Current().TakesLoad()) AddLoad(*choices);
    KeepGoalLinesRoom();
    LayOut(*choices);
    NameForReaders();
    OrderTabs();
    connect(series_, &QComboBox::currentIndexChanged, this, &PairFinder::Refresh);
    connect(minTotal_, &QDoubleSpinBox::valueChanged, this, &PairFinder::Refresh);
    connect(maxTotal_, &QDoubleSpinBox::valueChanged, this, &PairFinder::Refresh);
}

// The goal line, the series with the drawer, legs of two and the range.
void PairFinder::MakeChoices(const PairSearch& defaults) {
    goal_ = WrittenLine(this, "Goal");
    series_ = SeriesBox(this, kPairFinderSeries, kDrawerEntry);
    series_->setCurrentIndex(SeriesIndex(defaults.series));
    drawerButton_ = DrawerButton(this);
    connect(drawerButton_, &QPushButton::clicked, this, &PairFinder::DrawerWanted);
    legsOfTwo_ =
        OptionBox(this, "LegsOfTwo", QStringLiteral("每臂最多 2 个电阻"), QLatin1Char('B'));
    legsOfTwo_->setToolTip(QStringLiteral("R1 和 R2 各可由两个电阻串联或并联而成"));
    connect(legsOfTwo_, &QCheckBox::toggled, this, &PairFinder::Refresh);
    minTotal_ = MakeTotalBox(this, "MinTotal", defaults.minTotal);
    maxTotal_ = MakeTotalBox(this, "MaxTotal", defaults.maxTotal);
}

void PairFinder::MakeCopyButton() {
    copy_ = new QPushButton(kCopyButtonText, this);
    copy_->setObjectName(QStringLiteral("Copy"));
    copy_->setToolTip(QStringLiteral("把组合清单作为文本放到剪贴板"));
    connect(copy_, &QPushButton::clicked, this, &PairFinder::CopyList);
}

// The series and the drawer, the range and legs of two, in rows 0 to 2.
QGridLayout* PairFinder::LayChoices() {
    auto* choices = new QGridLayout;
    auto* seriesLabel = new QLabel(kSeriesLabelText, this);
    seriesLabel->setBuddy(series_);
    auto* rangeLabel = new QLabel(QStringLiteral("R1+R2 范围(&A):"), this);
    rangeLabel->setBuddy(minTotal_);
    choices->addWidget(seriesLabel, 0, 0);
    choices->addWidget(series_, 0, 1, 1, 2);
    choices->addWidget(drawerButton_, 0, 3);
    choices->addWidget(rangeLabel, 1, 0);
    choices->addWidget(minTotal_, 1, 1);
    choices->addWidget(new QLabel(QStringLiteral("–"), this), 1, 2);
    choices->addWidget(maxTotal_, 1, 3);
    choices->addWidget(legsOfTwo_, 2, 0, 1, 4);
    return choices;
}

// The regulator's least current through R1, in row 3.
void PairFinder::AddMinimumLoad(QGridLayout& choices, const PairSearch& defaults) {
    minimumLoad_ =
        OptionBox(this, "MinimumLoad",
                  QStringLiteral("只列 R1 电流不低于 %1 的组合（稳压器的最小负载）")
                      .arg(PrefixedText(defaults.regulatorMinimumLoad, QStringLiteral("A"))),
                  QLatin1Char('M'));
    minimumLoad_->setChecked(true);
    minimumLoad_->setToolTip(QStringLiteral("按最坏情况计：R1 取其公差上限，基准电压取 %1")
                                 .arg(QuantityText(RegulatorDevice{}.referenceMinimum, kVolt)));
    choices.addWidget(minimumLoad_, 3, 0, 1, 4);
    connect(minimumLoad_, &QCheckBox::toggled, this, &PairFinder::Refresh);
}

// The regulator's device, its note and its feedback picture, in rows 4 to 6.
void PairFinder::AddDevice(QGridLayout& choices) {
    device_ = new DeviceChoice(this);
    deviceNote_ = WrittenLine(this, "DeviceNote");
    feedbackPicture_ = new FeedbackPicture(this);
    choices.addWidget(device_, 4, 0, 1, 4);
    choices.addWidget(deviceNote_, 5, 0, 1, 4);
    choices.addWidget(feedbackPicture_, 6, 0, 1, 4);
    deviceNote_->hide();
    feedbackPicture_->hide();
    connect(device_, &DeviceChoice::Changed, this, &PairFinder::FollowDevice);
}

// The divider's load and bound, from row 4.
void PairFinder::AddLoad(QGridLayout& choices) {
    load_ = new PairLoadControls(this, choices, 4);
    connect(load_, &PairLoadControls::Changed, this, &PairFinder::Refresh);
}

// As tall as two lines of its own texts, whose Chinese may stand taller than Latin.
void PairFinder::KeepGoalLinesRoom() {
    goal_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QStringList lines;
    for (int line = 0; line < kGoalLines; ++line) lines << QStringLiteral("目标：Vout 此 R1+R2");
    goal_->setText(lines.join(QLatin1Char('\n')));
    goal_->setMinimumHeight(goal_->heightForWidth(QWIDGETSIZE_MAX / 2));
}

// The goal above the choices, the list, and the hint with the copy button below.
void PairFinder::LayOut(QGridLayout& choices) {
    auto* bottom = new QHBoxLayout;
    useHint_ = new QLabel(kUseHint, this);
    bottom->addWidget(useHint_, 1);
    bottom->addWidget(copy_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(goal_);
    layout->addLayout(&choices);
    layout->addWidget(table_, 1);
    layout->addLayout(bottom);
    // Narrow enough to stand beside the main frame on a 1280-pixel screen,
    // tall enough for every row.
    resize(std::max(390, sizeHint().width()), sizeHint().height());
}

void PairFinder::NameForReaders() {
    // The range's second end has no label of its own.
    minTotal_->setAccessibleName(QStringLiteral("R1+R2 范围下限 (Ω)"));
    maxTotal_->setAccessibleName(QStringLiteral("R1+R2 范围上限 (Ω)"));
    table_->setAccessibleName(QStringLiteral("标准阻值组合"));
    table_->setAccessibleDescription(QStringLiteral("按回车把所选的一行填入 R1 和 R2"));
}

// Tab goes as the controls are laid out.
void PairFinder::OrderTabs() {
    QList<QWidget*> order{drawerButton_, minTotal_, maxTotal_, legsOfTwo_, minimumLoad_};
    if (device_) order << device_->TabOrder();
    if (load_) order << load_->LoadBox() << load_->BoundBox();
    order << table_ << copy_;
    QWidget* previous = series_;
    for (QWidget* next : order) {
        if (!next) continue;
        setTabOrder(previous, next);
        previous = next;
    }
}

void PairFinder::BuildTable() {
    const Circuit& circuit = circuit_.Current();
    table_ = new QTableWidget(0, kColumns, this);
    table_->setObjectName(QStringLiteral("Pairs"));
    NameTableColumns(circuit);
    table_->setToolTip(circuit.PairSpreadDevice() ? kRegulatorOrderTip : kPairOrderTip);
    TipSpreadColumn(circuit);
    MakeTableBehave();
    connect(table_, &QTableWidget::activated, this,
            [this](const QModelIndex& index) { UsePair(index.row()); });
}

// The headers, the calculator's and the power's column shown only where they count.
void PairFinder::NameTableColumns(const Circuit& circuit) {
    table_->setHorizontalHeaderLabels({QStringLiteral("R1"), QStringLiteral("R2"),
                                       FromCore(circuit.RoleName(Role::Goal)),
                                       QStringLiteral("误差"), QStringLiteral("公差范围"),
                                       QStringLiteral("功率"), QStringLiteral("计算器 Vout")});
    table_->horizontalHeaderItem(kCalculator)
        ->setToolTip(
            QStringLiteral("计算器（%1）对同一对电阻给出的 Vout").arg(CalculatorsFiguresText()));
    table_->setColumnHidden(kCalculator, true);
    // Only a circuit built around a device has a calculator's figure apart from its own.
    if (!circuit.Device()) table_->setColumnCount(kCalculator);
    table_->horizontalHeaderItem(kPower)->setToolTip(
        QStringLiteral("两个电阻中较大的功耗；%1 表示有电阻需用大于 1/4 W 的元件"
                       "（功耗不超过额定功率的一半）")
            .arg(kAboveQuarterWatt.trimmed()));
    table_->setColumnHidden(kPower, !circuit.PairsHavePower());
}

void PairFinder::TipSpreadColumn(const Circuit& circuit) {
    QString spreadTip = QStringLiteral("用所选系列公差的元件时%1的最小值至最大值")
                            .arg(FromCore(circuit.RoleName(Role::Goal)));
    if (const auto device = circuit.PairSpreadDevice()) {
        spreadTip += QStringLiteral("；另计基准电压 %1 与调整端电流 %2 的范围")
                         .arg(ReferenceRangeText(*device), AdjustCurrentRangeText(*device));
    }
    table_->horizontalHeaderItem(kSpread)->setToolTip(spreadTip);
}

// Whole rows chosen one at a time, nothing edited.
void PairFinder::MakeTableBehave() {
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    // Every column as wide as its cells, legs of two included (KeepColumnsWide);
    // the last takes what is left.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control, as in any dialog; the arrows move in the list.
    table_->setTabKeyNavigation(false);
    ShowRowsWhole();
}

// Every row whole, with the header and the frame; rows as tall as their text.
void PairFinder::ShowRowsWhole() {
    table_->verticalHeader()->setMinimumSectionSize(0);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->setMinimumHeight(kRowsShown * table_->verticalHeader()->defaultSectionSize() +
                             table_->horizontalHeader()->sizeHint().height() +
                             2 * table_->frameWidth() +
                             // a scroll bar below, when the columns are wider than the window
                             table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
}

void PairFinder::ShowAtList() {
    ShowInFront();
    table_->setFocus(Qt::OtherFocusReason);
}

PairSearch PairFinder::Search() const {
    PairSearch search = defaults_;
    const int series = series_->currentIndex();
    if (series == kFromDrawer) {
        search.partsAtHand = drawer_.Reading().values;
        search.partsAtHandTolerancePercent = drawer_.TolerancePercent();
    } else {
        search.series = kPairFinderSeries[std::max(0, series)];
    }
    search.partsPerLeg = legsOfTwo_->isChecked() ? 2 : 1;
    search.minTotal = minTotal_->value();
    search.maxTotal = maxTotal_->value();
    if (minimumLoad_ && !minimumLoad_->isChecked()) search.regulatorMinimumLoad = 0;
    if (load_) load_->Apply(search);
    return search;
}

namespace {

// A field's number written as a value: "900 GΩ", "5 V", the text as shown
// where it holds no number.
QString ValueText(LiveCircuit& live, Role role) {
    const Circuit& circuit = live.Current();
    const std::optional<double> number = circuit.Field(role).Number();
    if (!number) return live.ShownText(role) + QLatin1Char(' ') + FromCore(circuit.RoleUnit(role));
    if (circuit.RoleUnit(role) == kOhm) return ResistanceText(*number);
    return QString(FromCore(FormatGeneralWith(*number,
                                              platform::CurrentNumberFormat().DecimalSeparator())))
               .replace(QLatin1Char('-'), QChar(u'\u2212')) +
           QLatin1Char(' ') + FromCore(circuit.RoleUnit(role));
}

}  // namespace

// A goal that includes the load says so.
QString PairFinder::GoalName() const {
    const QString name = FromCore(circuit_.Current().RoleName(Role::Goal));
    return load_ && load_->Loaded() ? kLoaded + QLatin1Char(' ') + name : name;
}

// The goal as the search takes it: a negative device's typed without its minus, with it.
double PairFinder::GoalAsTaken() const {
    const double goal = circuit_.Current().Field(Role::Goal).Number().value_or(0);
    const std::optional<DeviceFigures> device = Shown().Device();
    return device && device->sign < 0 ? -std::abs(goal) : goal;
}

// "目标：Vout 5 V（Vin 12 V）", under a load "目标：带负载 Vout 4 V（Vin 12 V，负载 R_L 10 kΩ）"
QString PairFinder::GoalLine() {
    const Circuit& circuit = circuit_.Current();
    QString line = QStringLiteral("目标：%1 %2").arg(GoalName(), ValueText(circuit_, Role::Goal));
    if (circuit.HasRole(Role::Vin)) {
        QString beside = QStringLiteral("Vin %1").arg(ValueText(circuit_, Role::Vin));
        if (load_ && !load_->GoalNote().isEmpty())
            beside += QStringLiteral("，") + load_->GoalNote();
        line += QStringLiteral("（%1）").arg(beside);
    }
    // A negative device's goal typed without its minus is taken with it.
    const std::optional<DeviceFigures> device = Shown().Device();
    const std::optional<double> goal = circuit.Field(Role::Goal).Number();
    if (device && device->sign < 0 && goal && *goal > 0)
        line += QStringLiteral("（负压器件：按 %1）").arg(QuantityText(-*goal, kVolt));
    return line;
}

// The columns whose figures include the load say so.
void PairFinder::NameColumns() {
    if (!load_) return;
    const QString loaded = load_->Loaded() ? kLoaded : QString();
    table_->horizontalHeaderItem(kGoal)->setText(GoalName());
    table_->horizontalHeaderItem(kSpread)->setText(loaded + QStringLiteral("公差范围"));
    table_->horizontalHeaderItem(kPower)->setText(loaded + QStringLiteral("功率"));
    table_->horizontalHeaderItem(kSpread)->setToolTip(
        QStringLiteral("用所选系列公差的元件时%1的最小值至最大值%2")
            .arg(GoalName(), load_->Loaded() ? QStringLiteral("；负载按精确计") : QString()));
}

QString PairFinder::ProblemLine(const PairAnswer& answer) const {
    const Circuit& circuit = circuit_.Current();
    switch (answer.problem) {
        case PairsProblem::None: break;
        case PairsProblem::NoGoal:
            return FromCore(Shown().NoGoalMessage(platform::CurrentNumberFormat()));
        case PairsProblem::NoPartsAtHand: return kEmptyDrawerMessage;
        case PairsProblem::TooManyPartsAtHand:
            return QStringLiteral("库存中不同阻值太多（%1 个）：每臂两个电阻时最多用 %2 个")
                .arg(drawer_.Reading().values.size())
                .arg(kMostLegOfTwoValues);
        case PairsProblem::RangeReversed:
            return QStringLiteral("R1+R2 范围的下限超过上限，请调整范围");
        case PairsProblem::NoPairInRange:
            return QStringLiteral("此 R1+R2 范围内没有电阻组合，请放宽范围");
        case PairsProblem::GoalOutOfReach: {
            const QString reach = ReachText(answer.reach->lowest, answer.reach->highest,
                                            GoalAsTaken(), circuit.RoleUnit(Role::Goal));
            // A feedback divider's current rule bounds its lower resistor,
            // and so the reach: the user may lift it as well as the range.
            if (DividerCurrentBoundsPairs()) {
                return QStringLiteral(
                           "此 R1+R2 范围内、分压电流不低于引脚电流最大值 100 倍时 %1 只能在 %2 "
                           "之间，请调整目标或范围，或取消该限制")
                    .arg(GoalName(), reach);
            }
            return QStringLiteral("此 R1+R2 范围内 %1 只能在 %2 之间，请调整目标或范围")
                .arg(GoalName(), reach);
        }
        case PairsProblem::NoPairUnderSourceBound:
            return QStringLiteral("此 R1+R2 范围内没有 R1∥R2 不超过 %1 的组合，请放宽上限或范围")
                .arg(ResistanceText(Search().highestSourceResistance));
        case PairsProblem::GoalOutOfReachUnderBound:
            if (answer.leastSourceResistance) {
                return QStringLiteral(
                           "R1+R2 不低于 %1 时此 %2 需 R1∥R2 至少 %3，超过上限 %4；"
                           "请放宽上限或降低范围下限")
                    .arg(ResistanceText(Search().minTotal), GoalName(),
                         ShortResistanceText(*answer.leastSourceResistance),
                         ResistanceText(Search().highestSourceResistance));
            }
            return QStringLiteral("R1∥R2 不超过 %1 时 %2 只能在 %3 之间，请放宽上限")
                .arg(ResistanceText(Search().highestSourceResistance), GoalName(),
                     ReachText(answer.reach->lowest, answer.reach->highest,
                               circuit.Field(Role::Goal).Number().value_or(0),
                               circuit.RoleUnit(Role::Goal)));
    }
    return {};
}

bool PairFinder::DividerCurrentBoundsPairs() const {
    const std::optional<DeviceFigures> device = Shown().Device();
    return device && !FitsCalculatorsFields(*device) && minimumLoad_ && minimumLoad_->isEnabled() &&
           minimumLoad_->isChecked();
}

Circuit PairFinder::Shown() const {
    const std::optional<DeviceFigures> device = device_ ? device_->Figures() : std::nullopt;
    if (!device || device_->IsCalculatorsOwn()) return circuit_.Current();
    return circuit_.Current().WithDevice(*device);
}

// Every figure follows the device: its search's start, its least current,
// the columns and what a row's activation does.
void PairFinder::FollowDevice() {
    const std::optional<DeviceFigures> device = device_->Figures();
    if (!device) return ShowNoDevice();
    const PairSearch start = Shown().DefaultPairSearch();
    StartRangeAt(start);
    const bool feedback = !FitsCalculatorsFields(*device);
    if (minimumLoad_) SayMinimumLoad(start.regulatorMinimumLoad, feedback, *device);
    ShowDeviceLines(*device, feedback);
    TipDeviceColumns(*device, feedback);
    Refresh();
    // Room for the device's lines, its picture and the calculator's column.
    resize(std::max(width(), ColumnsWidth()), std::max(height(), sizeHint().height()));
}

// The own device out of order (on the way to the figure meant) is said
// once, by the goal line, and lists nothing; its range and switch stay
// as the user left them, not the calculator's own device's.
void PairFinder::ShowNoDevice() {
    deviceNote_->clear();
    deviceNote_->setVisible(false);
    feedbackPicture_->setVisible(false);
    table_->setColumnHidden(kCalculator, true);
    Refresh();
}

// The device's own range, where it is not the one the search had.
void PairFinder::StartRangeAt(const PairSearch& start) {
    if (start.minTotal != defaults_.minTotal || start.maxTotal != defaults_.maxTotal) {
        const QSignalBlocker quietMin(minTotal_), quietMax(maxTotal_);
        minTotal_->setValue(start.minTotal);
        maxTotal_->setValue(start.maxTotal);
    }
    defaults_ = start;
}

void PairFinder::SayMinimumLoad(double least, bool feedback, const DeviceFigures& device) {
    minimumLoad_->setText(
        (feedback ? QStringLiteral("只列分压电流不低于 %1 的组合（引脚电流最大值的 100 倍）(&M)")
                  : QStringLiteral("只列 R1 电流不低于 %1 的组合（稳压器的最小负载）(&M)"))
            .arg(PrefixedText(least, QStringLiteral("A"))));
    minimumLoad_->setAccessibleName(minimumLoad_->text().remove(QStringLiteral("(&M)")));
    minimumLoad_->setEnabled(least > 0);
    minimumLoad_->setToolTip(QStringLiteral("按最坏情况计：%1 取其公差上限，基准电压取 %2")
                                 .arg(feedback ? QStringLiteral("R2") : QStringLiteral("R1"),
                                      QuantityText(device.reference.minimum, kVolt)));
}

// The note, the feedback picture, the calculator's column and the hint.
void PairFinder::ShowDeviceLines(const DeviceFigures& device, bool feedback) {
    const QString note = DeviceNote(device, DeviceNoteFor::Rows);
    deviceNote_->setText(note);
    deviceNote_->setVisible(!note.isEmpty());
    feedbackPicture_->setVisible(feedback);
    table_->setColumnHidden(kCalculator, feedback || HasCalculatorsFigures(device));
    useHint_->setText(feedback ? kCopyHint : kUseHint);
}

void PairFinder::TipDeviceColumns(const DeviceFigures& device, bool feedback) {
    table_->setToolTip(feedback ? kFeedbackOrderTip : kRegulatorOrderTip);
    const RegulatorDevice ranges = SpreadRanges(device);
    table_->horizontalHeaderItem(kSpread)->setToolTip(
        QStringLiteral(
            "用所选系列公差的元件时 Vout 的最小值至最大值；另计基准电压 %1 与%2 %3 的范围")
            .arg(ReferenceRangeText(ranges),
                 feedback ? QStringLiteral("反馈端电流") : QStringLiteral("调整端电流"),
                 AdjustCurrentRangeText(ranges)));
}

// Reads the goal afresh, so the list follows the calculator's fields.
void PairFinder::Refresh() {
    NameColumns();
    if (device_ && !device_->Figures()) {
        goal_->setText(device_->Problem());
        rows_.clear();
        FillTable();
        return;
    }
    // A load or bound that is no resistance lists nothing and says why.
    if (load_ && !load_->Problem().isEmpty()) {
        goal_->setText(GoalLine() + QLatin1Char('\n') + load_->Problem());
        rows_.clear();
        FillTable();
        return;
    }
    const PairAnswer answer = Shown().FindPairs(Search());
    goal_->setText(answer.problem == PairsProblem::NoGoal
                       ? ProblemLine(answer)
                       : GoalLine() + (answer.problem == PairsProblem::None
                                           ? QString()
                                           : QLatin1Char('\n') + ProblemLine(answer)));
    rows_ = answer.rows;
    FillTable();
}

void PairFinder::FillTable() {
    const Circuit& circuit = circuit_.Current();
    const std::string_view unit = circuit.RoleUnit(Role::Goal);
    const std::size_t count = rows_.size();
    const auto pair = [this](std::size_t i) -> const StandardPair& { return rows_[i].pair; };
    // One precision a column: each figure at the most decimals any of its column shows.
    const QStringList results = AtOnePrecision(
        count, [&](std::size_t i) { return QuantityText(pair(i).result, unit); },
        [&](std::size_t i, int decimals) { return QuantityText(pair(i).result, unit, decimals); });
    const auto spread = [this](std::size_t i) { return *rows_[i].spread; };
    const QStringList spreads = AtOnePrecision(
        count,
        [&](std::size_t i) {
            return rows_[i].spread ? RangeText(spread(i).minimum, spread(i).maximum, unit)
                                   : QString();
        },
        [&](std::size_t i, int decimals) {
            return rows_[i].spread ? RangeText(spread(i).minimum, spread(i).maximum, unit, decimals)
                                   : QStringLiteral("—");
        });
    // Powers span microwatts to watts: each with its prefix, three digits.
    QStringList powers;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<PairLoads>& loads = rows_[i].loads;
        powers << (loads ? ThreeDigitPrefixedText(LargerWatts(*loads), QStringLiteral("W")) +
                               (NeedsMoreThanQuarterWatt(*loads) ? kAboveQuarterWatt : QString())
                         : QStringLiteral("—"));
    }
    table_->setRowCount(int(count));
    for (int row = 0; row < int(count); ++row) {
        const PairRow& found = rows_[std::size_t(row)];
        table_->setItem(row, kR1, LegCell(found.pair.leg1, found.pair.r1));
        table_->setItem(row, kR2, LegCell(found.pair.leg2, found.pair.r2));
        table_->setItem(row, kGoal, Cell(results[row]));
        table_->setItem(row, kError, Cell(PercentText(found.pair.relativeError, 2)));
        table_->setItem(row, kSpread, Cell(spreads[row]));
        table_->setItem(row, kPower, Cell(powers[row]));
        // What the calculator, solving with its own device, shows for the pair.
        const std::optional<Effect> calculator = circuit.PairEffect(found.pair.r1, found.pair.r2);
        if (device_)
            table_->setItem(row, kCalculator,
                            Cell(calculator ? QuantityText(*calculator) : QStringLiteral("—")));
    }
    KeepColumnsWide();
    if (!rows_.empty()) table_->setCurrentCell(0, 0);
}

// As wide as the cells, and never narrower than a column's usual texts, so
// that an empty or short list keeps its columns.
void PairFinder::KeepColumnsWide() {
    QHeaderView* header = table_->horizontalHeader();
    for (int column = 0; column < table_->columnCount(); ++column) {
        if (table_->isColumnHidden(column)) continue;
        const int expected = ExpectedWidth(*table_, column, legsOfTwo_->isChecked());
        table_->resizeColumnToContents(column);
        if (header->sectionSize(column) < expected) header->resizeSection(column, expected);
    }
}

// The goal line and the rows as text, each row's cells two blanks apart.
void PairFinder::CopyList() {
    QStringList lines{Calculator()->windowTitle() + QLatin1Char(' ') + goal_->text()};
    if (const QString device = DeviceLine(); !device.isEmpty()) lines << device;
    QStringList headers;
    for (int column = 0; column < table_->columnCount(); ++column)
        if (!table_->isColumnHidden(column))
            headers << table_->horizontalHeaderItem(column)->text();
    lines << headers.join(QStringLiteral("  "));
    for (int row = 0; row < table_->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table_->columnCount(); ++column)
            if (!table_->isColumnHidden(column)) cells << table_->item(row, column)->text();
        lines << cells.join(QStringLiteral("  "));
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// The device a copied list was worked for, and where a feedback device's
// resistors go; empty for the calculator's own.
QString PairFinder::DeviceLine() const {
    const std::optional<DeviceFigures> device = device_ ? device_->Figures() : std::nullopt;
    if (!device || device_->IsCalculatorsOwn()) return {};
    QString line = QStringLiteral("器件：") + FromCore(device->name);
    if (!FitsCalculatorsFields(*device))
        line += QStringLiteral("（上电阻 R1：输出至反馈端；下电阻 R2：反馈端至地）");
    return line;
}

void PairFinder::UsePair(int row) {
    if (row < 0 || row >= int(rows_.size())) return;
    // A feedback device's R1 and R2 mean the other resistors in the calculator.
    const std::optional<DeviceFigures> device = device_ ? device_->Figures() : std::nullopt;
    if (device && !FitsCalculatorsFields(*device)) {
        QStringList cells;
        for (int column = 0; column < table_->columnCount(); ++column)
            if (!table_->isColumnHidden(column))
                cells << table_->horizontalHeaderItem(column)->text() + QLatin1Char(' ') +
                             table_->item(row, column)->text();
        QApplication::clipboard()->setText(DeviceLine() + QLatin1Char('\n') +
                                           cells.join(QStringLiteral("  ")) + QLatin1Char('\n'));
        return;
    }
    const StandardPair& pair = rows_[std::size_t(row)].pair;
    circuit_.FieldOf(Role::R1)->ReplaceAsPaste(FieldText(pair.r1));
    circuit_.FieldOf(Role::R2)->ReplaceAsPaste(FieldText(pair.r2));
}

}  // namespace ohmira::windows
