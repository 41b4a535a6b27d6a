#include "storable_text_validator.h"

#include "code_page.h"
#include "storable_text.h"

#include <optional>

namespace trackloom {

namespace {

// Names the character by its code as well, since it may not show on screen.
QString refusedCharacter(char32_t character, const QString& why) {
    const QString code =
        QString::number(character, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("Refused \"%1\" (U+%2): %3.")
        .arg(QString::fromUcs4(&character, 1), code, why);
}

std::optional<QString> refusalOf(const QString& input) {
    for (const char32_t character : input.toUcs4()) {
        const QString shown = QString::fromUcs4(&character, 1);
        if (!fitsCodePage(shown)) {
            return refusedCharacter(
                character, QStringLiteral("a track description cannot hold this character"));
        }
        if (character == U';') {
            return refusedCharacter(character, QString::fromStdString(*valueRefusal(";")));
        }
    }
    return std::nullopt;
}

} // namespace

QValidator::State StorableTextValidator::validate(QString& input, int& /*position*/) const {
    const std::optional<QString> refusal = refusalOf(input);
    if (!refusal) {
        return Acceptable;
    }
    emit refused(*refusal);
    return Invalid;
}

} // namespace trackloom
