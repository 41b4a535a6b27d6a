// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_index.h"

#include "code_page.h"
#include "folder_entry_delegate.h"
#include "path_text.h"
#include "paths.h"
#include "track_card.h"
#include "track_read.h"

#include <QMetaObject>
#include <mutex>
#include <thread>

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
    // The index waiting for these tracks, or none once it stopped waiting: the search may go on
    // for a while after (a slow or hung drive), and must not reach an index that is gone.
    TrackIndex* waiting = nullptr;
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
    // The search is told to stop and left to end by itself, never waited for: it may be held by
    // a folder that does not answer, and the window would hang with it.
    if (found_) {
        const std::lock_guard lock(found_->mutex);
        found_->waiting = nullptr;
    }
    if (cancelled_) {
        cancelled_->store(true);
    }
    cancelled_.reset();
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
    found_->waiting = this;
    takeTimer_.start();
    const auto takeNow = [found = found_] {
        const std::lock_guard lock(found->mutex);
        if (TrackIndex* const index = found->waiting) {
            // Posted while the index still waits, so the call is dropped if it goes before it
            // runs.
            QMetaObject::invokeMethod(
                index,
                [index, found] {
                    if (index->found_ == found) {
                        index->takeFound();
                    }
                },
                Qt::QueuedConnection);
        }
    };
    std::thread([takeNow, cancelled = cancelled_, found = found_,
                 fs = std::shared_ptr<FileSystem>(makeFileSystem_()), root = pathToBytes(root)] {
        // A track's own folder holds no tracks: the list shows it as one of the folder that
        // holds it, among whose tracks the user looks.
        const std::string searched =
            root != "/" && findDescriptionFile(*fs, root).loaded() ? parentPath(root) : root;
        bool first = true;
        collectTrackCards(
            *fs, searched, trackSearchDepth,
            [&](TrackCard card) {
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
            },
            [&] { return cancelled->load(); });
        if (!cancelled->load()) {
            {
                const std::lock_guard lock(found->mutex);
                found->complete = true;
            }
            takeNow();
        }
    }).detach();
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
