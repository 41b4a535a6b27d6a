// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_menu.h"

#include "attribute_list_model.h"
#include "code_page.h"
#include "dialogs.h"
#include "inf_entry.h"
#include "storable_text.h"
#include "table_history.h"
#include "text_case.h"
#include "track_state.h"

#include <QItemSelectionModel>
#include <QTreeView>

namespace trackloom {

namespace {

// Both refusal texts take the rejected answer as %1 and the reason as %2; refuse() fills them in.
const QString labelRefused = QStringLiteral("\"%1\" cannot be a label: %2. Nothing was changed.");

const QString valueRefused = QStringLiteral("\"%1\" cannot be a value: %2. Nothing was changed.");

} // namespace

// The menu is parented to the window, so Qt deletes it with the window; every object held here by
// reference must outlive it.
AttributeMenu::AttributeMenu(TrackState& state, TableHistory& history, Dialogs& dialogs,
                             const QTreeView& list, const AttributeListModel& rows, QWidget& window)
    : QMenu(&window), state_(state), history_(history), dialogs_(dialogs), list_(list), rows_(rows),
      window_(window) {
    setObjectName(QStringLiteral("ctxListView"));
    // A pop-up is a window of its own and would otherwise not take the window's font.
    setAttribute(Qt::WA_WindowPropagation);
    // The list's own keys for each entry (see AttributeListKeys), said in the entry's tooltip.
    setToolTipsVisible(true);
    // The key text only goes into the entry's tooltip; no shortcut is bound by this menu.
    addEntry(QStringLiteral("editValue"), tr("Edit Value"), tr("Return"),
             &AttributeMenu::editValueClick);
    addEntry(QStringLiteral("editName"), tr("Edit Label"), tr("F2"), &AttributeMenu::editNameClick);
    addSeparator()->setObjectName(QStringLiteral("sep1"));
    addEntry(QStringLiteral("newLabel"), tr("New Label"), tr("Insert"),
             &AttributeMenu::newLabelClick);
    addEntry(QStringLiteral("delLabel"), tr("Delete Label"), tr("Delete"),
             &AttributeMenu::delLabelClick);
}

// Adds one action whose trigger calls the member `step` on this menu; its tooltip reads like "Edit
// Label (F2)".
void AttributeMenu::addEntry(const QString& name, const QString& caption, const QString& key,
                             void (AttributeMenu::*step)()) {
    QAction* entry = addAction(caption);
    entry->setObjectName(name);
    entry->setToolTip(tr("%1 (%2)").arg(caption, key));
    connect(entry, &QAction::triggered, this, step);
}

// Stops quietly without a selected row or an answer; an answer valueRefusal rejects is reported
// and dropped, otherwise the new value is set as one history step.
void AttributeMenu::editValueClick() {
    const auto row = selectedRow();
    if (!row) {
        return;
    }
    // The label is shown decoded from the code page, and the current value, decoded too, is the
    // prompt's default.
    const auto answer =
        ask(tr("New value for %1?").arg(decodeCodePage(row->text)), decodeCodePage(row->value));
    if (!answer) {
        return;
    }
    if (const auto why = valueRefusal(*answer)) {
        refuse(valueRefused, *answer, *why);
        return;
    }
    history_.change(tr("Edit Value"),
                    [this, &row, &answer] { state_.setValue(row->text, *answer); });
}

// Same path as editValueClick, plus a check that the new label does not already exist, which is
// reported with the label upper-cased and changes nothing.
void AttributeMenu::editNameClick() {
    const auto row = selectedRow();
    if (!row) {
        return;
    }
    const QString label = decodeCodePage(row->text);
    const auto answer = ask(tr("New label for %1?").arg(label), label);
    if (!answer) {
        return;
    }
    if (const auto why = labelRefusal(*answer)) {
        refuse(labelRefused, *answer, *why);
        return;
    }
    if (state_.labelExists(*answer)) {
        dialogs_.message(&window_,
                         tr("%1 label already exists.").arg(decodeCodePage(toUpperAscii(*answer))),
                         Dialogs::Icon::Exclamation);
        return;
    }
    history_.change(tr("Edit Label"),
                    [this, &row, &answer] { state_.renameLabel(row->text, *answer); });
}

// Adds the label with an empty value as one history step; unlike editNameClick, no labelExists
// check runs first.
void AttributeMenu::newLabelClick() {
    const auto answer = ask(tr("New label's label?"), QString());
    if (!answer) {
        return;
    }
    if (const auto why = labelRefusal(*answer)) {
        refuse(labelRefused, *answer, *why);
        return;
    }
    history_.change(tr("New Label"), [this, &answer] { state_.setValue(*answer, {}); });
}

// Deletes the selected row's label as one history step, with no question asked first.
void AttributeMenu::delLabelClick() {
    const auto row = selectedRow();
    if (!row) {
        return;
    }
    history_.change(tr("Delete Label"), [this, &row] { state_.deleteLabel(row->text); });
}

// Reads the model's rows at the first selected row's position, so the view's row order must match
// rows_.rows(); nothing when no row is selected.
std::optional<AttributeRow> AttributeMenu::selectedRow() const {
    const QModelIndexList selected = list_.selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return rows_.rows()[static_cast<std::size_t>(selected.first().row())];
}

void AttributeMenu::refuse(const QString& message, const std::string& answer,
                           const std::string& why) {
    dialogs_.message(&window_, message.arg(decodeCodePage(answer), QString::fromStdString(why)),
                     Dialogs::Icon::Exclamation);
}

std::optional<std::string> AttributeMenu::ask(const QString& question,
                                              const QString& defaultAnswer) {
    const auto answer = dialogs_.prompt(&window_, question, defaultAnswer);
    // An empty answer counts as a cancel, so no blank label or value is ever stored through this
    // menu.
    if (!answer || answer->isEmpty()) {
        return std::nullopt;
    }
    auto bytes = encodeCodePage(*answer);
    // On a character the code page cannot hold, the user is told and the empty result goes back,
    // so every caller simply stops.
    if (!bytes) {
        dialogs_.message(
            &window_,
            tr("\"%1\" holds a character that a track description cannot hold. Nothing was "
               "changed.")
                .arg(*answer),
            Dialogs::Icon::Exclamation);
    }
    return bytes;
}

} // namespace trackloom
