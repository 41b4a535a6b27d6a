// SPDX-License-Identifier: GPL-3.0-or-later
#include "reliability_window.h"

#include "attribute_list_model.h"
#include "folder_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <string>

namespace trackloom::reliability {
namespace {

// The largest files worth trying in the real window: each loads, shows, and saves back.
class BigInputWindow : public ReliabilityWindow {
  protected:
    void pickAndSave(const std::string& bytes) {
        pick(makeTrack(QStringLiteral("Big"), QStringLiteral("Big.inf"),
                       QByteArray::fromStdString(bytes)));
        ASSERT_TRUE(ui.cmdSave->isEnabled());
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(ui.attributeRows->rows().size(), state.infEntries.size());
        // The window paints the rows it shows before the save.
        QTest::qWait(0);
        const EntryTable before = state.infEntries;
        clickSave();
        EXPECT_EQ(onlyMessage().icon, Dialogs::Icon::Information);
        pick(ui.fbMain->selectedItem);
        EXPECT_TRUE(state.infEntries == before);
    }
};

// One row in the attribute list; the line holds no blank, tab or semicolon after the label.
TEST_F(BigInputWindow, FiftyMegabyteSingleLine) {
    pickAndSave("JUNK\t" + std::string(50U << 20, 'j'));
    ASSERT_EQ(state.infEntries.size(), 1U);
    EXPECT_EQ(state.infEntries[0].value.size(), 50U << 20);
}

TEST_F(BigInputWindow, AMillionLines) {
    std::string bytes;
    for (int line = 0; line < 1'000'000; ++line) {
        bytes.append("L")
            .append(std::to_string(line))
            .append(" ")
            .append(std::to_string(line % 256))
            .append("\r\n");
    }
    pickAndSave(bytes);
    EXPECT_EQ(state.infEntries.size(), 1'000'000U);
}

} // namespace
} // namespace trackloom::reliability
