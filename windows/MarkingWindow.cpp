/*
 * Reads a resistor's marking from picked colour swatches or from a typed code, and offers the
 * value to the calculator's field or the drawer. Swatch picks, band count changes and edits of the
 * code box set fromCode_ and end in Refresh, which reads the source in force and passes the result
 * to ShowReading. That stores it in reading_, writes the lines and enables the buttons. FillField
 * and AddToDrawer take their value from ChosenPart, so they act on one unambiguous resistor or do
 * nothing. Refresh also runs when the circuit changes.
 */
#include "windows/MarkingWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ResistanceText.h"
#include "platform/UserText.h"
#include "windows/BandColours.h"
#include "windows/Drawer.h"
#include "windows/EntryField.h"
#include "windows/LiveCircuit.h"
#include "windows/OfferedSeries.h"
#include "windows/ResistorPicture.h"
#include "windows/ToolControls.h"
#include "windows/ToolTexts.h"

namespace ohmira::windows {
namespace {

// Also the offset between the combo box and the band count: index 0 stands for three bands, index
// 1 for four.
constexpr int kFewestBands = 3;
constexpr QSize kSwatchSize(30, 16);
constexpr QSize kSwatchCell(56, 48);  // room for "±0.05%" under the paint
// A typed text is named by this many characters at each end.
constexpr qsizetype kQuotedEnds = 12;

// Where each band count starts: 1 kΩ, at ±5 % from four bands on, ±1 % and
// 100 ppm/K from five.
std::vector<BandColour> StartingBands(int count) {
    using enum BandColour;
    // Brown, Black, Red is 10 × 100, and with five or six bands Brown, Black, Black, Brown is 100
    // × 10, so the value is 1 kΩ either way. The default case serves six bands.
    switch (count) {
        case 3: return {Brown, Black, Red};
        case 4: return {Brown, Black, Red, Gold};
        case 5: return {Brown, Black, Black, Brown, Brown};
        default: return {Brown, Black, Black, Brown, Brown, Brown};
    }
}

// "×100", "×4.7k" style: the multiplier with the prefix a technician says.
QString MultiplierText(int exponent) {
    // The table starts at exponent -3, hence the shift by 3 below: exponent 3 takes index 6,
    // "×1k". Its 13 entries cover -3 to 9, and the index is not checked, so a caller must stay in
    // that range.
    static const char* const kPowers[] = {"×0.001", "×0.01", "×0.1", "×1",   "×10",   "×100", "×1k",
                                          "×10k",   "×100k", "×1M",  "×10M", "×100M", "×1G"};
    return QString::fromUtf8(kPowers[exponent + 3]);
}

// The swatch's paint with an edge in the theme's text colour, so that white
// shows on a light list and black on a dark one.
QIcon SwatchIcon(BandColour colour, const QPalette& palette, qreal ratio) {
    // The pixmap is sized in device pixels but painted in logical units: at a ratio of 2 it holds
    // 60 x 32 pixels, and the drawing below still works in 30 x 16.
    QPixmap pixmap(kSwatchSize * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(palette.color(QPalette::Text), 1));
    painter.setBrush(BandPaint(colour));
    // A pen 1 wide straddles its path, so the path runs half a unit inside the swatch, from 0.5 to
    // 29.5 across. The whole edge then falls within the 30 units and is not cut off.
    painter.drawRect(QRectF(0.5, 0.5, kSwatchSize.width() - 1, kSwatchSize.height() - 1));
    // The picked swatch keeps its true paint: no selection tint over it.
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

QString KindText(MarkingKind kind) {
    switch (kind) {
        case MarkingKind::Bands: return QStringLiteral("色环");
        case MarkingKind::ThreeDigitCode: return QStringLiteral("三位数字代码");
        case MarkingKind::FourDigitCode: return QStringLiteral("四位数字代码");
        case MarkingKind::RCode: return QStringLiteral("R 作小数点的代码");
        case MarkingKind::RkmCode: return QStringLiteral("RKM 代码");
        case MarkingKind::Eia96Code: return QStringLiteral("EIA-96 代码");
        case MarkingKind::ZeroOhmLink: return QStringLiteral("零欧姆跳线");
    }
    return {};
}

QString ColourList() {
    QStringList names;
    for (const BandColour colour : kBandColours) names << BandColourName(colour);
    return names.join(QLatin1Char(' '));
}

// Puts a refused reading into words, or gives an empty string when there is no problem. The caller
// says whether the reading came from bands, because a leading zero is explained differently for a
// band and for a digit code. The typed text is quoted as given, so the caller shortens it first.
QString ProblemText(const MarkingReading& reading, bool bands, const QString& typed) {
    const QString band = reading.colour ? BandColourName(*reading.colour) : QString();
    switch (reading.problem) {
        case MarkingProblem::None: break;
        case MarkingProblem::Empty: return QStringLiteral("请选色环，或输入元件上印的代码");
        case MarkingProblem::BandCount: return QStringLiteral("色环须为 3 到 6 环");
        case MarkingProblem::NotADigit:
            return QStringLiteral("第 %1 环“%2”不能作数字环").arg(reading.place).arg(band);
        case MarkingProblem::NotAMultiplier:
            return QStringLiteral("第 %1 环“%2”不能作倍率环").arg(reading.place).arg(band);
        case MarkingProblem::NotATolerance:
            return QStringLiteral("第 %1 环“%2”不能作公差环").arg(reading.place).arg(band);
        case MarkingProblem::NotATemperatureCoefficient:
            return QStringLiteral("第 %1 环“%2”不能作温度系数环").arg(reading.place).arg(band);
        case MarkingProblem::LeadingZero:
            return bands ? QStringLiteral("第 1 环“%1”不能作首位数字").arg(band)
                         : QStringLiteral("数字代码不以 0 开头（“0”“00”“000”是零欧姆跳线）");
        case MarkingProblem::UnreadableCode:
            // Both texts go in with one call to arg, so a "%2" inside the user's text is not taken
            // for a place to fill.
            return QStringLiteral("读不出“%1”：可输入 472、4701、4R7、4K7、01C，或色环颜色 %2")
                .arg(typed, ColourList());
        case MarkingProblem::Eia96Index:
            return QStringLiteral("EIA-96 代码的前两位须在 01 到 96 之间");
    }
    return {};
}

}  // namespace

MarkingWindow::MarkingWindow(QMdiSubWindow* calculator, LiveCircuit& circuit, Drawer& drawer)
    : ToolWindow(calculator), circuit_(circuit), drawer_(drawer) {
    setObjectName(QStringLiteral("MarkingReader"));
    setWindowTitle(QStringLiteral("识别元件标记"));
    // The controls must exist before SetBandCount, which fills and shows the rows and then runs
    // Refresh over the lines, the picture and the buttons.
    BuildControls();
    const std::vector<BandColour> six = StartingBands(kMostBands);
    const std::vector<BandColour> four = StartingBands(4);
    // The six-band start goes in first and the four-band start over its front, leaving Brown,
    // Black, Red, Gold, Brown, Brown. The fifth and sixth places thus hold a colour before they
    // are first shown.
    std::copy(six.begin(), six.end(), picks_.begin());
    std::copy(four.begin(), four.end(), picks_.begin());
    SetBandCount(4);
    // What the circuit gives follows the other fields.
    connect(&circuit_, &LiveCircuit::Changed, this, &MarkingWindow::Refresh);
}

void MarkingWindow::BuildControls() {
    // Built and laid out from the top down: Tab goes in the same order.
    auto* layout = new QVBoxLayout(this);
    target_ = WrittenLine(this, "Target");
    layout->addWidget(target_);
    layout->addLayout(MakeCountRow());
    layout->addLayout(MakeBandRows());
    picture_ = new ResistorPicture(this);
    picture_->setObjectName(QStringLiteral("Picture"));
    layout->addWidget(picture_, 0, Qt::AlignHCenter);
    layout->addLayout(MakeCodeRow());
    layout->addWidget(MakeCodeNote());
    MakeReadingLines(*layout);
    layout->addStretch(1);
    layout->addLayout(MakeButtons());
    // Connected last: adding the first item to the band count box makes it current, and a
    // connected handler would call SetBandCount while the rows are still missing.
    ConnectControls();
}

QHBoxLayout* MarkingWindow::MakeCountRow() {
    count_ = new QComboBox(this);
    count_->setObjectName(QStringLiteral("BandCount"));
    count_->setAccessibleName(QStringLiteral("色环数"));
    // The items must run upwards from kFewestBands without a gap, because the count is worked out
    // from the index.
    for (int count = kFewestBands; count <= kMostBands; ++count)
        count_->addItem(QStringLiteral("%1 环").arg(count));
    auto* countLabel = new QLabel(QStringLiteral("色环数(&N):"), this);
    countLabel->setBuddy(count_);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(countLabel);
    countRow->addWidget(count_);
    countRow->addStretch(1);
    return countRow;
}

// One row of swatches a band, each beside its label.
QGridLayout* MarkingWindow::MakeBandRows() {
    auto* grid = new QGridLayout;
    for (int band = 0; band < kMostBands; ++band) {
        QListWidget* row = MakeSwatchRow(band);
        auto* label = new QLabel(this);
        // The label is still empty here; NameBandRow gives it its text and Alt key, which the
        // buddy then directs to this row.
        label->setBuddy(row);
        rowLabels_[std::size_t(band)] = label;
        grid->addWidget(label, band, 0);
        grid->addWidget(row, band, 1);
    }
    return grid;
}

// The swatches side by side in one line, every colour shown whole.
QListWidget* MarkingWindow::MakeSwatchRow(int band) {
    auto* row = new QListWidget(this);
    row->setObjectName(QStringLiteral("Band%1").arg(band + 1));
    row->setViewMode(QListView::IconMode);
    row->setFlow(QListView::LeftToRight);
    row->setWrapping(false);
    row->setMovement(QListView::Static);
    row->setResizeMode(QListView::Adjust);
    row->setGridSize(kSwatchCell);
    row->setIconSize(kSwatchSize);
    row->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->setSelectionMode(QAbstractItemView::SingleSelection);
    row->setFixedHeight(kSwatchCell.height() + 2 * row->frameWidth() + 4);
    // With the scroll bars off, the row has to be wide enough for all colours: one cell of 56 for
    // each, plus the frame on both sides and 4 to spare.
    row->setMinimumWidth(int(std::size(kBandColours)) * kSwatchCell.width() +
                         2 * row->frameWidth() + 4);
    rows_[std::size_t(band)] = row;
    // The handler gets the row's index in the list, which PickBand looks up in rowColours_ for the
    // same band.
    connect(row, &QListWidget::currentRowChanged, this,
            [this, band](int picked) { PickBand(band, picked); });
    return row;
}

QHBoxLayout* MarkingWindow::MakeCodeRow() {
    code_ = new QLineEdit(this);
    code_->setObjectName(QStringLiteral("Code"));
    code_->setAccessibleName(QStringLiteral("印字代码或色环颜色"));
    code_->setPlaceholderText(QStringLiteral("如 472、4K7、01C，或 黄 紫 红 金"));
    auto* codeLabel = new QLabel(QStringLiteral("代码(&D):"), this);
    codeLabel->setBuddy(code_);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(codeLabel);
    codeRow->addWidget(code_, 1);
    return codeRow;
}

// The drawer reads a typed figure as ohms; the code box reads what is
// printed on a part, where the last digit is the multiplier.
QLabel* MarkingWindow::MakeCodeNote() {
    auto* note = WrittenLine(this, "CodeNote");
    note->setText(QStringLiteral(
        "此处按元件上印的代码读：“100”是 10 Ω（10 后加 0 个零）。库存里写的“100”仍是 100 Ω。"));
    return note;
}

// The value read, its details, its series, the bands reversed and its effect.
void MarkingWindow::MakeReadingLines(QVBoxLayout& layout) {
    value_ = WrittenLine(this, "Value");
    details_ = WrittenLine(this, "Details");
    series_ = WrittenLine(this, "SeriesLine");
    reversed_ = WrittenLine(this, "Reversed");
    effect_ = WrittenLine(this, "Effect");
    // The lines are laid out in the order in which they are read. ShowReading hides the ones below
    // the value that have nothing to say.
    for (QLabel* line : {value_, details_, series_, reversed_, effect_}) layout.addWidget(line);
}

QHBoxLayout* MarkingWindow::MakeButtons() {
    fill_ = new QPushButton(QStringLiteral("填入(&F)"), this);
    fill_->setObjectName(QStringLiteral("Fill"));
    fill_->setToolTip(QStringLiteral("把阻值填入输入框（回车）"));
    addToDrawer_ = new QPushButton(QStringLiteral("加入库存(&A)"), this);
    addToDrawer_->setObjectName(QStringLiteral("AddToDrawer"));
    addToDrawer_->setToolTip(QStringLiteral("把阻值（不是代码）加入我的库存"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(fill_);
    buttons->addWidget(addToDrawer_);
    return buttons;
}

void MarkingWindow::ConnectControls() {
    connect(count_, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetBandCount(index + kFewestBands); });
    connect(code_, &QLineEdit::textChanged, this, &MarkingWindow::ReadCodeBox);
    connect(fill_, &QPushButton::clicked, this, &MarkingWindow::FillField);
    connect(addToDrawer_, &QPushButton::clicked, this, &MarkingWindow::AddToDrawer);
}

// The window keeps its picks and typed code when it is shown for another resistor. Refresh comes
// before the window is raised, so that the heading and the effect line already name the new one.
void MarkingWindow::ShowFor(Role resistor) {
    resistor_ = resistor;
    Refresh();
    ShowInFront();
    rows_[0]->setFocus(Qt::OtherFocusReason);
}

// Three and four bands have two digits, five and six have three, and the rest follow in a fixed
// order. With five bands, bands 0 to 2 are digits, 3 is the multiplier and 4 the tolerance; band 5
// is the temperature coefficient of a six-band part. With three bands, the last is the multiplier
// and no tolerance follows.
MarkingWindow::Place MarkingWindow::PlaceOf(int band) const {
    const int digits = bandCount_ <= 4 ? 2 : 3;
    if (band < digits) return Place::Digit;
    if (band == digits) return Place::Multiplier;
    if (band == digits + 1) return Place::Tolerance;
    return Place::TemperatureCoefficient;
}

// The colours that may stand in the band's place, each with its name and
// its meaning there.
void MarkingWindow::FillSwatchRow(int band, BandColour fallback) {
    QListWidget* row = rows_[std::size_t(band)];
    const Place place = PlaceOf(band);
    std::vector<BandColour>& colours = rowColours_[std::size_t(band)];
    // This list and the swatches are filled side by side, so that row n of the widget is colour n
    // here. PickBand and KeepPick depend on that match.
    colours.clear();
    // Lasts until the end of the method, so neither clear() nor the selection made in KeepPick
    // reaches PickBand while the row is half filled.
    const QSignalBlocker quiet(row);
    row->clear();
    for (const BandColour colour : kBandColours) {
        const std::optional<SwatchMeaning> meaning = MeaningOf(colour, place, band);
        if (!meaning) continue;
        AddSwatch(*row, colour, *meaning);
        colours.push_back(colour);
    }
    NameBandRow(band, PlaceName(place));
    KeepPick(band, fallback);
}

// What a colour means in the band's place, and how a screen reader says it;
// nothing where it may not stand there (black as the first digit).
std::optional<MarkingWindow::SwatchMeaning> MarkingWindow::MeaningOf(BandColour colour, Place place,
                                                                     int band) {
    switch (place) {
        case Place::Digit: {
            const auto digit = BandDigit(colour);
            // A leading black would make the first digit zero, so the first row does not offer it.
            if (!digit || (band == 0 && *digit == 0)) return std::nullopt;
            return SwatchMeaning{QString::number(*digit), QStringLiteral("数字 %1").arg(*digit)};
        }
        case Place::Multiplier: {
            const auto exponent = BandMultiplierExponent(colour);
            if (!exponent) return std::nullopt;
            const QString meaning = MultiplierText(*exponent);
            return SwatchMeaning{meaning, QStringLiteral("倍率 %1").arg(meaning)};
        }
        case Place::Tolerance: {
            const auto tolerance = BandTolerancePercent(colour);
            if (!tolerance) return std::nullopt;
            const QString meaning = ToleranceText(*tolerance);
            return SwatchMeaning{meaning, QStringLiteral("公差 %1").arg(meaning)};
        }
        case Place::TemperatureCoefficient: {
            const auto tempco = BandTemperatureCoefficient(colour);
            if (!tempco) return std::nullopt;
            return SwatchMeaning{QString::number(*tempco),
                                 QStringLiteral("温度系数 %1 ppm/K").arg(*tempco)};
        }
    }
    return std::nullopt;
}

QString MarkingWindow::PlaceName(Place place) {
    switch (place) {
        case Place::Digit: return QStringLiteral("数字");
        case Place::Multiplier: return QStringLiteral("倍率");
        case Place::Tolerance: return QStringLiteral("公差");
        case Place::TemperatureCoefficient: return QStringLiteral("温度系数");
    }
    return {};
}

void MarkingWindow::AddSwatch(QListWidget& row, BandColour colour, const SwatchMeaning& meaning) {
    // Passing the row as parent appends the item to it and makes the row its owner. The text has
    // two lines: the colour's name and its short meaning, such as the digit.
    auto* item =
        new QListWidgetItem(SwatchIcon(colour, row.palette(), devicePixelRatioF()),
                            BandColourName(colour) + QLatin1Char('\n') + meaning.shown, &row);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A screen reader says the colour first, then what it means here.
    item->setData(Qt::AccessibleTextRole, BandColourName(colour));
    item->setData(Qt::AccessibleDescriptionRole, meaning.spoken);
    item->setToolTip(BandColourName(colour) + QLatin1Char(' ') + meaning.spoken);
}

void MarkingWindow::NameBandRow(int band, const QString& placeName) {
    // The band number fills both places marked %1: band 0 as a digit reads 第1环 数字(&1): and is
    // reached with Alt+1.
    rowLabels_[std::size_t(band)]->setText(
        QStringLiteral("第%1环 %2(&%1):").arg(band + 1).arg(placeName));
    rows_[std::size_t(band)]->setAccessibleName(
        QStringLiteral("第%1环 %2").arg(band + 1).arg(placeName));
}

// The band keeps its colour where the colour may stand in its new place.
void MarkingWindow::KeepPick(int band, BandColour fallback) {
    QListWidget* row = rows_[std::size_t(band)];
    const std::vector<BandColour>& colours = rowColours_[std::size_t(band)];
    // Laid out now, so that the arrows find their neighbours at once.
    row->doItemsLayout();
    // The earlier pick is tried first, then the start colour for the new band count, then the
    // first swatch. Red, the multiplier in the third of four bands, stays as the third digit when
    // the count goes to five. Going from five to four, the fourth band turns from multiplier into
    // tolerance, and a colour with no tolerance gives way to Gold.
    auto at = std::ranges::find(colours, picks_[std::size_t(band)]);
    if (at == colours.end()) at = std::ranges::find(colours, fallback);
    row->setCurrentRow(at == colours.end() ? 0 : int(at - colours.begin()));
    // Stored directly because the row's signals are blocked by FillSwatchRow. The row must offer
    // at least one colour, or there is no current row to look up.
    picks_[std::size_t(band)] = colours[std::size_t(row->currentRow())];
}

void MarkingWindow::SetBandCount(int count) {
    bandCount_ = count;
    const std::vector<BandColour> start = StartingBands(count);
    // Bands beyond the count are hidden but keep their picks, so a colour chosen for the sixth
    // band is tried again when six bands return. The bands in use are refilled because their
    // places may have changed.
    for (int band = 0; band < kMostBands; ++band) {
        const bool used = band < count;
        rows_[std::size_t(band)]->setVisible(used);
        rowLabels_[std::size_t(band)]->setVisible(used);
        if (!used) continue;
        FillSwatchRow(band, start[std::size_t(band)]);
    }
    {
        // Blocked so that setting the index does not come back into SetBandCount through the combo
        // box's handler. Four bands give index 1.
        const QSignalBlocker quiet(count_);
        count_->setCurrentIndex(count - kFewestBands);
    }
    // Choosing a band count or a colour makes the swatches the source again. The code box keeps
    // its text, which counts once more at its next edit.
    fromCode_ = false;
    Refresh();
}

void MarkingWindow::PickBand(int band, int row) {
    const std::vector<BandColour>& colours = rowColours_[std::size_t(band)];
    // An emptied list reports row -1, which names no colour and leaves the pick as it was.
    if (row < 0 || row >= int(colours.size())) return;
    picks_[std::size_t(band)] = colours[std::size_t(row)];
    fromCode_ = false;
    Refresh();
}

void MarkingWindow::ReadCodeBox() {
    // Clearing the box, or leaving only blanks in it, hands the reading back to the swatches.
    fromCode_ = !code_->text().trimmed().isEmpty();
    Refresh();
}

void MarkingWindow::Refresh() {
    target_->setText(
        QStringLiteral("为 %1 识别元件标记").arg(FromCore(circuit_.Current().RoleName(resistor_))));
    // Emptied before any reading, because ShowPart spells the reversed bands from it. Without
    // this, a typed code could be shown with the colours of an earlier reading.
    readBands_.clear();
    if (!fromCode_) {
        const std::vector<BandColour> bands(picks_.begin(), picks_.begin() + bandCount_);
        readBands_ = bands;
        picture_->SetBands(bands, bandCount_ >= 4);
        picture_->setAccessibleName(QStringLiteral("所选色环 ") + SpokenBands(bands));
        // No message is passed for the swatches; if the bands are refused, ShowReading asks
        // ProblemText itself.
        ShowReading(ReadBands(bands), {});
        return;
    }
    const QString typed = code_->text().trimmed();
    const QString quoted = platform::UserTextForDisplay(typed, kQuotedEnds);
    // The bands by name, with or without blanks between them: "黄 紫 红 金".
    if (!typed.isEmpty() && typed.front().unicode() >= 0x2e80) {
        std::vector<BandColour> bands;
        // One character is one colour, so 黄紫红金 and 黄 紫 红 金 both give four bands.
        for (const QChar c : typed) {
            if (c.isSpace()) continue;
            const auto colour = BandColourNamed(QString(c));
            // One unknown character refuses the whole text. The reading without parts replaces the
            // last one, so the buttons cannot act on a value that is no longer shown.
            if (!colour) {
                picture_->SetBands(std::nullopt, false);
                picture_->setAccessibleName(QStringLiteral("无色环"));
                MarkingReading none;
                reading_ = none;
                ShowReading(none, QStringLiteral("“%1”不是色环颜色（可用：%2）")
                                      .arg(platform::UserTextForDisplay(QString(c)), ColourList()));
                return;
            }
            bands.push_back(*colour);
        }
        readBands_ = bands;
        picture_->SetBands(bands, bands.size() >= 4);
        picture_->setAccessibleName(QStringLiteral("所写色环 ") + SpokenBands(bands));
        const MarkingReading reading = ReadBands(bands);
        ShowReading(reading, ProblemText(reading, true, quoted));
        return;
    }
    picture_->SetBands(std::nullopt, false);
    picture_->setAccessibleName(QStringLiteral("印字代码，无色环"));
    const MarkingReading reading = ReadCode(typed.toStdString());
    ShowReading(reading, ProblemText(reading, false, quoted));
}

void MarkingWindow::ShowReading(const MarkingReading& reading, const QString& refusal) {
    // Stored first, since ShowPart and ChosenPart below look at reading_ and not at the argument.
    reading_ = reading;
    const bool refused = reading.parts.empty();
    // Cleared before the cases part, as some of them write only a few of these lines. What is
    // still empty at the end is hidden.
    for (QLabel* line : {details_, series_, reversed_, effect_}) line->clear();
    if (refused) {
        value_->setText(refusal.isEmpty() ? ProblemText(reading, true, {}) : refusal);
    } else if (reading.parts.size() > 1) {
        // A code that fits more than one marking is listed with all its readings. None is chosen,
        // so ChosenPart gives nothing and both buttons stay disabled.
        QStringList ways;
        for (const MarkedPart& part : reading.parts)
            ways << KindText(part.kind) + QLatin1Char(' ') + ResistanceText(part.ohms);
        value_->setText(QStringLiteral("可读作两种标记，不作猜测：") +
                        ways.join(QStringLiteral("；")));
        details_->setText(QStringLiteral("请看元件的种类或改用色环、另一种写法确认"));
    } else {
        ShowPart(reading.parts.front());
    }
    for (QLabel* line : {details_, series_, reversed_, effect_})
        line->setVisible(!line->text().isEmpty());
    const bool usable = ChosenPart().has_value();
    fill_->setEnabled(usable);
    addToDrawer_->setEnabled(usable);
}

void MarkingWindow::ShowPart(const MarkedPart& part) {
    // A link has no tolerance, series or effect to show, so those lines stay empty and hidden.
    if (part.kind == MarkingKind::ZeroOhmLink) {
        value_->setText(QStringLiteral("零欧姆跳线（0 Ω）：一段导线，不是电路里的电阻"));
        return;
    }
    value_->setText(
        QStringLiteral("阻值：%1（%2）").arg(ResistanceText(part.ohms), KindText(part.kind)));
    // Only three bands read as ±20 %, which they do not mark.
    const bool unmarked = part.kind == MarkingKind::Bands && part.tolerancePercent == 20.0;
    // There are three wordings: no tolerance in the marking, a tolerance that was marked, and the
    // ±20 % of three bands with a note that it is not marked.
    const QString tolerance = !part.tolerancePercent
                                  ? QStringLiteral("代码未标")
                                  : ToleranceText(*part.tolerancePercent) +
                                        (unmarked ? QStringLiteral("（三环不标公差）") : QString());
    const QString tempco = part.temperatureCoefficientPpmK
                               ? QStringLiteral("%1 ppm/K").arg(*part.temperatureCoefficientPpmK)
                               : QStringLiteral("未标");
    details_->setText(QStringLiteral("公差：%1    温度系数：%2").arg(tolerance, tempco));
    if (part.series) {
        series_->setText(QStringLiteral("系列：%1").arg(FromCore(SeriesName(*part.series))));
    } else {
        QStringList nearest;
        for (const ESeries series : kTipSeries) {
            const Neighbours n = NearestStandardValues(series, part.ohms);
            QString line =
                FromCore(SeriesName(series)) + QLatin1Char(' ') + ResistanceText(n.below.value);
            // One value is enough where both neighbours are the same. For 4800 Ω, E24 has two: 4.7
            // kΩ / 5.1 kΩ.
            if (n.above.value != n.below.value)
                line += QStringLiteral(" / ") + ResistanceText(n.above.value);
            nearest << line;
        }
        series_->setText(QStringLiteral("不在标准系列中（常因读错一环）；最接近的标准值：") +
                         nearest.join(QStringLiteral("；")));
    }
    if (reading_.reversed) {
        const MarkedPart& other = *reading_.reversed;
        // Brown, Black, Black, Brown, Brown is 100 × 10, or 1 kΩ; from the other end it is Brown,
        // Brown, Black, Black, Brown, 110 × 1, or 110 Ω. A printed code has no bands, so this list
        // is then empty and the line gives the value alone.
        const std::vector<BandColour> backwards(readBands_.rbegin(), readBands_.rend());
        QString kind = other.tolerancePercent ? ToleranceText(*other.tolerancePercent) : QString();
        if (other.series) kind += QLatin1Char(' ') + FromCore(SeriesName(*other.series));
        reversed_->setText(
            QStringLiteral("反向读作 %1%2 %3")
                .arg(backwards.empty() ? QString() : SpokenBands(backwards) + QStringLiteral("："),
                     ResistanceText(other.ohms), kind.trimmed()));
    }
    effect_->setText(EffectLine(part));
}

// Tries the part in the resistor's place and words the outcome; the circuit is const here, so the
// fields' own values stay in it. When the other fields do not yet give a result, the line asks for
// them.
QString MarkingWindow::EffectLine(const MarkedPart& part) {
    const Circuit& circuit = circuit_.Current();
    const QString role = FromCore(circuit.RoleName(resistor_));
    const auto effect = circuit.EffectOf(resistor_, part.ohms);
    if (!effect) return QStringLiteral("代入 %1：填好其他输入框后显示电路结果").arg(role);
    QString line =
        QStringLiteral("代入 %1：%2 %3").arg(role, FromCore(effect->name), QuantityText(*effect));
    // Without a tolerance there is no range to work out. With one, the range is added only if the
    // circuit can give a spread; otherwise the line ends with the nominal result.
    if (!part.tolerancePercent) return line + QStringLiteral("（代码未标公差）");
    if (const auto spread = circuit.EffectSpreadOf(resistor_, part.ohms, *part.tolerancePercent))
        line += QStringLiteral("，公差范围内 %1")
                    .arg(EvenRangeText(spread->minimum, spread->maximum, effect->unit));
    return line;
}

// The one test for whether there is a value to use: exactly one reading, and not a zero-ohm link.
// The button states, FillField and AddToDrawer all go through it.
std::optional<MarkedPart> MarkingWindow::ChosenPart() const {
    if (reading_.parts.size() != 1) return std::nullopt;
    const MarkedPart& part = reading_.parts.front();
    if (part.kind == MarkingKind::ZeroOhmLink) return std::nullopt;
    return part;
}

// Enter puts the value in, from wherever the keyboard is; on a button it
// presses that button.
void MarkingWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() does nothing on a disabled button, so Enter there is as harmless as the mouse.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
        } else {
            FillField();
        }
        return;
    }
    ToolWindow::keyPressEvent(event);
}

void MarkingWindow::FillField() {
    const auto part = ChosenPart();
    EntryField* field = circuit_.FieldOf(resistor_);
    // Enter comes here without passing the button, so its disabled state is no protection and the
    // part is tested again. The field is null where the circuit has no such role.
    if (!part || !field) return;
    field->ReplaceAsPaste(ChosenValueText(part->ohms));
}

// The drawer gets the value as its own notation writes it ("4.7k"), on a
// line of its own, so that nothing it read before changes meaning.
void MarkingWindow::AddToDrawer() {
    const auto part = ChosenPart();
    if (!part) return;
    QString text = drawer_.Text();
    // A drawer holding "10k" becomes "10k", a line break and "4.7k". An empty text, or one that
    // already ends in a line break, gets no extra one.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    text += FromCore(CompactResistanceText(part->ohms));
    // The drawer's own decimal mark goes back with the text, so adding a part does not change the
    // mark.
    drawer_.SetText(text, drawer_.DecimalMark());
}

}  // namespace ohmira::windows
