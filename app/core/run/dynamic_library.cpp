/*
 * Loads shared libraries at run time through dlopen, dlsym and dlclose. A missing dependency
 * raises EFileNotFoundError, any other load failure only shows the loader's text, and lookups on a
 * closed library raise EDLLNotOpenError.
 */
#include "app/core/run/dynamic_library.h"

#include <dlfcn.h>

namespace quarn {

namespace {

std::string lastLoaderError()
{
    const char* text = dlerror();
    return text ? std::string(text) : std::string();
}

}  // namespace

// With fileName "libq.so", "libdep.so: cannot open shared object file" yields DependencyMissing,
// while "libq.so: cannot open shared object file" or any text without that phrase yields Other.
LoadFailure classifyLoadFailure(const std::string& fileName, const std::string& loaderError)
{
    // The loader names the file it could not find first; a name other than ours is a library ours needs.
    const std::string notFound = ": cannot open shared object file";
    const auto at = loaderError.find(notFound);
    if (at != std::string::npos && loaderError.compare(0, at, fileName) != 0)
        return LoadFailure::DependencyMissing;
    return LoadFailure::Other;
}

TDynamicLibrary::TDynamicLibrary(IMessageBox& messages) : fMessages(messages) {}

TDynamicLibrary::TDynamicLibrary(IMessageBox& messages, const std::string& fileName, bool createOpened)
    : fMessages(messages)
{
    SetFileName(fileName);
    if (createOpened)
        Open();
}

TDynamicLibrary::~TDynamicLibrary()
{
    Close();
}

void TDynamicLibrary::SetFileName(const std::string& fileName)
{
    Close();
    fFileName = fileName;
}

void TDynamicLibrary::Open()
{
    if (IsOpen())
        return;
    // Clears any earlier loader error, so the text read after a failure belongs to this call.
    dlerror();
    // RTLD_NOW resolves every symbol at load, so an unresolved one fails here rather than at a
    // later call; RTLD_LOCAL keeps the library's symbols out of libraries loaded later.
    hLibModule = dlopen(fFileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (hLibModule)
        return;
    const std::string error = lastLoaderError();
    switch (classifyLoadFailure(fFileName, error)) {
    case LoadFailure::DependencyMissing:
        throw EFileNotFoundError();
    case LoadFailure::Other:
        fMessages.showMessage("Error Loading Library, error code = " + error);
        return;
    }
}

void TDynamicLibrary::OpenFile(const std::string& fileName)
{
    SetFileName(fileName);
    Open();
}

void TDynamicLibrary::Close()
{
    if (!IsOpen())
        return;
    dlclose(hLibModule);
    hLibModule = nullptr;
}

void* TDynamicLibrary::FindProcedure(const std::string& procName)
{
    if (!IsOpen())
        throw EDLLNotOpenError();
    dlerror();
    void* address = dlsym(hLibModule, procName.c_str());
    if (!address)
        fMessages.showMessage("Error Getting Function, error code = " + lastLoaderError());
    return address;
}

void* TDynamicLibrary::FindOptionalProcedure(const std::string& procName)
{
    if (!IsOpen())
        throw EDLLNotOpenError();
    // No message and no dlerror read: a missing export is an expected result here.
    return dlsym(hLibModule, procName.c_str());
}

}  // namespace quarn
