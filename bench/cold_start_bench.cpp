// Cold start of Trackloom to its window shown with the remembered track loaded, beside a bare
// Qt window program (an empty QWidget, and a QLabel of one line), all on the offscreen
// platform. Each iteration starts every program once, one after the other, so that all see the
// same machine; each quits once its window has been painted for the first time. The figure is
// wall time from spawn to exit.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ConfigFolder {
    fs::path root;
    ConfigFolder() {
        std::string pattern = (fs::temp_directory_path() / "tl-start-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::create_directories(root / "Trackloom");
        std::ofstream(root / "Trackloom/Trackloom.conf")
            << "[Current]\nFolder=" << TRACKLOOM_SOURCE_DIR << "/examples/tracks/Harbour\n";
    }
    ~ConfigFolder() { fs::remove_all(root); }
};

// Wall time of one run, or a negative number when the program failed.
double runSeconds(const std::vector<const char*>& command,
                  const std::vector<std::string>& environment) {
    std::vector<char*> env;
    for (const auto& entry : environment) {
        env.push_back(const_cast<char*>(entry.c_str()));
    }
    env.push_back(nullptr);
    std::vector<char*> argv;
    for (const char* word : command) {
        argv.push_back(const_cast<char*>(word));
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took.count() : -1;
}

void BM_ColdStartAgainstBareWindow(benchmark::State& state) {
    const ConfigFolder config;
    std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen",
                                            "XDG_CONFIG_HOME=" + config.root.string(),
                                            "XDG_RUNTIME_DIR=" + config.root.string()};
    if (const char* path = std::getenv("PATH")) {
        environment.push_back(std::string("PATH=") + path);
    }
    double trackloom = 0;
    double bare = 0;
    double label = 0;
    for (auto _ : state) {
        const double one = runSeconds({START_AND_QUIT}, environment);
        const double empty = runSeconds({BARE_WINDOW}, environment);
        const double text = runSeconds({BARE_WINDOW, "--label"}, environment);
        if (one < 0 || empty < 0 || text < 0) {
            state.SkipWithError("a program failed or did not show a loaded track");
            return;
        }
        trackloom += one;
        bare += empty;
        label += text;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["trackloom_ms"] = 1000 * trackloom / runs;
    state.counters["bare_window_ms"] = 1000 * bare / runs;
    state.counters["bare_label_ms"] = 1000 * label / runs;
    state.counters["ratio"] = trackloom / bare;
    state.counters["ratio_to_label"] = trackloom / label;
}

BENCHMARK(BM_ColdStartAgainstBareWindow)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
