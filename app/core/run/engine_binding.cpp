/*
 * Finds the analysis library beside the running program, binds it for one run, calls its entry,
 * reads its optional failure text and releases it. BindEngine fills the binding's library and both
 * entry pointers; ReleaseEngine clears all three, so the binding reads as unbound again.
 */
#include "app/core/run/engine_binding.h"

#include "app/core/shell/install_layout.h"

#include <filesystem>
#include <system_error>

namespace quarn {

std::string ProgramFolder()
{
    std::error_code ec;
    // Linux's /proc/self/exe names the running executable; when it cannot be read the folder is
    // empty.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::string();
    return program.parent_path().string() + "/";
}

std::string DefaultEngineLibraryFile()
{
    return EngineLibraryFileFor(ProgramFolder());
}

TBindResult BindEngine(TEngineBinding& binding, IMessageBox& messages)
{
    if (binding.EngineLibrary)
        return TBindResult::StillBound;
    binding.EngineLibrary = std::make_unique<TDynamicLibrary>(messages);
    binding.EngineLibrary->SetFileName(binding.LibraryFile);
    try {
        binding.EngineLibrary->Open();
        binding.EngineEntry = reinterpret_cast<TEngineEntry>(binding.EngineLibrary->FindProcedure(kEngineEntryName));
        // The failure entry is looked up only after the main entry was found.
        if (binding.EngineEntry)
            binding.FailureEntry = reinterpret_cast<TEngineFailureEntry>(
                binding.EngineLibrary->FindOptionalProcedure(kEngineFailureEntryName));
    } catch (const EDLLError&) {
        ReleaseEngine(binding);
        return TBindResult::Failed;
    } catch (...) {
        ReleaseEngine(binding);
        throw;
    }
    // A library without the entry is no analysis library: never call through nothing.
    if (!binding.EngineEntry) {
        ReleaseEngine(binding);
        return TBindResult::Failed;
    }
    return TBindResult::Bound;
}

int CallEngine(const TEngineBinding& binding)
{
    // Needs a binding that BindEngine reported Bound: EngineEntry is called without a check.
    return binding.EngineEntry(kEngineMinor, kEnginePatch);
}

std::optional<std::string> EngineFailure(const TEngineBinding& binding)
{
    if (!binding.FailureEntry)
        return std::nullopt;
    const char* text = binding.FailureEntry();
    // A null or empty text both mean that no reason was given.
    if (!text || text[0] == '\0')
        return std::nullopt;
    return std::string(text);
}

void ReleaseEngine(TEngineBinding& binding)
{
    binding.EngineLibrary.reset();
    binding.EngineEntry = nullptr;
    binding.FailureEntry = nullptr;
}

}  // namespace quarn
