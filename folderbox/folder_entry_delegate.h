// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

namespace trackloom {

// What an entry of the folder list, whose text is a full path, shows and speaks: the folder's own
// name as shownPath shows it; the root is "/".
QString entryCaption(const QString& path);

// Shows an entry of the folder list, whose text is a full path, as the folder's own name (as
// shownPath shows it), indented by its depth, with an open folder icon for the current folder and
// those above it.
class FolderEntryDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setCurrentFolder(const QString& folder);

    // Shows the entry's full path as the folder's own name; the root shows as "/".
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    static void drawFocusMark(QPainter& painter, const QStyleOptionViewItem& option);

    // Looking an icon up in the style for every entry painted costs more than the painting.
    const QIcon& folderIcon(const QWidget* widget, bool open) const;

    qsizetype currentDepth = 0;
    mutable QIcon openFolderIcon;
    mutable QIcon closedFolderIcon;
};

} // namespace trackloom
