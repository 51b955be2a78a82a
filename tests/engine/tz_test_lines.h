#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace quarn::test {

// Line shapes of the t-z files, matched by their words (the layouts fix the words' forms).

inline std::vector<std::string> wordsOf(const std::string& line)
{
    std::istringstream s(line);
    std::vector<std::string> w;
    for (std::string x; s >> x;)
        w.push_back(x);
    return w;
}

inline std::vector<std::string> wordsOf(const std::vector<std::string>& lines)
{
    std::vector<std::string> w;
    for (const std::string& l : lines)
        for (std::string& x : wordsOf(l))
            w.push_back(std::move(x));
    return w;
}

// A number as Ew.d writes it: 0.ddddE+xx with `digits` digits after the point.
inline bool isExponentForm(const std::string& w, std::size_t digits)
{
    std::size_t i = w[0] == '-' ? 1 : 0;
    auto digit = [&](std::size_t k) { return k < w.size() && std::isdigit(static_cast<unsigned char>(w[k])); };
    if (w.compare(i, 2, "0.") != 0)
        return false;
    i += 2;
    for (std::size_t k = 0; k < digits; ++k, ++i)
        if (!digit(i))
            return false;
    return i + 4 == w.size() && w[i] == 'E' && (w[i + 1] == '+' || w[i + 1] == '-') && digit(i + 2) &&
           digit(i + 3);
}

inline bool isPlainInteger(const std::string& w)
{
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// n numbers in the exponent form and nothing else on the line.
inline bool isExponentRow(const std::string& line, std::size_t n, std::size_t digits)
{
    const std::vector<std::string> w = wordsOf(line);
    return w.size() == n && std::all_of(w.begin(), w.end(), [&](const std::string& x) { return isExponentForm(x, digits); });
}

// (E17.4,3E16.4): a row of the load-settlement tables.
inline bool isTableRow(const std::string& l) { return isExponentRow(l, 4, 4); }
// (8X,I5,I11,E16.4): curve number, 10 points, depth.
inline bool isCurveRecord(const std::string& l)
{
    const std::vector<std::string> w = wordsOf(l);
    return l.compare(0, 8, std::string(8, ' ')) == 0 && w.size() == 3 && isPlainInteger(w[0]) && w[1] == "10" &&
           isExponentForm(w[2], 4);
}
// (40X,E17.4,E16.4) of a side curve or (E18.4,E19.4) of a tip curve: two numbers.
inline bool isCurvePoint(const std::string& l) { return isExponentRow(l, 2, 4); }
// (3(3X,E10.3)) and its like: three numbers of three digits.
inline bool isThreeE10(const std::string& l) { return isExponentRow(l, 3, 3); }

inline int countLines(const std::vector<std::string>& lines, const std::function<bool(const std::string&)>& shape)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), shape));
}

inline int countContaining(const std::vector<std::string>& lines, const std::string& text)
{
    return countLines(lines, [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

inline std::string firstLine(const std::vector<std::string>& lines, const std::function<bool(const std::string&)>& shape)
{
    const auto it = std::find_if(lines.begin(), lines.end(), shape);
    return it == lines.end() ? std::string() : *it;
}

// Each text occurs in a later line than the one before it.
inline void expectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& texts)
{
    std::size_t at = 0;
    for (const std::string& t : texts) {
        while (at < lines.size() && lines[at].find(t) == std::string::npos)
            ++at;
        ASSERT_LT(at, lines.size()) << "missing, or out of order: \"" << t << "\"";
        ++at;
    }
}

// The appended t-z, Q-w and load-distribution sections read word by word in the order the
// program's plot-data reader takes them; every word must be read and be a number.
struct AppendedSections {
    int additional = -1; // count of the additional curves, when asked for
    int side = -1;       // count of the first case's side curves
    int qw = -1;         // count of the Q-w curves
    std::vector<double> qwDiameters;
    int distributionCurves = 0;
};

inline AppendedSections readAppendedSections(const std::vector<std::string>& lines, bool additional, int NPT)
{
    AppendedSections s;
    const std::vector<std::string> w = wordsOf(lines);
    std::size_t at = 0;
    auto next = [&]() -> std::string {
        if (at < w.size())
            return w[at++];
        ADD_FAILURE() << "the sections end too early";
        return "0";
    };
    auto integer = [&]() {
        const std::string x = next();
        int v = 0;
        const auto r = std::from_chars(x.data(), x.data() + x.size(), v);
        EXPECT_TRUE(r.ec == std::errc() && r.ptr == x.data() + x.size()) << "not an integer: " << x;
        return v;
    };
    auto real = [&]() {
        const std::string x = next();
        char* end = nullptr;
        const double v = std::strtod(x.c_str(), &end);
        EXPECT_EQ(*end, '\0') << "not a number: " << x;
        return v;
    };
    auto tzCurves = [&](int n) {
        for (int c = 0; c < n; ++c) {
            integer();
            EXPECT_EQ(integer(), 10);
            real();
            for (int i = 0; i < 20; ++i)
                real();
        }
    };
    if (w.empty())
        return s;
    if (additional) {
        s.additional = integer();
        tzCurves(s.additional);
    }
    s.side = integer();
    tzCurves(s.side);
    s.qw = integer();
    for (int c = 0; c < s.qw; ++c) {
        integer();
        s.qwDiameters.push_back(real());
        EXPECT_EQ(integer(), 10);
        for (int i = 0; i < 20; ++i)
            real();
    }
    if (at == w.size())
        return s;
    for (int c = 0; c < 15; ++c, ++s.distributionCurves)
        for (int i = 0; i < 3 * NPT; ++i)
            real();
    EXPECT_EQ(at, w.size()) << "words left after the load distribution";
    return s;
}

} // namespace quarn::test
