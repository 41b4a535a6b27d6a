// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak_fixture.h"

#include "code_page.h"
#include "fog_colour.h"
#include "name_value.h"
#include "numeric_text.h"
#include "page_fields.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <sstream>

namespace trackloom {

namespace {

// Copies every entry under `from`, hidden ones included, to the same relative path under `to`.
// QFile::copy neither creates missing folders nor overwrites an existing file, so each file
// depends on its folder having been made by an earlier entry. A failed ASSERT here ends only this
// helper, though the test still records the failure.
void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir()) {
            ASSERT_TRUE(QDir().mkpath(target)) << target.toStdString();
        } else {
            ASSERT_TRUE(QFile::copy(source, target)) << target.toStdString();
        }
    }
}

// Each entry becomes one indented line of bracketed label, value and comment, so blanks at either
// end of a field show in a failure report.
std::string shownTable(const EntryTable& entries) {
    std::ostringstream out;
    for (const infEntry& entry : entries) {
        out << "\n    [" << entry.label.view() << "] [" << entry.value.view() << "] ["
            << entry.comment.view() << "]";
    }
    return out.str();
}

} // namespace

// The order matters: the base set-up runs first, then settings are redirected, then the sample
// tracks are copied, and only then is the disk model built. The model snapshots the folder when it
// is constructed, so building it before the copy would leave it empty.
void SoakTest::SetUp() {
    AttributePageTest::SetUp();
    ASSERT_TRUE(config_.isValid());
    // Points user-scope settings in the native format at the temporary config folder, so
    // rememberedFolder reads there and not from the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
    copyTree(QStringLiteral(TRACKLOOM_SOURCE_DIR "/examples/tracks"), root.path());
    disk_.emplace(root.path());
    ASSERT_FALSE(disk_->trackFolders().isEmpty());

    // The first run opens on the folder of tracks, as a previous run left it.
    realSettings_.write(QStringLiteral("Current"), QStringLiteral("Folder"), root.path());
    // Destroys the window the base set-up built, so the window started next reads the folder that
    // was just written through realSettings_.
    window.reset();
    startProgram();
    // The new run must browse the folder of tracks but have nothing open for editing yet.
    ASSERT_EQ(ui.fbMain->Path(), root.path());
    ASSERT_FALSE(trackLoaded());
}

void SoakTest::startProgram() {
    // `ui` is rebound on every start because its controls belong to the window just made. loadStep
    // runs before show, and the call waits until the window is exposed, so steps that follow can
    // click into it.
    window = std::make_unique<frmMain>(state, fileSystem, dialogs, realSettings_);
    ui = WindowControls(*window);
    window->loadStep();
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

// Reads the group "Current" and key "Folder" that SetUp wrote through realSettings_, using the
// application and organisation names given here.
QString SoakTest::rememberedFolder() {
    const QSettings stored(QStringLiteral("Trackloom"), QStringLiteral("Trackloom"));
    return stored.value(QStringLiteral("Current/Folder")).toString();
}

QString SoakTest::selectedTrack() const {
    return QDir(root.path()).relativeFilePath(ui.fbMain->selectedItem);
}

// close() delivers the same close request as the window's close box; otherwise the Exit button is
// clicked.
void SoakTest::pressExit(bool byCloseBox) {
    if (byCloseBox) {
        window->close();
    } else {
        QTest::mouseClick(ui.cmdExit, Qt::LeftButton);
    }
}

::testing::AssertionResult SoakTest::startAgain() {
    // The folder is captured before the checks so that both the stored setting and the new run are
    // compared against what the old window showed. After a fresh TrackState and a new window, the
    // new run must both browse and edit that folder, and then read its table.
    const QString shown = ui.fbMain->Path();
    if (window->isVisible()) {
        return ::testing::AssertionFailure() << "Exit left the window open";
    }
    if (rememberedFolder() != shown) {
        return ::testing::AssertionFailure()
               << "Exit remembered " << rememberedFolder().toStdString() << ", the browser showed "
               << shown.toStdString();
    }
    window.reset();
    state = TrackState();
    startProgram();
    if (ui.fbMain->Path() != shown || ui.fbMain->selectedItem != shown) {
        return ::testing::AssertionFailure()
               << "the new run shows " << ui.fbMain->Path().toStdString() << " and edits "
               << ui.fbMain->selectedItem.toStdString() << ", not the remembered "
               << shown.toStdString();
    }
    return loadedTableMatches();
}

::testing::AssertionResult SoakTest::windowIsConsistent() {
    // The checks run in a fixed order: pop-up, modal dialog, new messages, then the rows. The
    // first one that fails is the one reported.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return ::testing::AssertionFailure()
               << "a pop-up stayed open: " << popup->objectName().toStdString();
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return ::testing::AssertionFailure()
               << "a dialog stayed open: " << modal->objectName().toStdString();
    }
    // messagesSeen_ moves past every message checked, so each message is judged once.
    // acceptMessagesSoFar moves it past messages a step expected, such as a Critical save report.
    for (; messagesSeen_ < dialogs.messages.size(); ++messagesSeen_) {
        const auto& message = dialogs.messages[messagesSeen_];
        if (message.icon == Dialogs::Icon::Critical) {
            return ::testing::AssertionFailure()
                   << "a critical message: " << message.text.toStdString();
        }
    }
    if (!trackLoaded()) {
        if (rowCount() != 0) {
            return ::testing::AssertionFailure()
                   << rowCount() << " rows are listed while no track is loaded";
        }
        return ::testing::AssertionSuccess();
    }
    return rowsEqualTable();
}

::testing::AssertionResult SoakTest::loadedTableMatches() {
    // Editing must be on exactly when the selected folder has a description file.
    const auto file = disk_->descriptionFile(selectedTrack());
    if (trackLoaded() != file.has_value()) {
        return ::testing::AssertionFailure()
               << "editing is " << (trackLoaded() ? "on" : "off") << " in "
               << selectedTrack().toStdString() << ", which " << (file ? "has" : "has no")
               << " description file";
    }
    if (const auto shown = pagesShowTheTable(); !shown) {
        return shown;
    }
    if (!file) {
        return ::testing::AssertionSuccess();
    }
    // tables_ keys a table by the file's bytes. try_emplace stores only the first table seen for
    // those bytes, so a later read of the same bytes must give that same table. For example, if a
    // save wrote bytes B from table T, reading B again must give exactly T.
    const auto [known, added] = tables_.try_emplace(disk_->bytesOf(*file), state.infEntries);
    if (!added && known->second != state.infEntries) {
        return ::testing::AssertionFailure()
               << "reading " << file->toStdString() << " gave" << shownTable(state.infEntries)
               << "\n  where the same bytes held before" << shownTable(known->second);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult
SoakTest::pagesShowTheTable(const std::optional<QString>& folderBox) const {
    // With no track loaded every label reads as an empty string, so every control is compared with
    // the display of an empty value.
    const bool loaded = trackLoaded();
    const auto valueOf = [this, loaded](std::string_view label) {
        return loaded ? state.getValue(label) : std::string();
    };
    const NameAndAuthor name = splitNameValue(valueOf("name"));
    // A Folder box text given by the caller wins. Otherwise the box must show the last path
    // component of the edited folder, or nothing when no track is loaded.
    const QString folder =
        folderBox.value_or(loaded ? QFileInfo(ui.fbMain->selectedItem).fileName() : QString());
    if (ui.txtName->text() != decodeCodePage(name.name) ||
        ui.txtAuthor->text() != decodeCodePage(name.author) || ui.txtFolder->text() != folder) {
        return ::testing::AssertionFailure()
               << "the Name page shows " << ui.txtName->text().toStdString() << " / "
               << ui.txtAuthor->text().toStdString() << " / " << ui.txtFolder->text().toStdString()
               << " for NAME " << valueOf("name");
    }
    for (std::size_t i = 0; i < sliderControls.size(); ++i) {
        const QSlider* slider = ui.editSld[i];
        const std::string value = valueOf(sliderControls[i].field.tag);
        // The expected position comes from the same value-to-position rule the program applies,
        // within this slider's own minimum and maximum.
        if (slider->value() != sliderValueFor(value, {"", slider->minimum(), slider->maximum()})) {
            return ::testing::AssertionFailure() << "slider " << i << " shows " << slider->value()
                                                 << " for the value \"" << value << "\"";
        }
    }
    for (std::size_t i = 0; i < numberBoxControls.size(); ++i) {
        const std::string value = valueOf(numberBoxControls[i].tag);
        // A value that is not numeric must leave the number box empty.
        const QString shown = isNumeric(value) ? decodeCodePage(value) : QString();
        if (ui.editNumeric[i]->text() != shown) {
            return ::testing::AssertionFailure()
                   << "number box " << i << " shows " << ui.editNumeric[i]->text().toStdString()
                   << " for the value \"" << value << "\"";
        }
    }
    const FogColour fog = fogColourFromValue(valueOf("fogcolor"));
    if (ui.picFogColor->colour() != QColor(fog.red, fog.green, fog.blue)) {
        return ::testing::AssertionFailure()
               << "the swatch shows " << ui.picFogColor->colour().name().toStdString()
               << " for FOGCOLOR " << valueOf("fogcolor");
    }
    return ::testing::AssertionSuccess();
}

void SoakTest::rememberSavedTable(const QByteArray& written, const EntryTable& table) {
    // Unlike the try_emplace in loadedTableMatches, this overwrites: the table of the latest save
    // becomes the one its bytes must read back as.
    tables_[written] = table;
}

} // namespace trackloom
