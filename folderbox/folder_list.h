// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QListWidget>

namespace trackloom {

// The folder list of the browser. Each entry's text is its folder's full path. It tells the
// browser when the user (not the program) highlights an entry, and when the user opens one.
class FolderList : public QListWidget {
    Q_OBJECT

  public:
    explicit FolderList(QWidget* parent = nullptr);

    // Typing finds an entry by the name it shows, not by the full path behind it.
    void keyboardSearch(const QString& search) override;

  signals:
    // A left click on an entry, highlighted already or not, or a key that moved the highlight.
    void highlightedByUser(const QString& folder);
    // A double click on an entry, or Enter on the highlighted one.
    void openRequested(const QString& folder);
    // Backspace or Alt+Up: the user wants the folder above the one listed.
    void upRequested();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

  private:
    void reportMovedHighlight(const QListWidgetItem* before);

    QString typed;
    QElapsedTimer sinceLastTyped;
};

} // namespace trackloom
