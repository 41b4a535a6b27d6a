// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>
#include <functional>
#include <optional>
#include <string>

namespace trackloom {

// The words of a refusal that blames one character: what it is, its code, and `why`.
QString refusedCharacter(char32_t character, const QString& why);

// Refuses, where it is typed or pasted, text that the description file could not give back as
// it was typed: a character its code page cannot hold, or a value the file's rule of what it can
// hold refuses (a line break, a semicolon). Each refusal is told with what was refused and why.
class StorableTextValidator : public QValidator {
    Q_OBJECT

  public:
    // The value the box's text stores, from the text as the file's bytes.
    using StoredValue = std::function<std::string(const std::string& text)>;

    StorableTextValidator(StoredValue storedValue, QObject* parent);
    State validate(QString& input, int& position) const override;

  signals:
    void refused(const QString& reason) const;

  private:
    std::optional<QString> refusalOf(const QString& input) const;

    StoredValue storedValue_;
};

} // namespace trackloom
