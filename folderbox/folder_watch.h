// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

class QFileSystemWatcher;
class QTimer;

namespace trackloom {

// Tells, a moment after the last of a burst, that something changed in the folders watched: a
// copy or a download of many files gives one notice, not one a file. A folder that went away is
// watched again once something of its name is back. Best effort: the system may run out of
// watches, and Qt cannot watch a
// path whose name is not UTF-8.
class FolderWatch : public QObject {
    Q_OBJECT

  public:
    explicit FolderWatch(QObject* parent = nullptr);

    // Watches these paths, folders or files, in place of those watched before.
    void watch(const QStringList& paths);

  signals:
    void changed();

  private:
    void noticed();
    void rewatch();

    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* settle_ = nullptr;
    QStringList paths_;
};

} // namespace trackloom
