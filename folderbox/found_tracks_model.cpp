// SPDX-License-Identifier: GPL-3.0-or-later
#include "found_tracks_model.h"

#include "path_text.h"

namespace trackloom {

namespace {

// Always two lines, an empty second one for a track without a name: the list takes the size of
// its first result for all of them.
QString resultText(const FoundTrack& track) {
    // For example, shownFolder "Hill", name "Ridge" and author "Ann" give "Hill\nRidge by Ann".
    // The " by " goes through tr.
    QString text = track.shownFolder + QLatin1Char('\n') + track.name;
    if (!track.author.isEmpty()) {
        text += FoundTracksModel::tr(" by ") + track.author;
    }
    return text;
}

} // namespace

FoundTracksModel::FoundTracksModel(const TrackIndex& index, QObject* parent)
    : QAbstractListModel(parent), index_(index) {}

void FoundTracksModel::setText(const QString& text) {
    // The reset empties the list before addFrom(0) scans every track again. Trimming makes "  ab "
    // match the same tracks as "ab".
    beginResetModel();
    text_ = text.trimmed();
    rows_.clear();
    endResetModel();
    addFrom(0);
}

// Collects the matching positions first, then announces them in one insertion appended after the
// existing rows. Nothing is announced when none match. An empty text matches every track.
void FoundTracksModel::addFrom(qsizetype first) {
    const QVector<FoundTrack>& tracks = index_.tracks();
    QVector<qsizetype> added;
    for (qsizetype position = first; position < tracks.size(); ++position) {
        if (text_.isEmpty() || trackMatches(tracks[position], text_)) {
            added.append(position);
        }
    }
    if (added.isEmpty()) {
        return;
    }
    const auto start = static_cast<int>(rows_.size());
    beginInsertRows({}, start, start + static_cast<int>(added.size()) - 1);
    rows_.append(added);
    endInsertRows();
}

// A linear scan over the listed rows. A folder that is not listed, including an empty string,
// gives -1.
int FoundTracksModel::rowOf(const QString& folder) const {
    const QVector<FoundTrack>& tracks = index_.tracks();
    for (qsizetype row = 0; row < rows_.size(); ++row) {
        if (tracks[rows_[row]].folder == folder) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

int FoundTracksModel::rowCount(const QModelIndex& parent) const {
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant FoundTracksModel::data(const QModelIndex& index, int role) const {
    const QVector<FoundTrack>& tracks = index_.tracks();
    // Also returns nothing when a stored position lies beyond the index's current tracks.
    if (!index.isValid() || index.row() >= rows_.size() || rows_[index.row()] >= tracks.size()) {
        return {};
    }
    const FoundTrack& track = tracks[rows_[index.row()]];
    switch (role) {
    case Qt::DisplayRole:
        return resultText(track);
    case Qt::UserRole:
        // The full path is what the find box reads back to choose a track and to find the
        // highlighted row again.
        return track.folder;
    case Qt::ToolTipRole:
        return shownPath(track.folder);
    default:
        return {};
    }
}

} // namespace trackloom
