#include "windows/PairFinder.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/UserText.h"
#include "windows/AccessibleNames.h"
#include "windows/EntryField.h"

namespace ohmira::windows {
namespace {

const ESeries kOfferedSeries[] = {ESeries::E12, ESeries::E24, ESeries::E96};
// The goal line names the fields' texts by this many characters at each end,
// so that it fits the finder's width.
constexpr qsizetype kGoalTextEnds = 12;
constexpr int kDefaultSeries = 1;  // E24
constexpr double kLowestTotal = 10;
constexpr double kHighestTotal = 2e6;

QDoubleSpinBox* MakeTotalBox(QWidget* parent, const char* name, double value) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(0);
    box->setRange(kLowestTotal, kHighestTotal);
    box->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    box->setSuffix(QStringLiteral(" Ω"));
    box->setValue(value);
    return box;
}

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

PairFinder::PairFinder(QMdiSubWindow* calculator, const CircuitFields& fields)
    : ToolWindow(calculator), fields_(fields) {
    ReadPairFinderAsDialog();
    setObjectName(QStringLiteral("PairFinder"));
    setWindowTitle(QStringLiteral("标准阻值组合"));
    BuildControls();
    for (EntryField* source : {fields_.goal, fields_.vin})
        if (source) connect(source, &EntryField::WholeTextChanged, this, &PairFinder::Refresh);
    Refresh();
}

void PairFinder::BuildControls() {
    goal_ = new QLabel(this);
    goal_->setObjectName(QStringLiteral("Goal"));
    goal_->setTextFormat(Qt::PlainText);
    // Whatever it says, the line never widens the finder.
    goal_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    series_ = new QComboBox(this);
    series_->setObjectName(QStringLiteral("Series"));
    for (const ESeries series : kOfferedSeries)
        series_->addItem(QString::fromLatin1(SeriesName(series).data()));
    series_->setCurrentIndex(kDefaultSeries);
    const PairSearch defaults;
    minTotal_ = MakeTotalBox(this, "MinTotal", defaults.minTotal);
    maxTotal_ = MakeTotalBox(this, "MaxTotal", defaults.maxTotal);
    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName(QStringLiteral("Pairs"));
    table_->setHorizontalHeaderLabels({QStringLiteral("R1"), QStringLiteral("R2"),
                                       GoalName(fields_.kind), QStringLiteral("误差")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control, as in any dialog; the arrows move in the list.
    table_->setTabKeyNavigation(false);

    auto* choices = new QGridLayout;
    auto* seriesLabel = new QLabel(QStringLiteral("系列(&S):"), this);
    seriesLabel->setBuddy(series_);
    auto* rangeLabel = new QLabel(QStringLiteral("R1+R2 范围(&A):"), this);
    rangeLabel->setBuddy(minTotal_);
    choices->addWidget(seriesLabel, 0, 0);
    choices->addWidget(series_, 0, 1, 1, 3);
    choices->addWidget(rangeLabel, 1, 0);
    choices->addWidget(minTotal_, 1, 1);
    choices->addWidget(new QLabel(QStringLiteral("–"), this), 1, 2);
    choices->addWidget(maxTotal_, 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(goal_);
    layout->addLayout(choices);
    layout->addWidget(table_);
    layout->addWidget(new QLabel(QStringLiteral("双击或按回车，把一行填入 R1 和 R2"), this));
    // Narrow enough to stand beside the main frame on a 1280-pixel screen.
    resize(390, 360);
    DescribePairFinderControls(*minTotal_, *maxTotal_, *table_);

    connect(series_, &QComboBox::currentIndexChanged, this, &PairFinder::Refresh);
    connect(minTotal_, &QDoubleSpinBox::valueChanged, this, &PairFinder::Refresh);
    connect(maxTotal_, &QDoubleSpinBox::valueChanged, this, &PairFinder::Refresh);
    connect(table_, &QTableWidget::activated, this,
            [this](const QModelIndex& index) { UsePair(index.row()); });
}

void PairFinder::ShowAtList() {
    ShowInFront();
    table_->setFocus(Qt::OtherFocusReason);
}

PairSearch PairFinder::Search() const {
    PairSearch search;
    search.series = kOfferedSeries[std::max(0, series_->currentIndex())];
    search.minTotal = minTotal_->value();
    search.maxTotal = maxTotal_->value();
    return search;
}

// Reads the goal afresh, so the list follows the calculator's fields.
void PairFinder::Refresh() {
    const QString problem = GoalProblem(fields_);
    if (!problem.isEmpty()) {
        goal_->setText(problem);
        pairs_.clear();
    } else {
        const auto shown = [](const EntryField* field) {
            return platform::UserTextForDisplay(field->WholeText(), kGoalTextEnds);
        };
        QString goal =
            QStringLiteral("目标：%1 %2 %3")
                .arg(GoalName(fields_.kind), shown(fields_.goal), GoalUnit(fields_.kind));
        if (fields_.vin) goal += QStringLiteral("（Vin %1 V）").arg(shown(fields_.vin));
        goal_->setText(goal);
        pairs_ = BestPairsFor(fields_, Search());
    }
    FillTable();
}

void PairFinder::FillTable() {
    table_->setRowCount(int(pairs_.size()));
    for (int row = 0; row < int(pairs_.size()); ++row) {
        const StandardPair& pair = pairs_[std::size_t(row)];
        const Effect result{GoalName(fields_.kind), pair.result, GoalUnit(fields_.kind)};
        table_->setItem(row, 0, Cell(ResistanceText(pair.r1)));
        table_->setItem(row, 1, Cell(ResistanceText(pair.r2)));
        table_->setItem(row, 2, Cell(QuantityText(result)));
        table_->setItem(row, 3, Cell(PercentText(pair.relativeError, 2)));
    }
    if (!pairs_.empty()) table_->setCurrentCell(0, 0);
}

void PairFinder::UsePair(int row) {
    if (row < 0 || row >= int(pairs_.size())) return;
    const StandardPair& pair = pairs_[std::size_t(row)];
    WriteLikePaste(fields_.r1, FieldText(pair.r1));
    WriteLikePaste(fields_.r2, FieldText(pair.r2));
}

}  // namespace ohmira::windows
