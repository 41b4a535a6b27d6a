// SPDX-License-Identifier: GPL-3.0-or-later
// Cold start of Trackloom to its window shown with the remembered track loaded, beside a bare
// Qt window program (an empty QWidget, and a QLabel of one line), all on the offscreen
// platform. Each iteration starts every program once, one after the other, so that all see the
// same machine; each quits once its window has been painted for the first time and reports when
// that paint pass was over. The times are medians over the runs, the ratios medians of the ratios
// within one iteration: wall time from spawn to the end of the first paint (the start the user
// waits for), from spawn to exit (the start plus each program's shut-down: Trackloom remembers its
// folder as it closes), and processor time.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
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

// What one start cost, all in seconds: from spawn to the end of the first paint pass (as the
// program reports it), from spawn to exit, and the processor time the program used.
struct StartTimes {
    double painted = 0;
    double exited = 0;
    double cpu = 0;
};

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// Nothing when the program failed or never reported its first paint.
std::optional<StartTimes> runOnce(const std::vector<const char*>& command,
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
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], STDOUT_FILENO);
    const double start = monotonicSeconds();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(report[1]);
    if (spawned != 0) {
        ::close(report[0]);
        return std::nullopt;
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double exited = monotonicSeconds();
    std::array<char, 64> line{};
    const ssize_t length = ::read(report[0], line.data(), line.size() - 1);
    ::close(report[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || length <= 0) {
        return std::nullopt;
    }
    const double painted = static_cast<double>(std::atoll(line.data())) * 1e-9;
    return StartTimes{painted - start, exited - start,
                      seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

// The median, which a few starts slowed down by the rest of a busy machine do not move.
double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

struct StartSeries {
    std::vector<double> painted;
    std::vector<double> exited;
    std::vector<double> cpu;

    void add(const StartTimes& times) {
        painted.push_back(times.painted);
        exited.push_back(times.exited);
        cpu.push_back(times.cpu);
    }
};

// The median of the ratios of starts made one right after the other: the load of a busy machine
// drifts over the seconds a run takes, and each ratio sees one moment of it.
double medianRatio(const std::vector<double>& numerators, const std::vector<double>& denominators) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < numerators.size(); ++i) {
        ratios.push_back(numerators[i] / denominators[i]);
    }
    return median(ratios);
}

void BM_ColdStartAgainstBareWindow(benchmark::State& state) {
    const ConfigFolder config;
    std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen",
                                            "XDG_CONFIG_HOME=" + config.root.string(),
                                            "XDG_RUNTIME_DIR=" + config.root.string()};
    if (const char* path = std::getenv("PATH")) {
        environment.push_back(std::string("PATH=") + path);
    }
    StartSeries trackloom;
    StartSeries bare;
    StartSeries label;
    for (auto _ : state) {
        const auto one = runOnce({START_AND_QUIT}, environment);
        const auto empty = runOnce({BARE_WINDOW}, environment);
        const auto text = runOnce({BARE_WINDOW, "--label"}, environment);
        if (!one || !empty || !text) {
            state.SkipWithError("a program failed or did not show a loaded track");
            return;
        }
        trackloom.add(*one);
        bare.add(*empty);
        label.add(*text);
    }
    const auto ms = [](const std::vector<double>& values) { return 1000 * median(values); };
    state.counters["trackloom_ms"] = ms(trackloom.exited);
    state.counters["bare_window_ms"] = ms(bare.exited);
    state.counters["bare_label_ms"] = ms(label.exited);
    state.counters["ratio"] = medianRatio(trackloom.exited, bare.exited);
    state.counters["ratio_to_label"] = medianRatio(trackloom.exited, label.exited);
    state.counters["trackloom_painted_ms"] = ms(trackloom.painted);
    state.counters["bare_label_painted_ms"] = ms(label.painted);
    state.counters["painted_ratio_to_label"] = medianRatio(trackloom.painted, label.painted);
    state.counters["cpu_ratio_to_label"] = medianRatio(trackloom.cpu, label.cpu);
}

BENCHMARK(BM_ColdStartAgainstBareWindow)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
