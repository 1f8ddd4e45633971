#include "windows/DrawerEditor.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "core/FileText.h"
#include "core/ResistanceText.h"
#include "core/number/NumberRules.h"
#include "platform/RegionalSettings.h"
#include "platform/UserFiles.h"
#include "platform/UserText.h"
#include "windows/Drawer.h"
#include "windows/ToolControls.h"
#include "windows/ToolTexts.h"

namespace ohmira::windows {
namespace {

constexpr double kDrawerTolerances[] = {0.5, 1, 2, 5, 10, 20};
// A drawer file larger than this is not a list of parts.
constexpr qint64 kLargestFile = qint64(64) << 20;
// Up to this size a loaded file is shown as it is, comments and all; a
// larger one by the values read from it, so the editor never lays out
// megabytes of junk.
constexpr qint64 kShownWholeUpTo = qint64(1) << 20;
// The problems named in the window; the rest are counted.
constexpr std::size_t kProblemsNamed = 5;
constexpr int kSettleMs = 250;
// An item is quoted by this many characters at each end.
constexpr qsizetype kItemEnds = 16;
const QString kFileFilter = QStringLiteral("文本文件 (*.txt *.csv);;所有文件 (*)");

QString ProblemText(const DrawerProblem& problem) {
    const QString item =
        platform::UserTextForDisplay(QString::fromStdString(problem.text), kItemEnds);
    const QString where = QStringLiteral("第 %1 行“%2”").arg(problem.line).arg(item);
    switch (problem.reason) {
        case DrawerProblemReason::NotANotation: return where + QStringLiteral("不是阻值写法");
        case DrawerProblemReason::BelowRange:
        case DrawerProblemReason::AboveRange:
            return where + QStringLiteral("超出 %1 至 %2")
                               .arg(ResistanceText(kLowestStandardResistance),
                                    ResistanceText(kHighestStandardResistance));
        case DrawerProblemReason::DrawerFull:
            return where + QStringLiteral("未收：库存最多 %1 个不同阻值").arg(kDrawerValueLimit);
    }
    return where;
}

// Tolerances written after values are not the drawer's: said once.
QString IgnoredTolerancesText(const DrawerReading& reading, double tolerancePercent) {
    const DrawerQuote& first = reading.firstIgnoredTolerance;
    const QString item =
        QStringLiteral("第 %1 行“%2”")
            .arg(first.line)
            .arg(platform::UserTextForDisplay(QString::fromStdString(first.text), kItemEnds));
    const QString where =
        reading.ignoredToleranceCount == 1
            ? item
            : QStringLiteral("%1 处，首处%2").arg(reading.ignoredToleranceCount).arg(item);
    return QStringLiteral("；写在阻值后的公差未用（%1），元件按所选公差 %2 计")
        .arg(where, ToleranceText(tolerancePercent));
}

// "读入 12 个阻值（10 Ω 至 1 MΩ）；2 处未读入：第 3 行“1N4148”不是阻值写法 …"
QString Summary(const DrawerReading& reading, double tolerancePercent) {
    QString text = reading.values.empty() ? QStringLiteral("库存为空")
                                          : QStringLiteral("读入 %1 个阻值（%2 至 %3）")
                                                .arg(reading.values.size())
                                                .arg(ResistanceText(reading.values.front()),
                                                     ResistanceText(reading.values.back()));
    if (reading.ignoredToleranceCount > 0) text += IgnoredTolerancesText(reading, tolerancePercent);
    if (reading.problemCount == 0) return text;
    text += QStringLiteral("；%1 处未读入：").arg(reading.problemCount);
    QStringList named;
    for (std::size_t i = 0; i < reading.problems.size() && i < kProblemsNamed; ++i)
        named << ProblemText(reading.problems[i]);
    text += named.join(QStringLiteral("；"));
    if (reading.problemCount > std::size_t(named.size())) text += QStringLiteral("……");
    return text;
}

// What separates values and what the decimal mark is, in the locale the
// editor reads with.
QString HintText(char decimalMark) {
    const QString mark(QLatin1Char{decimalMark});
    const QString separators =
        decimalMark == ',' ? QStringLiteral("空格、分号") : QStringLiteral("空格、逗号、分号");
    const QString marks =
        decimalMark == '.' ? QStringLiteral("小数点只用“.”：逗号分隔阻值，4,7k 是 4 Ω 和 7 kΩ。")
        : decimalMark == ','
            ? QStringLiteral("小数点写“,”或“.”都可以：4,7k 和 4.7k 都是 4,7 kΩ，逗号不分隔阻值。")
            : QStringLiteral("小数点写“%1”或“.”都可以。").arg(mark);
    // Concatenated, not arg(): "%247" would be read as a 24th placeholder.
    return QStringLiteral("每行一个阻值，或用") + separators +
           QStringLiteral("分隔；# 之后是注释。可写 470、0") + mark + QStringLiteral("47、4") +
           mark + QStringLiteral("7k、4") + mark + QStringLiteral("7 kΩ、4") + mark +
           QStringLiteral("7 千欧、470R、4k7、R47、2M2、1e3。") + marks +
           QStringLiteral("阻值后写的公差（±5%）不用，元件按所选公差计。");
}

// The file holds the values alone, one a line with the point, so that it
// reads the same in every locale.
QByteArray FileBytesOf(const DrawerReading& reading) {
    QByteArray bytes;
    for (const double ohms : reading.values)
        bytes.append(QByteArray::fromStdString(CompactResistanceText(ohms))).append('\n');
    return bytes;
}

// What the file does not keep of the text, said with the save: comments
// and items that were not read stay in the editor only.
QString LeftOutOfFileText(const QString& editedText, const DrawerReading& reading) {
    const bool comments = editedText.contains(QLatin1Char('#'));
    if (reading.problemCount == 0 && !comments) return {};
    QString left = reading.problemCount == 0
                       ? QStringLiteral("注释")
                       : QStringLiteral("%1未读入的 %2 处")
                             .arg(comments ? QStringLiteral("注释和") : QString())
                             .arg(reading.problemCount);
    return QStringLiteral("（文件每行存一个阻值，%1未存入）").arg(left);
}

// Why a file's bytes are no text of a drawer.
QString RefusalText(const FileText& text) {
    if (text.refusal == FileTextRefusal::Utf16)
        return QStringLiteral("是 UTF-16 编码或含空字节，不是 UTF-8 或 GBK 文本");
    return QStringLiteral("既不是 UTF-8 也不是 GBK 文本（第 %1 行有字节 0x%2）")
        .arg(text.line)
        .arg(int(text.byte), 2, 16, QLatin1Char('0'));
}

// A value in the hint ("0.47", "4.7 kΩ") stays whole on its line: Qt breaks
// a line after the point of "0.47" as it would after a full stop. A word
// joiner between its characters, and a space that does not break, keep it.
QString ValuesKeptWhole(const QString& hint) {
    static const QRegularExpression value(
        QStringLiteral("[0-9A-Za-z.,]*[0-9][0-9A-Za-z.,]*(?: (?:[kMGmµ]?Ω|千欧))?"));
    QString kept;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : value.globalMatch(hint)) {
        kept += hint.mid(from, match.capturedStart() - from);
        const QString whole = match.captured();
        for (qsizetype i = 0; i < whole.size(); ++i) {
            if (i > 0) kept += QChar(0x2060);
            kept += whole[i] == u' ' ? QChar(QChar::Nbsp) : whole[i];
        }
        from = match.capturedEnd();
    }
    return kept + hint.mid(from);
}

// A large file or paste is kept as the values read from it, one a line,
// under a heading that says where they came from.
QString ValuesAsText(const DrawerReading& reading, const QString& heading) {
    QStringList lines{heading};
    for (const double ohms : reading.values) lines << FromCore(CompactResistanceText(ohms));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString FileHeading(const QString& fileName, const DrawerReading& reading) {
    return QStringLiteral("# 读自 %1 的 %2 个阻值")
        .arg(platform::UserTextForDisplay(fileName, kItemEnds))
        .arg(reading.values.size());
}

// The editor, but a paste too large to lay out goes to the window, which
// reads it off the GUI thread; typing and small pastes are the editor's.
class DrawerTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    std::function<void(const QString& whole)> largePaste;

protected:
    void insertFromMimeData(const QMimeData* source) override {
        if (largePaste && source->hasText() && source->text().size() > kShownWholeUpTo) {
            const QTextCursor cursor = textCursor();
            const QString before = toPlainText();
            largePaste(before.left(cursor.selectionStart()) + source->text() +
                       before.mid(cursor.selectionEnd()));
            return;
        }
        QPlainTextEdit::insertFromMimeData(source);
    }
};

}  // namespace

DrawerEditor::DrawerEditor(QMdiSubWindow* calculator, Drawer& drawer)
    : ToolWindow(calculator), drawer_(drawer) {
    setObjectName(QStringLiteral("DrawerEditor"));
    setWindowTitle(kDrawerEntry);
    BuildControls();
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMs);
    connect(settle_, &QTimer::timeout, this, &DrawerEditor::TakeEditedText);
    connect(editor_, &QPlainTextEdit::textChanged, settle_, qOverload<>(&QTimer::start));
    connect(&drawer_, &Drawer::Changed, this, &DrawerEditor::ShowDrawer);
    ShowDrawer();
    resize(390, 420);
}

// A paste still being read is waited for: it takes a fraction of a second.
DrawerEditor::~DrawerEditor() {
    if (reader_) {
        reader_->wait();
        delete reader_;
    }
}

void DrawerEditor::BuildControls() {
    auto* intro = new QLabel(this);
    intro->setObjectName(QStringLiteral("DrawerHint"));
    intro->setText(ValuesKeptWhole(HintText(platform::CurrentNumberFormat().DecimalSeparator())));
    intro->setWordWrap(true);
    auto* editor = new DrawerTextEdit(this);
    editor->largePaste = [this](const QString& whole) { ReadLargePaste(whole); };
    editor_ = editor;
    editor_->setObjectName(QStringLiteral("DrawerText"));
    editor_->setAccessibleName(QStringLiteral("库存阻值"));
    editor_->setTabChangesFocus(true);
    auto* valuesLabel = new QLabel(QStringLiteral("阻值(&V):"), this);
    valuesLabel->setBuddy(editor_);

    tolerance_ = new QComboBox(this);
    tolerance_->setObjectName(QStringLiteral("DrawerTolerance"));
    for (const double percent : kDrawerTolerances) tolerance_->addItem(ToleranceText(percent));
    auto* toleranceLabel = new QLabel(QStringLiteral("元件公差(&T):"), this);
    toleranceLabel->setBuddy(tolerance_);
    connect(tolerance_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) drawer_.SetTolerancePercent(kDrawerTolerances[index]);
    });

    summary_ = WrittenLine(this, "DrawerSummary");
    fileNote_ = WrittenLine(this, "DrawerFile");
    auto* keeps = new QLabel(QStringLiteral("本程序不保存任何设置：库存只保留到关闭程序为止。"
                                            "要留用，请“另存为”到您自己选定的文件。"),
                             this);
    keeps->setWordWrap(true);

    auto* load = new QPushButton(QStringLiteral("载入(&L)…"), this);
    load->setObjectName(QStringLiteral("Load"));
    auto* save = new QPushButton(QStringLiteral("另存为(&A)…"), this);
    save->setObjectName(QStringLiteral("Save"));
    connect(load, &QPushButton::clicked, this, &DrawerEditor::ChooseFileToLoad);
    connect(save, &QPushButton::clicked, this, &DrawerEditor::ChooseFileToSave);

    auto* toleranceRow = new QHBoxLayout;
    toleranceRow->addWidget(toleranceLabel);
    toleranceRow->addWidget(tolerance_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load);
    buttons->addWidget(save);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(valuesLabel);
    layout->addWidget(editor_, 1);
    layout->addLayout(toleranceRow);
    layout->addWidget(summary_);
    layout->addWidget(fileNote_);
    layout->addWidget(keeps);
    layout->addLayout(buttons);
}

void DrawerEditor::TakeEditedText() {
    fileEvent_.clear();
    drawer_.SetText(editor_->toPlainText(), platform::CurrentNumberFormat().DecimalSeparator());
    ShowFileLine();
}

// The drawer as it stands, also when another calculator's window changed it.
void DrawerEditor::ShowDrawer() {
    if (editor_->toPlainText() != drawer_.Text()) {
        const QSignalBlocker quiet(editor_);
        editor_->setPlainText(drawer_.Text());
        settle_->stop();
    }
    for (int i = 0; i < int(std::size(kDrawerTolerances)); ++i) {
        if (kDrawerTolerances[i] == drawer_.TolerancePercent()) {
            const QSignalBlocker quiet(tolerance_);
            tolerance_->setCurrentIndex(i);
        }
    }
    summary_->setText(Summary(drawer_.Reading(), drawer_.TolerancePercent()));
    ShowFileLine();
}

void DrawerEditor::ChooseFileToLoad() {
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("载入库存"), QString(), kFileFilter);
    TakeTheKeyboardBack();
    if (!path.isEmpty()) LoadFromFile(path);
}

void DrawerEditor::ChooseFileToSave() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("库存另存为"),
                                                      QStringLiteral("库存.txt"), kFileFilter);
    TakeTheKeyboardBack();
    if (!path.isEmpty()) SaveToFile(path);
}

// A file dialog closed leaves the keyboard wherever the window manager
// puts it, the calculator's field as a rule; it belongs to the editor.
void DrawerEditor::TakeTheKeyboardBack() {
    raise();
    activateWindow();
    editor_->setFocus(Qt::OtherFocusReason);
}

// A file that cannot be read, or is too large, changes nothing. Only a
// regular file is opened: a device or a pipe would never end or never start.
void DrawerEditor::LoadFromFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const platform::UserFileReading file = platform::ReadUserFile(path, kLargestFile);
    if (file.outcome == platform::UserFileReading::Outcome::Refused) {
        ShowFileEvent(QStringLiteral("无法读取 %1：%2").arg(name, file.reason));
        return;
    }
    if (file.outcome == platform::UserFileReading::Outcome::TooLarge) {
        ShowFileEvent(
            file.size < 0
                ? QStringLiteral("%1 太大，库存文件最多 %2 MiB").arg(name).arg(kLargestFile >> 20)
                : QStringLiteral("%1 太大（%2 MiB），库存文件最多 %3 MiB")
                      .arg(name)
                      .arg(file.size >> 20)
                      .arg(kLargestFile >> 20));
        return;
    }
    const QByteArray& bytes = file.bytes;
    const FileText decoded = DecodeFileText(std::string_view(bytes.constData(), bytes.size()));
    if (!decoded.IsRead()) {
        ShowFileEvent(QStringLiteral("无法读取 %1：%2").arg(name, RefusalText(decoded)));
        return;
    }
    DrawerReading reading = ReadDrawerList(decoded.utf8);
    const QString text = bytes.size() <= kShownWholeUpTo
                             ? QString::fromStdString(decoded.utf8)
                             : ValuesAsText(reading, FileHeading(name, reading));
    fileEvent_ = decoded.encoding == FileEncoding::Gbk
                     ? QStringLiteral("已载入 %1（按 GBK 编码读入）").arg(name)
                     : QStringLiteral("已载入 %1").arg(name);
    drawer_.Set(text, std::move(reading));
    drawer_.MarkSaved();
    ShowFileLine();
}

// Megabytes pasted are read on a thread of their own while the window stays
// free, then kept as the values read, as a large file is; meanwhile the
// editor takes no typing that the reading would overwrite.
void DrawerEditor::ReadLargePaste(const QString& whole) {
    if (reader_) return;
    settle_->stop();
    editor_->setReadOnly(true);
    summary_->setText(QStringLiteral("正在读取粘贴的文本……"));
    auto reading = std::make_shared<DrawerReading>();
    reader_ = QThread::create(
        [whole, reading, mark = platform::CurrentNumberFormat().DecimalSeparator()] {
            const QByteArray bytes = whole.toUtf8();
            *reading = ReadDrawerList(std::string_view(bytes.constData(), bytes.size()), mark);
        });
    connect(reader_, &QThread::finished, this, [this, reading] {
        reader_->deleteLater();
        reader_ = nullptr;
        editor_->setReadOnly(false);
        fileEvent_.clear();
        const QString text = ValuesAsText(
            *reading, QStringLiteral("# 粘贴的文本中的 %1 个阻值").arg(reading->values.size()));
        drawer_.Set(text, std::move(*reading));
        emit LargePasteRead();
    });
    reader_->start();
}

// "已保存" only once the file holds every byte; a failed save leaves the
// file that was there as it was, and the drawer unsaved.
void DrawerEditor::SaveToFile(const QString& path) {
    if (settle_->isActive()) TakeEditedText();
    const QString name = QFileInfo(path).fileName();
    const DrawerReading& reading = drawer_.Reading();
    const QString problem = platform::SaveUserFile(path, FileBytesOf(reading));
    if (!problem.isEmpty()) {
        ShowFileEvent(QStringLiteral("无法保存到 %1：%2").arg(name, problem));
        return;
    }
    fileEvent_ = QStringLiteral("已保存到 %1").arg(name) +
                 LeftOutOfFileText(editor_->toPlainText(), reading);
    drawer_.MarkSaved();
    ShowFileLine();
}

void DrawerEditor::ShowFileEvent(const QString& event) {
    fileEvent_ = event;
    ShowFileLine();
}

// What became of the last load or save, and whether the drawer holds values
// that closing the program would lose.
void DrawerEditor::ShowFileLine() {
    const bool unsaved = drawer_.Unsaved();
    setWindowTitle(unsaved ? kDrawerEntry + QStringLiteral("（未保存）") : kDrawerEntry);
    if (!unsaved)
        fileNote_->setText(fileEvent_);
    else if (fileEvent_.isEmpty())
        fileNote_->setText(QStringLiteral("未保存"));
    else
        fileNote_->setText(fileEvent_ + QStringLiteral("；库存未保存"));
}

}  // namespace ohmira::windows
