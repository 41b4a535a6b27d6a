// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPalette>
#include <ostream>

namespace trackloom {

// A dark palette as desktops' dark themes give it: light text on dark grey, a blue selection.
inline QPalette darkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor text(238, 238, 238);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(30, 30, 30));
    dark.setColor(QPalette::Shadow, QColor(10, 10, 10));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

struct NamedPalette {
    const char* name;
    QPalette (*make)();
};

inline void PrintTo(const NamedPalette& palette, std::ostream* out) {
    *out << palette.name;
}

// The palette the application starts with, and the dark one.
inline const NamedPalette shownPalettes[] = {
    {"Default", [] { return QApplication::palette(); }},
    {"Dark", darkPalette},
};

} // namespace trackloom
