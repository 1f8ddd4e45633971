#pragma once
// What the divider's pair finder asks beside its series and range: the load
// across R2 (the goal is then the loaded Vout) and the highest source
// resistance R1 ∥ R2 the divider may offer the input it feeds. Both are typed
// as the drawer reads resistances; an empty box sets nothing.

#include <QObject>
#include <QString>
#include <optional>

#include "core/StandardValues.h"

class QGridLayout;
class QLineEdit;
class QWidget;

namespace ohmira::windows {

class PairLoadControls : public QObject {
    Q_OBJECT
public:
    // Its two rows go into the grid from `row` on, over four columns.
    PairLoadControls(QWidget* window, QGridLayout& grid, int row);

    QLineEdit* LoadBox() const { return load_; }
    QLineEdit* BoundBox() const { return bound_; }

    // The search with the load and the bound as typed.
    void Apply(PairSearch& search) const;
    // Why a box holds no resistance, in one line; empty when both are sound.
    QString Problem() const;
    bool Loaded() const { return load_ && loadOhms_.has_value(); }
    // What the goal line adds: "负载 R_L 10 kΩ，R1∥R2 ≤ 2 kΩ"; empty for neither.
    QString GoalNote() const;

signals:
    void Changed();

private:
    void Read();

    QLineEdit* load_ = nullptr;
    QLineEdit* bound_ = nullptr;
    std::optional<double> loadOhms_;
    std::optional<double> boundOhms_;
    QString problem_;
};

}  // namespace ohmira::windows
