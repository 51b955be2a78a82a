#include "data/file_replace.h"

#include "data/errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace quarn {

namespace {

[[noreturn]] void raiseWriteError(const std::string& FileName, const std::string& reason)
{
    throw EInOutError("Cannot write file \"" + FileName + "\": " + reason);
}

// Creates a temporary file beside the target that did not exist before ("x": never one of
// the user's files), trying a few names.
std::FILE* createTemporary(const fs::path& target, fs::path& temporary)
{
    int lastError = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary += attempt == 0 ? ".tmp" : "." + std::to_string(attempt) + ".tmp";
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx"))
            return file;
        lastError = errno;
        if (lastError != EEXIST)
            break;
    }
    raiseWriteError(target.string(), std::strerror(lastError));
}

} // namespace

void ReplaceFileContents(const std::string& FileName, std::string_view contents)
{
    std::error_code ec;
    fs::path target(FileName);
    // Through a link the file it names is replaced, not the link.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target = fs::weakly_canonical(target, ec);
        if (ec)
            raiseWriteError(FileName, ec.message());
    }
    const fs::file_status old = fs::status(target, ec);
    const bool replacing = fs::exists(old);
    if (replacing && !fs::is_regular_file(old))
        raiseWriteError(FileName, "not a file");
    // A read-only project file is refused, as opening it for writing would be.
    if (replacing && (old.permissions() & fs::perms::owner_write) == fs::perms::none)
        raiseWriteError(FileName, "the file is read-only");

    fs::path temporary;
    std::FILE* file = createTemporary(target, temporary);
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    const int closeError = errno;
    auto discard = [&](const std::string& reason) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        raiseWriteError(FileName, reason);
    };
    if (!written)
        discard(std::strerror(writeError));
    if (!closed)
        discard(std::strerror(closeError));
    if (replacing) {
        // The saved file keeps the access rights the user gave the old one.
        fs::permissions(temporary, old.permissions(), ec);
    }
    fs::rename(temporary, target, ec);
    if (ec)
        discard(ec.message());
}

} // namespace quarn
