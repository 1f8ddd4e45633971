#include "windows/NetworkFinder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

#include "core/FieldReading.h"
#include "core/NetworkShape.h"
#include "platform/RegionalSettings.h"
#include "platform/UserText.h"
#include "windows/Drawer.h"
#include "windows/EntryField.h"
#include "windows/LiveCircuit.h"
#include "windows/NetworkPicture.h"
#include "windows/OfferedSeries.h"
#include "windows/ToolControls.h"
#include "windows/ToolTexts.h"

namespace ohmira::windows {
namespace {

constexpr int kDefaultSeries = kNetworkFinderSeries.IndexOf(ESeries::E24);
constexpr int kFromDrawer = int(std::size(kNetworkFinderSeries));
constexpr int kDefaultMaxParts = 2;
constexpr std::size_t kNetworksListed = 12;
enum Column { kNetwork, kValue, kError, kParts, kEffect, kColumns };

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

NetworkFinder::NetworkFinder(QMdiSubWindow* calculator, LiveCircuit& circuit, Drawer& drawer)
    : ToolWindow(calculator), circuit_(circuit), drawer_(drawer) {
    setObjectName(QStringLiteral("NetworkFinder"));
    setWindowTitle(QStringLiteral("电阻组合凑值"));
    BuildControls();
    // Room for the newest search beside older ones that still run, yet few
    // enough that quick typing cannot fill the memory with searches whose
    // answers go nowhere.
    constexpr int kFewestSearchers = 2, kMostSearchers = 4;
    searchers_.setMaxThreadCount(
        std::clamp(QThread::idealThreadCount(), kFewestSearchers, kMostSearchers));
    connect(&circuit_, &LiveCircuit::Changed, this, [this](Role role) {
        // The value a row put in is that row's network: the list stays.
        if (role == resistor_ && circuit_.FieldOf(role)->WholeText() != chosenText_) {
            Refresh();
        } else {
            FillTable();  // what the circuit gives follows the other fields
        }
    });
    connect(&drawer_, &Drawer::Changed, this, [this] {
        if (source_->currentIndex() == kFromDrawer) Refresh();
    });
}

// A search under way runs to its end; its answer goes nowhere.
NetworkFinder::~NetworkFinder() {
    searchers_.clear();
    searchers_.waitForDone();
}

void NetworkFinder::BuildControls() {
    // Made in tab order: the target, the choices, the list, the copy button.
    target_ = WrittenLine(this, "Target");
    MakeChoices();
    BuildTable();
    copy_ = new QPushButton(kCopyButtonText, this);
    copy_->setObjectName(QStringLiteral("Copy"));
    copy_->setToolTip(QStringLiteral("把组合清单作为文本放到剪贴板"));
    LayOut();
    FitColumns();
    FitListHeight();
    ConnectControls();
}

// The series or the drawer, and how many resistors a network may have.
void NetworkFinder::MakeChoices() {
    source_ = SeriesBox(this, kNetworkFinderSeries, kDrawerEntry);
    source_->setCurrentIndex(kDefaultSeries);
    maxParts_ = new QComboBox(this);
    maxParts_->setObjectName(QStringLiteral("MaxParts"));
    for (int parts = 1; parts <= kMostNetworkParts; ++parts)
        maxParts_->addItem(QStringLiteral("%1 个").arg(parts));
    maxParts_->setCurrentIndex(kDefaultMaxParts - 1);
    drawerButton_ = DrawerButton(this);
}

void NetworkFinder::BuildTable() {
    table_ = new QTableWidget(0, kColumns, this);
    table_->setObjectName(QStringLiteral("Networks"));
    table_->setAccessibleName(QStringLiteral("电阻组合"));
    table_->setAccessibleDescription(QStringLiteral("按回车把所选组合的阻值填入输入框"));
    table_->setHorizontalHeaderLabels({QStringLiteral("组合"), QStringLiteral("阻值"),
                                       QStringLiteral("误差"), QStringLiteral("电阻数"),
                                       QStringLiteral("电路结果")});
    MakeTableBehave();
}

// Rows of drawings, whole rows chosen one at a time, nothing edited.
void NetworkFinder::MakeTableBehave() {
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    table_->setIconSize(NetworkPictureSize());
    // Every row as high as a drawing or a line, whichever is higher.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(
        std::max(NetworkPictureSize().height(), fontMetrics().height()) + 4);
    // The columns are sized by FitColumns; the last takes what is left.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);  // Tab goes on to the next control
}

// The target above the choices, the list, and the hint with the copy button below.
void NetworkFinder::LayOut() {
    auto* choices = new QGridLayout;
    auto* sourceLabel = new QLabel(kSeriesLabelText, this);
    sourceLabel->setBuddy(source_);
    auto* partsLabel = new QLabel(QStringLiteral("最多电阻数(&P):"), this);
    partsLabel->setBuddy(maxParts_);
    choices->addWidget(sourceLabel, 0, 0);
    choices->addWidget(source_, 0, 1);
    choices->addWidget(drawerButton_, 0, 2);
    choices->addWidget(partsLabel, 1, 0);
    choices->addWidget(maxParts_, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("双击或按回车，把一行的阻值填入输入框"), this), 1);
    bottom->addWidget(copy_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(target_);
    layout->addLayout(choices);
    layout->addWidget(table_, 1);
    layout->addLayout(bottom);
}

// Tall enough for the whole list.
void NetworkFinder::FitListHeight() {
    const int listHeight = table_->horizontalHeader()->sizeHint().height() +
                           int(kNetworksListed) * table_->verticalHeader()->defaultSectionSize() +
                           2 * table_->frameWidth() +
                           table_->verticalHeader()->defaultSectionSize() / 2;
    resize(minimumSizeHint().width(),
           sizeHint().height() - table_->sizeHint().height() + listHeight);
}

void NetworkFinder::ConnectControls() {
    connect(source_, &QComboBox::currentIndexChanged, this, &NetworkFinder::Refresh);
    connect(maxParts_, &QComboBox::currentIndexChanged, this, &NetworkFinder::Refresh);
    connect(drawerButton_, &QPushButton::clicked, this, &NetworkFinder::DrawerWanted);
    connect(copy_, &QPushButton::clicked, this, &NetworkFinder::CopyList);
    connect(table_, &QTableWidget::activated, this,
            [this](const QModelIndex& index) { UseNetwork(index.row()); });
}

void NetworkFinder::ShowFor(Role resistor) {
    const bool retargeted = std::exchange(resistor_, resistor) != resistor;
    if (retargeted || ticket_ == 0) Refresh();
    ShowInFront();
    table_->setFocus(Qt::OtherFocusReason);
}

NetworkSearch NetworkFinder::Search() const {
    NetworkSearch search;
    const int source = source_->currentIndex();
    if (source == kFromDrawer) {
        search.series = std::nullopt;
        search.partsAtHand = drawer_.Reading().values;
    } else {
        search.series = kNetworkFinderSeries[std::max(0, source)];
    }
    search.partsAtHandTolerancePercent = drawer_.TolerancePercent();
    search.maxParts = maxParts_->currentIndex() + 1;
    search.count = kNetworksListed;
    search.order = NetworkOrder::Technician;
    return search;
}

// Asks the search thread; what an older request would find no longer matters.
void NetworkFinder::Refresh() {
    const quint64 ticket = ++ticket_;
    const FieldValue field = circuit_.Current().Field(resistor_);
    const NetworkSearch search = Search();
    chosenText_.clear();
    targetLine_ = TargetLine();
    target_->setText(targetLine_ + QStringLiteral("\n正在查找…"));
    searchers_.start([this, ticket, field, search] {
        if (ticket != ticket_) return;
        NetworkAnswer answer = FindNetworks(field, search);
        QMetaObject::invokeMethod(
            this,
            [this, ticket, answer = std::move(answer)] {
                if (ticket == ticket_) Show(answer);
            },
            Qt::QueuedConnection);
    });
}

void NetworkFinder::Show(const NetworkAnswer& answer) {
    shownTicket_ = ticket_;
    problem_ = ProblemLine(answer);
    target_->setText(problem_.isEmpty() ? targetLine_ : problem_);
    networks_ = answer.networks;
    FillTable();
    if (!networks_.empty()) table_->setCurrentCell(0, 0);  // a new list starts at its best
}

// "目标：R1 714.29 Ω（E24 ±5%，最多 2 个）"
QString NetworkFinder::TargetLine() const {
    return QStringLiteral("目标：%1 %2 Ω（%3，最多 %4）")
        .arg(FromCore(circuit_.Current().RoleName(resistor_)), circuit_.ShownText(resistor_),
             source_->currentText(), maxParts_->currentText());
}

QString NetworkFinder::ProblemLine(const NetworkAnswer& answer) const {
    if (answer.fieldProblem != ResistorProblem::None) {
        return ResistorProblemText(answer.fieldProblem,
                                   FromCore(circuit_.Current().RoleName(resistor_)),
                                   circuit_.ShownText(resistor_));
    }
    if (!answer.refusal) return {};
    switch (*answer.refusal) {
        case NetworkRefusal::NoValues: return kEmptyDrawerMessage;
        case NetworkRefusal::TooManyValues:
            return FromCore(TooManyNetworkValuesText(drawer_.Reading().values.size(),
                                                     maxParts_->currentIndex() + 1));
        case NetworkRefusal::TargetOutOfRange:
        case NetworkRefusal::ValueOutOfRange:
        case NetworkRefusal::PartsOutOfRange: break;
    }
    return QStringLiteral("这些阻值凑不出组合");
}

void NetworkFinder::FillTable() {
    const Circuit& circuit = circuit_.Current();
    const QColor ink = palette().color(QPalette::Text);
    const QColor selectedInk = palette().color(QPalette::HighlightedText);
    table_->setRowCount(int(networks_.size()));
    for (int row = 0; row < int(networks_.size()); ++row) {
        const Network& network = networks_[std::size_t(row)];
        auto* text = Cell(NetworkText(network.text), Qt::AlignLeft);
        text->setToolTip(text->text());
        if (const auto shape = ShapeOf(network)) {
            QIcon picture(NetworkPicture(*shape, ink, devicePixelRatioF()));
            picture.addPixmap(NetworkPicture(*shape, selectedInk, devicePixelRatioF()),
                              QIcon::Selected);
            text->setIcon(picture);
        }
        table_->setItem(row, kNetwork, text);
        table_->setItem(row, kValue, Cell(ShortResistanceText(network.ohms)));
        table_->setItem(row, kError, Cell(FinePercentText(network.relativeError)));
        table_->setItem(row, kParts, Cell(QString::number(network.parts.size())));
        // What the circuit gives with the value as the field would hold it.
        const auto effect = circuit.EffectOf(
            resistor_,
            ReadField(ChosenValueText(network.ohms).toStdString(), platform::CurrentNumberFormat())
                .value);
        table_->setItem(
            row, kEffect,
            Cell(effect ? FromCore(effect->name) + QLatin1Char(' ') + QuantityText(*effect)
                        : QStringLiteral("—")));
    }
    FitColumns();
}

// Every column as wide as its widest cell or its header, with air on both
// sides; the networks' column never narrower than a long network of four
// parts needs, so that the window keeps its width while lists come and go,
// and wider where a list holds a longer one. The table asks for the sum, so
// the window never cuts a column.
void NetworkFinder::FitColumns() {
    QHeaderView* header = table_->horizontalHeader();
    const int air = 2 * fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const QString longNetwork = NetworkText("8.87k + (8.87k ∥ (8.87k + 8.87k))");
    const QAbstractItemView& view = *table_;
    int total = 0;
    for (int column = 0; column < kColumns; ++column) {
        int width = std::max(view.sizeHintForColumn(column), header->sectionSizeHint(column));
        if (column == kNetwork) {
            width = std::max(width, table_->iconSize().width() +
                                        fontMetrics().horizontalAdvance(longNetwork) + air);
        }
        width += air;
        header->resizeSection(column, width);
        total += width;
    }
    table_->setMinimumWidth(total + 2 * table_->frameWidth() +
                            table_->verticalScrollBar()->sizeHint().width());
}

void NetworkFinder::UseNetwork(int row) {
    if (row < 0 || row >= int(networks_.size())) return;
    chosenText_ = ChosenValueText(networks_[std::size_t(row)].ohms);
    circuit_.FieldOf(resistor_)->ReplaceAsPaste(chosenText_);
}

void NetworkFinder::CopyList() {
    QStringList lines{Calculator()->windowTitle() + QLatin1Char(' ') +
                      (problem_.isEmpty() ? targetLine_ : problem_)};
    for (int row = 0; row < table_->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < kColumns; ++column)
            cells << table_->item(row, column)->text();
        lines << cells.join(QStringLiteral("  "));
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

}  // namespace ohmira::windows
