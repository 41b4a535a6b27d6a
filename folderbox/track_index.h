// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_system.h"

#include <QObject>
#include <QString>
#include <QVector>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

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
// holds up the window. What is found arrives in batches, in the window's thread, while the
// search goes on.
class TrackIndex : public QObject {
    Q_OBJECT

  public:
    using FileSystemFactory = std::function<std::unique_ptr<FileSystem>()>;

    // Each search gets a file system of its own from `makeFileSystem`, as it runs beside the
    // window's.
    explicit TrackIndex(FileSystemFactory makeFileSystem, QObject* parent = nullptr);
    ~TrackIndex() override;

    // Forgets what was found and searches below `root` again.
    void rebuild(const QString& root);
    const QVector<FoundTrack>& tracks() const { return tracks_; }
    bool building() const { return building_; }

  signals:
    // More tracks were added to tracks().
    void grew();
    void finished();

  private:
    void stopSearch();
    void receive(unsigned generation, QVector<FoundTrack> batch, bool last);

    FileSystemFactory makeFileSystem_;
    QVector<FoundTrack> tracks_;
    std::thread search_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    unsigned generation_ = 0;
    bool building_ = false;
};

// The tracks among `tracks` whose folder name, track name or author holds `text`, in any letter
// case; all of them for an empty text.
QVector<const FoundTrack*> matchingTracks(const QVector<FoundTrack>& tracks, const QString& text);

} // namespace trackloom
