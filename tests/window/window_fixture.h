// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include "attribute_list_model.h"
#include "colour_swatch.h"
#include "folder_box.h"
#include "frm_main.h"
#include "memory_settings_store.h"
#include "scripted_dialogs.h"
#include "switchable_file_system.h"
#include "track_state.h"
#include "window_controls.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>
#include <memory>

namespace trackloom {

// Checks every change the model reports against Qt's rules for item models for as long as the
// model lives; a broken rule ends the test program.
void watchModel(QAbstractItemModel& model);

// A shown main window over its own state, fakes and a temporary folder of tracks.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;

    // root/<name>/<name>.inf holding the given bytes; returns the track folder.
    QString makeTrack(const QString& name, const QByteArray& inf);
    QString makeFolder(const QString& name);
    // What a pick in the browser does: the folder becomes the selected one and is read.
    void pick(const QString& folder);
    // Reads a track holding just the given lines (CR LF after each).
    void pickTrackWith(const QByteArray& lines);
    // A click on the folder's entry in the browser's list, which shows the folder of tracks.
    void userPicks(const QString& folder);
    // Adds a letter to the author; returns the NAME value it makes.
    std::string editAuthor();
    static QByteArray fileBytes(const QString& path);

    QWidget* widget(const char* name) const;
    // The list's rows, and the view's count of them, equal the table.
    ::testing::AssertionResult rowsEqualTable() const;
    std::string value(std::string_view label) const { return state.getValue(label); }

    QTemporaryDir root;
    TrackState state;
    SwitchableFileSystem fileSystem;
    ScriptedDialogs dialogs;
    MemorySettingsStore settings;
    std::unique_ptr<frmMain> window;
    // The controls of window, found once it is made.
    WindowControls ui;

  private:
    int tracksMade_ = 0;
};

} // namespace trackloom
