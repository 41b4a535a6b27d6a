// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "track_index.h"

#include <QAbstractListModel>
#include <QVector>

namespace trackloom {

// The tracks of an index that match the text typed, as the find box lists them: the folder's
// name on one line, the track's name and author on the next. A row's UserRole is the folder's
// full path. Rows only point into the index, so a key typed among thousands of tracks costs a
// pass over their texts and no item of its own for each.
class FoundTracksModel : public QAbstractListModel {
    Q_OBJECT

  public:
    FoundTracksModel(const TrackIndex& index, QObject* parent);

    // Lists the tracks matching `text`, all of them for an empty one.
    void setText(const QString& text);
    // Adds the matching tracks among those the index holds from `first` on.
    void addFrom(qsizetype first);
    // The row of the track in `folder`, or -1.
    int rowOf(const QString& folder) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    const TrackIndex& index_;
    QString text_;
    // Positions in the index's tracks.
    QVector<qsizetype> rows_;
};

} // namespace trackloom
