// SPDX-License-Identifier: GPL-3.0-or-later
#include "reliability_window.h"

#include "folder_box.h"

#include <QLineEdit>
#include <QPushButton>

namespace trackloom::reliability {
namespace {

// Picking a track takes two steps that can fail: finding its description file, then reading
// it. A track that was loaded before must leave nothing behind that a save could write.
TEST_F(HarbourWindow, LoadFailingAtEachStepTouchesNothingAndTheNextPickWorks) {
    const std::string rootSlash = rootPath() + "/";
    struct Row {
        int step;
        std::string failingStep;
        std::size_t stepsTaken;
        bool messageShown;
        bool loaded;
    };
    const Row rows[] = {
        // A folder that cannot be listed counts as one without a description file: no message.
        {1, "list " + rootSlash + "Harbour/", 1, false, false},
        {2, "read " + rootSlash + "Harbour/Harbour.INF", 2, true, false},
        {3, "", 2, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        const DiskHashes before = disk();
        dialogs.messages.clear();
        fileSystem.restart(row.step);

        pick(trackFolder);

        EXPECT_EQ(fileSystem.failedStep(), row.failingStep);
        EXPECT_EQ(fileSystem.steps.size(), row.stepsTaken);
        EXPECT_EQ(disk(), before);
        EXPECT_EQ(ui.cmdSave->isEnabled(), row.loaded);
        EXPECT_EQ(ui.txtName->text().isEmpty(), !row.loaded);
        // Only a file that was found and not read empties the table; a folder that cannot be
        // listed leaves it, with nothing to save it by.
        if (row.messageShown) {
            EXPECT_TRUE(state.infEntries.empty());
        }
        if (row.messageShown) {
            const auto message = onlyMessage();
            EXPECT_EQ(message.icon, Dialogs::Icon::Critical);
            EXPECT_TRUE(message.text.contains(trackFolder + QStringLiteral("/Harbour.INF")));
            EXPECT_TRUE(message.text.contains(QLatin1String(FailingNthFileSystem::injectedReason)));
        } else {
            EXPECT_TRUE(dialogs.messages.empty());
        }
        expectUsableAfterwards();
        // The save above wrote the description file in the program's layout.
        EXPECT_TRUE(
            noByteLost(before, disk(), "Harbour", "Harbour", descriptionFile, harbourWritten()));
    }
}

} // namespace
} // namespace trackloom::reliability
