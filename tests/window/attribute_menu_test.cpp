// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_page_fixture.h"
#include "entry_lists.h"
#include "inf_entry.h"

namespace trackloom {
namespace {

using Answer = std::optional<QString>;
// A cancelled prompt; every other answer is the text typed in.
const Answer cancel = std::nullopt;

// One menu scenario: the track shown, the row and entry chosen, the answers given, and what must
// follow.
struct MenuCase {
    const char* name;
    QByteArray lines;
    int row;           // the row right-clicked to open the menu
    const char* entry; // the entry clicked in it
    // Answers handed to the prompts in order; a case that asks nothing gives none.
    std::vector<Answer> answers;
    // What the prompt asked, and with which default answer.
    std::vector<std::pair<QString, QString>> prompts;
    // The table expected afterwards, each entry as label, value and comment.
    std::vector<infEntry> entries;
    // Texts of the exclamation messages expected; empty unless the case sets them.
    QStringList exclamations{};
};

// Lets GoogleTest print a case by its name.
void PrintTo(const MenuCase& c, std::ostream* out) {
    *out << c.name;
}

// Three entries: one with a comment, one with a lower-case label, and one plain.
const QByteArray track = "NAME 'Toy' ; the name\r\nfarclip 500\r\nFOG 1\r\n";
// Each entry holds label, value and comment; the comment keeps its leading semicolon.
const infEntry name{"NAME", "'Toy'", "; the name"};
const infEntry farclip{"farclip", "500", ""};
const infEntry fog{"FOG", "1", ""};

class MenuEntries : public AttributePageTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuEntries, ChangeTheTableAndTheRowsFollow) {
    const MenuCase& c = GetParam();
    showTrack(c.lines);
    // Queues the case's answers for the prompts, in order.
    dialogs.promptAnswers.assign(c.answers.begin(), c.answers.end());

    // choose opens the menu on the row and clicks the named entry; a false result ends the test,
    // since the checks after it would mean nothing.
    ASSERT_TRUE(choose(c.row, c.entry));

    std::vector<std::pair<QString, QString>> prompts;
    for (const auto& prompt : dialogs.prompts) {
        // Records each prompt together with its default answer, to check that value prompts start
        // at the current value.
        prompts.emplace_back(prompt.text, prompt.defaultAnswer);
    }
    EXPECT_EQ(prompts, c.prompts);
    // The table must match the case, and the list rows must follow it.
    EXPECT_EQ(state.infEntries, c.entries);
    EXPECT_TRUE(rowsEqualTable());
    QStringList exclamations{};
    for (const auto& message : dialogs.messages) {
        // Every message raised here must use the exclamation icon.
        EXPECT_EQ(message.icon, Dialogs::Icon::Exclamation);
        exclamations << message.text;
    }
    EXPECT_EQ(exclamations, c.exclamations);
}

// Value prompts offer the current value as the default: 1 for FOG and 500 for farclip.
const std::pair<QString, QString> valueOfFog{"New value for FOG?", "1"};
// The label appears in the prompt as written in the file, here in lower case.
const std::pair<QString, QString> valueOfFarclip{"New value for farclip?", "500"};
// Label prompts offer the current label; answering it unchanged is refused as an existing label.
const std::pair<QString, QString> labelOfName{"New label for NAME?", "NAME"};
// The new-label prompt starts empty.
const std::pair<QString, QString> newLabel{"New label's label?", ""};
// Such answers would be saved as a line that reads back as another entry.
QString notALabel(const QString& answer, const QString& why) {
    return QStringLiteral("\"%1\" cannot be a label: %2. Nothing was changed.").arg(answer, why);
}
// Reason shown for blanks, tabs and other control characters in a label.
const QString blanks = QStringLiteral("a label holds no blanks or control characters");
const QString semicolon = QStringLiteral("a semicolon would start a comment");
// Values refuse a semicolon for the same reason as labels.
const QString notAValue =
    QStringLiteral("\"a;b\" cannot be a value: a semicolon would start a comment. Nothing was "
                   "changed.");
// Raised alike for value, label and new-label answers holding a character, such as π, with no byte
// in the file's code page; é and € are stored as their single bytes 0xE9 and 0x80.
const QString notInCodePage =
    QStringLiteral("\"\u03c0\" holds a character that a track description cannot hold. Nothing "
                   "was changed.");

// Label answers are stored upper-cased, so title becomes TITLE, while values keep their case and
// the comment. An empty or cancelled answer changes nothing and raises no message; a blank-only
// value is refused with one. A label that already exists in any case is refused, even the row's
// own label, and the message names it upper-cased. A new label that already exists empties that
// entry's value but keeps its case. Edits on a repeated label show the chosen row but change the
// first exact match.
INSTANTIATE_TEST_SUITE_P(
    AttributeMenuTest, MenuEntries,
    ::testing::Values(
        MenuCase{"EditValue",
                 track,
                 2,
                 "editValue",
                 {"25"},
                 {valueOfFog},
                 {name, farclip, {"FOG", "25", ""}}},
        MenuCase{"EditValueKeepsTheComment",
                 track,
                 0,
                 "editValue",
                 {"'Car'"},
                 {{"New value for NAME?", "'Toy'"}},
                 {{"NAME", "'Car'", "; the name"}, farclip, fog}},
        MenuCase{"EditValueOfALowerCaseLabelChangesIt",
                 track,
                 1,
                 "editValue",
                 {"900"},
                 {valueOfFarclip},
                 {name, {"farclip", "900", ""}, fog}},
        MenuCase{"EditValueCancelled",
                 track,
                 2,
                 "editValue",
                 {cancel},
                 {valueOfFog},
                 {name, farclip, fog}},
        MenuCase{"EditValueEmptyAnswerCannotEmptyTheValue",
                 track,
                 2,
                 "editValue",
                 {""},
                 {valueOfFog},
                 {name, farclip, fog}},
        // Reading drops blanks around a value, so they would not read back.
        MenuCase{"EditValueOfBlanksIsRefused",
                 track,
                 2,
                 "editValue",
                 {"  "},
                 {valueOfFog},
                 {name, farclip, fog},
                 {QStringLiteral("\"  \" cannot be a value: the file does not keep blanks or "
                                 "control characters at the start or end of a value. Nothing "
                                 "was changed.")}},
        MenuCase{"EditValueInTheCodePage",
                 track,
                 2,
                 "editValue",
                 {"\u00e9\u20ac"},
                 {valueOfFog},
                 {name, farclip, {"FOG", "\xe9\x80", ""}}},
        MenuCase{"EditValueOutsideTheCodePageIsRefused",
                 track,
                 2,
                 "editValue",
                 {"\u03c0"},
                 {valueOfFog},
                 {name, farclip, fog},
                 {notInCodePage}},
        MenuCase{"EditValueWithASemicolonIsRefused",
                 track,
                 2,
                 "editValue",
                 {"a;b"},
                 {valueOfFog},
                 {name, farclip, fog},
                 {notAValue}},
        MenuCase{"EditValueShowsTheCodePage",
                 "CAF\xc9 \x80 5\r\nFOG 1\r\n",
                 0,
                 "editValue",
                 {cancel},
                 {{"New value for CAF\u00c9?", "\u20ac 5"}},
                 {{"CAF\xc9", "\x80 5", ""}, fog}},
        MenuCase{"EditLabelNewLowerCaseLabel",
                 track,
                 0,
                 "editName",
                 {"title"},
                 {labelOfName},
                 {{"TITLE", "'Toy'", "; the name"}, farclip, fog}},
        MenuCase{"EditLabelOfALowerCaseLabel",
                 track,
                 1,
                 "editName",
                 {"Distance"},
                 {{"New label for farclip?", "farclip"}},
                 {name, {"DISTANCE", "500", ""}, fog}},
        MenuCase{"EditLabelDefaultLeftAsItIs",
                 track,
                 0,
                 "editName",
                 {"NAME"},
                 {labelOfName},
                 {name, farclip, fog},
                 {"NAME label already exists."}},
        MenuCase{"EditLabelOwnLabelInOtherCase",
                 track,
                 1,
                 "editName",
                 {"Farclip"},
                 {{"New label for farclip?", "farclip"}},
                 {name, farclip, fog},
                 {"FARCLIP label already exists."}},
        MenuCase{"EditLabelToAnotherRowsLabel",
                 track,
                 0,
                 "editName",
                 {"fog"},
                 {labelOfName},
                 {name, farclip, fog},
                 {"FOG label already exists."}},
        MenuCase{"EditLabelCancelled",
                 track,
                 0,
                 "editName",
                 {cancel},
                 {labelOfName},
                 {name, farclip, fog}},
        MenuCase{"EditLabelEmptyAnswer",
                 track,
                 0,
                 "editName",
                 {""},
                 {labelOfName},
                 {name, farclip, fog}},
        MenuCase{"EditLabelOutsideTheCodePageIsRefused",
                 track,
                 0,
                 "editName",
                 {"\u03c0"},
                 {labelOfName},
                 {name, farclip, fog},
                 {notInCodePage}},
        MenuCase{"EditLabelWithABlankIsRefused",
                 track,
                 0,
                 "editName",
                 {"my sky"},
                 {labelOfName},
                 {name, farclip, fog},
                 {notALabel("my sky", blanks)}},
        MenuCase{"EditLabelWithASemicolonIsRefused",
                 track,
                 0,
                 "editName",
                 {"a;b"},
                 {labelOfName},
                 {name, farclip, fog},
                 {notALabel("a;b", semicolon)}},
        MenuCase{"NewLabel",
                 track,
                 0,
                 "newLabel",
                 {"sky"},
                 {newLabel},
                 {name, farclip, fog, {"SKY", "", ""}}},
        MenuCase{"NewLabelOfAnExistingUpperCaseLabelEmptiesIt",
                 track,
                 0,
                 "newLabel",
                 {"fog"},
                 {newLabel},
                 {name, farclip, {"FOG", "", ""}}},
        MenuCase{"NewLabelOfAnExistingLabelInAnotherCaseEmptiesIt",
                 track,
                 0,
                 "newLabel",
                 {"FarClip"},
                 {newLabel},
                 {name, {"farclip", "", ""}, fog}},
        MenuCase{
            "NewLabelCancelled", track, 0, "newLabel", {cancel}, {newLabel}, {name, farclip, fog}},
        MenuCase{
            "NewLabelEmptyAnswer", track, 0, "newLabel", {""}, {newLabel}, {name, farclip, fog}},
        MenuCase{"NewLabelOutsideTheCodePageIsRefused",
                 track,
                 0,
                 "newLabel",
                 {"\u03c0"},
                 {newLabel},
                 {name, farclip, fog},
                 {notInCodePage}},
        MenuCase{"NewLabelOfBlanksIsRefused",
                 track,
                 0,
                 "newLabel",
                 {"  "},
                 {newLabel},
                 {name, farclip, fog},
                 {notALabel("  ", blanks)}},
        MenuCase{"NewLabelWithATabIsRefused",
                 track,
                 0,
                 "newLabel",
                 {"sky\tline"},
                 {newLabel},
                 {name, farclip, fog},
                 {notALabel("sky\tline", blanks)}},
        MenuCase{"DeleteLabelAsksNothing", track, 1, "delLabel", {}, {}, {name, fog}},
        MenuCase{"DeleteTheOnlyLabel", "FOG 1\r\n", 0, "delLabel", {}, {}, {}},
        // The table removes the first exact match, whichever of the repeated rows was chosen.
        MenuCase{"DeleteTheSecondOfARepeatedLabel",
                 "NAME a\r\nFOG 1\r\nNAME b\r\n",
                 2,
                 "delLabel",
                 {},
                 {},
                 {fog, {"NAME", "b", ""}}},
        MenuCase{"DeleteLabelKeepsACaseVariant",
                 "name a\r\nNAME b\r\n",
                 1,
                 "delLabel",
                 {},
                 {},
                 {{"name", "a", ""}}},
        MenuCase{"EditLabelOfTheSecondOfARepeatedLabel",
                 "NAME a\r\nFOG 1\r\nNAME b\r\n",
                 2,
                 "editName",
                 {"title"},
                 {{"New label for NAME?", "NAME"}},
                 {{"TITLE", "a", ""}, fog, {"NAME", "b", ""}}},
        MenuCase{"EditValueOfTheSecondOfARepeatedLabel",
                 "NAME a\r\nNAME b\r\n",
                 1,
                 "editValue",
                 {"c"},
                 {{"New value for NAME?", "b"}},
                 {{"NAME", "c", ""}, {"NAME", "b", ""}}}),
    [](const ::testing::TestParamInfo<MenuCase>& param) { return std::string(param.param.name); });

using AttributeMenuTest = AttributePageTest;

// Calls the entry handlers directly, with nothing selected after showTrack.
TEST_F(AttributeMenuTest, EntriesThatNeedARowDoNothingWithoutOne) {
    showTrack(track);
    ASSERT_EQ(selectedRow(), -1);
    // Answers are queued so that any prompt asked would not be cancelled; none may be used.
    dialogs.promptAnswers = {QStringLiteral("25"), QStringLiteral("title")};

    ui.ctxListView->editValueClick();
    ui.ctxListView->editNameClick();
    // Delete needs a row too, so it removes nothing.
    ui.ctxListView->delLabelClick();

    EXPECT_TRUE(dialogs.prompts.empty());
    EXPECT_EQ(state.infEntries, std::vector<infEntry>({name, farclip, fog}));
    EXPECT_TRUE(rowsEqualTable());

    // New Label names its own row, so it needs none.
    dialogs.promptAnswers = {QStringLiteral("sky")};
    // Takes the sky answer queued just above.
    ui.ctxListView->newLabelClick();
    EXPECT_EQ(state.infEntries, std::vector<infEntry>({name, farclip, fog, {"SKY", "", ""}}));
    EXPECT_TRUE(rowsEqualTable());
}

TEST_F(AttributeMenuTest, OtherPagesFollowListEditsOnlyWhenFilledAgain) {
    // WORLDRGBPER drives the slider checked below, so an edit through the list can be told apart
    // from a refill.
    showTrack("WORLDRGBPER 40\r\nNAME 'Toy'\r\n");
    QSlider* world = ui.editSld[2];
    ASSERT_EQ(world->value(), 40);

    dialogs.promptAnswers = {QStringLiteral("70")};
    ASSERT_TRUE(choose(0, "editValue"));
    // The table now reads 70, looked up by the lower-case label.
    EXPECT_EQ(value("worldrgbper"), "70");
    // The slider keeps its old value until the fields are filled again.
    EXPECT_EQ(world->value(), 40);

    // Clicking update fills the fields again, so the slider now shows 70.
    ui.cmdUpdate->click();
    EXPECT_EQ(world->value(), 70);
    EXPECT_TRUE(rowsEqualTable());
    // The refill drops the selection with the old rows.
    EXPECT_EQ(selectedRow(), -1);
}

// The view moves the selection to the row that takes the deleted one's place; the entries then
// act on that row, the one shown as selected.
TEST_F(AttributeMenuTest, AfterADeleteTheEntriesActOnTheRowShownSelected) {
    showTrack(track);
    // Deleting farclip at row 1 leaves FOG in its place and selected.
    ASSERT_TRUE(choose(1, "delLabel"));
    ASSERT_EQ(selectedRow(), 1);
    dialogs.promptAnswers = {QStringLiteral("25")};
    // Clicked directly, without the menu, so it acts on the current selection.
    ui.ctxListView->editValueClick();
    ASSERT_EQ(dialogs.prompts.size(), 1u);
    EXPECT_EQ(dialogs.prompts[0].text, QStringLiteral("New value for FOG?"));
    // Only FOG's value changes, and the deleted entry stays gone.
    EXPECT_EQ(state.infEntries, std::vector<infEntry>({name, {"FOG", "25", ""}}));
    EXPECT_TRUE(rowsEqualTable());
}

} // namespace
} // namespace trackloom
