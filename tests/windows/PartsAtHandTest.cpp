#include "PartsAtHandTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <tuple>

#include "core/NetworkSearch.h"
#include "tests/support/TestSuites.h"
#include "windows/Drawer.h"
#include "windows/DrawerEditor.h"
#include "windows/EntryField.h"
#include "windows/NetworkFinder.h"
#include "windows/ToolTexts.h"

namespace {

using ohmira::windows::Drawer;
using ohmira::windows::DrawerEditor;
using ohmira::windows::FromCore;
using ohmira::windows::NetworkFinder;
using ohmira::windows::PercentText;
using ohmira::windows::ResistanceText;

const QString kMakeFromParts = QStringLiteral("用标准电阻凑出此阻值…");
const QString kFindPairs = QStringLiteral("查找标准阻值组合…");
const QString kUseNearestInDrawer = QStringLiteral("使用库存中最接近的值");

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
         ohmira::FindNetworks(ohmira::ReadField(text.toStdString()), search).networks)
        texts << FromCore(network.text);
    return texts;
}

const ohmira::NetworkSearch kTechnicianE24{.order = ohmira::NetworkOrder::Technician};

void SetComboIndex(QWidget* window, const QString& name, int index) {
    ControlOf<QComboBox>(window, name)->setCurrentIndex(index);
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
    frame_.reset();
    Drawer::Shared().SetText(QString());
}

// --------------------------------------------------------- network finder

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
        ohmira::FindNetworks(ohmira::ReadField("714.29"), kTechnicianE24).networks.front();
    QCOMPARE(table->item(0, 1)->text(), ohmira::windows::ShortResistanceText(best.ohms));
    QCOMPARE(table->item(0, 2)->text(), ohmira::windows::FinePercentText(best.relativeError));
    QCOMPARE(table->item(0, 3)->text(), QString::number(best.parts.size()));
    QVERIFY2(table->item(0, 4)->text().startsWith(QStringLiteral("Vout ")),
             qPrintable(table->item(0, 4)->text()));

    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentRow(), 1);
    QTest::keyClick(finder->windowHandle(), Qt::Key_Return);
    const ohmira::Network second =
        ohmira::FindNetworks(ohmira::ReadField("714.29"), kTechnicianE24).networks.at(1);
    auto* r2 = qobject_cast<ohmira::windows::EntryField*>(Field(window, "Edit4"));
    QCOMPARE(r2->WholeText(), ohmira::windows::FieldText(second.ohms));
    QCOMPARE(FieldTexts(window).mid(0, 3), QStringList({"12", "", "1000"}));
    // The list is found again for the new value and starts at its best.
    QTRY_VERIFY(finder->Settled());
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(table->item(0, 1)->text(), ohmira::windows::ShortResistanceText(second.ohms));
    r2->Undo();
    QCOMPARE(r2->WholeText(), QStringLiteral("714.29"));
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
    if (fromDrawer) SetComboIndex(finder, "Series", 4);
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

    SetComboIndex(finder, "Series", 3);    // E192
    SetComboIndex(finder, "MaxParts", 3);  // 4 parts
    QTRY_VERIFY(finder->Settled());
    QCOMPARE(Column(table, 0), ExpectedNetworks("714.29", {ohmira::ESeries::E192, {}, 4, 12}));

    Drawer::Shared().SetText(QStringLiteral("470 # the drawer\n2k2, 1k"));
    SetComboIndex(finder, "Series", 4);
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

    SetComboIndex(finder, "Series", 3);    // E192, the slowest
    SetComboIndex(finder, "MaxParts", 3);  // with four parts
    SetComboIndex(finder, "Series", 0);    // then E12
    SetComboIndex(finder, "MaxParts", 0);  // one part
    QVERIFY(!finder->Settled());
    QTRY_VERIFY(finder->Settled());
    const QStringList newest = ExpectedNetworks("714.29", {ohmira::ESeries::E12, {}, 1, 12});
    QCOMPARE(Column(table, 0), newest);
    // Nothing older comes in after it.
    QTest::qWait(200);
    QCOMPARE(Column(table, 0), newest);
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
    QCOMPARE(ControlOf<QLabel>(editor, "DrawerFile")->text(), QStringLiteral("已保存到 saved.txt"));
    QFile written(saved);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("# my drawer\n4k7\n1N4148\n"));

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
             QStringLiteral("huge.txt 太大（65 MiB），库存文件最多 64 MiB"));
    editor->SaveToFile(folder.filePath(QStringLiteral("no/such/folder/saved.txt")));
    QVERIFY(ControlOf<QLabel>(editor, "DrawerFile")
                ->text()
                .startsWith(QStringLiteral("无法保存到 saved.txt：")));
    QCOMPARE(Drawer::Shared().Text(), QStringLiteral("470"));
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
void PartsAtHandTest::pairFinderWithLegsOfTwo() {
    QMdiSubWindow* window = frame_->Open(Kind::Series);
    TypeAll(window, {"Edit1=12", "Edit2=5"});
    QVERIFY(ChooseFromContextMenu(Field(window, "Edit2"), kFindPairs).enabled);
    auto* finder = window->findChild<QWidget*>(QStringLiteral("PairFinder"));
    ControlOf<QCheckBox>(finder, "LegsOfTwo")->setChecked(true);
    auto* table = ControlOf<QTableWidget>(finder, "Pairs");

    ohmira::PairSearch search{ohmira::ESeries::E24};
    search.partsPerLeg = 2;
    const auto pairs = ohmira::BestDividerPairs(12, 5, search);
    QCOMPARE(table->rowCount(), int(pairs.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const ohmira::StandardPair& pair = pairs[std::size_t(row)];
        for (const auto& [column, leg, ohms] :
             {std::tuple{0, &pair.leg1, pair.r1}, std::tuple{1, &pair.leg2, pair.r2}}) {
            QCOMPARE(table->item(row, column)->text(),
                     leg->parts.size() > 1 ? FromCore(leg->text) : ResistanceText(ohms));
        }
    }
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
    SetComboIndex(finder, "Series", 3);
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
