// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_page.h"

#include "text_codec.h"

namespace trackloom {

QString decodeCodePage(std::string_view bytes) {
    // The text has exactly one UTF-16 unit per byte, so it is sized once up front and filled in
    // place.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        *out++ = QChar(static_cast<char16_t>(windows1252Character(static_cast<unsigned char>(c))));
    }
    return text;
}

std::optional<std::string> encodeCodePage(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const auto byte = windows1252Byte(c.unicode());
        // The first character with no byte in the code page rejects the whole text, so no partial
        // bytes are ever returned.
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(*byte);
    }
    return bytes;
}

bool fitsCodePage(const QString& text) {
    for (const QChar c : text) {
        // The same test encodeCodePage makes, without building the bytes.
        if (!windows1252Byte(c.unicode())) {
            return false;
        }
    }
    return true;
}

} // namespace trackloom
