// Ohmira as the start-up benchmark runs it: the program's own start-up with
// the first-paint probe attached, which the product itself never carries.

#include <QWidget>

#include "bench/startup/FirstPaintProbe.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
    return ohmira::shell::RunOhmira(
        argc, argv, [](QWidget& window) { ohmira::bench::ExitAfterFirstPaintIfAsked(&window); });
}
