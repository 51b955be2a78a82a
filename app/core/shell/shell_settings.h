#pragma once
// The program's remembered settings: the text editor, the last project folder and the
// ten recent files, kept under the version's settings key.

#include "app/core/shell/recent_files.h"

#include <stdexcept>
#include <string>

namespace quarn {

// Where the settings are kept: by organisation and program, under the version's group (the
// store of the program is an INI file of the user's settings folder: app/ui/qt_settings_store).
inline constexpr const char* kSettingsOrganization = "Tamrix";
inline constexpr const char* kSettingsApplication = "QUARN";
inline constexpr const char* kWordProcessorValue = "Word Processor";
inline constexpr const char* kDirectoryValue = "Directory";
// "File1" to "File10": recent file number k holds entry k - 1.
std::string RecentFileValueName(int number);

// A store that cannot be read or written raises this; the settings code never lets it out.
class ESettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// String values under the settings key; a missing value reads as empty.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    virtual bool KeyExists() = 0;
    virtual std::string ReadString(const std::string& name) = 0;
    virtual void WriteString(const std::string& name, const std::string& value) = 0;
    // Makes the written values durable.
    virtual void Flush() = 0;
};

struct TShellSettings {
    std::string WordProcessor;  // program that opens text files
    std::string CurDir;         // remembered project folder, initial folder of the file dialogs
    TRecentFiles Recent;
};

// At creation: the editor and the folder, falling back to the defaults when missing or
// unreadable; the recent files start empty.
void ReadCreateSettings(ISettingsStore& store, TShellSettings& settings, const std::string& defaultWordProcessor,
                        const std::string& programFolder);
// At showing: a non-empty stored editor, and the ten recent files. A read error empties the
// recent files and keeps the editor already chosen.
void ReadShowSettings(ISettingsStore& store, TShellSettings& settings);
// Writes every value to the store, the settings file; a failure ends the writing silently.
void UpdateRegister(ISettingsStore& store, const TShellSettings& settings);

}  // namespace quarn
