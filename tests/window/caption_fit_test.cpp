// SPDX-License-Identifier: GPL-3.0-or-later
// Each CTest entry runs this with one font family alone (TRACKLOOM_EXPECTED_FONT, through its own
// fontconfig file) and a scale factor: at a fractional device pixel ratio the fonts are hinted
// for other pixels, so a caption that just fits at 1x may be cut off.
#include "window_fixture.h"

#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>

namespace trackloom {
namespace {

using CaptionFitTest = WindowTest;

// The controls' rectangle in the window's coordinates must lie inside each container it sits in.
void expectInsideItsContainers(const QWidget* control, const QWidget* window) {
    for (const QWidget* inner = control; inner != window; inner = inner->parentWidget()) {
        const QWidget* container = inner->parentWidget();
        EXPECT_TRUE(container->rect().contains(inner->geometry()))
            << qPrintable(inner->objectName()) << " leaves " << qPrintable(container->objectName());
    }
}

QString describe(const QWidget* control, const QString& text) {
    return control->objectName() + QStringLiteral(" \"") + text.left(30) + QStringLiteral("\"");
}

// Captions of the page in front, and of the window around the pages.
void checkShownCaptions(const QWidget* window, QSet<const QWidget*>& checked) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(window)) {
            continue;
        }
        SCOPED_TRACE(qPrintable(describe(label, label->text())));
        const QRect room = label->contentsRect();
        const int flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
        expectInsideItsContainers(label, window);
        checked.insert(label);
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(window)) {
            continue;
        }
        SCOPED_TRACE(qPrintable(describe(button, button->text())));
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QRect needed = button->fontMetrics().boundingRect(
            room, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
        expectInsideItsContainers(button, window);
        checked.insert(button);
    }
}

TEST_F(CaptionFitTest, EveryCaptionFitsItsControl) {
    ASSERT_DOUBLE_EQ(window->devicePixelRatioF(),
                     qEnvironmentVariable("QT_SCALE_FACTOR").toDouble())
        << "run through CTest, which sets the scale and the fonts";
    // Qt names a family that more than one foundry offers with the foundry after it.
    const QString family = QFontInfo(window->font()).family();
    ASSERT_TRUE(family.startsWith(qEnvironmentVariable("TRACKLOOM_EXPECTED_FONT")))
        << qPrintable(family);
    pickTrackWith("NAME\t'Harbour Lights by Mira Olsen'\r\n");

    QSet<const QWidget*> checked;
    for (int page = NamePage; page <= AttributesPage; ++page) {
        SCOPED_TRACE(page);
        window->selFrame(page);
        QApplication::processEvents();
        checkShownCaptions(window.get(), checked);
    }
    // Every caption of the window's definition was looked at: 15 labels (three of them help
    // texts) and 9 buttons.
    EXPECT_EQ(checked.size(), 24);
}

} // namespace
} // namespace trackloom
