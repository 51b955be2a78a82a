/*
 * Moves the shell settings between TShellSettings and an ISettingsStore: ReadCreateSettings at
 * creation, ReadShowSettings when the window shows, and UpdateRegister to save. Each catches
 * ESettingsError itself, so a store failure leaves defaults or partial results rather than an
 * exception.
 */
#include "app/core/shell/shell_settings.h"

namespace quarn {

std::string RecentFileValueName(int number)
{
    return "File" + std::to_string(number);
}

void ReadCreateSettings(ISettingsStore& store, TShellSettings& settings, const std::string& defaultWordProcessor,
                        const std::string& programFolder)
{
    settings.WordProcessor.clear();
    settings.CurDir.clear();
    // If the first read throws, neither value is set. If the second throws, the editor already
    // read stays and only the folder falls back.
    try {
        settings.WordProcessor = store.ReadString(kWordProcessorValue);
        settings.CurDir = store.ReadString(kDirectoryValue);
    } catch (const ESettingsError&) {
        // Unreadable settings fall back to the defaults below.
    }
    if (settings.WordProcessor.empty())
        settings.WordProcessor = defaultWordProcessor;
    if (settings.CurDir.empty()) {
        // The folder always ends in "/", so an empty program folder becomes "/".
        settings.CurDir = programFolder;
        if (settings.CurDir.empty() || settings.CurDir.back() != '/')
            settings.CurDir += '/';
    }
    settings.Recent.Clear();
}

void ReadShowSettings(ISettingsStore& store, TShellSettings& settings)
{
    // A local list takes the reads, so a failure partway never leaves half the entries in
    // settings. Without the key, the list stays empty and the editor untouched.
    TRecentFiles recent;
    try {
        if (store.KeyExists()) {
            std::string editor = store.ReadString(kWordProcessorValue);
            for (int number = 1; number <= TRecentFiles::Capacity; ++number)
                recent.SetPrevFile(number - 1, store.ReadString(RecentFileValueName(number)));
            // The editor is applied only after all ten entries were read, so an error on any of
            // them keeps the editor already chosen.
            if (!editor.empty())
                settings.WordProcessor = std::move(editor);
        }
    } catch (const ESettingsError&) {
        recent.Clear();
    }
    // SetPrevFile leaves the count alone, so it is recounted here before the list is copied.
    recent.Recount();
    settings.Recent = recent;
}

void UpdateRegister(ISettingsStore& store, const TShellSettings& settings)
{
    try {
        store.WriteString(kWordProcessorValue, settings.WordProcessor);
        store.WriteString(kDirectoryValue, settings.CurDir);
        // A failure stops at that value: earlier values stay written and Flush is not called.
        for (int number = 1; number <= TRecentFiles::Capacity; ++number)
            store.WriteString(RecentFileValueName(number), settings.Recent.PrevFile(number - 1));
        store.Flush();
    } catch (const ESettingsError&) {
        // Settings that cannot be written are simply not remembered.
    }
}

}  // namespace quarn
