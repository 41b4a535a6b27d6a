#include "settings_store.h"

#include "dialogs.h"

#include <QSettings>

namespace trackloom {

QString QtSettingsStore::read(const QString& section, const QString& key) {
    const QSettings settings(applicationTitle, applicationTitle);
    return settings.value(section + QLatin1Char('/') + key).toString();
}

void QtSettingsStore::write(const QString& section, const QString& key, const QString& value) {
    QSettings settings(applicationTitle, applicationTitle);
    settings.setValue(section + QLatin1Char('/') + key, value);
    settings.sync();
}

} // namespace trackloom
