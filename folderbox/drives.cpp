#include "drives.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace trackloom {

QStringList mountedDrives() {
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Containers mount single files too (/etc/hosts); only folders can be browsed.
        const bool browsable =
            volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir();
        if (browsable && !roots.contains(volume.rootPath())) {
            roots.append(volume.rootPath());
        }
    }
    std::sort(roots.begin() + 1, roots.end());
    return roots;
}

QString driveOf(const QString& path, const QStringList& drives) {
    QString best = QStringLiteral("/");
    for (const QString& root : drives) {
        const bool holds =
            root == QLatin1String("/") || path == root || path.startsWith(root + QLatin1Char('/'));
        if (holds && root.size() > best.size()) {
            best = root;
        }
    }
    return best;
}

} // namespace trackloom
