// SPDX-License-Identifier: GPL-3.0-or-later
// An edit made on any page lands in the entry every reader takes, whatever the letter case of
// the file's labels and whatever line ends and byte order mark the file came with: each edit is
// saved and the file read back.
#include "attribute_page_fixture.h"
#include "file_shapes.h"
#include "track_state.h"

#include <QFile>
#include <functional>

namespace trackloom {
namespace {

using testing::FileShape;
using testing::fileShapes;
using testing::shapedEntries;
using testing::shapedLabel;

// Page indexes for selFrame, and indexes into ui.editSld and ui.editNumeric; worldSlider is the
// slider that stores WORLDRGBPER and vertFogStartBox the box that stores VERTFOGSTART.
constexpr int lightPage = 1;
constexpr int fogPage = 2;
constexpr std::size_t worldSlider = 2;
constexpr std::size_t vertFogStartBox = 0;
constexpr int farclipRow = 1;

class EditLandsTest : public AttributePageTest, public ::testing::WithParamInterface<FileShape> {
  protected:
    // Each parameter writes a file of its shape into a new track folder named Shaped and picks it,
    // so every test starts with it loaded; Save must already be enabled, or no edit below could be
    // written.
    void SetUp() override {
        AttributePageTest::SetUp();
        track = makeTrack(QStringLiteral("Shaped"),
                          QByteArray::fromStdString(testing::shapedFile(GetParam())));
        pick(track);
        ASSERT_TRUE(ui.cmdSave->isEnabled());
    }

    // Saves without a new name and reads the written file back as the program reads a track.
    TrackState saveAndReadBack() {
        // Reading through RawLines and buildEntries instead of the window's state checks what
        // reached the disk; written keeps the raw bytes for the line end and byte order mark
        // checks.
        QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
        QFile file(track + QStringLiteral("/Shaped.inf"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        written = file.readAll().toStdString();
        TrackState readBack;
        readBack.infLines = RawLines::fromBytes(written);
        readBack.buildEntries();
        return readBack;
    }

    // Moving the cursor to the end without selecting makes the typed text append to what the box
    // already shows.
    static void typeAtEnd(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, text);
    }

    QString track;
    std::string written;
};

// One edit made through the window: the label it changes, the value the table must hold
// afterwards, and the action that makes it.
struct PageEdit {
    const char* name;
    std::string_view label;
    std::string value;
    std::function<void()> edit;
};

TEST_P(EditLandsTest, EachEditIsReadBackFromTheSavedFile) {
    const FileShape& shape = GetParam();
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Dock"));
    EXPECT_EQ(ui.txtAuthor->text(), QStringLiteral("Ann"));

    // The edits run in turn on the same track, each on what the previous one left: adding e to the
    // author Ann gives 'Dock by Anne', and typing 5 after the box's 12 gives 125.
    const std::vector<PageEdit> edits = {
        {"Name page", "NAME", "'Dock by Anne'",
         [this] { typeAtEnd(ui.txtAuthor, QStringLiteral("e")); }},
        {"Light slider", "WORLDRGBPER", "41",
         [this] {
             window->selFrame(lightPage);
             ui.editSld[worldSlider]->setFocus();
             QTest::keyClick(ui.editSld[worldSlider], Qt::Key_Right);
         }},
        {"Fog colour", "FOGCOLOR", "10 20 30",
         [this] {
             window->selFrame(fogPage);
             dialogs.colourAnswers.push_back(QColor(10, 20, 30));
             QTest::mouseClick(ui.Command1, Qt::LeftButton);
         }},
        {"Fog number box", "VERTFOGSTART", "125",
         [this] {
             window->selFrame(fogPage);
             typeAtEnd(ui.editNumeric[vertFogStartBox], QStringLiteral("5"));
         }},
        {"Edit Value", "FARCLIP", "7000",
         [this] {
             window->selFrame(3);
             dialogs.promptAnswers.push_back(QStringLiteral("7000"));
             EXPECT_TRUE(choose(farclipRow, "editValue"));
         }},
    };
    for (const PageEdit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.edit();
        // The window's state is checked before saving, so a failure shows whether the edit or the
        // save lost the value.
        EXPECT_EQ(state.getValue(edit.label), edit.value);

        const TrackState readBack = saveAndReadBack();
        EXPECT_EQ(readBack.getValue(edit.label), edit.value);
        // An unchanged count, with each label spelt as the shape had it, shows the edit changed
        // the existing entry instead of adding one in another letter case.
        ASSERT_EQ(readBack.infEntries.size(), shapedEntries.size());
        for (std::size_t i = 0; i < shapedEntries.size(); ++i) {
            EXPECT_EQ(readBack.infEntries.label(i),
                      shapedLabel(shapedEntries[i].label, shape.labels));
        }
        // Whatever mark and line ends the shape came with, the saved file starts without a byte
        // order mark and ends each line in CRLF.
        EXPECT_FALSE(written.starts_with("\xef\xbb\xbf"));
        EXPECT_TRUE(testing::endsEveryLineInCrLf(written));
    }
    // One more save after every edit checks that later saves kept the earlier edits, and that
    // entries no page touches, such as skybox and entry 5's comment, survive.
    const TrackState readBack = saveAndReadBack();
    for (const PageEdit& edit : edits) {
        EXPECT_EQ(readBack.getValue(edit.label), edit.value) << edit.name;
    }
    EXPECT_EQ(readBack.getValue("skybox"), "dusk");
    EXPECT_EQ(readBack.infEntries.parts(5).comment, "; kept");
}

// Each shape's name becomes the test name's suffix, so a failure names the file shape that broke.
INSTANTIATE_TEST_SUITE_P(Files, EditLandsTest, ::testing::ValuesIn(fileShapes),
                         [](const auto& shape) { return std::string(shape.param.name); });

} // namespace
} // namespace trackloom
