/*
 * Reads two optional resistances, a load and an upper bound, from two text boxes and passes them
 * to a pair search. An edit in either box runs Read, which renews both values and the problem line
 * together and then emits Changed. Apply, Problem and GoalNote work from that stored state and
 * never look at the boxes themselves.
 */
#include "windows/PairLoadControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "windows/LoadInput.h"
#include "windows/ToolTexts.h"

namespace ohmira::windows {
namespace {

const QString kBoundName = QStringLiteral("R1∥R2 上限");

// The ampersand makes key the shortcut that moves the focus to buddy, so two rows of one window
// need different letters.
QLabel* RowLabel(QWidget* window, const QString& text, QChar key, QWidget* buddy) {
    auto* label = new QLabel(QStringLiteral("%1(&%2):").arg(text, key), window);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

PairLoadControls::PairLoadControls(QWidget* window, QGridLayout& grid, int row) : QObject(window) {
    load_ = ResistanceBox(window, "Load", kLoadName, QStringLiteral("空 = 无负载"));
    load_->setToolTip(
        QStringLiteral("R2 两端（输出对地）所接的负载；目标按带负载的 Vout 计，负载按精确计"));
    bound_ = ResistanceBox(window, "SourceBound", kBoundName, QStringLiteral("空 = 不限"));
    bound_->setToolTip(QStringLiteral("输出源电阻 R1∥R2 的上限（ADC 或运放输入的要求）；不含负载"));
    grid.addWidget(RowLabel(window, kLoadName, QLatin1Char('L'), load_), row, 0);
    grid.addWidget(load_, row, 1, 1, 2);
    grid.addWidget(new QLabel(QStringLiteral("Ω"), window), row, 3);
    grid.addWidget(RowLabel(window, kBoundName, QLatin1Char('P'), bound_), row + 1, 0);
    grid.addWidget(bound_, row + 1, 1, 1, 2);
    grid.addWidget(new QLabel(QStringLiteral("Ω"), window), row + 1, 3);
    // Connected only once both boxes exist, because Read dereferences load_ and bound_ whichever
    // of them was edited.
    connect(load_, &QLineEdit::textChanged, this, &PairLoadControls::Read);
    connect(bound_, &QLineEdit::textChanged, this, &PairLoadControls::Read);
}

// Each box is read once per edit; a box that holds no resistance leaves
// the search unset and says why.
void PairLoadControls::Read() {
    problem_.clear();
    const auto read = [this](const QLineEdit& box, const QString& name) -> std::optional<double> {
        const auto reading = ReadResistanceBox(box);
        if (!reading) return std::nullopt;
        if (!reading->IsRead()) {
            // Only the first problem is kept, the load's before the bound's, so that Problem stays
            // one line.
            if (problem_.isEmpty()) problem_ = NotAResistanceText(name, reading->verdict);
            return std::nullopt;
        }
        return reading->ohms;
    };
    loadOhms_ = read(*load_, kLoadName);
    boundOhms_ = read(*bound_, kBoundName);
    emit Changed();
}

// Both fields are written each time, so a search that held an earlier load or bound loses it once
// the box is cleared. No bound goes in as 0.
void PairLoadControls::Apply(PairSearch& search) const {
    search.dividerLoad = loadOhms_;
    search.highestSourceResistance = boundOhms_.value_or(0);
}

QString PairLoadControls::Problem() const { return problem_; }

QString PairLoadControls::GoalNote() const {
    QStringList notes;
    if (loadOhms_) notes << QStringLiteral("%1 %2").arg(kLoadName, ResistanceText(*loadOhms_));
    if (boundOhms_) notes << QStringLiteral("R1∥R2 ≤ %1").arg(ResistanceText(*boundOhms_));
    return notes.join(QStringLiteral("，"));
}

}  // namespace ohmira::windows
