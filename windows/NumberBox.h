#pragma once
// A spin box for a number set beside the calculators (a device's range, the
// limits of a search). It shows and reads numbers with the decimal symbol
// the fields use and never reads a group separator: where it takes decimals,
// a typed full stop or comma is its decimal symbol, so "1,3" is 1.3 in every
// locale and never 13; where it takes whole numbers, both are refused. Any
// other character is refused as it is typed, with a word why.

#include <QDoubleSpinBox>

namespace ohmira::windows {

class NumberBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent);

    QValidator::State validate(QString& input, int& position) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString Body(const QString& text) const;  // without prefix and suffix
    bool Takes(QChar typed) const;
    bool IsDecimalMark(QChar typed) const;
};

}  // namespace ohmira::windows
