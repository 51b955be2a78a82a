#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

namespace quarn::test {

// A fresh folder that is the current directory for one test; the previous current
// directory comes back and the folder is removed afterwards.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = std::filesystem::current_path();
        std::string tmpl = (std::filesystem::temp_directory_path() / "quarn-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        std::filesystem::current_path(dir_);
    }
    void TearDown() override
    {
        std::filesystem::current_path(saved_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    const std::filesystem::path& dir() const { return dir_; }

public:
    static void writeFile(const std::filesystem::path& p, const std::string& content)
    {
        std::ofstream f(p, std::ios::binary);
        f << content;
    }
    static std::string readFile(const std::filesystem::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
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
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path saved_;
    std::filesystem::path dir_;
};

} // namespace quarn::test
