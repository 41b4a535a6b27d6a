#include "attribute_list_mouse.h"

#include "attribute_list_model.h"
#include "attribute_menu.h"
#include "frm_main.h"

#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QTreeView>

namespace trackloom {

namespace {

// Qt's button codes for these three are the ones lastButton keeps.
static_assert(Qt::LeftButton == 1 && Qt::RightButton == 2 && Qt::MiddleButton == 4);
constexpr int rightButton = Qt::RightButton;

// Watches the list's viewport, where the mouse events arrive; the view's own handling of each
// event (selecting the row under a press) still runs.
class AttributeListMouse : public QObject {
  public:
    explicit AttributeListMouse(frmMain& window)
        : QObject(window.listviewAttr->viewport()), window_(window) {
        window.listviewAttr->viewport()->installEventFilter(this);
        // The view reports a press on a row after it has selected that row. A right press is
        // an item click at once, as the list has always reported it, so the menu opens over
        // the row just selected.
        connect(window.listviewAttr, &QAbstractItemView::pressed, this, [this] {
            if (pressButton_ == Qt::RightButton) {
                itemClick(pressPosition_);
            }
        });
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            return mouseDown(*static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            mouseUp(*static_cast<QMouseEvent*>(event));
            return false;
        case QEvent::MouseButtonDblClick:
            return dblClick(*static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

  private:
    // A press on the empty part of the list is kept from the view, which would drop the
    // selected row there: the row stays selected for a double click below the rows.
    bool mouseDown(const QMouseEvent& event) {
        window_.lastButton = static_cast<int>(event.button());
        pressButton_ = event.button();
        pressPosition_ = event.globalPosition().toPoint();
        pressedRow_ = window_.listviewAttr->indexAt(event.position().toPoint());
        return !pressedRow_.isValid();
    }

    // Any other button makes an item click when it is released over the row it pressed.
    void mouseUp(const QMouseEvent& event) {
        if (event.button() != pressButton_ || pressButton_ == Qt::RightButton ||
            !pressedRow_.isValid()) {
            return;
        }
        const QModelIndex released = window_.listviewAttr->indexAt(event.position().toPoint());
        if (released.isValid() && released.row() == pressedRow_.row()) {
            itemClick(event.globalPosition().toPoint());
        }
    }

    void itemClick(const QPoint& at) {
        if (window_.lastButton == rightButton) {
            window_.ctxListView->popup(at);
        }
    }

    // Also below the rows, where the view itself reports no double click. A single row is
    // left alone: the list asks for more than one.
    bool dblClick(const QMouseEvent& event) {
        if (event.button() != Qt::LeftButton || window_.attributeRows->rowCount() <= 1) {
            return false;
        }
        window_.ctxListView->editValueClick();
        return true;
    }

    frmMain& window_;
    Qt::MouseButton pressButton_ = Qt::NoButton;
    QPoint pressPosition_;
    QPersistentModelIndex pressedRow_;
};

} // namespace

void watchAttributeListMouse(frmMain& window) {
    new AttributeListMouse(window);
}

} // namespace trackloom
