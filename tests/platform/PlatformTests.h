#pragma once
// Each test class of the platform layer, made by its own file and run by main.

#include <memory>

#include <QObject>

std::unique_ptr<QObject> MakeTypedCharacterTest();
std::unique_ptr<QObject> MakeMessageBoxesTest();
std::unique_ptr<QObject> MakeShellOpenTest();
std::unique_ptr<QObject> MakeJpegImageTest();
std::unique_ptr<QObject> MakeRegionalSettingsTest();
std::unique_ptr<QObject> MakeFontsTest();
std::unique_ptr<QObject> MakeQuotedTextTest();
