// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_watch.h"

#include "path_text.h"

#include <QFileSystemWatcher>
#include <QTimer>
#include <sys/stat.h>

namespace trackloom {

namespace {

// Long enough for a burst of changes to end, short enough to seem at once.
constexpr int settleMilliseconds = 150;

bool exists(const QString& path) {
    struct stat info {};
    return ::stat(pathToBytes(path).c_str(), &info) == 0;
}

} // namespace

FolderWatch::FolderWatch(QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), settle_(new QTimer(this)) {
    settle_->setSingleShot(true);
    settle_->setInterval(settleMilliseconds);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::noticed);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &FolderWatch::noticed);
    connect(settle_, &QTimer::timeout, this, [this] {
        rewatch();
        emit changed();
    });
}

void FolderWatch::watch(const QStringList& paths) {
    paths_ = paths;
    rewatch();
}

void FolderWatch::noticed() {
    settle_->start();
}

void FolderWatch::rewatch() {
    // A file replaced by a rename or a folder made again is another inode under the same name:
    // the watch on the old one ended with it.
    const QStringList watched = watcher_->files() + watcher_->directories();
    if (!watched.isEmpty()) {
        watcher_->removePaths(watched);
    }
    QStringList present;
    for (const QString& path : paths_) {
        if (exists(path)) {
            present.append(path);
        }
    }
    if (!present.isEmpty()) {
        watcher_->addPaths(present);
    }
}

} // namespace trackloom
