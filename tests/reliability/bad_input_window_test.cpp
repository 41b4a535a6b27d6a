// SPDX-License-Identifier: GPL-3.0-or-later
#include "reliability_window.h"

#include "attribute_list_model.h"
#include "colour_swatch.h"
#include "folder_box.h"
#include "inf_entry.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <ostream>
#include <random>

namespace trackloom::reliability {
namespace {

using namespace std::string_literals;

// Description files and folder names that no editor of ours would make, read into the real
// window: each loads, the pages show what they can, and a save writes back what was read.
class BadInputWindow : public ReliabilityWindow {
  protected:
    // Picks a fresh track holding the bytes; it must load.
    void pickTrackWith(const std::string& bytes) {
        const QString name = QStringLiteral("Track%1").arg(++tracksMade_);
        pick(makeTrack(name, name + QStringLiteral(".inf"), QByteArray::fromStdString(bytes)));
        ASSERT_TRUE(ui.cmdSave->isEnabled());
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(ui.attributeRows->rows().size(), state.infEntries.size());
    }

    // Saves with the Folder box unchanged and reads the track again: the table is the same.
    void expectSavedAndReadBackUnchanged() {
        const EntryTable before = state.infEntries;
        clickSave();
        EXPECT_EQ(onlyMessage().icon, Dialogs::Icon::Information);
        pick(ui.fbMain->selectedItem);
        EXPECT_TRUE(state.infEntries == before);
    }

  private:
    int tracksMade_ = 0;
};

TEST_F(BadInputWindow, BinaryGarbageAndNulBytesLoadAndSaveBack) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string garbage(1 << 14, '\0');
    for (char& c : garbage) {
        c = static_cast<char>(byte(random));
    }
    const std::string files[] = {
        garbage,
        "NAME\t'Har\0bour by Mi\0ra'\r\nFOGCOLOR 1\0 2 3\r\nFARCLIP \0\0\r\n\0\0\0\r\n"s,
        std::string(4096, '\0'),
        "\xef\xbb\xbfNAME 'Harbour'\r\n\x1a",
    };
    for (const auto& bytes : files) {
        SCOPED_TRACE(bytes.substr(0, 16));
        pickTrackWith(bytes);
        expectSavedAndReadBackUnchanged();
    }
}

struct FogCase {
    std::string label;
    std::string value;
    QColor colour;
};

void PrintTo(const FogCase& item, std::ostream* out) {
    *out << item.label;
}

class FogColourInput : public BadInputWindow, public ::testing::WithParamInterface<FogCase> {};

// A part that is missing or no number counts as 0, and each part is clamped to 0..255.
TEST_P(FogColourInput, GivesAColourAndKeepsTheValue) {
    pickTrackWith("FOGCOLOR\t" + GetParam().value + "\r\n");
    EXPECT_EQ(ui.picFogColor->colour(), GetParam().colour);
    EXPECT_EQ(state.getValue("fogcolor"), trimBlanks(GetParam().value));
    expectSavedAndReadBackUnchanged();
}

INSTANTIATE_TEST_SUITE_P(
    Values, FogColourInput,
    ::testing::Values(FogCase{"Letters", "red green blue", QColor(0, 0, 0)},
                      FogCase{"LettersAmongNumbers", "12 x 34", QColor(12, 0, 34)},
                      FogCase{"FourParts", "10 20 30 40", QColor(10, 0, 40)},
                      FogCase{"TwoParts", "10 20", QColor(10, 0, 20)},
                      FogCase{"OnePart", "300", QColor(255, 0, 0)},
                      FogCase{"HugeNumbers", "99999999999999999999 1e400 1e999999",
                              QColor(255, 255, 255)},
                      FogCase{"Negative", "-1 -200 -1e400", QColor(0, 0, 0)},
                      FogCase{"Fractions", "0.5 1.5 254.5", QColor(0, 2, 254)},
                      FogCase{"Empty", "", QColor(0, 0, 0)},
                      FogCase{"Blanks", "   ", QColor(0, 0, 0)},
                      FogCase{"ManyBlanks", "1    2    3", QColor(1, 2, 3)},
                      FogCase{"Signs", "+ - .", QColor(0, 0, 0)}),
    [](const auto& test) { return test.param.label; });

struct NameCase {
    std::string label;
    std::string value;
    QString name;
    QString author;
};

void PrintTo(const NameCase& item, std::ostream* out) {
    *out << item.label;
}

class NameInput : public BadInputWindow, public ::testing::WithParamInterface<NameCase> {};

// The boxes show what they can; reading never changes the stored value.
TEST_P(NameInput, FillsTheBoxesAndKeepsTheValue) {
    pickTrackWith("NAME\t" + GetParam().value + "\r\n");
    EXPECT_EQ(ui.txtName->text(), GetParam().name);
    EXPECT_EQ(ui.txtAuthor->text(), GetParam().author);
    EXPECT_EQ(state.getValue("name"), GetParam().value);
    expectSavedAndReadBackUnchanged();
}

INSTANTIATE_TEST_SUITE_P(
    Values, NameInput,
    ::testing::Values(NameCase{"OpeningQuoteOnly", "'Harbour by Mira", "Harbour", "Mira"},
                      NameCase{"ClosingQuoteOnly", "Harbour by Mira'", "Harbour", "Mira"},
                      NameCase{"OneQuote", "'", "", ""}, NameCase{"TwoQuotes", "''", "", ""},
                      NameCase{"ThreeQuotes", "'''", "'", ""}, NameCase{"ByOnly", "' by '", "", ""},
                      NameCase{"ByTwice", "'A by B by C'", "A", "B by C"},
                      NameCase{"ByInCapitals", "'A BY B'", "A", "B"},
                      NameCase{"Empty", "", "", ""}),
    [](const auto& test) { return test.param.label; });

// A name longer than a text box holds by default must not be cut short by an edit of the
// author beside it.
TEST_F(BadInputWindow, LongNameSurvivesAnEditOfTheAuthor) {
    const std::string longName(40000, 'n');
    pickTrackWith("NAME\t'" + longName + " by Mira'\r\n");
    EXPECT_EQ(ui.txtName->text().size(), 40000);
    QTest::keyClicks(ui.txtAuthor, QStringLiteral("x"));
    // Compared as a whole: a failure must not print forty thousand letters.
    EXPECT_TRUE(state.getValue("name") == "'" + longName + " by Mirax'");
}

struct FolderCase {
    std::string label;
    QString from;
    QString to;
};

void PrintTo(const FolderCase& item, std::ostream* out) {
    *out << item.label;
}

class FolderNameInput : public BadInputWindow, public ::testing::WithParamInterface<FolderCase> {};

// Folder names someone else made are bytes like any other: the track loads, saves and takes a
// new name.
TEST_P(FolderNameInput, LoadsSavesAndRenames) {
    const QString& from = GetParam().from;
    const QString& to = GetParam().to;
    const QString folder = makeTrack(from, from + QStringLiteral(".inf"), harbourLines);
    writeFile(folder + QLatin1Char('/') + from + QStringLiteral(".cam"), "camera");
    ui.fbMain->setPath(root.path());
    pick(folder);
    ASSERT_TRUE(ui.cmdSave->isEnabled());
    EXPECT_EQ(ui.txtName->text(), QStringLiteral("Harbour Lights"));
    EXPECT_EQ(ui.txtFolder->text(), from);

    ui.txtFolder->setText(to);
    clickSave();

    const auto report = onlyMessage();
    EXPECT_EQ(report.icon, Dialogs::Icon::Information) << report.text.toStdString();
    const QString renamed = root.filePath(to);
    const DiskHashes expected = {
        {to.toStdString(), "<folder>"},
        {(to + QLatin1Char('/') + to + QStringLiteral(".inf")).toStdString(),
         hashOf(harbourWritten())},
        {(to + QLatin1Char('/') + to + QStringLiteral(".cam")).toStdString(), hashOf("camera")}};
    EXPECT_EQ(disk(), expected);
    EXPECT_EQ(ui.fbMain->selectedItem, renamed);
    EXPECT_EQ(ui.fbMain->Path(), renamed);
    EXPECT_EQ(ui.txtFolder->text(), to);
    expectUsableAfterwards();
}

INSTANTIATE_TEST_SUITE_P(
    Names, FolderNameInput,
    ::testing::Values(
        FolderCase{"Blanks", QStringLiteral(" Harbour Lights "), QStringLiteral(" Bay  side")},
        FolderCase{"Quotes", QStringLiteral("It's \"Harbour\""), QStringLiteral("'Bay' side")},
        FolderCase{"NonAscii", QStringLiteral(u"Hafen Überfahrt"), QStringLiteral(u"港湾 — ø")},
        FolderCase{"Newline", QStringLiteral("Harbour\nLights"), QStringLiteral("Bay side")},
        FolderCase{"LeadingDash", QStringLiteral("-Harbour"), QStringLiteral("--Bayside")}),
    [](const auto& test) { return test.param.label; });

} // namespace
} // namespace trackloom::reliability
