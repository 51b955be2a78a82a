#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace quarn::test {

inline const char* const kRunExtensions[9] = {".qn8d", ".qn8o", ".qn8p", ".qn8r", ".qn8z",
                                              ".qn8w", ".qn8t", ".qn8q", ".qn8l"};

// The file list the program writes beside a project before a run.
inline void writeNamesFile(const std::filesystem::path& project, int lines = 10)
{
    std::ofstream f(project.parent_path() / "names.dat", std::ios::binary);
    if (lines > 0)
        f << "2017.8.12\r\n";
    for (int k = 0; k + 1 < lines && k < 9; ++k) {
        std::filesystem::path p = project;
        p.replace_extension(kRunExtensions[k]);
        f << p.string() << "\r\n";
    }
}

inline std::filesystem::path withExtension(std::filesystem::path p, const char* ext)
{
    p.replace_extension(ext);
    return p;
}

inline std::string fixture(const char* name)
{
    return std::string(QUARN_SOURCE_DIR) + "/tests/fixtures/" + name;
}

} // namespace quarn::test
