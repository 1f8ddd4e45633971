/*
 * Supplies the shared test entry point with an ordinary QApplication.
 */
#include "tests/support/TestSuites.h"

std::unique_ptr<QApplication> ohmira::tests::MakeTestApplication(int& argc, char** argv) {
    return std::make_unique<QApplication>(argc, argv);
}
