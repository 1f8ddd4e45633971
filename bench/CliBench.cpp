// ohmira-cli as a script starts it, the whole process each time: start,
// read, answer, write, exit. The aims are a script's patience: a solve in
// under 5 ms, a network of four from E192 under 100 ms, pairs with legs of
// two from E96 under 60 ms; each row's `aim_ms` names its aim beside the
// time measured.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program once with these arguments, its output thrown away;
// stops the benchmark when it does not answer.
void RunOnce(benchmark::State& state, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = OHMIRA_CLI_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> words = args;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        state.SkipWithError("ohmira-cli gave no answer");
    }
}

void Run(benchmark::State& state, std::vector<std::string> args, double aimMilliseconds) {
    for (auto _ : state) RunOnce(state, args);
    state.counters["aim_ms"] = aimMilliseconds;
}

void BM_CliSolve(benchmark::State& state) {
    Run(state, {"solve", "divider", "--vin", "12", "--r1", "1000", "--r2", "2000"}, 5);
}
BENCHMARK(BM_CliSolve)->Unit(benchmark::kMillisecond);

void BM_CliNetworkOfFourFromE192(benchmark::State& state) {
    Run(state, {"network", "715.26", "--series", "E192", "--parts", "4"}, 100);
}
BENCHMARK(BM_CliNetworkOfFourFromE192)->Unit(benchmark::kMillisecond);

void BM_CliPairsWithLegsOfTwoFromE96(benchmark::State& state) {
    Run(state, {"pairs", "divider", "--vin", "12", "--vout", "5", "--series", "E96", "--legs", "2"},
        60);
}
BENCHMARK(BM_CliPairsWithLegsOfTwoFromE96)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
