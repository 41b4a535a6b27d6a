// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever text reaches the table, wherever it enters, the saved file reads back as the same
// table: text the file could not give back is refused where it enters.
#include "attribute_page_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace trackloom {
namespace {

// Each text is entered once for each entry point. They include a carriage return, a line feed, a
// semicolon, a leading space, a trailing space, a tab, an ampersand, an accented character, a CJK
// character and bare digits.
const QString texts[] = {
    QStringLiteral("\rWorld"), QStringLiteral("a\nb"),      QStringLiteral("x;y"),
    QStringLiteral(" lead"),   QStringLiteral("trail "),    QStringLiteral("tab\tin"),
    QStringLiteral("R&D"),     QStringLiteral("Caf\u00e9"), QStringLiteral("\u4e2d"),
    QStringLiteral("12"),
};

// entryName's array must list these in the same order, because it is indexed by the enumerator's
// value.
enum class EntryPoint {
    TypedIntoName,
    PastedIntoName,
    TypedIntoAuthor,
    PastedIntoAuthor,
    PastedIntoANumberBox,
    AnsweredToEditValue,
    AnsweredToEditLabel,
    AnsweredToNewLabel,
};

// Each character as a key event that carries its text, as an input method sends it.
void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->end(false);
    for (const QChar c : text) {
        // Key_unknown with text attached goes through the box's text input, so control characters
        // such as a carriage return reach it as text.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void pasteInto(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    box->end(false);
    // Goes through the clipboard and the box's own paste path. end(false) puts the cursor at the
    // end, so the text is appended.
    box->paste();
}

class StorableEntry : public AttributePageTest, public ::testing::WithParamInterface<EntryPoint> {
  protected:
    void enter(const QString& text) {
        switch (GetParam()) {
        case EntryPoint::TypedIntoName:
            return typeInto(ui.txtName, text);
        case EntryPoint::PastedIntoName:
            return pasteInto(ui.txtName, text);
        case EntryPoint::TypedIntoAuthor:
            return typeInto(ui.txtAuthor, text);
        case EntryPoint::PastedIntoAuthor:
            return pasteInto(ui.txtAuthor, text);
        case EntryPoint::PastedIntoANumberBox:
            // Cleared first so that the pasted text stands alone rather than being added to the
            // number already in the box.
            ui.editNumeric[0]->clear();
            return pasteInto(ui.editNumeric[0], text);
        case EntryPoint::AnsweredToEditValue:
            return answer(text, "editValue");
        case EntryPoint::AnsweredToEditLabel:
            return answer(text, "editName");
        case EntryPoint::AnsweredToNewLabel:
            return answer(text, "newLabel");
        }
    }

    // The menu entry on the second row, with the prompt answered by the text.
    void answer(const QString& text, const char* entry) {
        // Exactly one scripted answer; any further prompt would be cancelled.
        dialogs.promptAnswers = {text};
        ASSERT_TRUE(choose(1, entry));
    }

    // Saves in place and reads the track again.
    EntryTable saveAndReadBack() {
        dialogs.messages.clear();
        QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
        // Cleared first so that only the save's own message is counted: exactly one, with an
        // Information icon.
        EXPECT_EQ(dialogs.messages.size(), 1U);
        if (!dialogs.messages.empty()) {
            EXPECT_EQ(dialogs.messages.back().icon, Dialogs::Icon::Information)
                << dialogs.messages.back().text.toStdString();
        }
        // Picking the folder again reads the saved file from disk, so the returned table is what
        // the file gives back.
        pick(ui.fbMain->selectedItem);
        return state.infEntries;
    }
};

TEST_P(StorableEntry, SavedTableReadsBackTheSame) {
    for (const QString& text : texts) {
        SCOPED_TRACE(QStringLiteral("text \"%1\"").arg(text).toStdString());
        // Each text starts from a freshly shown track, so edits from earlier texts do not pile up.
        showTrack("NAME 'Toy by Bob'\r\nFOG 1\r\nVERTFOGSTART 5\r\n");
        enter(text);
        // Taken after entry, so a refused text leaves this table as read, and the comparison still
        // has to hold.
        const EntryTable entered = state.infEntries;
        EXPECT_EQ(saveAndReadBack(), entered);
    }
}

std::string entryName(const ::testing::TestParamInfo<EntryPoint>& info) {
    static const char* const names[] = {
        "TypedIntoName",        "PastedIntoName",      "TypedIntoAuthor",     "PastedIntoAuthor",
        "PastedIntoANumberBox", "AnsweredToEditValue", "AnsweredToEditLabel", "AnsweredToNewLabel"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(
    EveryEntryPoint, StorableEntry,
    ::testing::Values(EntryPoint::TypedIntoName, EntryPoint::PastedIntoName,
                      EntryPoint::TypedIntoAuthor, EntryPoint::PastedIntoAuthor,
                      EntryPoint::PastedIntoANumberBox, EntryPoint::AnsweredToEditValue,
                      EntryPoint::AnsweredToEditLabel, EntryPoint::AnsweredToNewLabel),
    entryName);

} // namespace
} // namespace trackloom
