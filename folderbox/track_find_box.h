// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "track_index.h"

#include <QFrame>

class QLineEdit;
class QListView;

namespace trackloom {

class FoundTracksModel;

// A small box over the folder list that finds track folders below the folder the list shows by
// folder name, track name or author, while the index of them is still being built.
class TrackFindBox : public QFrame {
    Q_OBJECT

  public:
    TrackFindBox(TrackIndex::FileSystemFactory makeFileSystem, QWidget* parent);

    // Shows the box over `area` with the keyboard in its text field, and searches below `root`
    // afresh, so that what changed on disk since the last search is found.
    void open(const QString& root, const QRect& area);
    void close();

    QLineEdit* txtFind = nullptr;
    QListView* lstFound = nullptr;
    TrackIndex* index = nullptr;

  signals:
    // The user chose a track: its folder's full path.
    void trackChosen(const QString& folder);
    void closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showMatches();
    void showMoreFrom(qsizetype first);
    void chooseCurrent();

    FoundTracksModel* found = nullptr;
};

} // namespace trackloom
