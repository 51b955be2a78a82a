#pragma once
// A fresh folder for one test, removed afterwards; the current folder is restored too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarn::test {

class TTempFolder {
public:
    TTempFolder() : fSavedCurrent(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarn-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        // Resolved, so that it compares equal to what the system reports as current folder.
        fPath = std::filesystem::canonical(pattern);
    }
    ~TTempFolder()
    {
        std::error_code ec;
        std::filesystem::current_path(fSavedCurrent, ec);
        std::filesystem::remove_all(fPath, ec);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return fPath; }
    std::string File(const std::string& name) const { return (fPath / name).string(); }
    std::string Make(const std::string& name, const std::string& content = {}) const
    {
        const auto path = fPath / name;
        std::filesystem::create_directories(path.parent_path());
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
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A test whose current directory is a fresh temporary folder.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_THROW(folder_.emplace());
        std::filesystem::current_path(folder_->Path());
    }
    void TearDown() override { folder_.reset(); }

    const std::filesystem::path& dir() const { return folder_->Path(); }

public:
    static void writeFile(const std::filesystem::path& p, const std::string& content)
    {
        std::ofstream f(p, std::ios::binary);
        f << content;
    }
    static std::string readFile(const std::filesystem::path& p) { return ReadWholeFile(p.string()); }
    // The lines of a CR LF file; a line end other than CR LF fails the test.
    static std::vector<std::string> readCrlfLines(const std::filesystem::path& p)
    {
        const std::string s = readFile(p);
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < s.size()) {
            const std::size_t end = s.find("\r\n", start);
            if (end == std::string::npos) {
                ADD_FAILURE() << p << ": last line without CR LF";
                lines.push_back(s.substr(start));
                break;
            }
            const std::string line = s.substr(start, end - start);
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << p << ": stray line end";
            lines.push_back(line);
            start = end + 2;
        }
        return lines;
    }
    // The blank-separated numbers of a line, as the program's readers take them.
    static std::vector<double> numbers(const std::string& line)
    {
        std::istringstream in(line);
        std::vector<double> v;
        double x;
        while (in >> x)
            v.push_back(x);
        return v;
    }
    std::vector<std::string> listing() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::optional<TTempFolder> folder_;
};

}  // namespace quarn::test
