// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_history.h"

#include "track_state.h"

#include <QUndoCommand>

namespace trackloom {

// One step: the table before and after it. The change itself has already been made when the
// step is pushed, through the table's own operations that keep the list up to date.
class TableStep : public QUndoCommand {
  public:
    TableStep(TableHistory& history, const QString& text, int control, EntryTable before,
              EntryTable after, QVariant shownBefore)
        : QUndoCommand(text), history_(history), control_(control), before_(std::move(before)),
          after_(std::move(after)), shownBefore_(std::move(shownBefore)) {}

    int id() const override { return control_; }
    const EntryTable& before() const { return before_; }
    const QVariant& shownBefore() const { return shownBefore_; }

    void undo() override { history_.show(before_, TableHistory::Shown::PagesAndList); }
    void redo() override {
        if (made_) {
            made_ = false;
            return;
        }
        history_.show(after_, TableHistory::Shown::PagesAndList);
    }
    bool mergeWith(const QUndoCommand* other) override {
        after_ = static_cast<const TableStep*>(other)->after_;
        setObsolete(after_ == before_);
        return true;
    }

  private:
    TableHistory& history_;
    int control_;
    EntryTable before_;
    EntryTable after_;
    QVariant shownBefore_;
    bool made_ = true;
};

TableHistory::TableHistory(TrackState& state, ShowTable showTable, QObject* parent)
    : QObject(parent), state_(state), showTable_(std::move(showTable)) {
    stack_.setObjectName(QStringLiteral("tableHistory"));
}

void TableHistory::restart() {
    stack_.clear();
    savedTable_.reset();
}

void TableHistory::markSaved() {
    savedTable_.reset();
    stack_.setClean();
}

bool TableHistory::tableEdited() const {
    return savedTable_ && !(*savedTable_ == state_.infEntries);
}

void TableHistory::keepSavedTable() {
    if (!savedTable_) {
        savedTable_ = state_.infEntries;
    }
}

void TableHistory::show(const EntryTable& table, Shown shown) {
    keepSavedTable();
    state_.infEntries = table;
    showTable_(shown);
}

void TableHistory::change(const QString& text, const std::function<void()>& apply) {
    keepSavedTable();
    EntryTable before = state_.infEntries;
    apply();
    push(text, -1, std::move(before), {});
}

void TableHistory::controlChange(const QString& text, int control, const QVariant& shownNow,
                                 const ShownForTable& shownForTable,
                                 const std::function<void()>& apply) {
    keepSavedTable();
    // The step of this control's changes in a row, when the last step is one: a save, an undo
    // or a change from elsewhere ends it.
    const auto* open = stack_.index() == stack_.count() && stack_.count() > 0 && !stack_.isClean()
                           ? static_cast<const TableStep*>(stack_.command(stack_.count() - 1))
                           : nullptr;
    if (open != nullptr && open->id() == control) {
        if (shownNow == open->shownBefore()) {
            EntryTable before = state_.infEntries;
            show(open->before(), Shown::ListOnly);
            push(text, control, std::move(before), {});
            return;
        }
        EntryTable before = state_.infEntries;
        apply();
        push(text, control, std::move(before), {});
        return;
    }
    // Asked before the change: what the control showed for the table as it was.
    const QVariant shownBefore = shownForTable();
    EntryTable before = state_.infEntries;
    apply();
    push(text, control, std::move(before), shownBefore);
}

void TableHistory::push(const QString& text, int control, EntryTable before,
                        const QVariant& shownBefore) {
    if (before == state_.infEntries) {
        return;
    }
    stack_.push(
        new TableStep(*this, text, control, std::move(before), state_.infEntries, shownBefore));
}

} // namespace trackloom
