#pragma once

#include <string>

#include "app/core/run/message_box.h"
#include "data/errors.h"

namespace quarn {

// Catching EDLLError catches every binding failure that raises.
class EDLLError : public Exception {
public:
    using Exception::Exception;
};

// Kept for callers that catch it by name; this platform's loader has no failed initialisation to report.
class EInitError : public EDLLError {
public:
    EInitError() : EDLLError("Library failed to properly initialize") {}
};

class EFileNotFoundError : public EDLLError {
public:
    EFileNotFoundError() : EDLLError("Library could not be located") {}
};

class EDLLNotOpenError : public EDLLError {
public:
    EDLLNotOpenError() : EDLLError("Library is not open") {}
};

// How a failed load is reported: two kinds raise, every other one is shown in a message box.
enum class LoadFailure { DependencyMissing, Other };

// Sorts the loader's error text for the library fileName.
LoadFailure classifyLoadFailure(const std::string& fileName, const std::string& loaderError);

// Binds one shared library at run time; freeing the binder unloads it.
class TDynamicLibrary {
public:
    explicit TDynamicLibrary(IMessageBox& messages);
    // Sets the file name and, when createOpened, opens the library (raising what Open raises).
    TDynamicLibrary(IMessageBox& messages, const std::string& fileName, bool createOpened);
    ~TDynamicLibrary();
    TDynamicLibrary(const TDynamicLibrary&) = delete;
    TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

    const std::string& FileName() const { return fFileName; }
    // Closes an open library first; the new one is not opened.
    void SetFileName(const std::string& fileName);
    bool IsOpen() const { return hLibModule != nullptr; }

    void Open();
    void OpenFile(const std::string& fileName);
    void Close();
    // The address of the export procName, or nullptr after a message when there is none.
    void* FindProcedure(const std::string& procName);
    // The same for an export the library may lack: nullptr without a message.
    void* FindOptionalProcedure(const std::string& procName);

private:
    IMessageBox& fMessages;
    std::string fFileName;
    void* hLibModule = nullptr;
};

}  // namespace quarn
