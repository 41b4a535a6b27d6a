// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_store.h"

#include "dialogs.h"
#include "path_text.h"

#include <QSettings>
#include <QVariant>

namespace trackloom {

QString QtSettingsStore::read(const QString& section, const QString& key) {
    const QSettings settings(applicationTitle, applicationTitle);
    // Half a damaged file is no better than none: a folder read from it could be anything.
    if (settings.status() != QSettings::NoError) {
        return {};
    }
    const QVariant value = settings.value(section + QLatin1Char('/') + key);
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return pathFromBytes(value.toByteArray().toStdString());
    default:
        return {};
    }
}

void QtSettingsStore::write(const QString& section, const QString& key, const QString& value) {
    QSettings settings(applicationTitle, applicationTitle);
    // A text holding bytes that are not UTF-8 (a folder name from an old archive) would be
    // written as UTF-8 and lose them; it is kept as those bytes instead.
    const std::string bytes = pathToBytes(value);
    const bool plainText = QString::fromStdString(bytes) == value;
    const QVariant stored =
        plainText ? QVariant(value) : QVariant(QByteArray::fromStdString(bytes));
    const QString name = section + QLatin1Char('/') + key;
    // Writing the value the file already holds would change nothing but could still fail, on a
    // settings file the user keeps read-only.
    const QVariant held = settings.value(name);
    if (settings.status() == QSettings::NoError && held.typeId() == stored.typeId() &&
        held == stored) {
        lastWriteFailure_.reset();
        return;
    }
    settings.setValue(name, stored);
    settings.sync();
    // A file that could not be parsed is still written over; only a failed access loses the
    // value.
    if (settings.status() == QSettings::AccessError) {
        lastWriteFailure_ =
            QStringLiteral("The settings file %1 cannot be written.").arg(settings.fileName());
    } else {
        lastWriteFailure_.reset();
    }
}

} // namespace trackloom
