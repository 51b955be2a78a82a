#include "app/ui/qt_settings_store.h"

#include "app/core/shell/release_info.h"

namespace quarn {

TQtSettingsStore::TQtSettingsStore()
    : fSettings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QString::fromUtf8(kSettingsOrganization),
                                            QString::fromUtf8(kSettingsApplication)))
{
}

TQtSettingsStore::TQtSettingsStore(const QString& fileName)
    : fSettings(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
}

void TQtSettingsStore::check() const
{
    if (fSettings->status() != QSettings::NoError)
        throw ESettingsError("settings file " + fSettings->fileName().toStdString() + " cannot be used");
}

QString TQtSettingsStore::key(const std::string& name) const
{
    return QString::fromUtf8(kVersionText) + '/' + QString::fromStdString(name);
}

bool TQtSettingsStore::KeyExists()
{
    check();
    return fSettings->childGroups().contains(QString::fromUtf8(kVersionText));
}

std::string TQtSettingsStore::ReadString(const std::string& name)
{
    check();
    return fSettings->value(key(name)).toString().toStdString();
}

void TQtSettingsStore::WriteString(const std::string& name, const std::string& value)
{
    check();
    fSettings->setValue(key(name), QString::fromStdString(value));
}

void TQtSettingsStore::Flush()
{
    fSettings->sync();
    check();
}

}  // namespace quarn
