// SPDX-License-Identifier: GPL-3.0-or-later
#include "reliability_window.h"

#include "folder_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <ostream>
#include <set>

namespace trackloom::reliability {
namespace {

const std::vector<std::string> harbourFiles = {"Harbour.INF",  "Harbour.cam",  "Harbour.ca-",
                                               "Harboura.bmp", "Harbourz.bmq", "Harbour.fan"};

// What one failing step of a Save and Rename from Harbour to Bayside leaves behind.
struct StepFailure {
    int step;
    // The step that fails, with R/ standing for the root.
    std::string failingStep;
    Dialogs::Icon icon;
    // A line of the message that names what failed.
    std::string line;
    bool written;
    bool folderRenamed;
    // The track's files that keep their old name when the folder was renamed.
    std::set<std::string> kept;
};

void PrintTo(const StepFailure& item, std::ostream* out) {
    *out << "step " << item.step;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The file's name after the rename: the built name, whatever the case of the old one.
std::string renamedFile(const std::string& file) {
    const std::string suffix = file.substr(std::string("Harbour").size());
    return "Bayside" + (suffix == ".INF" ? std::string(".inf") : suffix);
}

class SaveStepFailure : public HarbourWindow, public ::testing::WithParamInterface<StepFailure> {
  protected:
    DiskHashes expectedDisk(const DiskHashes& before) const {
        const StepFailure& row = GetParam();
        if (!row.folderRenamed) {
            DiskHashes expected = before;
            if (row.written) {
                expected[descriptionFile] = hashOf(harbourWritten());
            }
            return expected;
        }
        DiskHashes expected = {{"Bayside", "<folder>"},
                               {"Bayside/readme.txt", before.at("Harbour/readme.txt")}};
        for (const auto& file : harbourFiles) {
            const std::string hash =
                file == "Harbour.INF" ? hashOf(harbourWritten()) : before.at("Harbour/" + file);
            expected["Bayside/" + (row.kept.count(file) ? file : renamedFile(file))] = hash;
        }
        return expected;
    }
};

TEST_P(SaveStepFailure, NoByteIsLostTheMessageNamesTheStepAndTheWindowStaysUsable) {
    const StepFailure& row = GetParam();
    const std::string rootSlash = rootPath() + "/";
    const DiskHashes before = disk();
    typeFolderName(QStringLiteral("Bayside"));
    fileSystem.restart(row.step);

    clickSave();

    EXPECT_EQ(replaced(fileSystem.failedStep(), rootSlash, "R/"), row.failingStep);
    const DiskHashes after = disk();
    EXPECT_TRUE(noByteLost(before, after, "Harbour", "Bayside", descriptionFile, harbourWritten()));
    EXPECT_EQ(after, expectedDisk(before));
    const auto message = onlyMessage();
    EXPECT_EQ(message.icon, row.icon);
    const std::string text = replaced(message.text.toStdString(), rootSlash, "R/");
    EXPECT_NE(("\r" + text + "\r").find("\r" + row.line + "\r"), std::string::npos) << text;

    if (row.kept.count("Harbour.INF") != 0) {
        expectOtherTracksUsableAfterwards();
    } else {
        expectUsableAfterwards();
    }
}

// Every step of the save, in the order it takes them; the last row fails no step at all.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, SaveStepFailure,
    ::testing::Values(
        // The look whether another program changed the track: without it the save goes on.
        StepFailure{1,
                    "list R/Harbour/",
                    Dialogs::Icon::Information,
                    "Renamed files under Bayside",
                    true,
                    true,
                    {}},
        StepFailure{2,
                    "list R/",
                    Dialogs::Icon::Exclamation,
                    "The folder R/ cannot be read to check the new name.",
                    false,
                    false,
                    {}},
        // The look whether someone else's track files in a shared folder keep the rename from
        // being done whole: without it the save goes on.
        StepFailure{3,
                    "list R/Harbour",
                    Dialogs::Icon::Information,
                    "Renamed files under Bayside",
                    true,
                    true,
                    {}},
        StepFailure{4,
                    "list R/Harbour/",
                    Dialogs::Icon::Critical,
                    "The folder R/Harbour cannot be listed.",
                    false,
                    false,
                    {}},
        StepFailure{5,
                    "replace R/Harbour/Harbour.INF",
                    Dialogs::Icon::Critical,
                    "Could not save R/Harbour/Harbour.INF",
                    false,
                    false,
                    {}},
        StepFailure{6,
                    "rename R/Harbour -> R/Bayside",
                    Dialogs::Icon::Critical,
                    "Could not rename the folder R/Harbour to R/Bayside",
                    true,
                    false,
                    {}},
        StepFailure{7,
                    "list R/Bayside",
                    Dialogs::Icon::Critical,
                    "Could not list R/Bayside: every file kept its old name",
                    true,
                    true,
                    {harbourFiles.begin(), harbourFiles.end()}},
        StepFailure{8,
                    "rename R/Bayside/Harbour.cam -> R/Bayside/Bayside.cam",
                    Dialogs::Icon::Critical,
                    "Could not rename Harbour.cam to Bayside.cam: Injected failure",
                    true,
                    true,
                    {"Harbour.cam"}},
        StepFailure{9,
                    "rename R/Bayside/Harbour.ca- -> R/Bayside/Bayside.ca-",
                    Dialogs::Icon::Critical,
                    "Could not rename Harbour.ca- to Bayside.ca-: Injected failure",
                    true,
                    true,
                    {"Harbour.ca-"}},
        StepFailure{10,
                    "rename R/Bayside/Harbour.fan -> R/Bayside/Bayside.fan",
                    Dialogs::Icon::Critical,
                    "Could not rename Harbour.fan to Bayside.fan: Injected failure",
                    true,
                    true,
                    {"Harbour.fan"}},
        StepFailure{11,
                    "rename R/Bayside/Harbour.INF -> R/Bayside/Bayside.inf",
                    Dialogs::Icon::Critical,
                    "Could not rename Harbour.INF to Bayside.inf: Injected failure",
                    true,
                    true,
                    {"Harbour.INF"}},
        StepFailure{12,
                    "rename R/Bayside/Harboura.bmp -> R/Bayside/Baysidea.bmp",
                    Dialogs::Icon::Critical,
                    "Could not rename Harboura.bmp to Baysidea.bmp: Injected failure",
                    true,
                    true,
                    {"Harboura.bmp"}},
        StepFailure{13,
                    "rename R/Bayside/Harbourz.bmq -> R/Bayside/Baysidez.bmq",
                    Dialogs::Icon::Critical,
                    "Could not rename Harbourz.bmq to Baysidez.bmq: Injected failure",
                    true,
                    true,
                    {"Harbourz.bmq"}},
        // The look at what the save left, which the next save compares with.
        StepFailure{14,
                    "list R/Bayside/",
                    Dialogs::Icon::Information,
                    "Renamed files under Bayside",
                    true,
                    true,
                    {}},
        StepFailure{
            15, "", Dialogs::Icon::Information, "Renamed files under Bayside", true, true, {}}),
    [](const auto& test) { return "Step" + std::to_string(test.param.step); });

// The table above ends where the save takes no further step.
TEST_F(HarbourWindow, TheSaveTakesFourteenStepsThatCanFail) {
    typeFolderName(QStringLiteral("Bayside"));
    clickSave();
    EXPECT_EQ(fileSystem.steps.size(), 14U);
    EXPECT_EQ(onlyMessage().icon, Dialogs::Icon::Information);
}

} // namespace
} // namespace trackloom::reliability
