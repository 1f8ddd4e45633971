// Starts Ohmira and the floor program (bare, and showing Ohmira's Chinese
// menu) in turn, several times each, and compares the median wall time from
// process start to the first painted frame and the median peak resident
// memory. The targets hold against the floor with the same Chinese menu: the
// fonts and glyphs that menu needs are a cost of showing it, not of Ohmira.
//
//   ohmira_startup_bench [runs]      (default 15; QT_QPA_PLATFORM is passed on)
//
// Exits with 1 when a target is missed.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

// First paint (wall time) and peak resident memory, as ratios to the floor
// that shows the same Chinese menu.
constexpr double kTimeTarget = 1.10;
constexpr double kMemoryTarget = 1.05;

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
struct Program {
    const char* label;
    const char* path;
    const char* argument;  // or nullptr
};

bool RunOnce(const Program& program, Sample& sample) {
    int output[2];
    if (pipe(output) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    setenv("OHMIRA_EXIT_AFTER_FIRST_PAINT", std::to_string(MonotonicNanoseconds()).c_str(), 1);
    char* const argv[] = {const_cast<char*>(program.path), const_cast<char*>(program.argument),
                          nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.path, &actions, nullptr, argv, environ);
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
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str() + at, "first-paint-ns %lld", &elapsedNs) != 1) {
        return false;
    }
    sample = {elapsedNs / 1e6, usage.ru_maxrss / 1024.0};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const Program programs[] = {
        {"Ohmira", OHMIRA_PROGRAM, nullptr},
        {"floor", OHMIRA_FLOOR_PROGRAM, nullptr},
        {"floor, same menu", OHMIRA_FLOOR_PROGRAM, "--chinese-menu"},
    };
    constexpr int kPrograms = 3;
    std::vector<double> time[kPrograms];
    std::vector<double> memory[kPrograms];
    for (int run = 0; run < runs + 1; ++run) {
        for (int p = 0; p < kPrograms; ++p) {
            Sample sample{};
            if (!RunOnce(programs[p], sample)) {
                std::fprintf(stderr, "%s did not report its first paint\n", programs[p].label);
                return 1;
            }
            if (run > 0) {  // the first round only warms the file cache
                time[p].push_back(sample.firstPaintMs);
                memory[p].push_back(sample.peakRssMiB);
            }
        }
    }
    std::printf("runs: %d each, medians\n", runs);
    for (int p = 0; p < kPrograms; ++p) {
        std::printf("%-20s first paint %6.1f ms   peak RSS %5.1f MiB\n", programs[p].label,
                    Median(time[p]), Median(memory[p]));
    }
    for (int floor = 1; floor < kPrograms; ++floor) {
        std::printf("Ohmira / %-19s time %.3f   memory %.3f\n", programs[floor].label,
                    Median(time[0]) / Median(time[floor]),
                    Median(memory[0]) / Median(memory[floor]));
    }
    constexpr int kSameMenu = 2;
    const double timeRatio = Median(time[0]) / Median(time[kSameMenu]);
    const double memoryRatio = Median(memory[0]) / Median(memory[kSameMenu]);
    const bool met = timeRatio <= kTimeTarget && memoryRatio <= kMemoryTarget;
    std::printf("targets against the floor with the same menu: time <= %.2f, memory <= %.2f: %s\n",
                kTimeTarget, kMemoryTarget, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
