// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QTreeView;

namespace trackloom {

class AttributeMenu;

// The Attributes page's list from the keyboard, with the rules of the mouse: with a row selected,
// the Menu key and Shift+F10 open the pop-up menu under that row, Return edits its value (only
// when the list has more than one row, as a double click), F2 its label and Delete deletes it;
// Insert adds a label, also to an empty list. Entering the list with Tab selects its current row
// (the first when none), so that those keys act at once; a menu opened from the keyboard starts
// on its first entry, so that a screen reader says where the user is.
class AttributeListKeys : public QObject {
    Q_OBJECT

  public:
    AttributeListKeys(QTreeView& list, AttributeMenu& menu);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool keyPress(int key, Qt::KeyboardModifiers modifiers);
    bool rowSelected() const;
    void selectCurrentRow();
    void sayCurrentRowLater();
    void openMenuUnderSelectedRow();

    QTreeView& list_;
    AttributeMenu& menu_;
};

} // namespace trackloom
