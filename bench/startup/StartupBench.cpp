// Starts Ohmira and the floor program alternately, several times each, and
// compares the median time from process start to the first painted frame
// and the median peak resident memory.
//
//   ohmira_startup_bench [runs]      (default 15; QT_QPA_PLATFORM is passed on)

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double firstPaintMs;
    double peakRssMiB;
};

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs the program once with the start time in its environment; it prints
// "first-paint-ns <n>" at its first paint and quits.
bool RunOnce(const char* program, Sample& sample) {
    int output[2];
    if (pipe(output) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    setenv("OHMIRA_EXIT_AFTER_FIRST_PAINT", std::to_string(MonotonicNanoseconds()).c_str(), 1);
    char* const argv[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, size_t(n));
    }
    close(output[0]);
    if (spawned != 0) {
        return false;
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    long long elapsedNs = 0;
    const size_t at = text.find("first-paint-ns ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(text.c_str() + at, "first-paint-ns %lld", &elapsedNs) != 1) {
        return false;
    }
    sample = {elapsedNs / 1e6, usage.ru_maxrss / 1024.0};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const char* programs[] = {OHMIRA_PROGRAM, OHMIRA_FLOOR_PROGRAM};
    std::vector<double> time[2];
    std::vector<double> memory[2];
    for (int run = 0; run < runs + 1; ++run) {
        for (int p = 0; p < 2; ++p) {
            Sample sample{};
            if (!RunOnce(programs[p], sample)) {
                std::fprintf(stderr, "%s did not report its first paint\n", programs[p]);
                return 1;
            }
            if (run > 0) {  // the first round only warms the file cache
                time[p].push_back(sample.firstPaintMs);
                memory[p].push_back(sample.peakRssMiB);
            }
        }
    }
    const double t[2] = {Median(time[0]), Median(time[1])};
    const double m[2] = {Median(memory[0]), Median(memory[1])};
    std::printf("runs: %d each (medians)\n", runs);
    std::printf("Ohmira: first paint %.1f ms, peak RSS %.1f MiB\n", t[0], m[0]);
    std::printf("floor:  first paint %.1f ms, peak RSS %.1f MiB\n", t[1], m[1]);
    std::printf("ratio:  time %.3f (target <= 1.25), memory %.3f (target <= 1.15)\n", t[0] / t[1],
                m[0] / m[1]);
    return 0;
}
