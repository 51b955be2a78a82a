#pragma once

#include "engine/run_files.h"
#include "run/engine_main.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace quarn::test {

// One printed row of a capacity table: length, volume, QS, QB (WT), QU, columns 6 to 8.
struct PrintedRow {
    double x = 0, V = 0, QS = 0, QB = 0, QU = 0, c6 = 0, c7 = 0, c8 = 0;
};
using PrintedTable = std::vector<PrintedRow>;

// Runs the engine on a project given as text with LF line ends (written with CR LF).
class CaseRunTest : public TempDirTest {
protected:
    std::filesystem::path project() const { return dir() / "shaft.qn8d"; }

    int run(const std::string& text)
    {
        std::string crlf;
        for (char c : text) {
            if (c == '\n')
                crlf += '\r';
            crlf += c;
        }
        writeFile(project(), crlf);
        writeNamesFile(project());
        engine::RunState rs;
        rs.clock = [] { return engine::LocalDateTime{2026, 3, 4, 9, 5, 30}; };
        Int ISTAT = engine::EngineMain(rs);
        return ISTAT;
    }
    std::vector<std::string> report() const { return readCrlfLines(withExtension(project(), ".qn8o")); }
    // The report from the first case heading on (the input echo before it repeats some lines).
    std::vector<std::string> caseReport() const
    {
        std::vector<std::string> lines = report();
        const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("- CASE ANALYZED") != std::string::npos;
        });
        return {first, lines.end()};
    }
    std::vector<std::string> runNotes() const { return readCrlfLines(withExtension(project(), ".qn8r")); }
    std::string plotData() const { return readFile(withExtension(project(), ".qn8p")); }

    static bool parseRow(const std::string& line, PrintedRow& r)
    {
        std::istringstream in(line);
        double v[8];
        for (double& x : v)
            if (!(in >> x))
                return false;
        std::string rest;
        if (in >> rest)
            return false;
        r = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
        return true;
    }

    // Every capacity table of the report, in order: the rows below each column heading.
    std::vector<PrintedTable> tables() const
    {
        const std::vector<std::string> lines = report();
        std::vector<PrintedTable> out;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i].rfind("     LENGTH  VOLUME", 0) != 0)
                continue;
            PrintedTable t;
            PrintedRow r;
            for (std::size_t k = i + 2; k < lines.size() && parseRow(lines[k], r); ++k)
                t.push_back(r);
            out.push_back(t);
        }
        return out;
    }

    static const PrintedRow* rowAt(const PrintedTable& t, double x)
    {
        for (const PrintedRow& r : t)
            if (std::abs(r.x - x) < 1e-6)
                return &r;
        return nullptr;
    }

    static int count(const std::vector<std::string>& lines, const std::string& text)
    {
        int n = 0;
        for (const std::string& l : lines)
            n += l.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

} // namespace quarn::test
