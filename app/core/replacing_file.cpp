/*
 * Replaces a file through a temporary file beside it. The constructor creates the temporary file,
 * WriteLine appends and flushes each line and records any failure, and Commit closes it, then
 * renames it over the target or deletes it. The destructor calls Commit too, which does nothing
 * once fFile is null.
 */
#include "app/core/replacing_file.h"

#include <filesystem>
#include <system_error>

#include "data/errors.h"
#include "data/file_replace.h"

namespace quarn {

TReplacingFile::TReplacingFile(std::string target) : fTarget(std::move(target))
{
    fFile = CreateTemporaryBeside(fTarget, fTemporary);
}

TReplacingFile::~TReplacingFile()
{
    Commit();
}

void TReplacingFile::WriteLine(std::string_view line)
{
    if (!fFile)
        return;
    // The flush after each line makes a full disk show up at that write; once set, fFailed stays
    // set.
    if (std::fwrite(line.data(), 1, line.size(), fFile) != line.size() || std::fputs("\r\n", fFile) == EOF ||
        std::fflush(fFile) != 0)
        fFailed = true;
}

bool TReplacingFile::Commit()
{
    // A second Commit returns false without touching anything, as when the destructor follows
    // WriteLinesReplacing's own Commit.
    if (!fFile)
        return false;
    const bool closed = std::fclose(fFile) == 0;
    fFile = nullptr;
    std::error_code ec;
    if (!fFailed && closed)
        std::filesystem::rename(fTemporary, fTarget, ec);
    if (fFailed || !closed || ec) {
        std::filesystem::remove(fTemporary, ec);
        return false;
    }
    return true;
}

void WriteLinesReplacing(const std::string& path, const std::vector<std::string>& lines)
{
    TReplacingFile file(path);
    for (const auto& line : lines)
        file.WriteLine(line);
    if (!file.Commit())
        throw EInOutError("Cannot write the file " + path);
}

}  // namespace quarn
