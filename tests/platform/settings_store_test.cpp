// SPDX-License-Identifier: GPL-3.0-or-later
#include "path_text.h"
#include "settings_store.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trackloom {
namespace {

// Points user-scope native QSettings files at a temporary folder, so each test writes and reads
// only its own file.
class QtSettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    }

    // Reads the raw file, so a test can check how a value is written and not only that it reads
    // back.
    QByteArray storedFile() const {
        QFile file(config.filePath(QStringLiteral("Trackloom/Trackloom.conf")));
        // EXPECT instead of ASSERT because gtest's ASSERT cannot return from a function that
        // returns a value. An unopened file reads as empty and the contains check fails.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir config;
};

// The bytes 0xE9 and 0x80 must be stored as a @ByteArray. A fresh store object does the read, so
// the value comes back through the file.
TEST_F(QtSettingsStoreTest, AFolderNameThatIsNotUtf8ReadsBackWithTheSameBytes) {
    const QString folder = pathFromBytes("/tracks/Caf\xe9/\x80uro");
    QtSettingsStore().write(QStringLiteral("Current"), QStringLiteral("Folder"), folder);

    const QString read =
        QtSettingsStore().read(QStringLiteral("Current"), QStringLiteral("Folder"));

    EXPECT_EQ(pathToBytes(read), "/tracks/Caf\xe9/\x80uro");
    EXPECT_TRUE(storedFile().contains("Folder=@ByteArray(/tracks/Caf\\xe9/\\x80uro)"))
        << storedFile().data();
}

// A path that is valid UTF-8 is written as plain UTF-8 text, with no byte-array wrapper.
TEST_F(QtSettingsStoreTest, AUtf8FolderIsStoredAsPlainText) {
    const QString folder = QString::fromUtf8("/tracks/Caf\u00e9");
    QtSettingsStore().write(QStringLiteral("Current"), QStringLiteral("Folder"), folder);

    EXPECT_EQ(QtSettingsStore().read(QStringLiteral("Current"), QStringLiteral("Folder")), folder);
    EXPECT_TRUE(storedFile().contains("Folder=/tracks/Caf\xc3\xa9\n")) << storedFile().data();
}

} // namespace
} // namespace trackloom
