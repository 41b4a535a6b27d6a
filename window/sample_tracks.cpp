// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_tracks.h"

#include "dialogs.h"
#include "path_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

namespace trackloom {

namespace {

// Copies the folder under a temporary name first and renames it into place, so that a copy
// cut short (a full disk) never stands where the next start would take it for finished.
std::error_code copyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    // Each step runs only while error is still clear, so the first failure skips the rest and is
    // the one returned.
    std::error_code error;
    fs::path partial = to;
    partial += ".partial";
    // Clears a .partial folder left by an earlier copy that was cut short, so that the copy starts
    // from nothing.
    fs::remove_all(partial, error);
    if (!error) {
        // The partial folder sits beside `to`, so creating the parent of `to` also makes room for
        // it, and the rename stays within one folder.
        fs::create_directories(to.parent_path(), error);
    }
    if (!error) {
        fs::copy(from, partial, fs::copy_options::recursive, error);
    }
    if (!error) {
        fs::rename(partial, to, error);
    }
    if (error) {
        // A separate code for the cleanup keeps the copy's first failure as the result.
        std::error_code ignored;
        fs::remove_all(partial, ignored);
    }
    return error;
}

bool isFolder(const QString& path) {
    std::error_code error;
    // Any error, such as a missing path or no permission, counts as not a folder.
    return std::filesystem::is_directory(pathToBytes(path), error);
}

} // namespace

QString installedSampleTracks() {
    // cleanPath folds the "..": for example, /usr/bin/../share/trackloom/examples becomes
    // /usr/share/trackloom/examples.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/trackloom/examples"));
}

QString userSampleTracks() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/trackloom/tracks");
}

QString offerSampleTracks(Dialogs& dialogs, QWidget* parent, const QString& installed,
                          const QString& copy) {
    if (!isFolder(installed)) {
        return {};
    }
    const QString question =
        QCoreApplication::translate("SampleTracks", "Trackloom comes with a few sample tracks. "
                                                    "Copy them to %1 to try Trackloom on them?")
            .arg(shownPath(copy));
    if (!dialogs.askYesNo(parent, question, Dialogs::DefaultAnswer::Yes)) {
        return {};
    }
    // Checked only after a yes, so an existing copy is opened untouched and nothing is copied over
    // it.
    if (isFolder(copy)) {
        return copy;
    }
    // A nonzero error_code converts to true, so this branch runs only when the copy failed.
    if (const std::error_code error = copyFolder(pathToBytes(installed), pathToBytes(copy))) {
        dialogs.message(parent,
                        QCoreApplication::translate("SampleTracks",
                                                    "The sample tracks could not be copied to "
                                                    "%1: %2.")
                            .arg(shownPath(copy), QString::fromLocal8Bit(error.message())),
                        Dialogs::Icon::Exclamation);
        return {};
    }
    return copy;
}

} // namespace trackloom
