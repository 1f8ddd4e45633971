#pragma once
// The two programs of the system that the "辅助工具" menu starts.

#include <string_view>

#include <QString>

namespace ohmira::shell {

struct AccessoryProgram {
    std::string_view systemName;  // as named to the shell, unchanged
    QString missingMessage;       // told when it cannot be started
};

inline const AccessoryProgram kCalculatorProgram{
    "calc.exe", QStringLiteral("没找到计算机程序，请确认是否已正确安装！")};
inline const AccessoryProgram kPaintProgram{
    "mspaint", QStringLiteral("没找到画图程序，请确认是否已正确安装！")};

inline const QString kAccessoryCaption = QStringLiteral("提示");

// Starts the program without waiting for it; when it cannot be started,
// says so in the notice box.
void StartAccessory(const AccessoryProgram& program);

}  // namespace ohmira::shell
