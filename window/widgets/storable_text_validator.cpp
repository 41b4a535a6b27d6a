// SPDX-License-Identifier: GPL-3.0-or-later
#include "storable_text_validator.h"

#include "code_page.h"
#include "storable_text.h"

namespace trackloom {

// Names the character by its code as well, since it may not show on screen.
QString refusedCharacter(char32_t character, const QString& why) {
    // The code has at least four hex digits: a semicolon gives "003B", and a code above FFFF keeps
    // all of its digits.
    const QString code =
        QString::number(character, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("Refused \"%1\" (U+%2): %3.")
        .arg(QString::fromUcs4(&character, 1), code, why);
}

StorableTextValidator::StorableTextValidator(StoredValue storedValue, QObject* parent)
    : QValidator(parent), storedValue_(std::move(storedValue)) {}

QValidator::State StorableTextValidator::validate(QString& input, int& /*position*/) const {
    // The cursor position is never used: text is either taken whole or refused whole, and never
    // Intermediate.
    const std::optional<QString> refusal = refusalOf(input);
    if (!refusal) {
        return Acceptable;
    }
    emit refused(*refusal);
    return Invalid;
}

std::optional<QString> StorableTextValidator::refusalOf(const QString& input) const {
    // Characters are checked in order, so the refusal names the first one the code page cannot
    // hold.
    for (const char32_t character : input.toUcs4()) {
        if (!fitsCodePage(QString::fromUcs4(&character, 1))) {
            return refusedCharacter(
                character, QStringLiteral("a track description cannot hold this character"));
        }
    }
    // Every character fits by this point, so the text is encoded and then passed through the box's
    // StoredValue before the value rule judges it.
    const std::string bytes = encodeCodePage(input).value_or(std::string());
    const auto why = valueRefusal(storedValue_(bytes));
    if (!why) {
        return std::nullopt;
    }
    const QString reason = QString::fromStdString(*why);
    // When the value is refused and the text has a semicolon or line break, that character is
    // blamed; otherwise the reason stands on its own.
    for (const char32_t character : input.toUcs4()) {
        if (character == U';' || character == U'\r' || character == U'\n') {
            return refusedCharacter(character, reason);
        }
    }
    return QStringLiteral("Refused: %1.").arg(reason);
}

} // namespace trackloom
