#include "windows/PairFinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "windows/Drawer.h"
#include "windows/EntryField.h"
#include "windows/LiveCircuit.h"
#include "windows/NumberBox.h"
#include "windows/ToolControls.h"
#include "windows/ToolTexts.h"

namespace ohmira::windows {
namespace {

const ESeries kOfferedSeries[] = {ESeries::E12, ESeries::E24, ESeries::E96};
constexpr int kFromDrawer = int(std::size(kOfferedSeries));  // the series box's last entry
constexpr double kLowestTotal = 10;
constexpr double kHighestTotal = 2e6;
enum Column { kR1, kR2, kGoal, kError, kSpread, kColumns };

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

int SeriesIndex(ESeries series) {
    for (int i = 0; i < int(std::size(kOfferedSeries)); ++i)
        if (kOfferedSeries[i] == series) return i;
    return 0;
}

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
    QTableWidgetItem* cell = Cell(FromCore(leg.text));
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
}

void PairFinder::BuildControls(const PairSearch& defaults) {
    goal_ = WrittenLine(this, "Goal");
    series_ = SeriesBox(this, kOfferedSeries, kDrawerEntry);
    series_->setCurrentIndex(SeriesIndex(defaults.series));
    auto* drawerButton = DrawerButton(this);
    connect(drawerButton, &QPushButton::clicked, this, &PairFinder::DrawerWanted);
    legsOfTwo_ =
        OptionBox(this, "LegsOfTwo", QStringLiteral("每臂最多 2 个电阻"), QLatin1Char('B'));
    legsOfTwo_->setToolTip(QStringLiteral("R1 和 R2 各可由两个电阻串联或并联而成"));
    connect(legsOfTwo_, &QCheckBox::toggled, this, &PairFinder::Refresh);
    minTotal_ = MakeTotalBox(this, "MinTotal", defaults.minTotal);
    maxTotal_ = MakeTotalBox(this, "MaxTotal", defaults.maxTotal);
    BuildTable();

    auto* choices = new QGridLayout;
    auto* seriesLabel = new QLabel(QStringLiteral("系列(&S):"), this);
    seriesLabel->setBuddy(series_);
    auto* rangeLabel = new QLabel(QStringLiteral("R1+R2 范围(&A):"), this);
    rangeLabel->setBuddy(minTotal_);
    choices->addWidget(seriesLabel, 0, 0);
    choices->addWidget(series_, 0, 1, 1, 2);
    choices->addWidget(drawerButton, 0, 3);
    choices->addWidget(rangeLabel, 1, 0);
    choices->addWidget(minTotal_, 1, 1);
    choices->addWidget(new QLabel(QStringLiteral("–"), this), 1, 2);
    choices->addWidget(maxTotal_, 1, 3);
    choices->addWidget(legsOfTwo_, 2, 0, 1, 4);
    if (defaults.regulatorMinimumLoad > 0) {
        minimumLoad_ =
            OptionBox(this, "MinimumLoad",
                      QStringLiteral("只列 R1 电流不低于 %1 的组合（稳压器的最小负载）")
                          .arg(PrefixedText(defaults.regulatorMinimumLoad, QStringLiteral("A"))),
                      QLatin1Char('M'));
        minimumLoad_->setChecked(true);
        choices->addWidget(minimumLoad_, 3, 0, 1, 4);
        connect(minimumLoad_, &QCheckBox::toggled, this, &PairFinder::Refresh);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(goal_);
    layout->addLayout(choices);
    layout->addWidget(table_);
    layout->addWidget(new QLabel(QStringLiteral("双击或按回车，把一行填入 R1 和 R2"), this));
    // Narrow enough to stand beside the main frame on a 1280-pixel screen.
    resize(390, 380);
    // The range's second end has no label of its own.
    minTotal_->setAccessibleName(QStringLiteral("R1+R2 范围下限 (Ω)"));
    maxTotal_->setAccessibleName(QStringLiteral("R1+R2 范围上限 (Ω)"));
    table_->setAccessibleName(QStringLiteral("标准阻值组合"));
    table_->setAccessibleDescription(QStringLiteral("按回车把所选的一行填入 R1 和 R2"));

    // Tab goes as the controls are laid out.
    QWidget* previous = series_;
    for (QWidget* next : std::initializer_list<QWidget*>{drawerButton, minTotal_, maxTotal_,
                                                         legsOfTwo_, minimumLoad_, table_}) {
        if (!next) continue;
        setTabOrder(previous, next);
        previous = next;
    }
    connect(series_, &QComboBox::currentIndexChanged, this, &PairFinder::Refresh);
    connect(minTotal_, &QDoubleSpinBox::valueChanged, this, &PairFinder::Refresh);
    connect(maxTotal_, &QDoubleSpinBox::valueChanged, this, &PairFinder::Refresh);
}

void PairFinder::BuildTable() {
    const Circuit& circuit = circuit_.Current();
    table_ = new QTableWidget(0, kColumns, this);
    table_->setObjectName(QStringLiteral("Pairs"));
    table_->setHorizontalHeaderLabels({QStringLiteral("R1"), QStringLiteral("R2"),
                                       FromCore(circuit.RoleName(Role::Goal)),
                                       QStringLiteral("误差"), QStringLiteral("公差范围")});
    QString spreadTip = QStringLiteral("用所选系列公差的元件时%1的最小值至最大值")
                            .arg(FromCore(circuit.RoleName(Role::Goal)));
    if (const auto device = circuit.PairSpreadDevice()) {
        spreadTip += QStringLiteral("；另计基准电压 %1 与调整端电流 %2 的范围")
                         .arg(ReferenceRangeText(*device), AdjustCurrentRangeText(*device));
    }
    table_->horizontalHeaderItem(kSpread)->setToolTip(spreadTip);
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    // Every column as wide as its cells, legs of two included; the last takes what is left.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control, as in any dialog; the arrows move in the list.
    table_->setTabKeyNavigation(false);
    connect(table_, &QTableWidget::activated, this,
            [this](const QModelIndex& index) { UsePair(index.row()); });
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
        search.series = kOfferedSeries[std::max(0, series)];
    }
    search.partsPerLeg = legsOfTwo_->isChecked() ? 2 : 1;
    search.minTotal = minTotal_->value();
    search.maxTotal = maxTotal_->value();
    if (minimumLoad_ && !minimumLoad_->isChecked()) search.regulatorMinimumLoad = 0;
    return search;
}

// "目标：Vout 5 V（Vin 12 V）"
QString PairFinder::GoalLine() {
    const Circuit& circuit = circuit_.Current();
    QString line = QStringLiteral("目标：%1 %2 %3")
                       .arg(FromCore(circuit.RoleName(Role::Goal)), circuit_.ShownText(Role::Goal),
                            FromCore(circuit.RoleUnit(Role::Goal)));
    if (circuit.HasRole(Role::Vin))
        line += QStringLiteral("（Vin %1 V）").arg(circuit_.ShownText(Role::Vin));
    return line;
}

QString PairFinder::ProblemLine(const PairAnswer& answer) const {
    const Circuit& circuit = circuit_.Current();
    switch (answer.problem) {
        case PairsProblem::None: break;
        case PairsProblem::NoGoal: return FromCore(circuit.NoGoalMessage());
        case PairsProblem::NoPartsAtHand:
            return QStringLiteral("库存为空：请点“库存…”写入或载入手头的阻值");
        case PairsProblem::TooManyPartsAtHand:
            return QStringLiteral("库存中不同阻值太多（%1 个）：每臂两个电阻时最多用 %2 个")
                .arg(drawer_.Reading().values.size())
                .arg(kMostLegOfTwoValues);
        case PairsProblem::RangeReversed:
            return QStringLiteral("R1+R2 范围的下限超过上限，请调整范围");
        case PairsProblem::NoPairInRange:
            return QStringLiteral("此 R1+R2 范围内没有电阻组合，请放宽范围");
        case PairsProblem::GoalOutOfReach:
            return QStringLiteral("此 R1+R2 范围内 %1 只能在 %2 之间，请调整目标或范围")
                .arg(FromCore(circuit.RoleName(Role::Goal)),
                     RangeText(answer.reach->lowest, answer.reach->highest,
                               circuit.RoleUnit(Role::Goal)));
    }
    return {};
}

// Reads the goal afresh, so the list follows the calculator's fields.
void PairFinder::Refresh() {
    const PairAnswer answer = circuit_.Current().FindPairs(Search());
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
    table_->setRowCount(int(rows_.size()));
    for (int row = 0; row < int(rows_.size()); ++row) {
        const PairRow& found = rows_[std::size_t(row)];
        table_->setItem(row, kR1, LegCell(found.pair.leg1, found.pair.r1));
        table_->setItem(row, kR2, LegCell(found.pair.leg2, found.pair.r2));
        table_->setItem(row, kGoal, Cell(QuantityText(found.pair.result, unit)));
        table_->setItem(row, kError, Cell(PercentText(found.pair.relativeError, 2)));
        table_->setItem(
            row, kSpread,
            Cell(found.spread ? RangeText(found.spread->minimum, found.spread->maximum, unit)
                              : QStringLiteral("—")));
    }
    if (!rows_.empty()) table_->setCurrentCell(0, 0);
}

void PairFinder::UsePair(int row) {
    if (row < 0 || row >= int(rows_.size())) return;
    const StandardPair& pair = rows_[std::size_t(row)].pair;
    circuit_.FieldOf(Role::R1)->ReplaceAsPaste(FieldText(pair.r1));
    circuit_.FieldOf(Role::R2)->ReplaceAsPaste(FieldText(pair.r2));
}

}  // namespace ohmira::windows
