// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings_store.h"

#include <QMap>

namespace trackloom {

// A settings store that lives as long as the test, so it can outlast several windows.
class MemorySettingsStore : public SettingsStore {
  public:
    QMap<QString, QString> values;
    int writes = 0;

    QString read(const QString& section, const QString& key) override {
        return values.value(section + QLatin1Char('/') + key);
    }
    void write(const QString& section, const QString& key, const QString& value) override {
        ++writes;
        values.insert(section + QLatin1Char('/') + key, value);
    }
};

} // namespace trackloom
