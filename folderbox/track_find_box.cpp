// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_find_box.h"

#include "accessible_roles.h"
#include "found_tracks_model.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace trackloom {

TrackFindBox::TrackFindBox(TrackIndex::FileSystemFactory makeFileSystem, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("findBox"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // A frame would be spoken as a window of its own, which screen readers treat as another
    // application window.
    setAccessibleRole(*this, QAccessible::Pane);
    setAccessibleName(tr("Find"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setAccessibleName(tr("Find a track"));
    txtFind->setPlaceholderText(tr("Folder, track or author"));
    txtFind->setClearButtonEnabled(true);
    lstFound = new QListView(this);
    lstFound->setObjectName(QStringLiteral("lstFound"));
    lstFound->setAccessibleName(tr("Tracks found"));
    lstFound->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFound->setFocusPolicy(Qt::NoFocus);
    // Every result takes two lines, so thousands of them are laid out without measuring each.
    lstFound->setUniformItemSizes(true);
    // A gap between results, so that one track's lines do not run into the next one's.
    lstFound->setSpacing(2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(txtFind);
    layout->addWidget(lstFound);

    index = new TrackIndex(std::move(makeFileSystem), this);
    found = new FoundTracksModel(*index, this);
    lstFound->setModel(found);
    connect(index, &TrackIndex::grew, this, &TrackFindBox::showMoreFrom);
    connect(txtFind, &QLineEdit::textChanged, this, &TrackFindBox::showMatches);
    connect(lstFound, &QListView::activated, this, &TrackFindBox::chooseCurrent);
    txtFind->installEventFilter(this);
    // The box hides the folder list only while the user works in it: once the keyboard goes to
    // another control of the window (a click on a page, Tab), it steps aside and leaves the
    // keyboard there. A message box over the window leaves it open.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        if (isVisible() && now != nullptr && now->window() == window() && !isAncestorOf(now)) {
            hide();
        }
    });
    hide();
}

void TrackFindBox::open(const QString& root, const QRect& area) {
    setGeometry(area);
    show();
    raise();
    txtFind->setFocus(Qt::ShortcutFocusReason);
    txtFind->selectAll();
    index->rebuild(root);
    showMatches();
}

void TrackFindBox::close() {
    hide();
    emit closed();
}

void TrackFindBox::showMatches() {
    // The highlighted track stays highlighted while it still matches.
    const QString highlighted = lstFound->currentIndex().data(Qt::UserRole).toString();
    found->setText(txtFind->text());
    lstFound->setCurrentIndex(found->index(std::max(found->rowOf(highlighted), 0)));
}

void TrackFindBox::showMoreFrom(qsizetype first) {
    found->addFrom(first);
    if (!lstFound->currentIndex().isValid()) {
        lstFound->setCurrentIndex(found->index(0));
    }
}

void TrackFindBox::chooseCurrent() {
    const QString folder = lstFound->currentIndex().data(Qt::UserRole).toString();
    if (folder.isEmpty()) {
        return;
    }
    close();
    emit trackChosen(folder);
}

bool TrackFindBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtFind || event->type() != QEvent::KeyPress) {
        return QFrame::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The keyboard stays in the text field; the arrows move in the results.
        QCoreApplication::sendEvent(lstFound, event);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chooseCurrent();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return QFrame::eventFilter(watched, event);
    }
}

} // namespace trackloom
