// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QListWidget;

namespace trackloom {

class FileSystem;

// Hovering over a track folder in the folder list tells which track it is: its name and author,
// and a small picture of it when the folder holds one.
class FolderToolTips : public QObject {
    Q_OBJECT

  public:
    FolderToolTips(FileSystem& fileSystem, QListWidget& list);

    // The tooltip of the folder at `folder` (a full path as the list keeps it); empty for a
    // folder that holds no track.
    QString toolTipFor(const QString& folder) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    FileSystem& fileSystem_;
    QListWidget& list_;
};

} // namespace trackloom
