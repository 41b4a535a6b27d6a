// SPDX-License-Identifier: GPL-3.0-or-later
#include "../dark_palette.h"
#include "contrast.h"
#include "window_fixture.h"

#include <QImage>

namespace trackloom {
namespace {

// A dark desktop theme hands the window a dark palette; what shows state must still show.
class DarkPaletteTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->setPalette(darkPalette());
    }
};

TEST_F(DarkPaletteTest, TheCheckedPageButtonIsToldApartFromTheOthers) {
    QPushButton* fog = ui.optFrames[FogPage];
    const QImage unchecked = fog->grab().toImage();
    window->selFrame(FogPage);
    const QImage checked = fog->grab().toImage();
    ASSERT_EQ(checked.size(), unchecked.size());
    int legible = 0;
    for (int y = 0; y < checked.height(); ++y) {
        for (int x = 0; x < checked.width(); ++x) {
            if (contrastRatio(checked.pixelColor(x, y), unchecked.pixelColor(x, y)) >=
                legibleContrast) {
                ++legible;
            }
        }
    }
    // At least a line across half the button.
    EXPECT_GE(legible, checked.width() / 2);
}

TEST_F(DarkPaletteTest, EverySliderTickShows) {
    window->selFrame(LightPage);
    QSlider* world = ui.editSld[2];
    ASSERT_EQ(world->accessibleName(), QStringLiteral("World"));
    const QImage shown = world->grab().toImage();
    const QColor background = world->palette().color(QPalette::Window);
    // The ticks stand in the strip under the groove; count the separate marks seen there.
    const int strip = shown.height() / 5;
    int marks = 0;
    bool inMark = false;
    for (int x = 0; x < shown.width(); ++x) {
        bool legible = false;
        for (int y = shown.height() - strip; y < shown.height(); ++y) {
            legible =
                legible || contrastRatio(shown.pixelColor(x, y), background) >= legibleContrast;
        }
        marks += legible && !inMark ? 1 : 0;
        inMark = legible;
    }
    const int ticks = (world->maximum() - world->minimum()) / world->tickInterval() + 1;
    EXPECT_EQ(marks, ticks);
}

} // namespace
} // namespace trackloom
