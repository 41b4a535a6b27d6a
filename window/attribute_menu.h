// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "attribute_rows.h"

#include <QMenu>
#include <QTreeView>
#include <optional>
#include <string>

namespace trackloom {

class AttributeListModel;
class Dialogs;
class TableHistory;
class TrackState;

// The pop-up menu of the Attributes page. Each entry asks the user for a text and hands it to
// the attribute table; the table's own row operations then bring the list up to date, so the
// rows are never changed here.
class AttributeMenu : public QMenu {
    Q_OBJECT

  public:
    // The menu of `list`, which shows `rows`; each change is a step of `history`. `window` is
    // the parent of the menu and its boxes.
    AttributeMenu(TrackState& state, TableHistory& history, Dialogs& dialogs, const QTreeView& list,
                  const AttributeListModel& rows, QWidget& window);

    void editValueClick();
    void editNameClick();
    void newLabelClick();
    void delLabelClick();

  private:
    // A copy, so that nothing the prompt's own event loop does can leave it dangling.
    std::optional<AttributeRow> selectedRow() const;
    // The answer as the description file's bytes; nothing when it is empty or cancelled, or
    // when it holds a character the file cannot (the user is told so).
    std::optional<std::string> ask(const QString& question, const QString& defaultAnswer);
    // Tells the user why an answer cannot be stored: the message takes the answer as %1 and
    // the file's reason as %2.
    void refuse(const QString& message, const std::string& answer, const std::string& why);
    void addEntry(const QString& name, const QString& caption, const QString& key,
                  void (AttributeMenu::*step)());

    TrackState& state_;
    TableHistory& history_;
    Dialogs& dialogs_;
    const QTreeView& list_;
    const AttributeListModel& rows_;
    QWidget& window_;
};

} // namespace trackloom
