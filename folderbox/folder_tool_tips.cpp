// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_tool_tips.h"

#include "code_page.h"
#include "file_system.h"
#include "folder_entry_delegate.h"
#include "path_text.h"
#include "track_card.h"

#include <QBuffer>
#include <QHelpEvent>
#include <QImageReader>
#include <QListWidget>
#include <QToolTip>

namespace trackloom {

namespace {

// Pictures wider or taller than this are scaled down with their aspect kept, so 400x200 becomes
// 96x48. Smaller pictures keep their size.
constexpr int previewSide = 96;

// The picture as an inline PNG for the tooltip's text, or empty when it cannot be read: a broken
// picture simply leaves the preview out.
QString previewHtml(FileSystem& fs, const std::string& path) {
    FileBytes bytes;
    FileIdentity identity;
    if (!fs.readFile(path, bytes, identity).ok) {
        return {};
    }
    // The reader works from memory and has no file name, so the format is taken from the content.
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The size comes from the header before decoding, which lets the decoder produce the scaled
    // image directly. When the size is unknown, the picture is decoded at full size.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > previewSide || size.height() > previewSide)) {
        reader.setScaledSize(size.scaled(previewSide, previewSide, Qt::KeepAspectRatio));
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    // The image is re-encoded as PNG and embedded as a base64 data URI in the tooltip's rich text.
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return QStringLiteral("<br><img src=\"data:image/png;base64,%1\">")
        .arg(QString::fromLatin1(png.toBase64()));
}

} // namespace

// The filter is a child of the list, so it lives as long as the list. It watches the viewport
// because hover events over the items arrive there.
FolderToolTips::FolderToolTips(FileSystem& fileSystem, QListWidget& list)
    : QObject(&list), fileSystem_(fileSystem), list_(list) {
    list.viewport()->installEventFilter(this);
}

QString FolderToolTips::toolTipFor(const QString& folder) const {
    const std::string path = pathToBytes(folder);
    // A folder without a track card gets no tooltip.
    const std::optional<TrackCard> card = readTrackCard(fileSystem_, path);
    if (!card) {
        return {};
    }
    // A track without a name goes by its folder's, as in the find box, never by an empty box.
    const QString name = card->name.empty() ? entryCaption(folder) : decodeCodePage(card->name);
    // The name and author are HTML-escaped so that characters like '<' in them show literally and
    // do not become markup.
    QString text = QStringLiteral("<b>%1</b>").arg(name.toHtmlEscaped());
    if (!card->author.empty()) {
        text +=
            QStringLiteral("<br>") + tr("by %1").arg(decodeCodePage(card->author).toHtmlEscaped());
    }
    // Pictures are tried in order until one decodes, so a broken first picture still lets a later
    // one show.
    for (const std::string& picture : trackPicturePaths(fileSystem_, path)) {
        if (const QString preview = previewHtml(fileSystem_, picture); !preview.isEmpty()) {
            text += preview;
            break;
        }
    }
    return text;
}

// The card and picture are read again on every tooltip event; nothing is cached.
bool FolderToolTips::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QObject::eventFilter(watched, event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QListWidgetItem* item = list_.itemAt(help->pos());
    const QString text = item != nullptr ? toolTipFor(item->text()) : QString();
    if (text.isEmpty()) {
        // Hiding here removes a tooltip left over from the previous entry.
        QToolTip::hideText();
    } else {
        // Passing the item's rect makes the tooltip go away once the pointer leaves that entry.
        QToolTip::showText(help->globalPos(), text, list_.viewport(), list_.visualItemRect(item));
    }
    // Every tooltip event is consumed, so the list's own tooltip handling never runs.
    return true;
}

} // namespace trackloom
