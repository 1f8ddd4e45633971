#pragma once
// The quantities a calculator's rows stand for, by the label and unit the
// interface gives them: a screen reader names each field, solve button and
// marker by its row's quantity.

#include <QString>

namespace ohmira::windows {

struct Quantity {
    QString label;  // "输入电压 Vin", "R1 阻值"
    QString unit;   // "V", "Ω"
};

inline const Quantity kInputVoltage{QStringLiteral("输入电压 Vin"), QStringLiteral("V")};
inline const Quantity kOutputVoltage{QStringLiteral("输出电压 Vout"), QStringLiteral("V")};
inline const Quantity kResistorR1{QStringLiteral("R1 阻值"), QStringLiteral("Ω")};
inline const Quantity kResistorR2{QStringLiteral("R2 阻值"), QStringLiteral("Ω")};
inline const Quantity kTotalResistance{QStringLiteral("总电阻 R总"), QStringLiteral("Ω")};

}  // namespace ohmira::windows
