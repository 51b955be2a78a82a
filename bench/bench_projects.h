#pragma once
// What both timing programs share: a project to run, the file list that names its outputs,
// and the largest design chart the engine computes.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace quarn::bench {

namespace fs = std::filesystem;

inline const char* const kRunExtensions[] = {".qn8o", ".qn8p", ".qn8r", ".qn8z",
                                             ".qn8w", ".qn8t", ".qn8q", ".qn8l"};

struct Project {
    std::string name;
    std::string text; // the project file
    int runs = 1;
};

inline std::string readFile(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Lines joined with CR LF, as the project files have them.
inline std::string lines(std::initializer_list<const char*> ls)
{
    std::string s;
    for (const char* l : ls)
        s += std::string(l) + "\r\n";
    return s;
}

// Sand over clay over a deep sand, shaft length 110 ft down to 11 ft by 1 ft, diameters
// 2 to 11.5 ft by 0.5 ft, three chart settlements: 20 diameters and 100 lengths.
inline std::string largestChartProject()
{
    return lines({"Design chart of 20 diameters and 100 lengths", "1 ", "2 1 1 1 1 2 0 1 0 0 0",
                  "2 11.5 0 0 5 0 4000000", "3 10 110 2.5 3", "11 1 0.5 3", "0.5 1 2 ", "1 20 ",
                  "0.0 115 32 0 12 0 0 1 1 ", "0.0 120 34 0 18 0 0 1 1 ", "1 ", "0.5 0.45 ", "2 45 ",
                  "0 110 0.0 1500 6 3000 0 1 1 ", "0 112 0.0 2200 9 3000 0 1 1 ", "0.55 0.5", "1 160 ",
                  "0.0 125 36 30 30 0 60000 1 1 ", "0.0 125 37 30 35 0 60000 1 1 ", "3 ", "0.6 0.6 "});
}

// The project file and names.dat in folder (made when missing), every output beside the project.
inline void writeRunFiles(const fs::path& folder, const Project& p)
{
    fs::create_directories(folder);
    const fs::path project = folder / (p.name + ".qn8d");
    std::ofstream(project, std::ios::binary) << p.text;
    std::ofstream names(folder / "names.dat", std::ios::binary);
    names << "2017.8.12\r\n" << project.string() << "\r\n";
    for (const char* ext : kRunExtensions) {
        fs::path q = project;
        q.replace_extension(ext);
        names << q.string() << "\r\n";
    }
}

}  // namespace quarn::bench
