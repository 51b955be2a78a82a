#pragma once
// Reads a written workbook back as the zip of XML parts it is: the sheets in order, a sheet's
// cells with the shared strings resolved, the chart of a chart sheet.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace quarn::test {

// One member of the zip, through unzip; empty when it is missing.
inline std::string ZipMember(const std::string& zip, const std::string& member)
{
    const std::string command = "unzip -p '" + zip + "' '" + member + "' 2>/dev/null";
    std::string text;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

inline std::string XmlUnescape(std::string s)
{
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, c] : entities)
        for (auto at = s.find(entity); at != std::string::npos; at = s.find(entity, at + 1))
            s.replace(at, std::string(entity).size(), c);
    return s;
}

// Every match of pattern's first group in text.
inline std::vector<std::string> AllOf(const std::string& text, const std::string& pattern)
{
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

inline std::size_t CountOf(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

struct TCell {
    std::string type;   // the t attribute: "s" shared string, "str", empty for a number
    std::string value;  // the number, or the text of a string cell
};

class TWorkbookFile {
public:
    explicit TWorkbookFile(std::string file) : fFile(std::move(file))
    {
        const std::string book = ZipMember(fFile, "xl/workbook.xml");
        const std::string rels = ZipMember(fFile, "xl/_rels/workbook.xml.rels");
        std::map<std::string, std::string> targets;
        const std::regex rel(R"re(<Relationship Id="([^"]+)" Type="[^"]+" Target="([^"]+)")re");
        for (auto it = std::sregex_iterator(rels.begin(), rels.end(), rel); it != std::sregex_iterator(); ++it)
            targets[(*it)[1].str()] = "xl/" + (*it)[2].str();
        const std::regex sheet(R"re(<sheet name="([^"]+)" sheetId="\d+" r:id="([^"]+)")re");
        for (auto it = std::sregex_iterator(book.begin(), book.end(), sheet); it != std::sregex_iterator(); ++it) {
            fNames.push_back(XmlUnescape((*it)[1].str()));
            fParts[fNames.back()] = targets[(*it)[2].str()];
        }
        for (const std::string& si : AllOf(ZipMember(fFile, "xl/sharedStrings.xml"), R"re(<si>(.*?)</si>)re"))
            fStrings.push_back(XmlUnescape(std::regex_replace(si, std::regex("<[^>]*>"), "")));
    }

    const std::vector<std::string>& SheetNames() const { return fNames; }
    // The XML part of a sheet ("xl/worksheets/sheet2.xml", "xl/chartsheets/sheet1.xml").
    std::string Part(const std::string& sheet) const
    {
        const auto it = fParts.find(sheet);
        return it == fParts.end() ? std::string() : it->second;
    }
    std::string SheetXml(const std::string& sheet) const { return ZipMember(fFile, Part(sheet)); }

    // A cell by its reference ("A6"); none when the sheet has no such cell.
    std::optional<TCell> Cell(const std::string& sheetXml, const std::string& ref) const
    {
        const std::regex re("<c r=\"" + ref + "\"([^>]*?)(/>|>(.*?)</c>)");
        std::smatch m;
        if (!std::regex_search(sheetXml, m, re))
            return std::nullopt;
        TCell cell;
        std::smatch t;
        const std::string attributes = m[1].str();
        if (std::regex_search(attributes, t, std::regex(R"re( t="([^"]+)")re")))
            cell.type = t[1].str();
        const std::string inner = m[3].str();
        std::smatch v;
        if (std::regex_search(inner, v, std::regex(R"re(<v>(.*?)</v>)re")))
            cell.value = v[1].str();
        if (cell.type == "s") {
            const std::size_t index = std::stoul(cell.value);
            cell.value = index < fStrings.size() ? fStrings[index] : std::string();
        }
        return cell;
    }
    std::string Text(const std::string& sheetXml, const std::string& ref) const
    {
        const auto cell = Cell(sheetXml, ref);
        return cell && cell->type == "s" ? cell->value : std::string();
    }

    // The chart XML of a chart sheet, through the sheet's drawing.
    std::string ChartXml(const std::string& chartSheet) const
    {
        const std::string part = Part(chartSheet);
        const auto slash = part.rfind('/');
        const std::string sheetRels = part.substr(0, slash) + "/_rels" + part.substr(slash) + ".rels";
        const auto drawing = AllOf(ZipMember(fFile, sheetRels), R"re(Target="\.\./drawings/([^"]+)")re");
        if (drawing.empty())
            return {};
        const auto chart =
            AllOf(ZipMember(fFile, "xl/drawings/_rels/" + drawing.front() + ".rels"), R"re(Target="\.\./charts/([^"]+)")re");
        return chart.empty() ? std::string() : ZipMember(fFile, "xl/charts/" + chart.front());
    }

private:
    std::string fFile;
    std::vector<std::string> fNames;
    std::map<std::string, std::string> fParts;
    std::vector<std::string> fStrings;
};

}  // namespace quarn::test
