#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarn::test {

// The plot-data file taken apart word by word as the program's reader meets it: the case
// blocks by their own headers, the design-chart block, then the words of the appended
// sections. Any count that does not fit raises std::runtime_error.
struct PlotCaseBlock {
    int NCASE = 0, points = 0, bounds = 0;
    double firstDepth = 0;
    std::vector<std::array<double, 7>> depthRows;
    std::vector<std::array<double, 4>> loadSettlement; // 15 per bound set
};

struct PlotChartBlock {
    int settlements = 0, diameters = 0, lengths = 0;
    std::vector<double> settlement;
    std::vector<std::vector<double>> diameter;                        // [i][j]
    std::vector<std::vector<std::vector<std::array<double, 2>>>> rows; // [i][j][k]: length, load
};

struct PlotFileWalk {
    std::vector<PlotCaseBlock> cases;
    bool hasChart = false;
    PlotChartBlock chart;
    std::vector<std::string> appended; // words after the main sections
};

class PlotWords {
public:
    explicit PlotWords(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::string w;
        while (in >> w)
            words_.push_back(w);
    }
    bool atEnd() const { return next_ >= words_.size(); }
    const std::string& word()
    {
        if (atEnd())
            throw std::runtime_error("the file ends where a word is due");
        return words_[next_++];
    }
    int integer()
    {
        const std::string& w = word();
        int v = 0;
        const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size())
            throw std::runtime_error("not an integer: " + w);
        return v;
    }
    double real()
    {
        const std::string& w = word();
        double v = 0;
        const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size() || !std::isfinite(v))
            throw std::runtime_error("not a finite number: " + w);
        return v;
    }
    std::vector<std::string> rest()
    {
        std::vector<std::string> r(words_.begin() + static_cast<std::ptrdiff_t>(next_), words_.end());
        next_ = words_.size();
        return r;
    }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

inline PlotFileWalk walkPlotFile(const std::filesystem::path& p, bool designCharts)
{
    PlotWords w(p);
    PlotFileWalk f;
    int blocks = -1;
    while (blocks < 0 || static_cast<int>(f.cases.size()) < blocks) {
        if (blocks < 0 && w.atEnd())
            throw std::runtime_error("no case header");
        PlotCaseBlock c;
        c.NCASE = w.integer();
        c.points = w.integer();
        c.bounds = w.integer();
        if (blocks < 0)
            blocks = c.NCASE;
        if (c.points < 2 || (c.bounds != 0 && c.bounds != 3))
            throw std::runtime_error("case header " + std::to_string(f.cases.size() + 1) + " out of range");
        for (int k = 0; k < 14; ++k) {
            const double v = w.real();
            if (k == 7)
                c.firstDepth = v;
            else if (v != 0.0)
                throw std::runtime_error("zero rows hold a value");
        }
        for (int r = 0; r < c.points - 2; ++r) {
            std::array<double, 7> row{};
            for (double& v : row)
                v = w.real();
            c.depthRows.push_back(row);
        }
        const int rows = c.bounds == 3 ? 45 : 15;
        for (int r = 0; r < rows; ++r) {
            std::array<double, 4> row{};
            for (double& v : row)
                v = w.real();
            c.loadSettlement.push_back(row);
        }
        f.cases.push_back(c);
    }
    if (designCharts) {
        f.hasChart = true;
        PlotChartBlock& ch = f.chart;
        ch.settlements = w.integer();
        ch.diameters = w.integer();
        ch.lengths = w.integer();
        for (int i = 0; i < ch.settlements; ++i) {
            ch.settlement.push_back(w.real());
            ch.diameter.emplace_back();
            ch.rows.emplace_back();
            for (int j = 0; j < ch.diameters; ++j) {
                ch.diameter[i].push_back(w.real());
                ch.rows[i].emplace_back();
                for (int k = 0; k < ch.lengths; ++k) {
                    const double len = w.real();
                    ch.rows[i][j].push_back({len, w.real()});
                }
            }
        }
    }
    f.appended = w.rest();
    return f;
}

} // namespace quarn::test
