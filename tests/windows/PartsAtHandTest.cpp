#include "PartsAtHandTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolTip>
#include <tuple>

#include "core/NetworkSearch.h"
#include "core/circuits/Divider.h"
#include "core/number/NumberRules.h"
#include "platform/RegionalSettings.h"
#include "tests/support/TestSuites.h"
#include "windows/Drawer.h"
#include "windows/DrawerEditor.h"
#include "windows/EntryField.h"
#include "windows/FieldMenus.h"
#include "windows/NetworkFinder.h"
#include "windows/ToolControls.h"
#include "windows/ToolTexts.h"
#include "windows/ToolWindows.h"

namespace {

using ohmira::windows::Drawer;
using ohmira::windows::DrawerEditor;
using ohmira::windows::FromCore;
using ohmira::windows::kDrawerEntry;
using ohmira::windows::NetworkFinder;
using ohmira::windows::PercentText;
using ohmira::windows::ResistanceText;

using ohmira::windows::kFindPairs;
using ohmira::windows::kMakeFromParts;
using ohmira::windows::kUseNearestInDrawer;

NetworkFinder* OpenNetworkFinder(QMdiSubWindow* window, const QString& field) {
    const MenuChoice choice = ChooseFromContextMenu(Field(window, field), kMakeFromParts);
    if (!choice.found || !choice.enabled) return nullptr;
    auto* finder = window->findChild<NetworkFinder*>(QStringLiteral("NetworkFinder"));
    if (finder && !QTest::qWaitFor([finder] { return finder->Settled(); }, 10000)) return nullptr;
    return finder;
}

// The drawer editor, opened from a finder's "库存…" button.
DrawerEditor* OpenDrawerEditor(QMdiSubWindow* window, QWidget* finder) {
    QTest::mouseClick(ControlOf<QAbstractButton>(finder, "EditDrawer"), Qt::LeftButton);
    return window->findChild<DrawerEditor*>(QStringLiteral("DrawerEditor"));
}

QStringList Column(QTableWidget* table, int column) {
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row) cells << table->item(row, column)->text();
    return cells;
}

// What the finder must list for a field's text: the core's networks in the
// technician's order, as the window writes them.
QStringList ExpectedNetworks(const QString& text, ohmira::NetworkSearch search) {
    search.count = 12;
    search.order = ohmira::NetworkOrder::Technician;
    QStringList texts;
    for (const ohmira::Network& network :
         ohmira::FindNetworks(
             ohmira::ReadField(text.toStdString(), ohmira::platform::CurrentNumberFormat()), search)
             .networks)
        texts << FromCore(network.text);
    return texts;
}

const ohmira::NetworkSearch kTechnicianE24 = [] {
    ohmira::NetworkSearch search;
    search.order = ohmira::NetworkOrder::Technician;
    return search;
}();

void SetComboIndex(QWidget* window, const QString& name, int index) {
    ControlOf<QComboBox>(window, name)->setCurrentIndex(index);
}

// The series box's entry that begins with this text ("E192", the drawer's),
// found by its text so that a new series does not move what a test picks.
void PickSeries(QWidget* window, const QString& entry) {
    auto* box = ControlOf<QComboBox>(window, "Series");
    const int index = box->findText(entry, Qt::MatchStartsWith);
    QVERIFY2(index >= 0, qPrintable(entry));
    box->setCurrentIndex(index);
}

QString Tooltip(QLineEdit* field) {
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

void PartsAtHandTest::init() {
    frame_ = std::make_unique<TestFrame>();
    Drawer::Shared().SetText(QString());
    Drawer::Shared().SetTolerancePercent(5);
}

void PartsAtHandTest::cleanup() {
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat('.'));
    frame_.reset();
    Drawer::Shared().SetText(QString());
}

// --------------------------------------------------------- network finder

// The figures of the network finder: an error in one notation, without an
// exponent, rounding noise as exact; a chosen value with the six digits that
// matter; a network with the regional decimal symbol.
void PartsAtHandTest::networkFiguresAreWrittenOneWay_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QChar>("symbol");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("text");
    const QChar dot('.'), comma(',');
    QTest::newRow("error, exact") << "error" << dot << 0.0 << ""
                                  << "0%";
    QTest::newRow("error, rounding noise") << "error" << dot << -1.7e-16 << ""
                                           << "0%";
    QTest::newRow("error, noise just under a part in 10^12") << "error" << dot << 9.9e-13 << ""
                                                             << "0%";
    QTest::newRow("error, just over a part in 10^12") << "error" << dot << 1.5e-12 << ""
                                                      << "+0.00000000015%";
    QTest::newRow("error, far below 0.01%") << "error" << dot << -6.8e-9 << ""
                                            << "−0.00000068%";
    QTest::newRow("error, below 0.01%") << "error" << dot << 1.1e-6 << ""
                                        << "+0.00011%";
    QTest::newRow("error, one digit") << "error" << dot << -6e-6 << ""
                                      << "−0.0006%";
    QTest::newRow("error, rounded up to 0.01%") << "error" << dot << 9.996e-5 << ""
                                                << "+0.01%";
    QTest::newRow("error, two decimals") << "error" << dot << 0.0014 << ""
                                         << "+0.14%";
    QTest::newRow("error, decimal comma") << "error" << comma << -6.8e-9 << ""
                                          << "−0,00000068%";
    QTest::newRow("chosen, six digits") << "chosen" << dot << 715.264797507788 << ""
                                        << "715.265";
    QTest::newRow("chosen, decimal comma") << "chosen" << comma << 715.264797507788 << ""
                                           << "715,265";
    QTest::newRow("chosen, whole") << "chosen" << dot << 4700.0 << ""
                                   << "4700";
    QTest::newRow("chosen, rounded to a power of ten") << "chosen" << dot << 999999.7 << ""
                                                       << "1000000";
    QTest::newRow("chosen, no exponent for the largest") << "chosen" << dot << 1e12 << ""
                                                         << "1000000000000";
    QTest::newRow("chosen, no exponent for the smallest") << "chosen" << dot << 0.00123456789 << ""
                                                          << "0.00123457";
    QTest::newRow("network, full stop") << "network" << dot << 0.0 << "12 + 22 + 1.2k"
                                        << "12 + 22 + 1.2k";
    QTest::newRow("network, decimal comma") << "network" << comma << 0.0 << "1.13m + (4.7k ∥ 8.87m)"
                                            << "1,13m + (4,7k ∥ 8,87m)";
}

void PartsAtHandTest::networkFiguresAreWrittenOneWay() {
    QFETCH(QString, kind);
    QFETCH(QChar, symbol);
    QFETCH(double, value);
    QFETCH(QString, network);
    QFETCH(QString, text);
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat(symbol.toLatin1()));
    const QString written = kind == "error" ? ohmira::windows::FinePercentText(value)
                            : kind == "chosen"
                                ? ohmira::windows::ChosenValueText(value)
                                : ohmira::windows::NetworkText(network.toStdString());
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat('.'));
    QCOMPARE(written, text);
}

void PartsAtHandTest::networkFinderOpensFromResistorFields_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("offered");
    QTest::newRow("series R1") << Kind::Series << "Edit3" << true;
    QTest::newRow("series R2") << Kind::Series << "Edit4" << true;
    QTest::newRow("series Vin") << Kind::Series << "Edit1" << false;
    QTest::newRow("parallel R1") << Kind::Parallel << "Edit2" << true;
    QTest::newRow("parallel total") << Kind::Parallel << "Edit1" << false;
    QTest::newRow("regulator R2") << Kind::Regulator << "Edit3" << true;
    QTest::newRow("regulator Vout") << Kind::Regulator << "Edit1" << false;
}

// Beside the standard-value actions of a resistor field; the fields and
// markers stay as they were, and the list is the core's for the field's value.
void PartsAtHandTest::networkFinderOpensFromResistorFields() {
    QFETCH(Kind, kind);
    QFETCH(QString, field);
    QFETCH(bool, offered);
    QMdiSubWindow* window = frame_->Open(kind);
    PasteAll(window, {field + "=714.29"});
    const QStringList fields = FieldTexts(window);
    const QStringList markers = MarkerTexts(window);
    NetworkFinder* finder = OpenNetworkFinder(window, field);
    QCOMPARE(finder != nullptr, offered);
    if (!offered) return;
    QVERIFY(finder->isVisible());
    QCOMPARE(finder->windowTitle(), QStringLiteral("电阻组合凑值"));
    QVERIFY2(ControlOf<QLabel>(finder, "Target")->text().startsWith(QStringLiteral("目标：R")),
             qPrintable(ControlOf<QLabel>(finder, "Target")->text()));
    auto* table = ControlOf<QTableWidget>(finder, "Networks");
    QCOMPARE(Column(table, 0), ExpectedNetworks("714.29", {}));
    QCOMPARE(FocusedControl(), table);
    QCOMPARE(FieldTexts(window), fields);
    QCOMPARE(MarkerTexts(window), markers);
}

// Enter puts the picked network's value into its field as a paste would:
// Undo takes it back, and what the circuit gives follows the other fields.
void PartsAtHandTest::networkFinderPutsANetworksValueIntoItsField() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit1=12", "Edit3=1000", "Edit4=714.29"});
    NetworkFinder* finder = OpenNetworkFinder(window, "Edit4");
    QVERIFY(finder);
    auto* table = ControlOf<QTableWidget>(finder, "Networks");
    const ohmira::Network best =
        ohmira::FindNetworks(ohmira::ReadField("714.29", ohmira::platform::CurrentNumberFormat()),
                             kTechnicianE24)
            .networks.front();
    QCOMPARE(table->item(0, 1)->text(), ohmira::windows::ShortResistanceText(best.ohms));
    QCOMPARE(table->item(0, 2)->text(), ohmira::windows::FinePercentText(best.relativeError));
    QCOMPARE(table->item(0, 3)->text(), QString::number(best.parts.size()));
    QVERIFY2(table->item(0, 4)->text().startsWith(QStringLiteral("Vout ")),
             qPrintable(table->item(0, 4)->text()));

    const QStringList networks = Column(table, 0);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentRow(), 1);
    QTest::keyClick(finder->windowHandle(), Qt::Key_Return);
    const ohmira::Network second =
        ohmira::FindNetworks(ohmira::ReadField("714.29", ohmira::platform::CurrentNumberFormat()),
                             kTechnicianE24)
            .networks.at(1);
    auto* r2 = qobject_cast<ohmira::windows::EntryField*>(Field(window, "Edit4"));
    // The digits that matter, not every digit of the double.
    QCOMPARE(r2->WholeText(), ohmira::windows::ChosenValueText(second.ohms));
    QVERIFY2(r2->WholeText().size() <= 7, qPrintable(r2->WholeText()));
    QCOMPARE(FieldTexts(window).mid(0, 3), QStringList({"12", "", "1000"}));
    // The list stays as it was, the row still chosen, for the next try.
    QVERIFY(finder->Settled());
    QCOMPARE(Column(table, 0), networks);
    QCOMPARE(table->currentRow(), 1);
    QVERIFY(table->selectionModel()->isRowSelected(1));
    // What the row says the circuit gives is what the calculator computes
    // from the text put in.
    ClickButton(window, "Button2");
    QCOMPARE(table->item(1, 4)->text(),
             QStringLiteral("Vout ") + Field(window, "Edit2")->text() + QStringLiteral(" V"));
    QCOMPARE(table->currentRow(), 1);
    r2->Undo();
    QCOMPARE(r2->WholeText(), QStringLiteral("714.29"));
    QTRY_VERIFY(finder->Settled());
    QCOMPARE(Column(table, 0), networks);
}

void PartsAtHandTest::networkFinderSaysWhyItFindsNone_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromDrawer");
    QTest::addColumn<int>("drawerValues");  // 1 ohm, 2 ohms, ... in the drawer
    QTest::addColumn<int>("maxParts");
    QTest::addColumn<QString>("why");
    QTest::newRow("empty") << "" << false << 0 << 2 << "R1 为空";
    QTest::newRow("unreadable") << "12V" << false << 0 << 2 << "R1“12V”不是有效数值";
    QTest::newRow("zero") << "0" << false << 0 << 2 << "R1“0”须大于 0";
    QTest::newRow("beyond the doubles")
        << "1e400" << false << 0 << 2 << "R1“1e400”超出标准阻值范围（1 mΩ 至 1 TΩ）";
    QTest::newRow("long, shortened")
        << QString(4000, u'9') << false << 0 << 2
        << QStringLiteral("R1“999999999999") + QChar(u'\u2026') +
               QStringLiteral("999999999999”超出标准阻值范围（1 mΩ 至 1 TΩ）");
    QTest::newRow("an empty drawer")
        << "1000" << true << 0 << 2 << "库存为空：请点“库存…”写入或载入手头的阻值";
    // Four parts hold every two-part network of the drawer in memory.
    const int tooMany = int(ohmira::MostNetworkValues(4)) + 1;
    QTest::newRow("a drawer too large for four parts")
        << "1000" << true << tooMany << 4
        << FromCore(ohmira::TooManyNetworkValuesText(std::size_t(tooMany), 4));
}

// One line says why, through the one path for a user's text; no rows.
void PartsAtHandTest::networkFinderSaysWhyItFindsNone() {
    QFETCH(QString, text);
    QFETCH(bool, fromDrawer);
    QFETCH(int, drawerValues);
    QFETCH(int, maxParts);
    QFETCH(QString, why);
    QStringList drawer;
    for (int ohms = 1; ohms <= drawerValues; ++ohms) drawer << QString::number(ohms);
    Drawer::Shared().SetText(drawer.join(QLatin1Char('\n')));
    QMdiSubWindow* window = frame_->Open(Kind::Parallel);
    PasteAll(window, {"Edit2=" + text});
    NetworkFinder* finder = OpenNetworkFinder(window, "Edit2");
    QVERIFY(finder);
    SetComboIndex(finder, "MaxParts", maxParts - 1);
    if (fromDrawer) PickSeries(finder, kDrawerEntry);
    QTRY_VERIFY(finder->Settled());
    QCOMPARE(ControlOf<QLabel>(finder, "Target")->text(), why);
    QCOMPARE(ControlOf<QTableWidget>(finder, "Networks")->rowCount(), 0);
}

// A series, the number of parts, the drawer and the field itself each give
// a list of their own.
void PartsAtHandTest::networkFinderFollowsItsChoices() {
    QMdiSubWindow* window = frame_->Open(Kind::Regulator);
    PasteAll(window, {"Edit2=714.29"});
    NetworkFinder* finder = OpenNetworkFinder(window, "Edit2");
    QVERIFY(finder);
    auto* table = ControlOf<QTableWidget>(finder, "Networks");

    PickSeries(finder, QStringLiteral("E192"));
    SetComboIndex(finder, "MaxParts", 3);  // 4 parts
    QTRY_VERIFY(finder->Settled());
    QCOMPARE(Column(table, 0), ExpectedNetworks("714.29", {ohmira::ESeries::E192, {}, 4, 12}));

    Drawer::Shared().SetText(QStringLiteral("470 # the drawer\n2k2, 1k"));
    PickSeries(finder, kDrawerEntry);
    QTRY_VERIFY(finder->Settled());
    QCOMPARE(Column(table, 0),
             ExpectedNetworks("714.29", {std::nullopt, {470, 1000, 2200}, 4, 12}));

    PasteAll(window, {"Edit2=3300"});
    QTRY_VERIFY(finder->Settled());
    QCOMPARE(Column(table, 0), ExpectedNetworks("3300", {std::nullopt, {470, 1000, 2200}, 4, 12}));
}

// A choice made while a slow search runs replaces it: the window shows the
// newest answer only, never the older one that finishes first.
void PartsAtHandTest::networkFinderShowsOnlyItsNewestSearch() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit3=714.29"});
    NetworkFinder* finder = OpenNetworkFinder(window, "Edit3");
    QVERIFY(finder);
    QTRY_VERIFY(finder->Settled());
    auto* table = ControlOf<QTableWidget>(finder, "Networks");

    PickSeries(finder, QStringLiteral("E192"));  // the slowest
    SetComboIndex(finder, "MaxParts", 3);        // with four parts
    PickSeries(finder, QStringLiteral("E12 "));  // then E12
    SetComboIndex(finder, "MaxParts", 0);        // one part
    QVERIFY(!finder->Settled());
    QTRY_VERIFY(finder->Settled());
    const QStringList newest = ExpectedNetworks("714.29", {ohmira::ESeries::E12, {}, 1, 12});
    QCOMPARE(Column(table, 0), newest);
    // Nothing older comes in after it.
    QTest::qWait(200);
    QCOMPARE(Column(table, 0), newest);
}

// A new search starts at once beside an older one that still runs, so an
// exact hit is shown as soon as it is found, not after a long search for a
// value typed before it; the older answer goes nowhere.
void PartsAtHandTest::networkFinderAnswersWithoutWaitingForAnOlderSearch() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit3=1000"});
    NetworkFinder* finder = OpenNetworkFinder(window, "Edit3");
    QVERIFY(finder);
    PickSeries(finder, QStringLiteral("E192"));
    SetComboIndex(finder, "MaxParts", 3);  // four parts: the longest searches
    QTRY_VERIFY(finder->Settled());
    QTRY_COMPARE(finder->SearchesRunning(), 0);
    auto* table = ControlOf<QTableWidget>(finder, "Networks");

    PasteAll(window, {"Edit3=999999"});  // a long search, nowhere near a part
    PasteAll(window, {"Edit3=1000"});    // one part, exact
    // Room beside the older search while it may still run (with the kept
    // tables it often ends first, so how many run at this moment is not
    // asked).
    QVERIFY(finder->SearchCapacity() >= 2);
    QTRY_VERIFY(finder->Settled());
    const ohmira::NetworkSearch search{ohmira::ESeries::E192, {}, 4, 12};
    const QStringList exact = ExpectedNetworks("1000", search);
    QCOMPARE(Column(table, 0), exact);
    QCOMPARE(exact.value(0), QStringLiteral("1k"));
    QTRY_COMPARE(finder->SearchesRunning(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(Column(table, 0), exact);
}

// Under a decimal comma a network is written with it wherever it is shown or
// copied, as its value is.
void PartsAtHandTest::networkFinderWritesTheDecimalSymbol() {
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat(','));
    QMdiSubWindow* window = frame_->Open(Kind::Parallel);
    PasteAll(window, {"Edit2=1234"});
    NetworkFinder* finder = OpenNetworkFinder(window, "Edit2");
    QVERIFY(finder);
    SetComboIndex(finder, "MaxParts", 2);  // three parts
    QTRY_VERIFY(finder->Settled());
    auto* table = ControlOf<QTableWidget>(finder, "Networks");
    QApplication::clipboard()->clear();
    QTest::mouseClick(ControlOf<QAbstractButton>(finder, "Copy"), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    const QStringList shown = Column(table, 0);
    const QString tooltip = table->item(0, 0)->toolTip();
    const QStringList values = Column(table, 1);
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat('.'));
    QStringList expected = ExpectedNetworks("1234", {ohmira::ESeries::E24, {}, 3, 12});
    QVERIFY2(expected.join(' ').contains('.'), "no network here has a decimal point");
    expected.replaceInStrings(QStringLiteral("."), QStringLiteral(","));
    QCOMPARE(shown, expected);
    QCOMPARE(tooltip, expected.value(0));
    for (const QString& network : expected) QVERIFY(copied.contains(network + "  "));
    for (const QString& value : values) QVERIFY2(!value.contains('.'), qPrintable(value));
}

// Every row is read whole and looks alike: a drawing of one size, a part
// alone included, so that the rows stand equally high, three parts in
// parallel too, and their texts start at one place; no column cuts its
// cells, and each header has air beside it.
void PartsAtHandTest::networkFinderShowsEveryRowWholeAndAlike_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("drawer");     // empty: E24
    QTest::addColumn<QStringList>("shown");  // networks the list must hold
    QTest::newRow("a part alone, three and four in parallel")
        << "1000"
        << "3k" << QStringList{"3k", "3k ∥ 3k ∥ 3k", "3k ∥ 3k ∥ 3k ∥ 3k"};
    QTest::newRow("long texts of four parts") << "714.29"
                                              << "" << QStringList{};
}

void PartsAtHandTest::networkFinderShowsEveryRowWholeAndAlike() {
    QFETCH(QString, target);
    QFETCH(QString, drawer);
    QFETCH(QStringList, shown);
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit4=" + target});
    Drawer::Shared().SetText(drawer);
    NetworkFinder* finder = OpenNetworkFinder(window, "Edit4");
    QVERIFY(finder);
    if (!drawer.isEmpty()) PickSeries(finder, kDrawerEntry);
    SetComboIndex(finder, "MaxParts", 3);  // four parts
    QTRY_VERIFY(finder->Settled());
    auto* table = ControlOf<QTableWidget>(finder, "Networks");
    for (const QString& network : shown)
        QVERIFY2(Column(table, 0).contains(network), qPrintable(network));
    QVERIFY(Column(table, 3).contains(QStringLiteral("4")));
    QCoreApplication::processEvents();  // the layout settles

    const QSize picture = table->iconSize();
    for (int row = 0; row < table->rowCount(); ++row) {
        const QIcon icon = table->item(row, 0)->icon();
        QVERIFY2(!icon.isNull(), qPrintable(table->item(row, 0)->text()));
        QCOMPARE(icon.actualSize(picture), picture);
        QCOMPARE(table->rowHeight(row), table->rowHeight(0));
    }
    QVERIFY(table->rowHeight(0) >= picture.height());
    const QAbstractItemView& view = *table;
    const int digit = table->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int column = 0; column < table->columnCount(); ++column) {
        const QString header = table->horizontalHeaderItem(column)->text();
        QVERIFY2(view.sizeHintForColumn(column) <= table->columnWidth(column), qPrintable(header));
        QVERIFY2(table->horizontalHeader()->sectionSizeHint(column) + digit <=
                     table->columnWidth(column),
                 qPrintable(header));
    }
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
}

void PartsAtHandTest::networkFinderCopiesItsList() {
    QMdiSubWindow* window = frame_->Open(Kind::Parallel);
    PasteAll(window, {"Edit2=714.29"});
    NetworkFinder* finder = OpenNetworkFinder(window, "Edit2");
    QVERIFY(finder);
    QApplication::clipboard()->clear();
    QTest::mouseClick(ControlOf<QAbstractButton>(finder, "Copy"), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0),
             QStringLiteral("电阻并联计算器 目标：R1 714.29 Ω（E24 ±5%，最多 2 个）"));
    const QStringList networks = ExpectedNetworks("714.29", {});
    QCOMPARE(lines.size(), networks.size() + 2);  // and the closing line break
    QVERIFY2(lines.value(1).startsWith(networks.front() + QStringLiteral("  ")),
             qPrintable(lines.value(1)));
}

// ------------------------------------------------------------------ drawer

// What is typed is read once typing pauses; each line it cannot read is
// named by its number, and the rest still counts.
void PartsAtHandTest::drawerEditorReadsWhatIsTyped() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit3=1000"});
    DrawerEditor* editor = OpenDrawerEditor(window, OpenNetworkFinder(window, "Edit3"));
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    auto* text = ControlOf<QPlainTextEdit>(editor, "DrawerText");
    text->setFocus(Qt::OtherFocusReason);
    for (const char* line : {"4k7 1N4148", "470R, 0", "# comment"}) {
        QTest::keyClicks(text, QLatin1String(line));
        QTest::keyClick(text, Qt::Key_Return);
    }
    text->insertPlainText(QStringLiteral("2.2 kΩ"));  // pasted: the key simulation is ASCII only
    QTRY_COMPARE(Drawer::Shared().Reading().values, (std::vector<double>{470, 2200, 4700}));
    QCOMPARE(ControlOf<QLabel>(editor, "DrawerSummary")->text(),
             QStringLiteral("读入 3 个阻值（470 Ω 至 4.7 kΩ）；2 处未读入："
                            "第 1 行“1N4148”不是阻值写法；第 2 行“0”超出 1 mΩ 至 1 TΩ"));
    SetComboIndex(editor, "DrawerTolerance", 1);
    QCOMPARE(Drawer::Shared().TolerancePercent(), 1.0);
}

void PartsAtHandTest::drawerEditorLoadsAndSaves() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit3=1000"});
    DrawerEditor* editor = OpenDrawerEditor(window, OpenNetworkFinder(window, "Edit3"));
    QVERIFY(editor);

    // A small file is shown as it is, comments and all.
    const QString list = folder.filePath(QStringLiteral("drawer.txt"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# my drawer\r\n4k7\r\n1N4148\r\n");
    file.close();
    editor->LoadFromFile(list);
    QCOMPARE(Drawer::Shared().Reading().values, std::vector<double>{4700});
    QCOMPARE(ControlOf<QPlainTextEdit>(editor, "DrawerText")->toPlainText(),
             QStringLiteral("# my drawer\n4k7\n1N4148\n"));
    QVERIFY(ControlOf<QLabel>(editor, "DrawerSummary")->text().contains(QStringLiteral("第 3 行")));

    const QString saved = folder.filePath(QStringLiteral("saved.txt"));
    editor->SaveToFile(saved);
    QCOMPARE(ControlOf<QLabel>(editor, "DrawerFile")->text(),
             QStringLiteral("已保存到 saved.txt（文件每行存一个阻值，注释和未读入的 1 处未存入）"));
    QFile written(saved);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The values alone, one a line with the point, whatever the locale.
    QCOMPARE(written.readAll(), QByteArray("4.7k\n"));

    // Megabytes of junk with a few values: the values, and a count of the rest.
    const QString junk = folder.filePath(QStringLiteral("junk.txt"));
    QFile junkFile(junk);
    QVERIFY(junkFile.open(QIODevice::WriteOnly));
    QByteArray line("xyz 1k ");
    for (int i = 0; i < 400'000; ++i) junkFile.write(line);
    junkFile.close();
    editor->LoadFromFile(junk);
    QCOMPARE(Drawer::Shared().Reading().values, std::vector<double>{1000});
    QCOMPARE(Drawer::Shared().Reading().problemCount, std::size_t(400'000));
    QCOMPARE(ControlOf<QPlainTextEdit>(editor, "DrawerText")->toPlainText(),
             QStringLiteral("# 读自 junk.txt 的 1 个阻值\n1k\n"));
    const QString summary = ControlOf<QLabel>(editor, "DrawerSummary")->text();
    QVERIFY2(summary.contains(QStringLiteral("400000 处未读入")) && summary.endsWith("……"),
             qPrintable(summary));
}

// A file that cannot be read, or one too large to be a list of parts,
// changes nothing and says why.
void PartsAtHandTest::drawerEditorRefusesAFileItCannotTake() {
    QTemporaryDir folder;
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit3=1000"});
    DrawerEditor* editor = OpenDrawerEditor(window, OpenNetworkFinder(window, "Edit3"));
    QVERIFY(editor);
    Drawer::Shared().SetText(QStringLiteral("470"));

    editor->LoadFromFile(folder.filePath(QStringLiteral("missing.txt")));
    QVERIFY(ControlOf<QLabel>(editor, "DrawerFile")
                ->text()
                .startsWith(QStringLiteral("无法读取 missing.txt：")));
    const QString huge = folder.filePath(QStringLiteral("huge.txt"));
    QFile file(huge);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(qint64(65) << 20));  // sparse: no 65 MiB written
    file.close();
    editor->LoadFromFile(huge);
    QCOMPARE(ControlOf<QLabel>(editor, "DrawerFile")->text(),
             QStringLiteral("huge.txt 太大（65 MiB），库存文件最多 64 MiB；库存未保存"));
    editor->SaveToFile(folder.filePath(QStringLiteral("no/such/folder/saved.txt")));
    QVERIFY(ControlOf<QLabel>(editor, "DrawerFile")
                ->text()
                .startsWith(QStringLiteral("无法保存到 saved.txt：")));
    QCOMPARE(Drawer::Shared().Text(), QStringLiteral("470"));
}

namespace {

// The locale's decimal mark for one test, given back however the test ends.
struct DecimalCommaForATest {
    DecimalCommaForATest() { ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat(',')); }
    ~DecimalCommaForATest() { ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat('.')); }
};

QString HintOf(DrawerEditor* editor) {
    for (const QLabel* label : editor->findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("每行一个阻值")))  // as a reader reads it
            return label->text().remove(QChar(0x2060)).replace(QChar(QChar::Nbsp), u' ');
    return {};
}

void ReplaceText(QPlainTextEdit* text, const QString& with) {
    text->selectAll();
    text->insertPlainText(with);  // as a paste would
}

}  // namespace

// Under a decimal comma the editor reads "4,7k" as 4.7 kΩ, and "4.7k" too;
// what it shows reads back the same, while its file keeps the point.
void PartsAtHandTest::drawerEditorReadsUnderADecimalComma() {
    const DecimalCommaForATest comma;
    QTemporaryDir folder;
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit3=1000"});
    DrawerEditor* editor = OpenDrawerEditor(window, OpenNetworkFinder(window, "Edit3"));
    QVERIFY(editor);
    const QString hint = HintOf(editor);
    QVERIFY2(hint.contains(QStringLiteral("或用空格、分号分隔")) &&
                 hint.contains(QStringLiteral("4,7k 和 4.7k 都是 4,7 kΩ")),
             qPrintable(hint));

    auto* text = ControlOf<QPlainTextEdit>(editor, "DrawerText");
    text->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(text, QLatin1String("4,7k; 0,47 2.2k"));
    QTest::keyClick(text, Qt::Key_Return);
    text->insertPlainText(QStringLiteral("10 kΩ ±5%"));
    QTRY_COMPARE(Drawer::Shared().Reading().values, (std::vector<double>{0.47, 2200, 4700, 1e4}));
    auto* summary = ControlOf<QLabel>(editor, "DrawerSummary");
    QCOMPARE(summary->text(),
             QStringLiteral("读入 4 个阻值（470 mΩ 至 10 kΩ）；写在阻值后的公差未用"
                            "（第 2 行“10 kΩ ±5%”），元件按所选公差 ±5% 计"));

    // The ends of the range as the summary writes them read back as the same values.
    ReplaceText(text, QStringLiteral("4,7k 470m"));
    QTRY_COMPARE(Drawer::Shared().Reading().values, (std::vector<double>{0.47, 4700}));
    const QString shown = summary->text();
    QCOMPARE(shown, QStringLiteral("读入 2 个阻值（470 mΩ 至 4,7 kΩ）"));
    const qsizetype open = shown.indexOf(QStringLiteral("（"));
    const QStringList ends =
        shown.mid(open + 1, shown.indexOf(QStringLiteral("）")) - open - 1).split("至");
    QCOMPARE(ends.size(), 2);
    ReplaceText(text, ends.join(QLatin1Char('\n')));
    QTRY_COMPARE(Drawer::Shared().Text(), ends.join(QLatin1Char('\n')));
    QCOMPARE(Drawer::Shared().Reading().values, (std::vector<double>{0.47, 4700}));
    QCOMPARE(Drawer::Shared().Reading().problemCount, std::size_t(0));

    // Saved with the point, one a line; loaded back, the file reads as it was written.
    const QString saved = folder.filePath(QStringLiteral("saved.txt"));
    editor->SaveToFile(saved);
    QFile written(saved);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("470m\n4.7k\n"));
    written.close();
    Drawer::Shared().SetText(QStringLiteral("1k"));
    editor->LoadFromFile(saved);
    QCOMPARE(Drawer::Shared().Reading().values, (std::vector<double>{0.47, 4700}));
}

// A file a Chinese Windows editor saved reads as GBK; bytes that are neither
// UTF-8 nor GBK are refused whole, and the drawer stays as it was.
void PartsAtHandTest::drawerEditorReadsAGbkFileAndRefusesOthers() {
    QTemporaryDir folder;
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit3=1000"});
    DrawerEditor* editor = OpenDrawerEditor(window, OpenNetworkFinder(window, "Edit3"));
    QVERIFY(editor);
    const auto write = [&folder](const char* name, const QByteArray& bytes) {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
        return path;
    };
    editor->LoadFromFile(write("gbk.txt", "4.7 k\xA6\xB8\r\n2.2 \xD5\xD7\xC5\xB7\r\n"));
    QCOMPARE(Drawer::Shared().Reading().values, (std::vector<double>{4700, 2.2e6}));
    QCOMPARE(ControlOf<QPlainTextEdit>(editor, "DrawerText")->toPlainText(),
             QStringLiteral("4.7 kΩ\n2.2 兆欧\n"));
    QCOMPARE(ControlOf<QLabel>(editor, "DrawerFile")->text(),
             QStringLiteral("已载入 gbk.txt（按 GBK 编码读入）"));

    editor->LoadFromFile(write("bad.txt", "470\n1k \xFF\n"));
    QCOMPARE(
        ControlOf<QLabel>(editor, "DrawerFile")->text(),
        QStringLiteral("无法读取 bad.txt：既不是 UTF-8 也不是 GBK 文本（第 2 行有字节 0xff）"));
    editor->LoadFromFile(write("utf16.txt", QByteArray("\xFF\xFE"
                                                       "4\0",
                                                       4)));
    QCOMPARE(
        ControlOf<QLabel>(editor, "DrawerFile")->text(),
        QStringLiteral("无法读取 utf16.txt：是 UTF-16 编码或含空字节，不是 UTF-8 或 GBK 文本"));
    QCOMPARE(Drawer::Shared().Reading().values, (std::vector<double>{4700, 2.2e6}));

    // A unit the drawer cannot read takes its number with it.
    auto* text = ControlOf<QPlainTextEdit>(editor, "DrawerText");
    ReplaceText(text, QStringLiteral("2.2 M欧\n4.7 kx"));
    QTRY_COMPARE(ControlOf<QLabel>(editor, "DrawerSummary")->text(),
                 QStringLiteral("读入 1 个阻值（2.2 MΩ 至 2.2 MΩ）；1 处未读入："
                                "第 2 行“4.7 kx”不是阻值写法"));
}

// Megabytes pasted are read off the GUI thread, the editor taking no typing
// meanwhile, and kept as the values read, with what stood around the paste.
void PartsAtHandTest::drawerReadsALargePasteAside() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit3=1000"});
    DrawerEditor* editor = OpenDrawerEditor(window, OpenNetworkFinder(window, "Edit3"));
    QVERIFY(editor);
    auto* text = ControlOf<QPlainTextEdit>(editor, "DrawerText");
    text->setFocus(Qt::OtherFocusReason);
    text->setPlainText(QStringLiteral("470\n2k2"));
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);  // the paste replaces "2k2"
    text->setTextCursor(cursor);
    QString pasted = QStringLiteral("4k7 # 电阻\n");
    while (pasted.size() < (10 << 20)) pasted += QStringLiteral("1N4148 junk, 12.5.0 Ω\n");
    pasted += QStringLiteral("1M\n");
    QApplication::clipboard()->setText(pasted);
    QSignalSpy read(editor, &DrawerEditor::LargePasteRead);
    QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier);
    if (read.isEmpty()) {
        QVERIFY(text->isReadOnly());
        QCOMPARE(ControlOf<QLabel>(editor, "DrawerSummary")->text(),
                 QStringLiteral("正在读取粘贴的文本……"));
    }
    QVERIFY(read.wait(10000) || !read.isEmpty());
    QVERIFY(!text->isReadOnly());
    QCOMPARE(Drawer::Shared().Reading().values, (std::vector<double>{470, 4700, 1e6}));
    QCOMPARE(text->toPlainText(), QStringLiteral("# 粘贴的文本中的 3 个阻值\n470\n4.7k\n1M\n"));
    QVERIFY(Drawer::Shared().Reading().problemCount > 100'000);
    QCOMPARE(editor->windowTitle(), QStringLiteral("我的库存（未保存）"));
    QApplication::clipboard()->clear();
}

// However narrow the window, a value in the drawer's hint ("0.47", "4.7 kΩ")
// is never broken across two lines.
void PartsAtHandTest::drawerHintKeepsEachValueWhole() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit3=1000"});
    DrawerEditor* editor = OpenDrawerEditor(window, OpenNetworkFinder(window, "Edit3"));
    QVERIFY(editor);
    auto* hint = ControlOf<QLabel>(editor, "DrawerHint");
    QVERIFY(hint->wordWrap());
    const QString text = hint->text();
    // The values as a reader sees them, by where they stand in the text.
    QList<std::pair<qsizetype, qsizetype>> values;
    static const QRegularExpression value(QStringLiteral(
        "[0-9A-Za-z.,](?:\\x{2060}?[0-9A-Za-z.,])*(?:\\x{2060}?[ \\x{a0}](?:(?:\\x{2060}?[kMGmµ])?"
        "\\x{2060}?Ω|\\x{2060}?千\\x{2060}?欧))?"));
    for (const QRegularExpressionMatch& match : value.globalMatch(text))
        if (match.captured().contains(QRegularExpression(QStringLiteral("[0-9]"))))
            values.append({match.capturedStart(), match.capturedEnd()});
    QVERIFY2(values.size() >= 8, qPrintable(text));
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    for (int width = 60; width <= 600; width += 2) {
        QTextLayout layout(text, hint->font());
        layout.setTextOption(wrapping);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            for (const auto& [start, end] : values)
                QVERIFY2(line.textStart() <= start || line.textStart() >= end,
                         qPrintable(QStringLiteral("%1 px: %2")
                                        .arg(width)
                                        .arg(text.mid(start, end - start).remove(QChar(0x2060)))));
        }
        layout.endLayout();
    }
}

// From the first change after a load or a save until a save succeeds, the
// title and the file line say that the drawer holds unsaved values; a save
// refused says why and changes nothing.
void PartsAtHandTest::drawerSaysWhileItHoldsUnsavedValues() {
    QTemporaryDir folder;
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit3=1000"});
    DrawerEditor* editor = OpenDrawerEditor(window, OpenNetworkFinder(window, "Edit3"));
    QVERIFY(editor);
    auto* text = ControlOf<QPlainTextEdit>(editor, "DrawerText");
    auto* fileLine = ControlOf<QLabel>(editor, "DrawerFile");
    const QString title = QStringLiteral("我的库存");
    const QString unsavedTitle = QStringLiteral("我的库存（未保存）");
    QCOMPARE(editor->windowTitle(), title);

    text->insertPlainText(QStringLiteral("470"));
    QTRY_COMPARE(editor->windowTitle(), unsavedTitle);
    QCOMPARE(fileLine->text(), QStringLiteral("未保存"));
#ifdef Q_OS_UNIX
    editor->SaveToFile(QStringLiteral("/dev/full"));
    QCOMPARE(fileLine->text(),
             QStringLiteral("无法保存到 full：那是一个设备，不是普通文件；库存未保存"));
    QCOMPARE(editor->windowTitle(), unsavedTitle);
#endif
    const QString saved = folder.filePath(QStringLiteral("saved.txt"));
    editor->SaveToFile(saved);
    QCOMPARE(fileLine->text(), QStringLiteral("已保存到 saved.txt"));
    QCOMPARE(editor->windowTitle(), title);

    text->insertPlainText(QStringLiteral(" 1k"));  // taken at once by the save that follows
    QTRY_COMPARE(editor->windowTitle(), unsavedTitle);
    QCOMPARE(fileLine->text(), QStringLiteral("未保存"));
    editor->LoadFromFile(saved);
    QCOMPARE(Drawer::Shared().Text(), QStringLiteral("470\n"));
    QCOMPARE(fileLine->text(), QStringLiteral("已载入 saved.txt"));
    QCOMPARE(editor->windowTitle(), title);
#ifdef Q_OS_UNIX
    editor->LoadFromFile(QStringLiteral("/dev/zero"));
    QCOMPARE(fileLine->text(), QStringLiteral("无法读取 zero：那是一个设备，不是普通文件"));
    QCOMPARE(Drawer::Shared().Text(), QStringLiteral("470\n"));
#endif
}

// With parts at hand the tooltip names their nearest, and the menu puts the
// nearest into the field as a paste would.
void PartsAtHandTest::drawerInTooltipAndMenu() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    PasteAll(window, {"Edit1=12", "Edit3=1000", "Edit4=714.29"});
    QLineEdit* r2 = Field(window, "Edit4");
    QVERIFY(!Tooltip(r2).contains(QStringLiteral("库存")));
    QVERIFY(!ChooseFromContextMenu(r2, kUseNearestInDrawer).enabled);

    Drawer::Shared().SetText(QStringLiteral("470 1k 2k2"));
    QVERIFY2(Tooltip(r2).endsWith(QStringLiteral("\n库存: 470 Ω (−34.2%) → Vout 3.84 V；"
                                                 "1 kΩ (+40.0%) → Vout 6 V")),
             qPrintable(Tooltip(r2)));
    QVERIFY(ChooseFromContextMenu(r2, kUseNearestInDrawer).enabled);
    QCOMPARE(qobject_cast<ohmira::windows::EntryField*>(r2)->WholeText(), QStringLiteral("470"));
    QCOMPARE(FieldTexts(window), QStringList({"12", "", "1000", "470"}));
}

// ------------------------------------------------------------ pair finder

// Each leg may be a pair: the rows say how it is built, and a row puts each
// leg's value into its field.
// A leg's text takes the regional decimal symbol, as the network finder's do.
// The legs' wider columns stay in sight, also in a desktop's larger font
// (GTK's 11 points).
void PartsAtHandTest::pairFinderWithLegsOfTwo_data() {
    QTest::addColumn<char>("decimalMark");
    QTest::addColumn<int>("fontPoints");  // 0: the application's font as it is
    QTest::newRow("point") << '.' << 0;
    QTest::newRow("comma") << ',' << 0;
    QTest::newRow("point, 11-point font") << '.' << 11;
}

void PartsAtHandTest::pairFinderWithLegsOfTwo() {
    QFETCH(char, decimalMark);
    QFETCH(int, fontPoints);
    ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat(decimalMark));
    const QFont font = QApplication::font();
    const auto restore = qScopeGuard([font] {
        ohmira::platform::ApplyNumberFormat(ohmira::NumberFormat('.'));
        QApplication::setFont(font);
    });
    if (fontPoints > 0) {
        QFont larger = font;
        larger.setPointSize(fontPoints);
        QApplication::setFont(larger);
    }
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    TypeAll(window, {"Edit1=12", "Edit2=5"});
    QVERIFY(ChooseFromContextMenu(Field(window, "Edit2"), kFindPairs).enabled);
    auto* finder = window->findChild<QWidget*>(QStringLiteral("PairFinder"));
    ControlOf<QCheckBox>(finder, "LegsOfTwo")->setChecked(true);
    auto* table = ControlOf<QTableWidget>(finder, "Pairs");

    ohmira::PairSearch search{ohmira::ESeries::E24};
    search.partsPerLeg = 2;
    const auto pairs = ohmira::SimplestDividerPairs(12, 5, search);
    QCOMPARE(table->rowCount(), int(pairs.size()));
    bool decimalsShown = false;
    for (int row = 0; row < table->rowCount(); ++row) {
        const ohmira::StandardPair& pair = pairs[std::size_t(row)];
        for (const auto& [column, leg, ohms] :
             {std::tuple{0, &pair.leg1, pair.r1}, std::tuple{1, &pair.leg2, pair.r2}}) {
            QString legText = FromCore(leg->text);
            decimalsShown |= leg->parts.size() > 1 && legText.contains('.');
            legText.replace(QLatin1Char('.'), QLatin1Char(decimalMark));
            QCOMPARE(table->item(row, column)->text(),
                     leg->parts.size() > 1 ? legText : ResistanceText(ohms));
        }
    }
    QVERIFY2(decimalsShown, "no leg here has a decimal point");
    QVERIFY(QTest::qWaitForWindowExposed(finder));
    QCoreApplication::processEvents();
    QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(table->horizontalHeader()->length())
                            .arg(table->viewport()->width())));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(FieldTexts(window), QStringList({"12", "5", ohmira::windows::FieldText(pairs[0].r1),
                                              ohmira::windows::FieldText(pairs[0].r2)}));
}

// "我的库存" takes the drawer's values in the drawer's tolerance, and says so
// when the drawer is empty.
void PartsAtHandTest::pairFinderFromTheDrawer() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    TypeAll(window, {"Edit1=12", "Edit2=8"});
    QVERIFY(ChooseFromContextMenu(Field(window, "Edit2"), kFindPairs).enabled);
    auto* finder = window->findChild<QWidget*>(QStringLiteral("PairFinder"));
    auto* table = ControlOf<QTableWidget>(finder, "Pairs");
    PickSeries(finder, kDrawerEntry);
    QVERIFY2(ControlOf<QLabel>(finder, "Goal")
                 ->text()
                 .endsWith(QStringLiteral("\n库存为空：请点“库存…”写入或载入手头的阻值")),
             qPrintable(ControlOf<QLabel>(finder, "Goal")->text()));
    QCOMPARE(table->rowCount(), 0);

    Drawer::Shared().SetTolerancePercent(2);
    Drawer::Shared().SetText(QStringLiteral("1k 2k2"));
    QVERIFY(table->rowCount() > 0);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("1 kΩ"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2.2 kΩ"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("8.15–8.35 V"));  // parts of ±2 %
}

OHMIRA_TEST_SUITE(PartsAtHandTest);

// Each finder's series box lists its series in the table's order, E48
// among them, the drawer last; E48 is searched like any other series.
void PartsAtHandTest::findersOfferTheirSeries() {
    const QStringList pairSeries{"E12 ±10%", "E24 ±5%", "E48 ±2%", "E96 ±1%", kDrawerEntry};
    QStringList networkSeries = pairSeries;
    networkSeries.insert(4, QStringLiteral("E192 ±0.5%"));
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    TypeAll(window, {"Edit1=12", "Edit2=8", "Edit3=714.29"});
    QVERIFY(ChooseFromContextMenu(Field(window, "Edit2"), kFindPairs).enabled);
    auto* pairs = window->findChild<QWidget*>(QStringLiteral("PairFinder"));
    QVERIFY(pairs);
    NetworkFinder* networks = OpenNetworkFinder(window, "Edit3");
    QVERIFY(networks);
    const struct {
        QWidget* finder;
        QStringList entries;
    } finders[] = {{pairs, pairSeries}, {networks, networkSeries}};
    for (const auto& f : finders) {
        auto* box = ControlOf<QComboBox>(f.finder, "Series");
        QStringList entries;
        for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
        QCOMPARE(entries, f.entries);
        QCOMPARE(box->currentText(), QStringLiteral("E24 ±5%"));
    }
    PickSeries(networks, QStringLiteral("E48"));
    QTRY_VERIFY(networks->Settled());
    QCOMPARE(Column(ControlOf<QTableWidget>(networks, "Networks"), 0),
             ExpectedNetworks("714.29", {ohmira::ESeries::E48, {}, 2, 12}));
    auto* pairTable = ControlOf<QTableWidget>(pairs, "Pairs");
    PickSeries(pairs, QStringLiteral("E48"));
    const auto expected =
        ohmira::SimplestDividerPairs(12, 8, ohmira::PairSearch{ohmira::ESeries::E48});
    QCOMPARE(pairTable->rowCount(), int(expected.size()));
    for (int row = 0; row < pairTable->rowCount(); ++row) {
        QCOMPARE(pairTable->item(row, 0)->text(), ResistanceText(expected[std::size_t(row)].r1));
        QCOMPARE(pairTable->item(row, 1)->text(), ResistanceText(expected[std::size_t(row)].r2));
    }
}
