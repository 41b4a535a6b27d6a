// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_entry_delegate.h"

#include "contrast.h"
#include "folder_paths.h"
#include "path_text.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace trackloom {

namespace {

// Deep chains would push the names out of the narrow list, so the indentation stops growing.
constexpr qsizetype deepestIndentedLevel = 8;
// Each level of depth moves the entry 8 pixels to the right, and with the cap of eight levels no
// entry is indented by more than 64 pixels.
constexpr int indentPerLevel = 8;

// Counts the slashes: "/home" is 1 and "/home/a" is 2. The root is 0 only because of the special
// case, since its single slash would otherwise give it the depth of "/home".
qsizetype depthOf(const QString& path) {
    return path == QLatin1String("/") ? 0 : path.count(QLatin1Char('/'));
}

// Depth is taken from the entry's full path, not from its shown name. For example, "/a/b/c" has
// depth 3 and gets 24 pixels, and a path twelve levels deep gets the capped 64.
int indentOf(const QModelIndex& index) {
    const qsizetype depth = depthOf(index.data(Qt::DisplayRole).toString());
    return static_cast<int>(std::min(depth, deepestIndentedLevel)) * indentPerLevel;
}

} // namespace

// The root gets its own case because folderNameOf("/") is empty.
QString entryCaption(const QString& path) {
    return path == QLatin1String("/") ? path : shownPath(folderNameOf(path));
}

// Only the depth is kept. initStyleOption compares each entry's depth with it: with "/home/a"
// current (depth 2), "/home" at depth 1 gets the open icon and "/home/a/x" at depth 3 the closed
// one.
void FolderEntryDelegate::setCurrentFolder(const QString& folder) {
    currentDepth = depthOf(folder);
}

// Each icon is fetched from the style once and kept in the mutable member. When no widget is
// given, the application's style is used.
const QIcon& FolderEntryDelegate::folderIcon(const QWidget* widget, bool open) const {
    QIcon& icon = open ? openFolderIcon : closedFolderIcon;
    if (icon.isNull()) {
        const QStyle* style = widget != nullptr ? widget->style() : qApp->style();
        icon = style->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirIcon);
    }
    return icon;
}

QString FolderEntryDelegate::displayText(const QVariant& value, const QLocale& /*locale*/) const {
    return entryCaption(value.toString());
}

// The style marks the entry with the keyboard by a faint tint of the selection colour, which
// barely shows on the selected entry (1.2:1); the entry gets a frame of its own that stands out
// from its background, in a light palette and a dark one alike.
void FolderEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // Works on a copy of the option, so the caller's option is left unchanged.
    QStyleOptionViewItem indented(option);
    // Moving the left edge moves the icon, text and selection fill together, leaving the indent
    // blank.
    indented.rect.adjust(indentOf(index), 0, 0, 0);
    const bool hasFocus = (option.state & QStyle::State_HasFocus) != 0;
    // The focus flag is cleared so that the style does not draw its own faint focus tint. The
    // frame is drawn afterwards so that it lies on top of the base painting.
    indented.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, indented, index);
    if (hasFocus) {
        drawFocusMark(*painter, indented);
    }
}

void FolderEntryDelegate::drawFocusMark(QPainter& painter, const QStyleOptionViewItem& option) {
    // An inactive window uses the Inactive colour group, so the frame matches the colours the
    // style used for the entry.
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Active) != 0 ? QPalette::Active : QPalette::Inactive;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    // A selected entry sits on Highlight and any other entry on Base. legibleOn gets that
    // background together with the text colour normally drawn on it.
    const QColor background =
        option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    const QColor mark =
        legibleOn(background, option.palette.color(group, selected ? QPalette::HighlightedText
                                                                   : QPalette::Text));
    constexpr int width = 2;
    const QRect& area = option.rect;
    painter.fillRect(QRect(area.left(), area.top(), area.width(), width), mark);
    // QRect's bottom() and right() are inclusive, hence the +1. For a rect with left 10 and width
    // 100, right() is 109, so the right strip covers columns 108 and 109.
    painter.fillRect(QRect(area.left(), area.bottom() - width + 1, area.width(), width), mark);
    painter.fillRect(QRect(area.left(), area.top(), width, area.height()), mark);
    painter.fillRect(QRect(area.right() - width + 1, area.top(), width, area.height()), mark);
}

QSize FolderEntryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // Adds the indent to the width so the requested size covers the shifted content.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(indentOf(index), 0);
}

void FolderEntryDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QString path = index.data(Qt::DisplayRole).toString();
    // Decides the icon here rather than in paint, so that the option's icon is already set when
    // the base class paints.
    option->icon = folderIcon(option->widget, depthOf(path) <= currentDepth);
    // Set so the style draws the icon even when the item carries no decoration of its own.
    option->features |= QStyleOptionViewItem::HasDecoration;
}

} // namespace trackloom
