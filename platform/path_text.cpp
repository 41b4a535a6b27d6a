// SPDX-License-Identifier: GPL-3.0-or-later
#include "path_text.h"

#include "text_codec.h"

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace trackloom {

namespace {

void appendCharacter(QString& text, char32_t character) {
    // A character above U+FFFF takes two UTF-16 units, the reverse of the pairing in charactersOf.
    if (QChar::requiresSurrogates(character)) {
        text += QChar(QChar::highSurrogate(character));
        text += QChar(QChar::lowSurrogate(character));
    } else {
        text += QChar(static_cast<char16_t>(character));
    }
}

// A surrogate pair is one character; a lone surrogate stays what it is, a byte of the name or
// one that stands for none.
std::u32string charactersOf(const QString& text) {
    std::u32string characters;
    characters.reserve(static_cast<std::size_t>(text.size()));
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        // A high surrogate joins only a low surrogate right after it. One at the end of the text,
        // or before anything else, is kept alone, as is any lone low surrogate.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            characters += QChar::surrogateToUcs4(unit, text[i + 1].unicode());
            ++i;
        } else {
            // Ordinary units and unpaired surrogates alike go through as they are, so a U+DC00 + b
            // unit from pathFromBytes reaches nameToBytes unchanged.
            characters += unit;
        }
    }
    return characters;
}

} // namespace

QString pathFromBytes(std::string_view bytes) {
    QString path;
    path.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char32_t character : nameFromBytes(bytes)) {
        appendCharacter(path, character);
    }
    return path;
}

std::string pathToBytes(const QString& path) {
    return nameToBytes(charactersOf(path));
}

QString shownPath(const QString& path) {
    // Goes through the bytes, so that kept surrogates are shown by shownName and never as raw
    // surrogates.
    return shownNameText(pathToBytes(path));
}

QString shownNameText(std::string_view bytes) {
    return QString::fromStdString(shownName(bytes));
}

std::string typedNameBytes(const QString& typed, const QString& original) {
    // Say `original` ends in the surrogate kept for byte 0xE9. While the typed text still equals
    // its shown form, the original's bytes, including 0xE9, are written back. Any edit sends the
    // typed text as UTF-8 instead.
    return pathToBytes(typed == shownPath(original) ? original : typed);
}

QString processCurrentFolder() {
    // getcwd with a null buffer and size 0 allocates the path, which is freed here. A null result,
    // as for a removed folder, gives an empty text.
    const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
    return folder ? pathFromBytes(folder.get()) : QString();
}

} // namespace trackloom
