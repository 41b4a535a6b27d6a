// SPDX-License-Identifier: GPL-3.0-or-later
#include "private_tmpfs.h"
#include "settings_store.h"
#include "temp_tree.h"

#include <QSettings>
#include <gtest/gtest.h>
#include <sstream>

namespace trackloom::reliability {
namespace {

using trackloom::testing::fillFileSystem;
using trackloom::testing::readBytes;
using trackloom::testing::runOnPrivateTmpfs;

constexpr std::size_t smallTmpfs = 256 * 1024;

// A full disk at close: the write is reported as failed, naming the file, and the folder
// remembered before is still there to be read at the next start.
TEST(SettingsOnFullDisk, WriteFailsNamingTheFileAndTheOldValueSurvives) {
    const auto seen = runOnPrivateTmpfs(smallTmpfs, [](const std::string& disk) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(disk + "config"));
        QtSettingsStore store;
        store.write(QStringLiteral("Current"), QStringLiteral("Folder"),
                    QStringLiteral("/tracks/before"));
        std::ostringstream out;
        out << "first write failed " << store.lastWriteFailure().has_value() << "\n";
        fillFileSystem(disk + "filler");
        // Far more than a full tmpfs might still hold in a page it has.
        store.write(QStringLiteral("Current"), QStringLiteral("Folder"),
                    QStringLiteral("/tracks/") + QString(16384, QLatin1Char('x')));
        out << "failure " << store.lastWriteFailure().value_or(QString()).toStdString() << "\n";
        // What the next start reads; this process keeps the value it failed to write.
        out << "file " << readBytes(disk + "config/Trackloom/Trackloom.conf");
        std::string text = out.str();
        for (auto at = text.find(disk); at != std::string::npos; at = text.find(disk)) {
            text.replace(at, disk.size(), "DISK/");
        }
        return text;
    });
    if (!seen) {
        GTEST_SKIP() << "mounting a tmpfs in a private mount namespace was refused";
    }
    EXPECT_EQ(*seen, "first write failed 0\n"
                     "failure The settings file DISK/config/Trackloom/Trackloom.conf cannot be "
                     "written.\n"
                     "file [Current]\nFolder=/tracks/before\n");
}

} // namespace
} // namespace trackloom::reliability
