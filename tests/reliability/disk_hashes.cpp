// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk_hashes.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace trackloom::reliability {

namespace {

// Stands in for a folder's hash. A file's hash always holds a space and a size, so it can never
// equal this mark.
const std::string folderMark = "<folder>";

// Reads every byte in binary mode, so no line ending is changed before hashing.
std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The name with a leading `from` turned into `to`; unchanged when it does not start so.
std::string withPrefix(const std::string& name, const std::string& from, const std::string& to) {
    // Example: withPrefix("Baysidea.bmp", "Bayside", "Harbour") gives "Harboura.bmp", while
    // "readme.txt" comes back unchanged.
    return name.compare(0, from.size(), from) == 0 ? to + name.substr(from.size()) : name;
}

// Folds only ASCII A to Z, so "Harbour.INF" and "Harbour.inf" compare equal without depending on
// the locale.
std::string lowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Where an entry found after a save may have come from: the same path, or for an entry of the
// track folder, its name in the old folder, kept or with the new name's prefix turned back.
std::vector<std::string> possibleOrigins(const std::string& path, const std::string& oldName,
                                         const std::string& newName) {
    // The unchanged path is tried first, so a file that stayed where it was matches before any
    // renamed source.
    std::vector<std::string> origins{path};
    if (path == newName) {
        origins.push_back(oldName);
    }
    // An entry directly under the root has no folder part to map back, so it keeps only the
    // origins gathered so far.
    const auto slash = path.find('/');
    if (slash == std::string::npos) {
        return origins;
    }
    const std::string folder = path.substr(0, slash);
    const std::string file = path.substr(slash + 1);
    // Example: with oldName Harbour and newName Bayside, "Bayside/Baysidea.bmp" yields itself,
    // "Harbour/Baysidea.bmp" and "Harbour/Harboura.bmp".
    if (folder == oldName || folder == newName) {
        origins.push_back(oldName + "/" + file);
        origins.push_back(oldName + "/" + withPrefix(file, newName, oldName));
    }
    return origins;
}

} // namespace

// fromRawData wraps the string's bytes without copying them. The size after a space makes the
// value readable in a failure message.
std::string hashOf(const std::string& bytes) {
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())),
        QCryptographicHash::Sha256);
    return digest.toHex().toStdString() + " " + std::to_string(bytes.size());
}

// A link to a folder is not walked by the iterator; it is hashed through bytesOf like a file. The
// iterator throws if the root cannot be opened.
DiskHashes hashTree(const std::string& root) {
    DiskHashes found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string relative = std::filesystem::relative(entry.path(), root).string();
        found[relative] =
            entry.is_directory() && !entry.is_symlink() ? folderMark : hashOf(bytesOf(entry));
    }
    return found;
}

::testing::AssertionResult noByteLost(const DiskHashes& before, const DiskHashes& after,
                                      const std::string& oldName, const std::string& newName,
                                      const std::string& descriptionFile,
                                      const std::string& written) {
    // Computed once, since the description file may match either its old hash or these written
    // bytes.
    const std::string writtenHash = hashOf(written);
    std::set<std::string> seen;
    for (const auto& [path, hash] : after) {
        std::string origin;
        // A rename gives the built name whatever the letter case of its source.
        for (const auto& candidate : possibleOrigins(path, oldName, newName)) {
            // The origin.empty() test keeps the first match, so earlier candidates win. A folder
            // can only match a folder, because both carry the mark.
            for (const auto& [was, wasHash] : before) {
                if (lowerCase(was) == lowerCase(candidate) && origin.empty() &&
                    (wasHash == hash || (was == descriptionFile && hash == writtenHash))) {
                    origin = was;
                }
            }
        }
        if (origin.empty()) {
            return ::testing::AssertionFailure()
                   << path << " (" << hash << ") matches no entry there was before";
        }
        // One old entry claimed by two entries after the save means it shows up twice.
        if (!seen.insert(origin).second) {
            return ::testing::AssertionFailure() << origin << " is there twice, once as " << path;
        }
    }
    // Every entry from before must have been claimed, so a file or folder that disappeared fails
    // here.
    for (const auto& [path, hash] : before) {
        if (seen.count(path) == 0) {
            return ::testing::AssertionFailure() << "lost " << path;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace trackloom::reliability
