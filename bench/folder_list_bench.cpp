// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the folder browser into a folder of 10,000 track folders, beside a baseline of Qt's own
// listing of the same folder's sub-folders. The browser's figure includes sorting, filling the
// list and letting the shown list lay out and paint.
#include "dialogs.h"
#include "folder_box.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int folderCount = 10'000;

// The browser shows no box while every folder can be listed.
class NoDialogs : public trackloom::Dialogs {
  public:
    void message(QWidget*, const QString&, Icon) override {}
    bool retryCancel(QWidget*, const QString&) override { return false; }
    std::optional<QString> prompt(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    SaveAnswer askToSave(QWidget*, const QString&) override { return SaveAnswer::Cancel; }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
};

QString bigFolder;

void BM_FolderBoxSetPath(benchmark::State& state) {
    NoDialogs dialogs;
    trackloom::folderBox box(dialogs);
    box.show();
    QApplication::processEvents();
    for (auto _ : state) {
        box.setPath(bigFolder);
        QApplication::processEvents();
        benchmark::DoNotOptimize(box.Path());
    }
    if (box.objDir->count() < folderCount) {
        state.SkipWithError("the browser did not list the folders");
    }
    state.SetItemsProcessed(state.iterations() * folderCount);
}
BENCHMARK(BM_FolderBoxSetPath)->Unit(benchmark::kMillisecond);

void BM_BaselineQDirEntryList(benchmark::State& state) {
    for (auto _ : state) {
        const QStringList names = QDir(bigFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        benchmark::DoNotOptimize(names.size());
    }
    state.SetItemsProcessed(state.iterations() * folderCount);
}
BENCHMARK(BM_BaselineQDirEntryList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        return 1;
    }
    bigFolder = scratch.path();
    QDir dir(bigFolder);
    for (int i = 0; i < folderCount; ++i) {
        if (!dir.mkdir(QStringLiteral("Track %1").arg(i, 5, 10, QLatin1Char('0')))) {
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
