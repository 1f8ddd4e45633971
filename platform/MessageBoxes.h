#pragma once
// The application-modal boxes. Each one disables every other window while
// open and gives the focus back to where it was once dismissed. Messages are
// shown as plain text, never as markup.

#include <QString>

class QDialog;

namespace ohmira {
class CalcFault;
}

namespace ohmira::platform {

inline const QString kRefusalCaption = QStringLiteral("错误提示:");

// Shows a dialog modal to the whole application, on the monitor the user is
// looking at, and gives the keyboard back to where it was once it closes.
int ExecModal(QDialog& dialog);

// Caption "错误提示:", the message, OK only, no icon.
void ShowRefusalBox(const QString& message);
// Caption = application title, the message with the full-stop rule, stop
// icon; a quoted field text is shown as ErrorBoxDisplayText says.
void ReportFault(const CalcFault& fault);
// Caption and message as given, OK only, no icon (e.g. "提示").
void ShowNoticeBox(const QString& caption, const QString& message);

// The application title, set once at start-up from the executable's name.
void SetApplicationTitle(const QString& title);
QString ApplicationTitleText();

}  // namespace ohmira::platform
