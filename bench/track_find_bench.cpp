// SPDX-License-Identifier: GPL-3.0-or-later
// Finding tracks in a collection of 5,000 track folders. Building the find box's index of them,
// beside grep looking for the NAME line of every description file, each iteration running both
// one after the other on the same warm page cache; and, once the index is built, the result
// update of each key typed into the real find box.
#include "posix_file_system.h"
#include "track_find_box.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace trackloom;
using Clock = std::chrono::steady_clock;

constexpr int trackCount = 5'000;

QString collection;

// A description file as players' tracks hold them: a few comments, the NAME line near the top
// (now and then in lower case), some thirty settings, CR LF line ends, Windows-1252 letters.
std::string descriptionFile(int number) {
    static const char* const places[] = {"Harbour", "Dunes",  "Quarry",   "Glacier",
                                         "Canyon",  "Forest", "Speedway", "Marina",
                                         "Ridge",   "Valley", "Docks",    "Saltflat"};
    static const char* const times[] = {"Night", "Sunset", "Frozen", "Old", "Rainy", "Grand"};
    static const char* const authors[] = {"Mira Olsen",
                                          "Luc\xed"
                                          "a P\xe9rez",
                                          "S\xf8ren Dahl",
                                          "Zo\xeb M\xfcller",
                                          "Kenji Sato",
                                          "Ana Silva",
                                          "Fran\xe7ois Roy"};
    static const char* const settings[] = {"FARCLIP\t\t6500\t\t; how far it shows",
                                           "FOGSTART\t3200",
                                           "FOGCOLOR\t12 18 40",
                                           "VERTFOGSTART\t-20.5",
                                           "VERTFOGEND\t140",
                                           "WORLDRGBPER\t35",
                                           "MODELRGBPER\t60",
                                           "INSTANCERGBPER\t55",
                                           "STARTGRID 4 2\t; rows and columns",
                                           "SKYBOX\tnightclouds"};
    std::string bytes = "; " + std::string(places[number % 12]) + " - a run for the collection\r\n";
    bytes += "; made by hand\r\n\r\n";
    bytes += number % 5 == 0 ? "name\t'" : "NAME\t'";
    bytes += std::string(times[number % 6]) + ' ' + places[number % 12] + ' ' +
             std::to_string(number) + " by " + authors[number % 7] + "'\r\n\r\n";
    for (int entry = 0; entry < 30; ++entry) {
        bytes += settings[entry % 10];
        bytes += std::to_string(entry) + "\r\n";
        if (entry % 8 == 7) {
            bytes += "\r\n; more\r\n";
        }
    }
    return bytes;
}

bool makeCollection(const QString& root) {
    for (int number = 0; number < trackCount; ++number) {
        const std::string name = "track" + std::to_string(number);
        const std::string folder = root.toStdString() + '/' + name;
        if (!QDir().mkdir(QString::fromStdString(folder))) {
            return false;
        }
        std::ofstream(folder + '/' + name + ".inf", std::ios::binary) << descriptionFile(number);
    }
    return true;
}

double secondsOf(const auto& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs the grep in the collection's folder; false when it could not be run.
bool grepNameLines() {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string folder = collection.toStdString();
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const char* const argv[] = {"/bin/sh", "-c", "grep -m1 -i '^[[:space:]]*name' */*.inf",
                                nullptr};
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, "/bin/sh", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return failed == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::unique_ptr<FileSystem> posixFileSystem() {
    return std::make_unique<PosixFileSystem>();
}

// A fresh index each time, built as the find box builds it, until its last batch has reached
// the window's thread. Returns how many tracks it holds.
qsizetype buildIndex() {
    TrackIndex index(posixFileSystem);
    QEventLoop loop;
    QObject::connect(&index, &TrackIndex::finished, &loop, &QEventLoop::quit);
    index.rebuild(collection);
    if (index.building()) {
        loop.exec();
    }
    return index.tracks().size();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_IndexAgainstGrep(benchmark::State& state) {
    // Both read the files once first, so that each measured run finds them in the page cache.
    if (!grepNameLines() || buildIndex() != trackCount) {
        state.SkipWithError("the grep or the index failed");
        return;
    }
    std::vector<double> grepSeconds;
    std::vector<double> indexSeconds;
    std::vector<double> ratios;
    for (auto _ : state) {
        bool grepped = false;
        qsizetype indexed = 0;
        grepSeconds.push_back(secondsOf([&] { grepped = grepNameLines(); }));
        indexSeconds.push_back(secondsOf([&] { indexed = buildIndex(); }));
        if (!grepped || indexed != trackCount) {
            state.SkipWithError("the grep or the index failed");
            return;
        }
        ratios.push_back(indexSeconds.back() / grepSeconds.back());
    }
    state.counters["tracks"] = trackCount;
    state.counters["grep_ms"] = 1000 * median(grepSeconds);
    state.counters["index_ms"] = 1000 * median(indexSeconds);
    state.counters["ratio"] = median(ratios);
}
BENCHMARK(BM_IndexAgainstGrep)->Iterations(20)->Unit(benchmark::kMillisecond);

// Types `text` into the find box one key at a time, over and over; each key's time runs from the
// key press to the result list having laid out and painted.
void BM_Keystroke(benchmark::State& state, const QString& text) {
    QWidget window;
    window.resize(400, 600);
    TrackFindBox box(posixFileSystem, &window);
    window.show();
    box.open(collection, QRect(0, 0, 400, 600));
    QEventLoop loop;
    QObject::connect(box.index, &TrackIndex::finished, &loop, &QEventLoop::quit);
    if (box.index->building()) {
        loop.exec();
    }
    if (box.index->tracks().size() != trackCount) {
        state.SkipWithError("the index is not complete");
        return;
    }
    std::vector<double> keySeconds;
    qsizetype results = 0;
    for (auto _ : state) {
        state.PauseTiming();
        box.txtFind->clear();
        QApplication::processEvents();
        state.ResumeTiming();
        for (const QChar character : text) {
            keySeconds.push_back(secondsOf([&] {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                                QString(character));
                QApplication::sendEvent(box.txtFind, &press);
                QApplication::processEvents();
            }));
        }
        results = box.lstFound->model()->rowCount();
    }
    if (box.txtFind->text() != text) {
        state.SkipWithError("the box did not take the keys");
    }
    state.counters["results"] = static_cast<double>(results);
    state.counters["key_ms"] = 1000 * median(keySeconds);
    state.counters["slowest_key_ms"] =
        1000 * *std::max_element(keySeconds.begin(), keySeconds.end());
}
// A folder name, a track name, an author with letters outside ASCII, and a text that matches
// nothing after its first letters.
BENCHMARK_CAPTURE(BM_Keystroke, FolderName, QStringLiteral("track4"))
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, TrackName, QStringLiteral("Frozen"))
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, Author, QStringLiteral("SØREN"))
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, NoMatch, QStringLiteral("qzx"))
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const QTemporaryDir scratch;
    if (!scratch.isValid() || !makeCollection(scratch.path())) {
        return 1;
    }
    collection = scratch.path();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
