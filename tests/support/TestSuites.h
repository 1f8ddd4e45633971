#pragma once
// One entry point for every GUI test program: the test classes register
// themselves here, and the shared main() runs them all under one application
// object, on the offscreen platform unless another one is asked for.

#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QObject>

namespace ohmira::tests {

using SuiteFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<SuiteFactory>& Suites() {
    static std::vector<SuiteFactory> suites;
    return suites;
}

template <class Suite>
bool RegisterSuite() {
    Suites().push_back([] { return std::make_unique<Suite>(); });
    return true;
}

// The application object the suites run under; each test program links one
// of the two kinds (a plain one, or the program's own).
std::unique_ptr<QApplication> MakeTestApplication(int& argc, char** argv);

}  // namespace ohmira::tests

#define OHMIRA_TEST_SUITE(Suite) \
    [[maybe_unused]] static const bool Suite##Registered = ohmira::tests::RegisterSuite<Suite>()
