// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace trackloom {

// The system names files with bytes; Qt holds texts. A name unpacked from an old Windows archive
// is often not UTF-8 (`Caf\xe9`), and decoding it the usual way loses the bytes, so the folder can
// no longer be reached. Paths therefore cross between the two only through these functions, which
// keep every byte as the core's names do (text_codec.h): valid UTF-8 becomes its characters, and
// each other byte b becomes the lone surrogate U+DC00 + b, which turns back into b.
QString pathFromBytes(std::string_view bytes);
std::string pathToBytes(const QString& path);

// A path as the user sees it: the bytes kept as surrogates shown as Windows-1252, the code page
// such names come from.
QString shownPath(const QString& path);

// Bytes that name files, or a message that names them, as the user sees them: shownPath of
// pathFromBytes.
QString shownNameText(std::string_view bytes);

// The bytes of the name typed over the shown form of `original`: the original's own bytes while
// the text still shows them unchanged, else the typed text in UTF-8.
std::string typedNameBytes(const QString& typed, const QString& original);

// The process's current folder; empty when it cannot be told.
QString processCurrentFolder();

} // namespace trackloom
