// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry_table.h"

#include <QObject>
#include <QUndoStack>
#include <QVariant>
#include <functional>
#include <optional>

namespace trackloom {

class TrackState;

// Every change of the attribute table as a step that can be undone and redone, back to the
// table as last read. A step keeps the table before and after it; copies of a table share the
// file's bytes, so a step costs the table's index and the texts that were edited.
class TableHistory : public QObject {
    Q_OBJECT

  public:
    // What the window shows after an undo or redo: the pages too, or only the attribute list
    // (the page being edited already shows the table).
    enum class Shown { PagesAndList, ListOnly };
    using ShowTable = std::function<void(Shown)>;
    // What the control that changes the table would show for the table as it is.
    using ShownForTable = std::function<QVariant()>;

    TableHistory(TrackState& state, ShowTable showTable, QObject* parent);

    QUndoStack& stack() { return stack_; }

    // A track was read, or none: the history starts over from the table as it is.
    void restart();
    // The table was saved as it is now.
    void markSaved();
    // Whether the table differs from the one last read or saved.
    bool tableEdited() const;

    // Runs `apply`, which changes the table, as one step named `text`.
    void change(const QString& text, const std::function<void()>& apply);
    // A change from `control` (an id of 0 or more), which now shows `shownNow`: the control's
    // changes in a row make one step, and when the control shows again what it showed when that
    // step began, the table goes back to what it was then, byte for byte (a slider moved away
    // and back leaves nothing to save).
    void controlChange(const QString& text, int control, const QVariant& shownNow,
                       const ShownForTable& shownForTable, const std::function<void()>& apply);

  private:
    friend class TableStep;
    // Puts a table of the history in place and shows it.
    void show(const EntryTable& table, Shown shown);
    void keepSavedTable();
    void push(const QString& text, int control, EntryTable before, const QVariant& shownBefore);

    TrackState& state_;
    ShowTable showTable_;
    QUndoStack stack_;
    // The table as last read or saved, kept from the first change after that; until then the
    // table is that one.
    std::optional<EntryTable> savedTable_;
};

} // namespace trackloom
