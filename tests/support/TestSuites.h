#pragma once
// The test classes of this program register themselves here and all run
// under the one application object that main() creates.

#include <functional>
#include <memory>
#include <vector>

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

}  // namespace ohmira::tests

#define OHMIRA_TEST_SUITE(Suite) \
    [[maybe_unused]] static const bool Suite##Registered = ohmira::tests::RegisterSuite<Suite>()
