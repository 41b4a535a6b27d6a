// SPDX-License-Identifier: GPL-3.0-or-later
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include "failing_nth_file_system.h"
#include "folder_box.h"
#include "frm_main.h"
#include "immutable_flag.h"
#include "scripted_dialogs.h"
#include "settings_store.h"
#include "track_state.h"
#include "window_controls.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace trackloom::reliability {
namespace {

// The real settings file, in a temporary configuration folder, going wrong in the ways a
// desktop's files do. The process starts in the folder of the track Harbour.
class SettingsFault : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(config.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        startFolder = QDir::currentPath();
        tracks = root.filePath(QStringLiteral("tracks"));
        harbour = tracks + QStringLiteral("/Harbour");
        ASSERT_TRUE(QDir().mkpath(harbour));
        writeFile(harbour + QStringLiteral("/Harbour.inf"), "NAME 'Harbour Lights by Mira'\r\n");
        ASSERT_TRUE(QDir::setCurrent(harbour));
    }
    void TearDown() override { QDir::setCurrent(startFolder); }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QString configFolder() const { return config.filePath(QStringLiteral("Trackloom")); }
    QString configFile() const { return configFolder() + QStringLiteral("/Trackloom.conf"); }

    void start() {
        window = std::make_unique<frmMain>(state, fileSystem, dialogs, settings);
        ui = WindowControls(*window);
        window->loadStep();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // As on a first run: the browser on the process's folder, its track loaded, no message.
    void expectFirstRun() {
        EXPECT_EQ(ui.fbMain->Path(), harbour);
        EXPECT_EQ(ui.fbMain->selectedItem, harbour);
        EXPECT_EQ(ui.txtName->text(), QStringLiteral("Harbour Lights"));
        EXPECT_TRUE(ui.cmdSave->isEnabled());
        EXPECT_TRUE(dialogs.messages.empty());
    }

    // Exit: one critical message naming the settings file, and the window closes all the same.
    void expectCloseNamingTheFile() {
        QTest::mouseClick(ui.cmdExit, Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
        ASSERT_EQ(dialogs.messages.size(), 1U);
        EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
        EXPECT_EQ(dialogs.messages[0].text.toStdString(),
                  "The folder shown could not be remembered for the next start.\rThe settings "
                  "file " +
                      configFile().toStdString() + " cannot be written.");
    }

    QTemporaryDir root;
    QTemporaryDir config;
    QString startFolder;
    QString tracks;
    QString harbour;
    TrackState state;
    FailingNthFileSystem fileSystem;
    ScriptedDialogs dialogs;
    QtSettingsStore settings;
    std::unique_ptr<frmMain> window;
    WindowControls ui;
};

TEST_F(SettingsFault, DamagedSettingsFileStartsAsAFirstRunAndIsWrittenAnewAtClose) {
    ASSERT_TRUE(QDir().mkpath(configFolder()));
    // A readable remembered folder inside lines that make no sense.
    writeFile(configFile(), QByteArray("\x00\x01\xff[[[\n=\n", 8) +
                                "[Current]\nFolder=" + tracks.toUtf8() + "\n\"unclosed=\\\n");
    start();
    expectFirstRun();
    ui.fbMain->setPath(tracks);
    QTest::mouseClick(ui.cmdExit, Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages.empty());
    // Written over in good form, so the next start opens the folder shown at this close.
    EXPECT_EQ(settings.read(QStringLiteral("Current"), QStringLiteral("Folder")), tracks);
}

TEST_F(SettingsFault, RememberedValueThatIsNoTextStartsAsAFirstRun) {
    ASSERT_TRUE(QDir().mkpath(configFolder()));
    // Unquoted commas make a list of two folders, not a folder.
    writeFile(configFile(), "[Current]\nFolder=" + tracks.toUtf8() + ", " + tracks.toUtf8() + "\n");
    start();
    expectFirstRun();
}

TEST_F(SettingsFault, SettingsFileThatIsAFolderStartsAsAFirstRunAndCloseNamesIt) {
    ASSERT_TRUE(QDir().mkpath(configFile()));
    start();
    expectFirstRun();
    expectCloseNamingTheFile();
}

TEST_F(SettingsFault, SettingsFolderThatIsAFileStartsAsAFirstRunAndCloseNamesIt) {
    writeFile(configFolder(), "not a folder");
    start();
    expectFirstRun();
    expectCloseNamingTheFile();
}

TEST_F(SettingsFault, ImmutableSettingsFolderKeepsTheOldValueAndCloseNamesTheFile) {
    ASSERT_TRUE(QDir().mkpath(configFolder()));
    writeFile(configFile(), "[Current]\nFolder=" + tracks.toUtf8() + "\n");
    const QByteArray before = [this] {
        QFile file(configFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ImmutableFlag flag(configFolder().toStdString());
    if (!flag.ok()) {
        GTEST_SKIP() << immutableRefused;
    }
    start();
    EXPECT_EQ(ui.fbMain->Path(), tracks);
    ui.fbMain->setPath(harbour);
    expectCloseNamingTheFile();
    flag.clear();
    QFile file(configFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// A file the user keeps read-only, already holding the folder shown at the close, is not written
// again, so the close has nothing to report.
TEST_F(SettingsFault, ImmutableSettingsFolderAlreadyHoldingTheFolderClosesWithoutAWord) {
    ASSERT_TRUE(QDir().mkpath(configFolder()));
    writeFile(configFile(), "[Current]\nFolder=" + tracks.toUtf8() + "\n");
    ImmutableFlag flag(configFolder().toStdString());
    if (!flag.ok()) {
        GTEST_SKIP() << immutableRefused;
    }
    start();
    EXPECT_EQ(ui.fbMain->Path(), tracks);
    QTest::mouseClick(ui.cmdExit, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
} // namespace trackloom::reliability
