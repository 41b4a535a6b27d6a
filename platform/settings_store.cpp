#include "settings_store.h"

#include "dialogs.h"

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
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void QtSettingsStore::write(const QString& section, const QString& key, const QString& value) {
    QSettings settings(applicationTitle, applicationTitle);
    settings.setValue(section + QLatin1Char('/') + key, value);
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
