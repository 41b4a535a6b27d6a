// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_list_model.h"
#include "window_fixture.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTreeView>

namespace trackloom {
namespace {

// At the 96 DPI of the test platform a pixel is 15 twips.
QRect pixelsOf(int left, int top, int width, int height) {
    // Integer division turns each twip value into pixels at 15 twips a pixel. Every value in the
    // table below is a whole multiple of 15, for example 2535 / 15 = 169 and 5655 / 15 = 377, so
    // nothing is lost to truncation.
    return {left / 15, top / 15, width / 15, height / 15};
}

// Rounds to the nearest pixel instead of truncating. For example, 3700 twips gives 246.67, which
// becomes 247, while 9375 gives exactly 625.
int pixels(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

using LayoutTest = WindowTest;

TEST_F(LayoutTest, WindowHasItsCaptionFixedSizeAndNoMaximizeButton) {
    // Every twip-to-pixel figure below assumes 96 DPI, so a platform with a different DPI stops
    // the test here rather than reporting size mismatches that mean nothing.
    ASSERT_EQ(window->logicalDpiX(), 96);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Trackloom"));
    // 9375 by 6735 twips comes to 625 by 449 pixels.
    EXPECT_EQ(window->size(), QSize(pixels(9375), pixels(6735)));
    // Equal minimum and maximum sizes are how a fixed size shows in Qt.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window->windowIcon().isNull());
}

// QWidget::geometry is relative to the parent widget. Controls on different pages can therefore
// share one place: Label1 and Label5 both sit at 240,390 twips, one on the Name page and one on
// the Light page.
TEST_F(LayoutTest, ControlsSitWhereTheLayoutPutsThem) {
    struct Place {
        const char* name;
        QRect area;
    };
    const Place places[] = {
        {"Label3", pixelsOf(120, 120, 2535, 255)},
        {"fbMain", pixelsOf(45, 480, 2775, 5655)},
        {"optFrames(0)", pixelsOf(2880, 60, 975, 375)},
        {"optFrames(1)", pixelsOf(3960, 60, 975, 375)},
        {"optFrames(2)", pixelsOf(5040, 60, 975, 375)},
        {"optFrames(3)", pixelsOf(6120, 60, 975, 375)},
        {"frames", pixelsOf(2880, 480, 6375, 5655)},
        {"cmdSave", pixelsOf(120, 6240, 2175, 375)},
        {"cmdUpdate", pixelsOf(2400, 6240, 2175, 375)},
        {"cmdAbout", pixelsOf(6720, 6240, 1215, 375)},
        {"cmdExit", pixelsOf(8040, 6240, 1215, 375)},
        {"Label1", pixelsOf(240, 390, 615, 255)},
        {"txtName", pixelsOf(1080, 360, 4935, 315)},
        {"Label2", pixelsOf(240, 990, 735, 255)},
        {"txtAuthor", pixelsOf(1080, 960, 4935, 315)},
        {"Label4", pixelsOf(240, 1590, 855, 255)},
        {"txtFolder", pixelsOf(1080, 1560, 4935, 315)},
        {"Label5", pixelsOf(240, 390, 615, 255)},
        {"editSld(2)", pixelsOf(960, 330, 5175, 375)},
        {"Label6", pixelsOf(240, 990, 615, 255)},
        {"editSld(3)", pixelsOf(960, 930, 5175, 375)},
        {"Label7", pixelsOf(240, 1560, 735, 255)},
        {"editSld(4)", pixelsOf(960, 1560, 5175, 375)},
        {"Label10", pixelsOf(240, 390, 780, 255)},
        {"editSld(0)", pixelsOf(1080, 330, 4935, 375)},
        {"Label8", pixelsOf(240, 990, 735, 255)},
        {"editSld(1)", pixelsOf(1080, 930, 4935, 375)},
        {"Label9", pixelsOf(240, 1590, 735, 255)},
        {"picFogColor", pixelsOf(1320, 1560, 615, 615)},
        {"Command1", pixelsOf(2160, 1680, 1095, 375)},
        {"editNumeric(0)", pixelsOf(1320, 2490, 4575, 315)},
        {"editNumeric(1)", pixelsOf(1320, 3090, 4575, 315)},
        {"listviewAttr", pixelsOf(240, 360, 5895, 5055)},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        const QWidget* control = widget(place.name);
        // An ASSERT inside the loop ends the whole test at the first missing control, and the
        // trace names that control.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), place.area);
    }
}

// Page indices follow the option strip's order: 0 Name, 1 Light, 2 Fog, 3 Attributes. isAncestorOf
// accepts a control at any depth below the page, not only a direct child.
TEST_F(LayoutTest, EachPageHoldsItsOwnControls) {
    const std::pair<const char*, int> owners[] = {
        {"txtName", 0},    {"txtAuthor", 0},      {"txtFolder", 0},      {"Label14", 0},
        {"editSld(2)", 1}, {"editSld(3)", 1},     {"editSld(4)", 1},     {"Label15", 1},
        {"editSld(0)", 2}, {"editSld(1)", 2},     {"picFogColor", 2},    {"Command1", 2},
        {"Label13", 2},    {"editNumeric(0)", 2}, {"editNumeric(1)", 2}, {"listviewAttr", 3},
    };
    for (const auto& [name, page] : owners) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ui.frames[static_cast<std::size_t>(page)]->isAncestorOf(widget(name)));
    }
}

TEST_F(LayoutTest, CaptionsAndHelpTextsReadAsWritten) {
    const std::pair<const char*, const char*> captions[] = {
        {"Label3", "Select track to edit -"},
        {"optFrames(0)", "Name"},
        {"optFrames(1)", "Light"},
        {"optFrames(2)", "Fog"},
        {"optFrames(3)", "Attributes"},
        {"cmdSave", "Save and Rename"},
        {"cmdUpdate", "Update from Attributes"},
        {"cmdAbout", "About"},
        {"cmdExit", "Exit"},
        {"Command1", "Select..."},
        {"Label1", "Name"},
        {"Label2", "Author"},
        {"Label4", "Folder"},
        {"Label5", "World"},
        {"Label6", "Model"},
        {"Label7", "Instance"},
        {"Label8", "Fog Start"},
        {"Label9", "Fog Color"},
        {"Label10", "Distance"},
        {"Label11", "Vert Fog Start"},
        {"Label12", "Vert Fog End"},
    };
    for (const auto& [name, caption] : captions) {
        SCOPED_TRACE(name);
        const QWidget* control = widget(name);
        const auto* button = qobject_cast<const QPushButton*>(control);
        const auto* label = qobject_cast<const QLabel*>(control);
        // The ASSERT ends the test before the ternary below could dereference a null label, when a
        // control is neither a button nor a label.
        ASSERT_TRUE(button || label);
        EXPECT_EQ(button ? button->text() : label->text(), QString::fromLatin1(caption));
    }

    // These three help labels sit one on each of the first three pages, as the ownership table
    // above shows. Each must wrap and be tall enough for its whole text at its current width.
    for (const char* name : {"Label13", "Label14", "Label15"}) {
        SCOPED_TRACE(name);
        const auto* help = qobject_cast<const QLabel*>(widget(name));
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->wordWrap());
        EXPECT_EQ(help->textFormat(), Qt::PlainText);
        // The whole text fits in the label.
        EXPECT_GE(help->height(), help->heightForWidth(help->width()));
    }
    const auto* fogHelp = qobject_cast<const QLabel*>(widget("Label13"));
    // The expected ending includes a trailing space, so the text must end exactly there, space
    // included.
    EXPECT_TRUE(fogHelp->text().endsWith(QStringLiteral("the fog distance is 'distance'. ")));
    EXPECT_TRUE(fogHelp->text().contains(QStringLiteral("'vertical fog start' & 'vertical")));
    EXPECT_TRUE(qobject_cast<const QLabel*>(widget("Label14"))
                    ->text()
                    .startsWith(QStringLiteral("'Name' and 'Author' are both stored")));
    EXPECT_TRUE(qobject_cast<const QLabel*>(widget("Label15"))
                    ->text()
                    .endsWith(QStringLiteral("placed with the 'Instance' edit mode.")));
}

// The group's button ids must equal the strip indices 0 to pageCount - 1, so checkedId can be used
// directly as a page index.
TEST_F(LayoutTest, OptionStripIsOneExclusiveGroupWithNamePressed) {
    const QButtonGroup* group = ui.optFrames[0]->group();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->exclusive());
    for (std::size_t i = 0; i < pageCount; ++i) {
        EXPECT_EQ(group->button(static_cast<int>(i)), ui.optFrames[i]);
        EXPECT_TRUE(ui.optFrames[i]->isCheckable());
    }
    EXPECT_EQ(group->checkedId(), 0);
    EXPECT_EQ(ui.pages->currentWidget(), ui.frames[0]);
}

TEST_F(LayoutTest, SlidersHaveTheirRangesTicksAndSteps) {
    struct Settings {
        int maximum;
        int tick;
    };
    // Entries are indexed by slider: editSld(0) and editSld(1), the Distance and Fog Start sliders
    // on the Fog page, run 0 to 20000 with ticks every 2000. editSld(2) to editSld(4), on the
    // Light page, run 0 to 100 with ticks every 10.
    const Settings expected[] = {{20000, 2000}, {20000, 2000}, {100, 10}, {100, 10}, {100, 10}};
    for (std::size_t i = 0; i < sliderControls.size(); ++i) {
        SCOPED_TRACE(i);
        const QSlider* slider = ui.editSld[i];
        EXPECT_EQ(slider->orientation(), Qt::Horizontal);
        EXPECT_EQ(slider->minimum(), 0);
        EXPECT_EQ(slider->maximum(), expected[i].maximum);
        EXPECT_EQ(slider->tickInterval(), expected[i].tick);
        EXPECT_NE(slider->tickPosition(), QSlider::NoTicks);
        EXPECT_EQ(slider->singleStep(), 1);
        EXPECT_EQ(slider->pageStep(), 5);
        EXPECT_EQ(slider->value(), 0);
    }
    // The fog colour swatch starts black before any track is read.
    EXPECT_EQ(ui.picFogColor->palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(LayoutTest, BracketMarksAreGreenTwoPixelLinesUnderTheSliders) {
    struct Bracket {
        int firstLine;
        int page;
        int left;
        int right;
        int bottom;
        int top;
    };
    // Each bracket is three consecutive widgets, LineN to LineN+2, lying just below a slider. For
    // example, the first bracket spans 3000 to 4560 twips across and 720 to 840 down, which is 200
    // to 304 and 48 to 56 pixels.
    const Bracket brackets[] = {{13, 2, 3000, 4560, 840, 720},
                                {1, 2, 3000, 4560, 1440, 1320},
                                {4, 1, 4200, 6000, 840, 720},
                                {7, 1, 4200, 6000, 1440, 1320},
                                {10, 1, 4200, 6000, 2040, 1920}};
    for (const auto& bracket : brackets) {
        SCOPED_TRACE(bracket.firstLine);
        // The rectangle starts null, and uniting a null QRect with another yields the other, so
        // after three lines it is the bounding box of the marks.
        QRect covered;
        for (int line = bracket.firstLine; line < bracket.firstLine + 3; ++line) {
            const QWidget* mark = widget(QStringLiteral("Line%1").arg(line).toLatin1().constData());
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->parentWidget(), ui.frames[static_cast<std::size_t>(bracket.page)]);
            EXPECT_EQ(mark->palette().color(QPalette::Window), QColor(0, 255, 0));
            // Horizontal and vertical marks alike must be two pixels thick on their thinner side.
            EXPECT_EQ(std::min(mark->width(), mark->height()), 2);
            covered |= mark->geometry();
        }
        // One horizontal line and two strokes span the bracket's box, centred on its lines.
        EXPECT_EQ(covered, QRect(QPoint(pixels(bracket.left) - 1, pixels(bracket.top)),
                                 QPoint(pixels(bracket.right), pixels(bracket.bottom))));
    }
}

TEST_F(LayoutTest, AttributeListIsAnUnsortedTwoColumnList) {
    QTreeView* list = ui.listviewAttr;
    EXPECT_FALSE(list->rootIsDecorated());
    EXPECT_TRUE(list->uniformRowHeights());
    EXPECT_FALSE(list->isSortingEnabled());
    ASSERT_EQ(list->model()->columnCount(), 2);
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Label"));
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    // 2100 twips rounds to 140 pixels and 3700 to 247.
    EXPECT_EQ(list->header()->sectionSize(0), pixels(2100));
    EXPECT_EQ(list->header()->sectionSize(1), pixels(3700));
}

} // namespace
} // namespace trackloom
