#pragma once

#include <QValidator>

namespace trackloom {

// Refuses, where it is typed or pasted, any character the description file's code page cannot
// hold, so nothing is ever stored as something else; and a semicolon, which in the saved file
// would start a comment and cut the value short. Each refusal is told with what was refused and
// why.
class StorableTextValidator : public QValidator {
    Q_OBJECT

  public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;

  signals:
    void refused(const QString& reason) const;
};

} // namespace trackloom
