#pragma once
// The binding of the analysis library for one run: the binder while a run holds it (none
// otherwise, and a binding that is still alive refuses a new run) and the entry looked up.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/core/run/dynamic_library.h"
#include "app/core/shell/install_layout.h"
#include "engine/base/run_status.h"

namespace quarn {

// IQUARN: the version pair in, the engine status out.
using TEngineEntry = int32_t (*)(int32_t, int32_t);
// IQUARNFAILURE: why the latest call ended with an input/output failure, empty otherwise.
using TEngineFailureEntry = const char* (*)();

inline constexpr const char* kEngineEntryName = "IQUARN";
inline constexpr const char* kEngineFailureEntryName = "IQUARNFAILURE";
inline constexpr int32_t kEngineMinor = 8;
inline constexpr int32_t kEnginePatch = 12;

// The engine statuses the runs tell apart: engine/base/run_status.h.

// The folder of the running program, with its trailing "/".
std::string ProgramFolder();
// The analysis library of the running program (EngineLibraryFileFor its folder).
std::string DefaultEngineLibraryFile();

struct TEngineBinding {
    // The library's full name unless set: kEngineLibraryFile beside the program, or in the
    // installed tree's library folder (install_layout.h).
    std::string LibraryFile = DefaultEngineLibraryFile();
    std::unique_ptr<TDynamicLibrary> EngineLibrary;
    TEngineEntry EngineEntry = nullptr;
    // nullptr for a library without it.
    TEngineFailureEntry FailureEntry = nullptr;
};

enum class TBindResult { Bound, StillBound, Failed };

// Binds the library and looks up its entry. StillBound when a binder is alive (nothing is
// touched); Failed, with the binder freed, when the load raised an EDLLError or the library
// has no entry (the binder has shown its own message then).
TBindResult BindEngine(TEngineBinding& binding, IMessageBox& messages);

// Calls the bound entry with the version pair.
int CallEngine(const TEngineBinding& binding);

// The bound library's reason of the latest call's input/output failure; nothing when there is
// none or the library gives none (an empty text gives none).
std::optional<std::string> EngineFailure(const TEngineBinding& binding);

// Frees the binder, which unloads the library.
void ReleaseEngine(TEngineBinding& binding);

// Releases a binding made in its scope when the scope is left by an exception, so that a
// failure after the call cannot leave every later run refused.
class TEngineBindingGuard {
public:
    explicit TEngineBindingGuard(TEngineBinding& binding) : fBinding(binding) {}
    ~TEngineBindingGuard()
    {
        if (fArmed)
            ReleaseEngine(fBinding);
    }
    TEngineBindingGuard(const TEngineBindingGuard&) = delete;
    TEngineBindingGuard& operator=(const TEngineBindingGuard&) = delete;
    void arm() { fArmed = true; }
    void disarm() { fArmed = false; }

private:
    TEngineBinding& fBinding;
    bool fArmed = false;
};

}  // namespace quarn
