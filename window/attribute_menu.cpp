#include "attribute_menu.h"

#include "attribute_list_model.h"
#include "code_page.h"
#include "dialogs.h"
#include "frm_main.h"
#include "inf_entry.h"
#include "text_case.h"
#include "track_state.h"

#include <QItemSelectionModel>
#include <QTreeView>
#include <algorithm>

namespace trackloom {

namespace {

// Once saved, a label ends at its first blank or control character and a semicolon starts a
// comment, so such a label would read back as another entry, taking its value with it.
bool fitsLabel(std::string_view label) {
    return std::none_of(label.begin(), label.end(), [](char c) { return isLow(c) || c == ';'; });
}

// Once saved, a semicolon in a value starts a comment and a line break starts a new line.
bool fitsValue(std::string_view value) {
    return value.find_first_of(";\r\n") == std::string_view::npos;
}

const QString labelRefusal =
    QStringLiteral("\"%1\" cannot be a label: a label holds no blanks and no semicolon. Nothing "
                   "was changed.");

const QString valueRefusal =
    QStringLiteral("\"%1\" cannot be a value: a semicolon would start a comment and a line break "
                   "a new line. Nothing was changed.");

} // namespace

AttributeMenu::AttributeMenu(frmMain& window) : QMenu(&window), window_(window) {
    setObjectName(QStringLiteral("ctxListView"));
    // A pop-up is a window of its own and would otherwise not take the window's font.
    setAttribute(Qt::WA_WindowPropagation);
    editValue =
        addEntry(QStringLiteral("editValue"), tr("Edit Value"), &AttributeMenu::editValueClick);
    editName =
        addEntry(QStringLiteral("editName"), tr("Edit Label"), &AttributeMenu::editNameClick);
    sep1 = addSeparator();
    sep1->setObjectName(QStringLiteral("sep1"));
    newLabel = addEntry(QStringLiteral("newLabel"), tr("New Label"), &AttributeMenu::newLabelClick);
    delLabel =
        addEntry(QStringLiteral("delLabel"), tr("Delete Label"), &AttributeMenu::delLabelClick);
}

QAction* AttributeMenu::addEntry(const QString& name, const QString& caption,
                                 void (AttributeMenu::*step)()) {
    QAction* entry = addAction(caption);
    entry->setObjectName(name);
    connect(entry, &QAction::triggered, this, step);
    return entry;
}

void AttributeMenu::editValueClick() {
    const auto row = selectedRow();
    if (!row) {
        return;
    }
    const auto answer =
        ask(tr("New value for %1?").arg(decodeCodePage(row->text)), decodeCodePage(row->value));
    if (!answer) {
        return;
    }
    if (!fitsValue(*answer)) {
        refuse(valueRefusal, *answer);
        return;
    }
    window_.state().setValue(row->text, *answer);
}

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
    if (!fitsLabel(*answer)) {
        refuse(labelRefusal, *answer);
        return;
    }
    if (window_.state().labelExists(*answer)) {
        window_.dialogs().message(
            &window_, tr("%1 label already exists.").arg(decodeCodePage(toUpperAscii(*answer))),
            Dialogs::Icon::Exclamation);
        return;
    }
    window_.state().renameLabel(row->text, *answer);
}

void AttributeMenu::newLabelClick() {
    const auto answer = ask(tr("New label's label?"), QString());
    if (!answer) {
        return;
    }
    if (!fitsLabel(*answer)) {
        refuse(labelRefusal, *answer);
        return;
    }
    window_.state().setValue(*answer, {});
}

void AttributeMenu::delLabelClick() {
    const auto row = selectedRow();
    if (!row) {
        return;
    }
    window_.state().deleteLabel(row->text);
}

std::optional<AttributeRow> AttributeMenu::selectedRow() const {
    const QModelIndexList selected = window_.listviewAttr->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return window_.attributeRows->rows()[static_cast<std::size_t>(selected.first().row())];
}

void AttributeMenu::refuse(const QString& why, const std::string& answer) {
    window_.dialogs().message(&window_, why.arg(decodeCodePage(answer)),
                              Dialogs::Icon::Exclamation);
}

std::optional<std::string> AttributeMenu::ask(const QString& question,
                                              const QString& defaultAnswer) {
    const auto answer = window_.dialogs().prompt(&window_, question, defaultAnswer);
    if (!answer || answer->isEmpty()) {
        return std::nullopt;
    }
    auto bytes = encodeCodePage(*answer);
    if (!bytes) {
        window_.dialogs().message(
            &window_,
            tr("\"%1\" holds a character that a track description cannot hold. Nothing was "
               "changed.")
                .arg(*answer),
            Dialogs::Icon::Exclamation);
    }
    return bytes;
}

} // namespace trackloom
