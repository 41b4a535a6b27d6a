// SPDX-License-Identifier: GPL-3.0-or-later
#include "refusal_notice.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QScreen>
#include <QToolTip>
#include <vector>

namespace trackloom {
namespace {

// A small track whose name and fog entries give boxes on the Name page and the Fog page text to
// start from; each case reads the box's text before its input rather than relying on these values.
constexpr char boxesTrack[] = "NAME 'Toy by Bob'\r\nVERTFOGSTART 10\r\nVERTFOGEND 40\r\n";

// The three ways text reaches a box: key by key, through the system clipboard, or by a direct
// insert call. Each case expects the same refusal whichever way the text came in.
enum class Input { Typed, Pasted, Inserted };

// Focuses the box and moves the cursor to the end without selecting, so the text is added after
// what the box already holds. Focus matters because key events go to the focused widget.
void enter(QLineEdit& box, Input input, const QString& text) {
    box.setFocus();
    box.end(false);
    switch (input) {
    case Input::Typed:
        // A key for each character, as a keyboard layout that has it would send.
        for (const char32_t character : text.toUcs4()) {
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown,
                                QString::fromUcs4(&character, 1), Qt::NoModifier);
        }
        break;
    case Input::Pasted:
        // Pasting goes through the real clipboard, so whatever it held before is replaced; paste()
        // then reads it back into the box at the cursor.
        QGuiApplication::clipboard()->setText(text);
        box.paste();
        break;
    case Input::Inserted:
        // insert() skips both keys and clipboard. Because end(false) left no selection, nothing in
        // the box is replaced.
        box.insert(text);
        break;
    }
}

// Qt shows its tooltip as a top-level label with this object name; finding it gives the tip's
// geometry for the placement checks. Returns null when no such label is visible.
QWidget* shownTip() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QStringLiteral("qtooltip_label") && top->isVisible()) {
            return top;
        }
    }
    return nullptr;
}

// Asks Qt to hide any tooltip, then waits for it to be gone within qWaitFor's default timeout.
// False means a tip stayed up, and a later check could then read a tip left over from an earlier
// case.
bool tipHides() {
    QToolTip::hideText();
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); });
}

class RefusedInputTest : public WindowTest {
  protected:
    // The named box on its shown page, with no tooltip left from before; null when either fails.
    QLineEdit* boxWithoutTip(const char* name, Page page) {
        // Hiding first keeps one case's tip check from passing on the tooltip of the case before
        // it.
        if (!tipHides()) {
            return nullptr;
        }
        window->selFrame(page);
        // qobject_cast gives null when the named widget is missing or is not a QLineEdit, and the
        // caller asserts against that.
        return qobject_cast<QLineEdit*>(widget(name));
    }
};

TEST_F(RefusedInputTest, ARefusedCharacterIsToldUnderTheBoxAndChangesNothing) {
    const QString semicolon = QStringLiteral("Refused \";\" (U+003B): a semicolon would start a "
                                             "comment.");
    const QString codePage = QStringLiteral(": a track description cannot hold this character.");
    struct Case {
        const char* box;
        Page page;
        Input input;
        QString text;
        QString tip;
    };
    // Only the first refused character is named: the pasted text starting with U+0141 names that
    // one and no later one. "1" followed by U+1F600 refuses the digit along with the emoji, and a
    // lone blank typed after "10" would leave a trailing blank, so it is refused too.
    const Case cases[] = {
        {"txtName", NamePage, Input::Typed, QStringLiteral(";"), semicolon},
        {"txtAuthor", NamePage, Input::Pasted, QStringLiteral("x;y"), semicolon},
        {"txtName", NamePage, Input::Pasted, QStringLiteral("\u0141\u00f3d\u017a"),
         QStringLiteral("Refused \"\u0141\" (U+0141)") + codePage},
        {"txtAuthor", NamePage, Input::Typed, QStringLiteral("\u03a9"),
         QStringLiteral("Refused \"\u03a9\" (U+03A9)") + codePage},
        {"editNumeric(0)", FogPage, Input::Typed, QStringLiteral(";"), semicolon},
        {"editNumeric(1)", FogPage, Input::Inserted, QStringLiteral("1\U0001F600"),
         QStringLiteral("Refused \"\U0001F600\" (U+1F600)") + codePage},
        {"txtName", NamePage, Input::Pasted, QStringLiteral("\rWorld"),
         QStringLiteral("Refused \"\r\" (U+000D): a line break would start a new line.")},
        {"editNumeric(0)", FogPage, Input::Typed, QStringLiteral(" "),
         QStringLiteral("Refused: the file does not keep blanks or control characters at the "
                        "start or end of a value.")},
    };
    pickTrackWith(boxesTrack);
    for (const Case& c : cases) {
        QLineEdit* box = boxWithoutTip(c.box, c.page);
        ASSERT_NE(box, nullptr) << c.box;
        // The box text and the entry table are taken before input so the checks below prove the
        // refusal changed neither one.
        const QString before = box->text();
        const EntryTable table = state.infEntries;

        enter(*box, c.input, c.text);

        // For a paste of "x;y", the acceptable letters are not kept either: the whole input is
        // refused, not just the bad character.
        EXPECT_EQ(box->text(), before) << c.box;
        EXPECT_EQ(state.infEntries, table) << c.box;
        EXPECT_TRUE(QToolTip::isVisible()) << c.box;
        EXPECT_EQ(QToolTip::text(), c.tip) << c.box;
        // A screen reader hears the reason as the box's description.
        EXPECT_EQ(box->accessibleDescription(), c.tip) << c.box;
        const QWidget* tip = shownTip();
        ASSERT_NE(tip, nullptr) << c.box;
        const QRect boxArea(box->mapToGlobal(QPoint(0, 0)), box->size());
        // The tip's top sits at or below the box's bottom, and its left edge starts before the
        // box's right edge, so it reads as belonging to that box.
        EXPECT_GE(tip->geometry().top(), boxArea.bottom()) << c.box;
        EXPECT_LT(tip->geometry().left(), boxArea.right()) << c.box;
    }
}

// Moves the window so that the box's top left corner lands on the given point of the screen.
void placeBoxAt(QWidget& window, const QWidget& box, QPoint corner) {
    window.move(window.pos() + corner - box.mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.mapToGlobal(QPoint(0, 0)) == corner; }));
}

TEST_F(RefusedInputTest, TheTipStaysWholeInsideTheScreenWithoutCoveringTheBox) {
    const QString longReason =
        QStringLiteral("Refused: ") +
        QStringLiteral("a reason far longer than the screen is wide, ").repeated(8);
    struct Case {
        const char* box;
        Page page;
        // The box's corner, from the free area's bottom right corner.
        QPoint fromCorner;
        QString reason; // Empty: a semicolon typed into the box.
    };
    const Case cases[] = {
        {"txtName", NamePage, QPoint(-100, -30), {}},
        {"txtAuthor", NamePage, QPoint(-60, -24), longReason},
        {"editNumeric(1)", FogPage, QPoint(-180, -40), {}},
        {"editNumeric(0)", FogPage, QPoint(-400, -300), longReason},
    };
    // Run beside panels, the free area must be smaller than the screen for the test to be one.
    if (qEnvironmentVariableIsSet("TRACKLOOM_EXPECT_PANELS")) {
        ASSERT_NE(window->screen()->availableGeometry(), window->screen()->geometry());
    }
    pickTrackWith(boxesTrack);
    for (const Case& c : cases) {
        QLineEdit* box = boxWithoutTip(c.box, c.page);
        ASSERT_NE(box, nullptr) << c.box;
        const QRect area = window->screen()->availableGeometry();
        placeBoxAt(*window, *box, area.bottomRight() + QPoint(1, 1) + c.fromCorner);

        if (c.reason.isEmpty()) {
            enter(*box, Input::Typed, QStringLiteral(";"));
        } else {
            showRefusalAt(*box, c.reason);
        }

        ASSERT_TRUE(QToolTip::isVisible()) << c.box;
        const QString reason = QToolTip::text();
        EXPECT_TRUE(c.reason.isEmpty() || reason == c.reason) << c.box;
        EXPECT_EQ(box->accessibleDescription(), reason) << c.box;
        const QWidget* tip = shownTip();
        ASSERT_NE(tip, nullptr) << c.box;
        EXPECT_TRUE(area.contains(tip->frameGeometry()))
            << c.box << ": the tip " << tip->frameGeometry().x() << ',' << tip->frameGeometry().y()
            << ' ' << tip->frameGeometry().width() << 'x' << tip->frameGeometry().height()
            << " leaves the screen's free area " << area.width() << 'x' << area.height();
        const QRect boxArea(box->mapToGlobal(QPoint(0, 0)), box->size());
        EXPECT_FALSE(tip->frameGeometry().intersects(boxArea & area)) << c.box;
    }
}

TEST_F(RefusedInputTest, TextTheBoxesTakeShowsNoTip) {
    pickTrackWith("NAME 'Toy by Bob'\r\nVERTFOGEND 40\r\n");
    ASSERT_TRUE(tipHides());
    enter(*ui.txtName, Input::Typed, QStringLiteral(" \u00e9t\u00e9"));
    enter(*ui.txtAuthor, Input::Pasted, QStringLiteral(" & Al"));
    enter(*ui.editNumeric[1], Input::Typed, QStringLiteral("5"));
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(value("NAME"), "'Toy \xe9t\xe9 by Bob & Al'");
    EXPECT_EQ(value("VERTFOGEND"), "405");
}

} // namespace
} // namespace trackloom
