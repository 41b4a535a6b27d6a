#include "folder_paths.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace trackloom {

namespace {

// Closes the listing however the reading ends.
struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The entry's type from the listing when the file system gives it; links and unknown types are
// looked up, following the link, so a link to a folder counts as a folder.
bool isFolder(DIR* dir, const dirent* entry) {
    if (entry->d_type == DT_DIR) {
        return true;
    }
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) {
        return false;
    }
    struct stat info {};
    return fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

bool lessIgnoringCase(const QString& left, const QString& right) {
    const int order = QString::compare(left, right, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : left < right;
}

} // namespace

QString absoluteFolderPath(const QString& text, const QString& base) {
    return QDir::cleanPath(QDir(base).absoluteFilePath(text));
}

QStringList folderChain(const QString& folder) {
    QStringList chain{QStringLiteral("/")};
    qsizetype slash = folder.indexOf(QLatin1Char('/'), 1);
    while (slash > 0) {
        chain.append(folder.left(slash));
        slash = folder.indexOf(QLatin1Char('/'), slash + 1);
    }
    if (folder != QLatin1String("/")) {
        chain.append(folder);
    }
    return chain;
}

QString parentFolder(const QString& folder) {
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : folder.left(slash);
}

QString childPath(const QString& folder, const QString& name) {
    return folder == QLatin1String("/") ? folder + name : folder + QLatin1Char('/') + name;
}

std::optional<QStringList> subFolderNames(const QString& folder) {
    const DirHandle dir(opendir(QFile::encodeName(folder).constData()));
    if (!dir) {
        return std::nullopt;
    }
    QStringList names;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir.get());
        if (entry == nullptr) {
            if (errno != 0) {
                return std::nullopt;
            }
            break;
        }
        if (!isDotOrDotDot(entry->d_name) && isFolder(dir.get(), entry)) {
            names.append(QFile::decodeName(entry->d_name));
        }
    }
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

bool canList(const QString& folder) {
    return DirHandle(opendir(QFile::encodeName(folder).constData())) != nullptr;
}

} // namespace trackloom
