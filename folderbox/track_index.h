// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_system.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>
#include <atomic>
#include <functional>
#include <memory>

namespace trackloom {

// A track as the find box lists it: texts as the window shows them.
struct FoundTrack {
    // The folder's full path, keeping the bytes of a name that is not UTF-8 (path_text.h).
    QString folder;
    // The folder's name as the folder list shows it.
    QString shownFolder;
    QString name;
    QString author;
};

// The tracks below one folder, collected on a thread of their own so that a big collection never
// holds up the window. What is found arrives in the window's thread while the search goes on:
// the first track at once, then whatever was found every few hundredths of a second, also while
// the search waits for a slow folder.
class TrackIndex : public QObject {
    Q_OBJECT

  public:
    using FileSystemFactory = std::function<std::unique_ptr<FileSystem>()>;

    // Each search gets a file system of its own from `makeFileSystem`, as it runs beside the
    // window's.
    explicit TrackIndex(FileSystemFactory makeFileSystem, QObject* parent = nullptr);
    ~TrackIndex() override;

    // Forgets what was found and searches below `root` again; below the folder that holds `root`
    // when `root` is a track's own folder. A search still going on is left to end by itself.
    void rebuild(const QString& root);
    const QVector<FoundTrack>& tracks() const { return tracks_; }
    bool building() const { return building_; }

  signals:
    // Tracks were added to tracks(), from `first` on.
    void grew(qsizetype first);
    void finished();

  private:
    struct Found;

    void stopSearch();
    void takeFound();

    FileSystemFactory makeFileSystem_;
    QVector<FoundTrack> tracks_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    // What the running search found and the window has not taken yet.
    std::shared_ptr<Found> found_;
    QTimer takeTimer_;
    bool building_ = false;
};

// Whether the track's folder name, track name or author holds `text`, in any letter case.
bool trackMatches(const FoundTrack& track, const QString& text);

} // namespace trackloom
