// The manuals as PDFs: each one built beside the program holds every heading of its Markdown
// text and a number of pages that fits its length; a small sample shows that formulas
// (Greek letters, mathematical signs, sub- and superscripts) and tables come out in the PDF.

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quarn::test {
namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string quoted(const std::string& path)
{
    return "'" + path + "'";
}

// The standard output of a command; the exit status in status.
std::string run(const std::string& command, int* status = nullptr)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    const int code = pclose(pipe);
    if (status)
        *status = code;
    return out;
}

// Runs of blanks, tabs, line and page breaks as one blank.
std::string collapsed(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
        if (blank) {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// The font's ligatures (fi, fl, ff, ffi, ffl) as the letters they stand for.
std::string withoutLigatures(std::string text)
{
    static const std::pair<const char*, const char*> ligatures[] = {
        {"\xEF\xAC\x80", "ff"}, {"\xEF\xAC\x81", "fi"}, {"\xEF\xAC\x82", "fl"},
        {"\xEF\xAC\x83", "ffi"}, {"\xEF\xAC\x84", "ffl"}};
    for (const auto& [ligature, letters] : ligatures)
        for (std::size_t at = text.find(ligature); at != std::string::npos; at = text.find(ligature, at))
            text.replace(at, 3, letters);
    return text;
}

std::string pdfText(const std::string& pdf)
{
    return withoutLigatures(collapsed(run("pdftotext -enc UTF-8 " + quoted(pdf) + " -")));
}

int pageCount(const std::string& pdf)
{
    const std::string info = run("pdfinfo " + quoted(pdf));
    std::smatch match;
    return std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(match[1]) : 0;
}

// Underscores that mark emphasis go; one inside a word ("clay_rock_si") is shown as it is.
std::string withoutEmphasisUnderscores(const std::string& text)
{
    const auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool inside = text[i] == '_' && i > 0 && i + 1 < text.size() && wordChar(text[i - 1]) &&
                            (wordChar(text[i + 1]) || text[i + 1] == '_');
        if (text[i] != '_' || inside)
            out += text[i];
    }
    return out;
}

// pdftotext joins a word hyphenated at a line end ("t-" "z" as "tz"): hyphens are left out
// of the comparison.
std::string withoutHyphens(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    return text;
}

// The headings of a Markdown text as shown: no "#" marks, emphasis, code marks, links or
// HTML tags; code blocks skipped.
std::vector<std::string> headings(const std::string& markdown)
{
    std::vector<std::string> found;
    std::istringstream in(markdown);
    bool code = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("```", 0) == 0 || line.rfind("~~~", 0) == 0)
            code = !code;
        std::smatch match;
        if (code || !std::regex_match(line, match, std::regex("#{1,6}[ \t]+(.*?)[ \t#]*\r?")))
            continue;
        std::string text = std::regex_replace(match[1].str(), std::regex("\\[([^\\]]*)\\]\\([^)]*\\)"), "$1");
        text = std::regex_replace(text, std::regex("<[^>]*>|[*`]"), "");
        found.push_back(collapsed(withoutEmphasisUnderscores(text)));
    }
    return found;
}

int wordCount(const std::string& text)
{
    std::istringstream in(text);
    int words = 0;
    for (std::string word; in >> word;)
        ++words;
    return words;
}

// Whether a page drawn at 100 dpi holds a horizontal dark line of at least length pixels
// (a table's border; text makes no such run).
bool hasHorizontalLine(const std::string& pdf, int page, int length)
{
    TTempFolder folder;
    const std::string stem = folder.File("page");
    run("pdftoppm -gray -r 100 -f " + std::to_string(page) + " -l " + std::to_string(page) + " -singlefile " +
        quoted(pdf) + " " + quoted(stem));
    const std::string image = readFile(stem + ".pgm");
    std::istringstream header(image);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    header >> magic >> width >> height >> maximum;
    const std::size_t start = static_cast<std::size_t>(header.tellg()) + 1;
    if (magic != "P5" || image.size() < start + static_cast<std::size_t>(width) * height)
        return false;
    for (int y = 0; y < height; ++y) {
        int runLength = 0;
        for (int x = 0; x < width; ++x) {
            const auto value = static_cast<unsigned char>(image[start + static_cast<std::size_t>(y) * width + x]);
            runLength = value < 128 ? runLength + 1 : 0;
            if (runLength >= length)
                return true;
        }
    }
    return false;
}

struct TManual {
    const char* source;
    const char* pdf;
};

TEST(Manuals, EachPdfHasEveryHeadingAndPagesForItsLength)
{
    for (const TManual manual : {TManual{"users_manual.md", "Quarn 2017 Users Manual.pdf"},
                                 TManual{"technical_manual.md", "Quarn 2017 Technical Manual.pdf"}}) {
        const std::string markdown = readFile(std::string(QUARN_SOURCE_DIR "/docs/manuals/") + manual.source);
        const std::string pdf = std::string(QUARN_BIN_DIR "/") + manual.pdf;
        ASSERT_FALSE(markdown.empty()) << manual.source;
        ASSERT_EQ(readFile(pdf).rfind("%PDF-", 0), 0u) << pdf;
        const std::string text = withoutHyphens(pdfText(pdf));
        const std::vector<std::string> titles = headings(markdown);
        ASSERT_FALSE(titles.empty()) << manual.source;
        for (const std::string& title : titles)
            EXPECT_NE(text.find(withoutHyphens(title)), std::string::npos)
                << manual.pdf << " lacks the heading \"" << title << "\"";
        // A full A4 page at 10 points holds some 600 words of running text; headings, lists
        // and tables take more room, so the bounds are wide.
        const int words = wordCount(markdown);
        const int pages = pageCount(pdf);
        EXPECT_GE(pages, std::max(1, words / 1000)) << manual.pdf << ": " << words << " words";
        EXPECT_LE(pages, 2 + words / 150) << manual.pdf << ": " << words << " words";
    }
}

TEST(Manuals, FormulasTablesAndNumberedHeadingsOfASample)
{
    TTempFolder folder;
    const std::string pdf = folder.File("sample manual.pdf");
    int status = -1;
    run("QT_QPA_PLATFORM=offscreen " + quoted(QUARN_MAKE_MANUAL) + " " +
            quoted(QUARN_SOURCE_DIR "/tests/fixtures/manuals/formula_sample.md") + " " + quoted(pdf) + " 2>&1",
        &status);
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(pdf + ".tmp"));
    const std::string text = pdfText(pdf);
    // The signs come out as themselves (a font that has them, not boxes or question marks).
    for (const char* sign : {"f = β · σ′ᵥ", "√z", "0.25 ≤ β ≤ 1.20", "α β γ δ ε φ λ μ ν π ρ σ τ ω Δ Σ Φ Ω",
                             "kN/m²", "ft³", "10⁻³", "Qₜ = qₜ · Aₜ", "N₆₀ ≤ 50", "qmax", "D2"})
        EXPECT_NE(text.find(sign), std::string::npos) << sign << " in: " << text;
    EXPECT_EQ(text.find("<sub>"), std::string::npos);
    EXPECT_NE(run("pdffonts " + quoted(pdf)).find("DejaVuSans"), std::string::npos);
    // Headings below the title numbered; the title not.
    for (const char* heading : {"1 Side resistance in sand", "1.1 Limits", "2 Tip resistance"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading << " in: " << text;
    EXPECT_EQ(text.rfind("Sample Manual — Formulas", 0), 0u) << text;
    // The table's cells and its borders.
    EXPECT_NE(text.find("Sand β ≥ 0.25 f ≤ 2.0 tsf"), std::string::npos) << text;
    EXPECT_TRUE(hasHorizontalLine(pdf, 1, 150));
    // The page number at the foot of the page: the last line of the page's text.
    std::string layout = run("pdftotext -layout -enc UTF-8 " + quoted(pdf) + " -");
    layout = collapsed(layout);
    while (!layout.empty() && layout.back() == ' ')
        layout.pop_back();
    EXPECT_EQ(layout.substr(layout.size() - 2), " 1") << layout;
    EXPECT_EQ(pageCount(pdf), 1);
}

TEST(Manuals, SampleWithoutTableDrawsNoLines)
{
    // The line finder above sees a table's border, not text.
    TTempFolder folder;
    const std::string source = folder.Make("plain.md", "# Plain\n\n## One\n\nText with β ≤ 1 and nothing else.\n");
    const std::string pdf = folder.File("plain.pdf");
    int status = -1;
    run("QT_QPA_PLATFORM=offscreen " + quoted(QUARN_MAKE_MANUAL) + " " + quoted(source) + " " + quoted(pdf) + " 2>&1",
        &status);
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(hasHorizontalLine(pdf, 1, 150));
}

}  // namespace
}  // namespace quarn::test
