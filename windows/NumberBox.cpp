#include "windows/NumberBox.h"

#include <QKeyEvent>
#include <QToolTip>

#include "core/FieldReading.h"
#include "core/number/NumberRules.h"
#include "platform/RegionalSettings.h"

namespace ohmira::windows {
namespace {

QChar Symbol() { return QLatin1Char(platform::CurrentNumberFormat().DecimalSeparator()); }

}  // namespace

NumberBox::NumberBox(QWidget* parent) : QDoubleSpinBox(parent) {}

QString NumberBox::Body(const QString& text) const {
    QString body = text;
    if (!prefix().isEmpty() && body.startsWith(prefix())) body.remove(0, prefix().size());
    if (!suffix().isEmpty() && body.endsWith(suffix())) body.chop(suffix().size());
    return body.trimmed();
}

bool NumberBox::IsDecimalMark(QChar typed) const {
    return typed == QLatin1Char('.') || typed == QLatin1Char(',');
}

bool NumberBox::Takes(QChar typed) const {
    const bool digit = typed >= QLatin1Char('0') && typed <= QLatin1Char('9');
    return digit || (decimals() > 0 && typed == Symbol());
}

// Digits, at most one decimal symbol and no more decimals than the box
// shows; a value above the maximum cannot become valid by typing on. Either
// decimal mark becomes the box's own as it is typed or pasted.
QValidator::State NumberBox::validate(QString& input, int&) const {
    if (decimals() > 0) {
        for (QChar& c : input)
            if (IsDecimalMark(c)) c = Symbol();
    }
    const QString body = Body(input);
    const qsizetype point = body.indexOf(Symbol());
    for (const QChar c : body)
        if (!Takes(c)) return QValidator::Invalid;
    if (point >= 0 &&
        (body.indexOf(Symbol(), point + 1) >= 0 || body.size() - point - 1 > decimals()))
        return QValidator::Invalid;
    const auto value = ReadField(body.toStdString(), platform::CurrentNumberFormat()).Number();
    if (!value) return QValidator::Intermediate;  // empty, or a lone symbol
    if (*value > maximum()) return QValidator::Invalid;
    return *value < minimum() ? QValidator::Intermediate : QValidator::Acceptable;
}

double NumberBox::valueFromText(const QString& text) const {
    return ReadField(Body(text).toStdString(), platform::CurrentNumberFormat())
        .Number()
        .value_or(minimum());
}

QString NumberBox::textFromValue(double value) const {
    return QString::number(value, 'f', decimals()).replace(QLatin1Char('.'), Symbol());
}

// A refused key says why at once, where the user looks.
void NumberBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool taken =
        typed.size() == 1 && (Takes(typed[0]) || (decimals() > 0 && IsDecimalMark(typed[0])));
    if (plain && typed.size() == 1 && typed[0].isPrint() && !taken) {
        const QString why = decimals() > 0
                                ? QStringLiteral("只能输入数字和小数点“%1”").arg(Symbol())
                                : QStringLiteral("只能输入整数");
        QToolTip::showText(mapToGlobal(QPoint(0, height())), why, this);
        event->accept();
        return;
    }
    QDoubleSpinBox::keyPressEvent(event);
}

}  // namespace ohmira::windows
