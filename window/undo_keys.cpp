// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo_keys.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoStack>
#include <QWidget>

namespace trackloom {

namespace {

// Ctrl+Z undoes, and either of the two redo sequences redoes; the same sequences are given to the
// actions and matched in key events, so the two paths agree.
const QKeySequence undoKey(Qt::CTRL | Qt::Key_Z);
const QList<QKeySequence> redoKeys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                      QKeySequence(Qt::CTRL | Qt::Key_Y)};

enum class HistoryKey { None, Undo, Redo };

HistoryKey historyKey(const QKeyEvent& event) {
    // The keypad flag is dropped so that a key reported with it still equals the plain sequence;
    // the key code is kept as it is.
    const QKeySequence pressed(
        QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    if (pressed == undoKey) {
        return HistoryKey::Undo;
    }
    return redoKeys.contains(pressed) ? HistoryKey::Redo : HistoryKey::None;
}

// A line edit takes these keys for its own undo before any shortcut of the window sees them,
// and handles them again as a key press when no shortcut is enabled.
class HistoryKeysToWindow : public QObject {
  public:
    HistoryKeysToWindow(QLineEdit* ownHistoryBox, QObject* parent)
        : QObject(parent), ownHistoryBox_(ownHistoryBox) {}

    // Ignoring a ShortcutOverride lets the window's shortcut take the key ahead of the box;
    // swallowing the KeyPress stops the box from running its own undo when the history action is
    // disabled.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
            return false;
        }
        const HistoryKey key = historyKey(*static_cast<QKeyEvent*>(event));
        if (key == HistoryKey::None || keepsKey(watched, key)) {
            return false;
        }
        event->ignore();
        return true;
    }

  private:
    // Only the box with a history of its own may keep a key, and only while that history has a
    // step to undo or redo; the table boxes always give theirs up.
    bool keepsKey(QObject* box, HistoryKey key) const {
        if (box != ownHistoryBox_) {
            return false;
        }
        return key == HistoryKey::Undo ? ownHistoryBox_->isUndoAvailable()
                                       : ownHistoryBox_->isRedoAvailable();
    }

    QLineEdit* ownHistoryBox_;
};

} // namespace

void addUndoKeys(QWidget& window, QUndoStack& history, const QList<QLineEdit*>& tableBoxes,
                 QLineEdit& ownHistoryBox) {
    // The actions the stack makes follow its state, so they are disabled when there is nothing to
    // undo or redo.
    QAction* undo = history.createUndoAction(&window, QObject::tr("Undo"));
    undo->setObjectName(QStringLiteral("undoAction"));
    undo->setShortcut(undoKey);
    QAction* redo = history.createRedoAction(&window, QObject::tr("Redo"));
    redo->setObjectName(QStringLiteral("redoAction"));
    redo->setShortcuts(redoKeys);
    // Added to the window, the actions' shortcuts fire wherever the focus is inside it.
    window.addAction(undo);
    window.addAction(redo);

    // One filter, owned by the window, serves every box.
    auto* keys = new HistoryKeysToWindow(&ownHistoryBox, &window);
    for (QLineEdit* box : tableBoxes) {
        box->installEventFilter(keys);
    }
    ownHistoryBox.installEventFilter(keys);
}

} // namespace trackloom
