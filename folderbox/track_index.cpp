// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_index.h"

#include "code_page.h"
#include "folder_entry_delegate.h"
#include "path_text.h"
#include "track_card.h"

#include <QMetaObject>
#include <QPointer>
#include <chrono>

namespace trackloom {

namespace {

// Small enough that the first results show at once, large enough that a collection of thousands
// does not flood the window's event loop.
constexpr int batchSize = 64;
constexpr auto batchInterval = std::chrono::milliseconds(50);

FoundTrack foundTrack(const TrackCard& card) {
    const QString folder = pathFromBytes(card.folder);
    return {folder, entryCaption(folder), decodeCodePage(card.name), decodeCodePage(card.author)};
}

} // namespace

TrackIndex::TrackIndex(FileSystemFactory makeFileSystem, QObject* parent)
    : QObject(parent), makeFileSystem_(std::move(makeFileSystem)) {}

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
    building_ = false;
}

void TrackIndex::rebuild(const QString& root) {
    stopSearch();
    tracks_.clear();
    building_ = true;
    const unsigned generation = ++generation_;
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    QPointer<TrackIndex> self(this);
    search_ = std::thread([self, generation, cancelled = cancelled_,
                           fs = std::shared_ptr<FileSystem>(makeFileSystem_()),
                           root = pathToBytes(root)] {
        QVector<FoundTrack> batch;
        // The first track found shows at once; later ones come in batches.
        auto lastSent = std::chrono::steady_clock::time_point();
        const auto send = [&](bool last) {
            // The index outlives its search (the destructor waits for it), so the queued call
            // only has to check that it still wants this generation.
            QMetaObject::invokeMethod(
                self.data(),
                [self, generation, batch = std::move(batch), last]() mutable {
                    if (self) {
                        self->receive(generation, std::move(batch), last);
                    }
                },
                Qt::QueuedConnection);
            batch = {};
            lastSent = std::chrono::steady_clock::now();
        };
        collectTrackCards(*fs, root, trackSearchDepth, [&](TrackCard card) {
            if (cancelled->load()) {
                return false;
            }
            batch.append(foundTrack(card));
            if (batch.size() >= batchSize ||
                std::chrono::steady_clock::now() - lastSent >= batchInterval) {
                send(false);
            }
            return true;
        });
        if (!cancelled->load()) {
            send(true);
        }
    });
}

void TrackIndex::receive(unsigned generation, QVector<FoundTrack> batch, bool last) {
    if (generation != generation_) {
        return;
    }
    tracks_.append(std::move(batch));
    emit grew();
    if (last) {
        building_ = false;
        emit finished();
    }
}

QVector<const FoundTrack*> matchingTracks(const QVector<FoundTrack>& tracks, const QString& text) {
    const QString wanted = text.trimmed();
    QVector<const FoundTrack*> matches;
    for (const FoundTrack& track : tracks) {
        if (wanted.isEmpty() || track.shownFolder.contains(wanted, Qt::CaseInsensitive) ||
            track.name.contains(wanted, Qt::CaseInsensitive) ||
            track.author.contains(wanted, Qt::CaseInsensitive)) {
            matches.append(&track);
        }
    }
    return matches;
}

} // namespace trackloom
