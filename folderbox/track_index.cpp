// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_index.h"

#include "code_page.h"
#include "folder_entry_delegate.h"
#include "path_text.h"
#include "track_card.h"

#include <QMetaObject>
#include <QPointer>
#include <mutex>

namespace trackloom {

namespace {

// Often enough that results show as they are found, seldom enough that a collection of
// thousands does not flood the window's event loop.
constexpr int takeIntervalMs = 40;

FoundTrack foundTrack(const TrackCard& card) {
    const QString folder = pathFromBytes(card.folder);
    return {folder, entryCaption(folder), decodeCodePage(card.name), decodeCodePage(card.author)};
}

} // namespace

struct TrackIndex::Found {
    std::mutex mutex;
    QVector<FoundTrack> tracks;
    bool complete = false;
};

TrackIndex::TrackIndex(FileSystemFactory makeFileSystem, QObject* parent)
    : QObject(parent), makeFileSystem_(std::move(makeFileSystem)) {
    takeTimer_.setInterval(takeIntervalMs);
    connect(&takeTimer_, &QTimer::timeout, this, &TrackIndex::takeFound);
}

TrackIndex::~TrackIndex() {
    stopSearch();
}

void TrackIndex::stopSearch() {
    if (cancelled_) {
        cancelled_->store(true);
    }
    if (search_.joinable()) {
        search_.join();
    }
    found_.reset();
    takeTimer_.stop();
    building_ = false;
}

void TrackIndex::rebuild(const QString& root) {
    stopSearch();
    tracks_.clear();
    building_ = true;
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    found_ = std::make_shared<Found>();
    takeTimer_.start();
    // The index outlives its search (the destructor waits for it); a queued call checks that the
    // index still waits for what this search found.
    const auto takeNow = [self = QPointer<TrackIndex>(this), found = found_] {
        QMetaObject::invokeMethod(
            self.data(),
            [self, found] {
                if (self && self->found_ == found) {
                    self->takeFound();
                }
            },
            Qt::QueuedConnection);
    };
    search_ = std::thread([takeNow, cancelled = cancelled_, found = found_,
                           fs = std::shared_ptr<FileSystem>(makeFileSystem_()),
                           root = pathToBytes(root)] {
        bool first = true;
        collectTrackCards(*fs, root, trackSearchDepth, [&](TrackCard card) {
            if (cancelled->load()) {
                return false;
            }
            FoundTrack track = foundTrack(card);
            {
                const std::lock_guard lock(found->mutex);
                found->tracks.append(std::move(track));
            }
            if (first) {
                first = false;
                takeNow();
            }
            return true;
        });
        if (!cancelled->load()) {
            {
                const std::lock_guard lock(found->mutex);
                found->complete = true;
            }
            takeNow();
        }
    });
}

void TrackIndex::takeFound() {
    const std::shared_ptr<Found> found = found_;
    if (!found) {
        return;
    }
    QVector<FoundTrack> taken;
    bool complete = false;
    {
        const std::lock_guard lock(found->mutex);
        taken.swap(found->tracks);
        complete = found->complete;
    }
    if (!taken.isEmpty()) {
        const qsizetype first = tracks_.size();
        tracks_.append(std::move(taken));
        emit grew(first);
    }
    // Whoever heard of the growth may have started another search.
    if (complete && found_ == found) {
        found_.reset();
        takeTimer_.stop();
        building_ = false;
        emit finished();
    }
}

bool trackMatches(const FoundTrack& track, const QString& text) {
    return track.shownFolder.contains(text, Qt::CaseInsensitive) ||
           track.name.contains(text, Qt::CaseInsensitive) ||
           track.author.contains(text, Qt::CaseInsensitive);
}

} // namespace trackloom
