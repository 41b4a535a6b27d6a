#include "folder_entry_delegate.h"

#include "folder_paths.h"
#include "path_text.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>

namespace trackloom {

namespace {

// Deep chains would push the names out of the narrow list, so the indentation stops growing.
constexpr qsizetype deepestIndentedLevel = 8;
constexpr int indentPerLevel = 8;

qsizetype depthOf(const QString& path) {
    return path == QLatin1String("/") ? 0 : path.count(QLatin1Char('/'));
}

int indentOf(const QModelIndex& index) {
    const qsizetype depth = depthOf(index.data(Qt::DisplayRole).toString());
    return static_cast<int>(std::min(depth, deepestIndentedLevel)) * indentPerLevel;
}

} // namespace

QString entryCaption(const QString& path) {
    return path == QLatin1String("/") ? path : shownPath(folderNameOf(path));
}

void FolderEntryDelegate::setCurrentFolder(const QString& folder) {
    currentDepth = depthOf(folder);
}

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

void FolderEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem indented(option);
    indented.rect.adjust(indentOf(index), 0, 0, 0);
    QStyledItemDelegate::paint(painter, indented, index);
}

QSize FolderEntryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(indentOf(index), 0);
}

void FolderEntryDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QString path = index.data(Qt::DisplayRole).toString();
    option->icon = folderIcon(option->widget, depthOf(path) <= currentDepth);
    option->features |= QStyleOptionViewItem::HasDecoration;
}

} // namespace trackloom
