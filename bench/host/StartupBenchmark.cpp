// Start-up of the command: `show`, `set` and `output html` on a small page document, each run in
// the same iteration as a C program that does nothing, so that the ratio compares runs under the
// same machine load. The command may be given as the first argument (another build's brindle);
// by default it is this build's.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace
{
std::string g_command = BRINDLE_BINARY_DIR "/bin/brindle";

// Runs `arguments` with its output thrown away; false when it did not end with status 0.
bool Run(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return !failed && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A page document with one listing, in a folder of its own that goes with it.
class Document
{
public:
    Document()
    {
        char folder[] = "/tmp/brindle-startup-XXXXXX";
        if (!mkdtemp(folder))
            throw std::runtime_error("cannot make a temporary folder");
        m_folder = folder;
        if (!Run({g_command, "new", Path(), "--id", "files"}))
            throw std::runtime_error("cannot make the page document with " + g_command);
    }
    ~Document() { std::filesystem::remove_all(m_folder); }
    std::string Path() const { return m_folder + "/page.brindle"; }

private:
    std::string m_folder;
};

// Runs `program` with `operands` ("DOC" stands for the page document) against the program that
// does nothing.
void Compare(benchmark::State& state, const std::string& program, const std::vector<std::string>& operands)
{
    using Clock = std::chrono::steady_clock;
    Document document;
    std::vector<std::string> command{program};
    for (const std::string& operand : operands)
        command.push_back(operand == "DOC" ? document.Path() : operand);
    const std::vector<std::string> nothing{BRINDLE_DO_NOTHING};
    Clock::duration commandTime{}, nothingTime{};
    for (auto _ : state)
    {
        const auto start = Clock::now();
        bool ranNothing = Run(nothing);
        const auto middle = Clock::now();
        bool ranCommand = Run(command);
        const auto end = Clock::now();
        if (!ranNothing || !ranCommand)
        {
            state.SkipWithError("a program failed");
            break;
        }
        nothingTime += middle - start;
        commandTime += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
    }
    state.counters["over_nothing"] = std::chrono::duration<double>(commandTime).count() /
                                     std::chrono::duration<double>(nothingTime).count();
    state.counters["nothing_ms"] = benchmark::Counter(
        std::chrono::duration<double, std::milli>(nothingTime).count(), benchmark::Counter::kAvgIterations);
}

void BM_Show(benchmark::State& state)
{
    Compare(state, g_command, {"show", "DOC"});
}
void BM_Set(benchmark::State& state)
{
    Compare(state, g_command, {"set", "DOC", "font-size=12"});
}
void BM_OutputHtml(benchmark::State& state)
{
    Compare(state, g_command, {"output", "DOC", "html"});
}
// For scale: the program that does nothing, linked with the drawing libraries the module draws with.
void BM_NothingLinkedWithDrawing(benchmark::State& state)
{
    Compare(state, BRINDLE_DO_NOTHING_WITH_DRAWING, {});
}
BENCHMARK(BM_Show)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Set)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutputHtml)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NothingLinkedWithDrawing)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        g_command = argv[1];
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
