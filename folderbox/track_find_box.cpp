// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_find_box.h"

#include "accessible_roles.h"
#include "path_text.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace trackloom {

namespace {

QString resultText(const FoundTrack& track) {
    QString text = track.shownFolder;
    if (!track.name.isEmpty() || !track.author.isEmpty()) {
        text += QLatin1Char('\n') + track.name;
        if (!track.author.isEmpty()) {
            text += TrackFindBox::tr(" by ") + track.author;
        }
    }
    return text;
}

} // namespace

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
    lstFound = new QListWidget(this);
    lstFound->setObjectName(QStringLiteral("lstFound"));
    lstFound->setAccessibleName(tr("Tracks found"));
    lstFound->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFound->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(txtFind);
    layout->addWidget(lstFound);

    index = new TrackIndex(std::move(makeFileSystem), this);
    connect(index, &TrackIndex::grew, this, &TrackFindBox::showMatches);
    connect(txtFind, &QLineEdit::textChanged, this, &TrackFindBox::showMatches);
    connect(lstFound, &QListWidget::itemActivated, this, &TrackFindBox::chooseCurrent);
    txtFind->installEventFilter(this);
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
    // Results come in while the user types: the highlighted track stays highlighted.
    const QListWidgetItem* current = lstFound->currentItem();
    const QString currentFolder =
        current != nullptr ? current->data(Qt::UserRole).toString() : QString();
    lstFound->clear();
    int currentRow = 0;
    for (const FoundTrack* track : matchingTracks(index->tracks(), txtFind->text())) {
        auto* item = new QListWidgetItem(resultText(*track), lstFound);
        item->setData(Qt::UserRole, track->folder);
        item->setToolTip(shownPath(track->folder));
        if (track->folder == currentFolder) {
            currentRow = lstFound->count() - 1;
        }
    }
    if (lstFound->count() > 0) {
        lstFound->setCurrentRow(currentRow);
    }
}

void TrackFindBox::chooseCurrent() {
    const QListWidgetItem* current = lstFound->currentItem();
    if (current == nullptr) {
        return;
    }
    const QString folder = current->data(Qt::UserRole).toString();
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
