#pragma once
// The settings key kept in a QSettings file: organisation "Tamrix", program "QUARN", one
// group per version. Tests redirect it with QSettings::setPath (IniFormat, user scope).

#include "app/core/shell/shell_settings.h"

#include <QSettings>

#include <memory>

namespace quarn {

class TQtSettingsStore : public ISettingsStore {
public:
    TQtSettingsStore();
    // A store in the given file instead of the user's settings folder.
    explicit TQtSettingsStore(const QString& fileName);

    bool KeyExists() override;
    std::string ReadString(const std::string& name) override;
    void WriteString(const std::string& name, const std::string& value) override;
    void Flush() override;

    QString FileName() const { return fSettings->fileName(); }

private:
    void check() const;
    QString key(const std::string& name) const;

    std::unique_ptr<QSettings> fSettings;
};

}  // namespace quarn
