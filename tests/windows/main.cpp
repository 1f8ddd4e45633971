/*
 * Runs the three test classes one after another under a single QApplication and returns their
 * summed failures, so the exit code is zero when none fails.
 */
#include <QApplication>
#include <QTest>

#include "ControlsTest.h"
#include "LongTextTest.h"
#include "WindowsTest.h"
#include "platform/Fonts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ohmira::platform::InstallFontSubstitutions();
    int failures = 0;
    ControlsTest controls;
    failures += QTest::qExec(&controls, argc, argv);
    WindowsTest windows;
    failures += QTest::qExec(&windows, argc, argv);
    LongTextTest longTexts;
    failures += QTest::qExec(&longTexts, argc, argv);
    return failures;
}
