// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to show a window: the baseline for Trackloom's start.
// It quits once its window has been painted. With --label the window is one line of text, so
// that the start of the font system is part of the baseline too.
#include "quit_after_first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <memory>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool withText = argc > 1 && QByteArray(argv[1]) == "--label";
    const std::unique_ptr<QWidget> window =
        withText ? std::make_unique<QLabel>(QStringLiteral("Select track to edit -"))
                 : std::make_unique<QWidget>();
    window->resize(625, 449);
    const QuitAfterFirstPaint quit(window.get());
    window->show();
    return QApplication::exec();
}
