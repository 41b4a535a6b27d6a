// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include "disk_hashes.h"
#include "failing_nth_file_system.h"
#include "frm_main.h"
#include "memory_settings_store.h"
#include "scripted_dialogs.h"
#include "track_state.h"
#include "window_controls.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace trackloom::reliability {

// The description file of the track the tests save, and what a save writes from it.
extern const QByteArray harbourLines;
std::string harbourWritten();

// A shown main window whose every file step can be made to fail, over a temporary folder that
// holds the track Harbour with some of its other files, picked in the browser.
class ReliabilityWindow : public ::testing::Test {
  protected:
    void SetUp() override;

    // The track folder under the root, with the description file named `infName` and the other
    // files given, picked in a browser that shows the root.
    QString makeTrack(const QString& name, const QString& infName, const QByteArray& inf);
    void writeFile(const QString& path, const QByteArray& bytes);
    void pick(const QString& folder);
    void typeFolderName(const QString& name);
    void clickSave();

    // The last message shown, after checking there is exactly one since the last call.
    ScriptedDialogs::Message onlyMessage();

    // Picking the selected folder again reads the track, and a save with the Folder box
    // unchanged writes the whole table.
    void expectUsableAfterwards();
    // The selected folder no longer holds a description file of its name: picking it shows
    // empty pages with nothing to save, and another track still loads and saves.
    void expectOtherTracksUsableAfterwards();

    std::string rootPath() const { return root.path().toStdString(); }
    DiskHashes disk() const { return hashTree(rootPath()); }

    QTemporaryDir root;
    TrackState state;
    FailingNthFileSystem fileSystem;
    ScriptedDialogs dialogs;
    MemorySettingsStore settings;
    std::unique_ptr<frmMain> window;
    WindowControls ui;
};

// The sample track's fixture: Harbour/Harbour.INF (its name differs from the built one in
// letter case) and five other files the rename moves, plus one it keeps.
class HarbourWindow : public ReliabilityWindow {
  protected:
    void SetUp() override;

    static inline const std::string descriptionFile = "Harbour/Harbour.INF";
    QString trackFolder;
};

} // namespace trackloom::reliability
