// SPDX-License-Identifier: GPL-3.0-or-later
#include "drives.h"

#include "path_text.h"

#include <QFile>
#include <QList>
#include <algorithm>

namespace trackloom {

namespace {

// File systems of the kernel's own that hold no user's files.
bool isPseudoFileSystem(const QByteArray& type) {
    static const QList<QByteArray> pseudo = {
        "autofs", "binfmt_misc", "bpf",        "cgroup",     "cgroup2",   "configfs", "debugfs",
        "devpts", "devtmpfs",    "efivarfs",   "fusectl",    "hugetlbfs", "mqueue",   "nsfs",
        "proc",   "pstore",      "rpc_pipefs", "securityfs", "selinuxfs", "sysfs",    "tracefs"};
    return pseudo.contains(type);
}

// The system's own places, and the single files containers mount into /etc.
bool isSystemPlace(const QString& point) {
    for (const char* place : {"/proc", "/sys", "/dev", "/etc", "/run"}) {
        const QString root = QLatin1String(place);
        if (point == root || point.startsWith(root + QLatin1Char('/'))) {
            // Removable drives are mounted under /run/media.
            return !point.startsWith(QStringLiteral("/run/media/"));
        }
    }
    return false;
}

// The table writes a blank, a tab, a line end and a backslash in a path as \040, \011, \012
// and \134.
QByteArray unescaped(const QByteArray& field) {
    QByteArray text;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                text.append(static_cast<char>(code));
                i += 3;
                continue;
            }
        }
        text.append(field[i]);
    }
    return text;
}

} // namespace

QStringList drivesInMountTable(const QByteArray& mountInfo) {
    QStringList roots;
    for (const QByteArray& line : mountInfo.split('\n')) {
        // id, parent, device, root, mount point, options, optional fields, "-", type, source, ...
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype separator = fields.indexOf("-");
        if (fields.size() < 5 || separator < 0 || separator + 1 >= fields.size()) {
            continue;
        }
        const QString point = pathFromBytes(unescaped(fields[4]).toStdString());
        if (isPseudoFileSystem(fields[separator + 1]) || isSystemPlace(point) ||
            point == QLatin1String("/") || roots.contains(point)) {
            continue;
        }
        roots.append(point);
    }
    std::sort(roots.begin(), roots.end());
    roots.prepend(QStringLiteral("/"));
    return roots;
}

QStringList mountedDrives() {
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("/")};
    }
    return drivesInMountTable(table.readAll());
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
