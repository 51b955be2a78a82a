/*
 * Gives one test its own folder under the system's temporary folder, made by the constructor and
 * deleted with its contents by the destructor. File only builds a path inside it, while Make also
 * writes the file and its parent folders. ReadWholeFile reads a file back byte for byte.
 */
#pragma once
// A fresh folder for one test, removed afterwards; the current folder is restored too.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace quarn::test {

class TTempFolder {
public:
    TTempFolder() : fSavedCurrent(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarn-shell-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in the buffer itself, so pattern then holds the
        // created folder's name.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        // Resolved, so that it compares equal to what the system reports as current folder.
        fPath = std::filesystem::canonical(pattern);
    }
    ~TTempFolder()
    {
        std::error_code ec;
        // The error_code forms keep the destructor from throwing. The current folder is put back
        // before removal, in case a test moved into this folder.
        std::filesystem::current_path(fSavedCurrent, ec);
        std::filesystem::remove_all(fPath, ec);
    }
    // Copying is deleted so that only one object removes the folder.
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return fPath; }
    std::string File(const std::string& name) const { return (fPath / name).string(); }
    std::string Make(const std::string& name, const std::string& content = {}) const
    {
        const auto path = fPath / name;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps "\r\n" as given, and an existing file is truncated.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

private:
    std::filesystem::path fSavedCurrent;
    std::filesystem::path fPath;
};

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing file reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace quarn::test
