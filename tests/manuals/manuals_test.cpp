// The manuals as PDFs: each one built beside the program holds every heading of its Markdown
// text, as text and as a bookmark, a contents page whose entries are links, every picture
// its text names, no heading left alone at the foot of a page, and a number of pages that
// fits its length; the figures are kept beside the texts, numbered, referred to and listed;
// a small sample shows that formulas (Greek letters, mathematical signs, sub- and
// superscripts, set apart as indented code lines and numbered), lists, markers and tables
// come out in the PDF.

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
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
        std::string text = std::regex_replace(match[1].str(), std::regex("[ \t]*\\{[^}]*\\}$"), "");
        text = std::regex_replace(text, std::regex("\\[([^\\]]*)\\]\\([^)]*\\)"), "$1");
        text = std::regex_replace(text, std::regex("<[^>]*>|[*`]"), "");
        found.push_back(collapsed(withoutEmphasisUnderscores(text)));
    }
    return found;
}

int occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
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

// The titles of the PDF's bookmarks, in their order, the nested ones after their parent
// (poppler's XML of the document ends with the outline: <item page="N">TITLE</item>).
std::vector<std::string> bookmarks(const std::string& pdf)
{
    const std::string xml = run("pdftohtml -xml -i -q -stdout " + quoted(pdf));
    std::vector<std::string> titles;
    const std::size_t outline = xml.find("<outline>");
    if (outline == std::string::npos)
        return titles;
    const std::regex item("<item[^>]*>([^<]*)</item>");
    static const std::pair<const char*, const char*> entities[] = {
        {"&quot;", "\""}, {"&#34;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (auto it = std::sregex_iterator(xml.begin() + static_cast<std::ptrdiff_t>(outline), xml.end(), item);
         it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[1].str();
        for (const auto& [entity, sign] : entities)
            for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
                text.replace(at, std::string(entity).size(), sign);
        titles.push_back(collapsed(text));
    }
    return titles;
}

// The link annotations of the PDF that lead to a place inside it.
int internalLinks(const std::string& pdf)
{
    TTempFolder folder;
    const std::string plain = folder.File("plain.pdf");
    run("qpdf --qdf --object-streams=disable " + quoted(pdf) + " " + quoted(plain));
    const std::string body = readFile(plain);
    int links = 0;
    for (std::size_t at = body.find("/Subtype /Link"); at != std::string::npos; at = body.find("/Subtype /Link", at + 1)) {
        const std::size_t start = body.rfind("<<", at);
        const std::size_t end = body.find(">>", at);
        const std::string annotation = body.substr(start, end - start);
        if (annotation.find("/URI") == std::string::npos && annotation.find("/GoToR") == std::string::npos)
            ++links;
    }
    return links;
}

// The sizes (width x height in pixels) of the pictures placed in the PDF.
std::multiset<std::pair<int, int>> pdfImageSizes(const std::string& pdf)
{
    std::multiset<std::pair<int, int>> sizes;
    std::istringstream list(run("pdfimages -list " + quoted(pdf)));
    std::string line;
    std::getline(list, line);
    std::getline(list, line);
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::string page, number, type;
        int width = 0, height = 0;
        if (fields >> page >> number >> type >> width >> height && type == "image")
            sizes.insert({width, height});
    }
    return sizes;
}

// The pixel size of a PNG file (its header), {0, 0} when it is none.
std::pair<int, int> pngSize(const std::string& path)
{
    const std::string data = readFile(path);
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0)
        return {0, 0};
    const auto word = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value * 256 + static_cast<unsigned char>(data[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

// The pictures a Markdown text names: ![caption](figures/NAME.png).
std::vector<std::string> figures(const std::string& markdown)
{
    std::vector<std::string> names;
    const std::regex figure("!\\[[^\\]]*\\]\\(figures/([^)]+)\\)");
    for (auto it = std::sregex_iterator(markdown.begin(), markdown.end(), figure); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1].str());
    return names;
}

// The text of each page (pdftotext's pages end with a form feed); with layout, its lines in
// their places on the page, from the top down.
std::vector<std::string> pages(const std::string& pdf, bool layout = false)
{
    const std::string text =
        withoutLigatures(run(std::string("pdftotext ") + (layout ? "-layout " : "") + "-enc UTF-8 " + quoted(pdf) + " -"));
    std::vector<std::string> found;
    std::size_t start = 0;
    for (std::size_t feed = text.find('\f'); feed != std::string::npos; feed = text.find('\f', start)) {
        found.push_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    return found;
}

// The last line of a page's text that is not its page number.
std::string lastLine(const std::string& page)
{
    std::istringstream in(page);
    std::string last;
    for (std::string line; std::getline(in, line);) {
        line = collapsed(line);
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        if (!line.empty() && !std::regex_match(line, std::regex("\\d+")))
            last = line;
    }
    return last;
}

// A heading's anchor by the code host's rule (GitHub's): the text as shown in lower case,
// every blank a "-", every punctuation sign but "-" and "_" left out (dashes and quotes
// beyond ASCII too), letters and digits kept.
std::string gitHubAnchor(const std::string& heading)
{
    std::string anchor;
    for (std::size_t i = 0; i < heading.size(); ++i) {
        const auto c = static_cast<unsigned char>(heading[i]);
        if (c >= 0x80) {
            // UTF-8: the general punctuation block (U+2000 to U+206F: dashes, quotes) goes.
            const std::size_t length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
            const bool punctuation = c == 0xE2 && i + 1 < heading.size() &&
                                     (static_cast<unsigned char>(heading[i + 1]) & 0xFE) == 0x80;
            if (!punctuation)
                anchor += heading.substr(i, length);
            i += length - 1;
        } else if (std::isalnum(c)) {
            anchor += static_cast<char>(std::tolower(c));
        } else if (c == ' ') {
            anchor += '-';
        } else if (c == '-' || c == '_') {
            anchor += static_cast<char>(c);
        }
    }
    return anchor;
}

// The anchors of a manual's headings by that rule, a repeated one numbered "-1", "-2", ...
std::set<std::string> gitHubAnchors(const std::string& markdown)
{
    std::set<std::string> anchors;
    for (const std::string& heading : headings(markdown)) {
        const std::string base = gitHubAnchor(heading);
        std::string anchor = base;
        for (int n = 1; anchors.count(anchor); ++n)
            anchor = base + "-" + std::to_string(n);
        anchors.insert(anchor);
    }
    return anchors;
}

// The links of a Markdown text that are not web addresses: "](#anchor)", "](file.md#anchor)"
// and "](file.md)", as {file (empty for the text itself), anchor}.
std::vector<std::pair<std::string, std::string>> manualLinks(const std::string& markdown)
{
    std::vector<std::pair<std::string, std::string>> links;
    const std::regex link("\\]\\(([^)#:]*)(?:#([^)]*))?\\)");
    for (auto it = std::sregex_iterator(markdown.begin(), markdown.end(), link); it != std::sregex_iterator(); ++it) {
        const std::string file = (*it)[1].str();
        if (file.rfind("figures/", 0) == 0)
            continue;
        links.emplace_back(file, (*it)[2].str());
    }
    return links;
}

struct TManual {
    const char* source;
    const char* pdf;
};

const TManual kManuals[] = {{"users_manual.md", "Quarn 2017 Users Manual.pdf"},
                            {"technical_manual.md", "Quarn 2017 Technical Manual.pdf"}};

std::string manualSource(const TManual& manual)
{
    return readFile(std::string(QUARN_SOURCE_DIR "/docs/manuals/") + manual.source);
}

std::string manualPdf(const TManual& manual)
{
    return std::string(QUARN_BIN_DIR "/") + manual.pdf;
}

TEST(Manuals, EachPdfHasEveryHeadingAndPagesForItsLength)
{
    for (const TManual& manual : kManuals) {
        const std::string markdown = manualSource(manual);
        const std::string pdf = manualPdf(manual);
        ASSERT_FALSE(markdown.empty()) << manual.source;
        ASSERT_EQ(readFile(pdf).rfind("%PDF-", 0), 0u) << pdf;
        const std::string text = withoutHyphens(pdfText(pdf));
        const std::vector<std::string> titles = headings(markdown);
        ASSERT_FALSE(titles.empty()) << manual.source;
        // The markers of estimated values, of notes and of the file filters print as typed:
        // "(\*)" to "(\*\*\*\*)" in the text (bare asterisks would start an emphasis that
        // swallows them).
        for (std::string marker = "(*)", typed = "(\\*)"; marker.size() <= 6;
             marker.insert(1, "*"), typed.insert(1, "\\*")) {
            EXPECT_EQ(occurrences(text, marker), occurrences(markdown, typed)) << manual.pdf << ": " << marker;
            EXPECT_EQ(occurrences(markdown, marker), 0) << manual.source << ": write " << marker << " as " << typed;
        }
        // So do the program's texts quoted with their asterisks ("\*\* Use a very small
        // number ...", "(\*.qn8d)").
        const std::regex quotedText("\"([^\"\n]*)\"");
        for (auto it = std::sregex_iterator(markdown.begin(), markdown.end(), quotedText); it != std::sregex_iterator();
             ++it) {
            if ((*it)[1].str().find('*') == std::string::npos)
                continue;
            std::string typed = std::regex_replace((*it)[1].str(), std::regex("\\\\\\*"), "*");
            typed = std::regex_replace(typed, std::regex("`"), "");
            EXPECT_NE(text.find(withoutHyphens(collapsed(typed))), std::string::npos)
                << manual.pdf << " lacks \"" << typed << "\"";
        }
        for (const std::string& title : titles)
            EXPECT_NE(text.find(withoutHyphens(title)), std::string::npos)
                << manual.pdf << " lacks the heading \"" << title << "\"";
        // A full A4 page at 10 points holds some 600 words of running text; headings, lists,
        // tables and pictures take more room, so the bounds are wide.
        const int words = wordCount(markdown);
        const int pages = pageCount(pdf);
        EXPECT_GE(pages, std::max(1, words / 1000)) << manual.pdf << ": " << words << " words";
        EXPECT_LE(pages, 2 + words / 150) << manual.pdf << ": " << words << " words";
    }
}

TEST(Manuals, EveryHeadingIsABookmarkInItsOrder)
{
    for (const TManual& manual : kManuals) {
        const std::vector<std::string> titles = headings(manualSource(manual));
        const std::vector<std::string> marks = bookmarks(manualPdf(manual));
        // The bookmarks are the headings in the text's order, with the contents page's own.
        std::size_t next = 0;
        for (const std::string& mark : marks)
            if (next < titles.size() && mark == titles[next])
                ++next;
        EXPECT_EQ(next, titles.size()) << manual.pdf << ": no bookmark for \""
                                       << (next < titles.size() ? titles[next] : "") << "\"";
        EXPECT_EQ(marks.size(), titles.size() + 1) << manual.pdf;
    }
}

TEST(Manuals, ContentsPageListsTheChaptersAsLinks)
{
    for (const TManual& manual : kManuals) {
        const std::vector<std::string> titles = headings(manualSource(manual));
        const std::vector<std::string> text = pages(manualPdf(manual));
        ASSERT_GE(text.size(), 3u);
        // The title page first, then the contents: each heading below the title with the
        // page it is on (the contents may take more than one page).
        std::string contents;
        for (std::size_t page = 1; page < text.size() && contents.find(titles.back()) == std::string::npos; ++page)
            contents += collapsed(text[page]) + " ";
        EXPECT_EQ(contents.rfind("Contents", 0), 0u) << manual.pdf;
        for (std::size_t i = 1; i < titles.size(); ++i) {
            const std::size_t at = contents.find(titles[i]);
            ASSERT_NE(at, std::string::npos) << manual.pdf << ": \"" << titles[i] << "\" not in the contents";
            EXPECT_TRUE(std::regex_search(contents.substr(at + titles[i].size(), 400), std::regex("^[ .]*\\d+")))
                << manual.pdf << ": no page number after \"" << titles[i] << "\"";
        }
        // Every contents entry leads to its heading, and so does every cross-reference of the
        // text ("[5.2](#the-data-checks)"): a reference to no heading gives no link.
        const std::string markdown = manualSource(manual);
        int references = 0;
        for (std::size_t at = markdown.find("](#"); at != std::string::npos; at = markdown.find("](#", at + 1))
            ++references;
        EXPECT_GT(references, 0) << manual.source;
        // A link broken over two lines is two annotations.
        EXPECT_GE(internalLinks(manualPdf(manual)), static_cast<int>(titles.size()) - 1 + references) << manual.pdf;
        // Each reference names a heading's anchor as the PDF builder makes it (pandoc's
        // gfm_auto_identifiers, the code host's rule).
        const std::string html = run("pandoc --wrap=none --from markdown-smart+gfm_auto_identifiers --to html5 " +
                                     quoted(std::string(QUARN_SOURCE_DIR "/docs/manuals/") + manual.source));
        std::set<std::string> anchors;
        const std::regex id("id=\"([^\"]+)\"");
        for (auto it = std::sregex_iterator(html.begin(), html.end(), id); it != std::sregex_iterator(); ++it)
            anchors.insert((*it)[1].str());
        const std::regex reference("\\]\\(#([^)]+)\\)");
        for (auto it = std::sregex_iterator(markdown.begin(), markdown.end(), reference); it != std::sregex_iterator();
             ++it)
            EXPECT_EQ(anchors.count((*it)[1].str()), 1u) << manual.source << ": no heading for #" << (*it)[1].str();
        // And the builder gives every heading the id of the code host's rule.
        const std::set<std::string> host = gitHubAnchors(markdown);
        for (const std::string& anchor : host)
            EXPECT_EQ(anchors.count(anchor), 1u) << manual.pdf << ": the heading #" << anchor << " has another id";
    }
}

// Every link between sections and between the two manuals leads to a heading by the code
// host's rule, which the PDF builder and the program's window follow too: on a code host the
// manuals are read as they are kept.
TEST(Manuals, EveryLinkLeadsToAHeadingByTheCodeHostsRule)
{
    std::map<std::string, std::set<std::string>> anchors;
    for (const TManual& manual : kManuals)
        anchors[manual.source] = gitHubAnchors(manualSource(manual));
    EXPECT_EQ(anchors["users_manual.md"].count("16-projects-new-open-save"), 1u);
    EXPECT_EQ(anchors["users_manual.md"].count("quarn-2017--users-manual"), 1u);
    for (const TManual& manual : kManuals) {
        int own = 0, other = 0;
        for (const auto& [file, anchor] : manualLinks(manualSource(manual))) {
            const std::string target = file.empty() ? manual.source : file;
            ASSERT_TRUE(anchors.count(target)) << manual.source << ": a link to " << file << ", which is no manual";
            if (!anchor.empty()) {
                EXPECT_EQ(anchors[target].count(anchor), 1u) << manual.source << ": no heading " << target << "#" << anchor;
            }
            ++(file.empty() ? own : other);
        }
        EXPECT_GT(own, 100) << manual.source;
        EXPECT_GT(other, 2) << manual.source << ": the links to the other manual";
    }
}

// The named destinations of a PDF (pdfinfo lists them with their names in quotes).
std::set<std::string> pdfDestinations(const std::string& pdf)
{
    std::set<std::string> names;
    const std::string list = run("pdfinfo -dests " + quoted(pdf));
    const std::regex name("\"([^\"]*)\"\\s*$");
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, name))
            names.insert(match[1].str());
    }
    return names;
}

// The links of a PDF to another file: {file, destination} of each GoToR action.
std::vector<std::pair<std::string, std::string>> remoteLinks(const std::string& pdf)
{
    TTempFolder folder;
    const std::string plain = folder.File("plain.pdf");
    run("qpdf --qdf --object-streams=disable " + quoted(pdf) + " " + quoted(plain));
    const std::string body = readFile(plain);
    std::vector<std::pair<std::string, std::string>> links;
    for (std::size_t at = body.find("/S /GoToR"); at != std::string::npos; at = body.find("/S /GoToR", at + 1)) {
        const std::size_t start = body.rfind("<<", at);
        const std::string action = body.substr(start, body.find(">>", at) - start);
        std::smatch file, destination;
        std::regex_search(action, file, std::regex("/F \\(([^)]*)\\)"));
        std::regex_search(action, destination, std::regex("/D \\(([^)]*)\\)"));
        links.emplace_back(file.size() > 1 ? file[1].str() : "", destination.size() > 1 ? destination[1].str() : "");
    }
    return links;
}

// In the PDF a link to the other manual opens the other PDF beside it at its heading: a
// GoToR action naming the other file and a destination that file has.
TEST(Manuals, LinksToTheOtherManualOpenItsPdfAtTheHeading)
{
    for (const TManual& manual : kManuals) {
        const TManual& other = &manual == &kManuals[0] ? kManuals[1] : kManuals[0];
        const std::set<std::string> destinations = pdfDestinations(manualPdf(other));
        ASSERT_FALSE(destinations.empty()) << other.pdf;
        int expected = 0;
        for (const auto& [file, anchor] : manualLinks(manualSource(manual)))
            if (file == other.source)
                ++expected;
        const auto links = remoteLinks(manualPdf(manual));
        // A link broken over two lines is two annotations.
        EXPECT_GE(static_cast<int>(links.size()), expected) << manual.pdf;
        EXPECT_GT(expected, 2) << manual.source;
        for (const auto& [file, destination] : links) {
            EXPECT_EQ(file, other.pdf) << manual.pdf;
            EXPECT_EQ(destinations.count(destination), 1u) << manual.pdf << ": " << other.pdf << " has no " << destination;
        }
        EXPECT_EQ(readFile(manualPdf(manual)).find("quarn-manual:"), std::string::npos) << manual.pdf;
    }
}

// The figures' windows show what the figures do: manual_figures makes them again and compares
// their texts, notes and icons with the record kept beside the figures.
TEST(Manuals, FiguresShowTheWindowsAsTheyAreNow)
{
    int status = -1;
    const std::string out = run("QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 " +
                                    quoted(QUARN_BIN_DIR "/manual_figures") + " --check " +
                                    quoted(QUARN_MANUAL_FIGURES) + " " + quoted(QUARN_SOURCE_DIR "/examples") + " " +
                                    quoted(QUARN_BIN_DIR "/quarn") + " 2>/dev/null",
                                &status);
    EXPECT_EQ(status, 0) << "A figure's window has changed since the figure was drawn: draw the figures again\n"
                            "    cmake --build build --target manual_figures_refresh\n"
                            "look at them and commit them with figures.txt.\n"
                         << out;
    // The record names every figure that shows a window, with the program's own icon.
    const std::string record = readFile(QUARN_MANUAL_FIGURES "/figures.txt");
    for (const char* name : {"main_window.png", "result_plot.png", "elevation_view.png"})
        EXPECT_NE(record.find(std::string(name) + ": icon: program: "), std::string::npos) << name;
    EXPECT_NE(record.find("main_window.png: text: ** A negative Max. End Bearing"), std::string::npos);
}

// The project file of the User's Manual's example is the example shipped, line by line.
TEST(Manuals, TheProjectFileExampleIsTheShippedExample)
{
    const std::string markdown = manualSource(kManuals[0]);
    const std::size_t head = markdown.find("\"belled_clay_design_load.qn8d\" whole");
    ASSERT_NE(head, std::string::npos);
    std::istringstream lines(markdown.substr(markdown.find("\n\n", head) + 2));
    std::string shown;
    for (std::string line; std::getline(lines, line) && line.rfind("    ", 0) == 0;)
        shown += line.substr(4) + "\r\n";
    std::string shipped = readFile(QUARN_SOURCE_DIR "/examples/belled_clay_design_load.qn8d");
    // The manual shows no blank at a line's end.
    shipped = std::regex_replace(shipped, std::regex(" \r\n"), "\r\n");
    EXPECT_EQ(shown, shipped);
}

TEST(Manuals, NoHeadingEndsAPage)
{
    for (const TManual& manual : kManuals) {
        const std::vector<std::string> titles = headings(manualSource(manual));
        const std::set<std::string> headingSet(titles.begin(), titles.end());
        const std::vector<std::string> text = pages(manualPdf(manual), true);
        for (std::size_t page = 0; page < text.size(); ++page)
            EXPECT_EQ(headingSet.count(lastLine(text[page])), 0u)
                << manual.pdf << " page " << page + 1 << " ends with the heading \"" << lastLine(text[page]) << "\"";
    }
}

TEST(Manuals, EveryPictureNamedIsInThePdf)
{
    for (const TManual& manual : kManuals) {
        const std::vector<std::string> names = figures(manualSource(manual));
        std::multiset<std::pair<int, int>> placed = pdfImageSizes(manualPdf(manual));
        EXPECT_EQ(placed.size(), names.size()) << manual.pdf;
        for (const std::string& name : names) {
            const std::pair<int, int> size = pngSize(QUARN_MANUAL_FIGURES "/" + name);
            ASSERT_GT(size.first, 0) << name << " was not drawn";
            const auto found = placed.find(size);
            EXPECT_NE(found, placed.end()) << manual.pdf << " lacks the picture " << name;
            if (found != placed.end())
                placed.erase(found);
        }
    }
}

// The figures kept with the manuals (docs/manuals/figures), each of the size manual_figures
// draws it: a figure missing, or drawn anew at another size, is seen here.
struct TFigure {
    const char* name;
    int width;
    int height;
};

const TFigure kFigures[] = {{"shaft_geometry.png", 1080, 780}, {"tz_curves.png", 1200, 840},
                            {"qw_curves.png", 1200, 840},       {"main_window.png", 960, 644},
                            {"result_plot.png", 960, 644},      {"elevation_view.png", 960, 644}};

TEST(Manuals, FiguresAreKeptBesideTheTextsNumberedReferredToAndListed)
{
    for (const TFigure& figure : kFigures)
        EXPECT_EQ(pngSize(QUARN_MANUAL_FIGURES "/" + std::string(figure.name)),
                  std::make_pair(figure.width, figure.height))
            << figure.name;
    for (const TManual& manual : kManuals) {
        const std::string markdown = manualSource(manual);
        const std::vector<std::string> names = figures(markdown);
        ASSERT_FALSE(names.empty()) << manual.source;
        for (const std::string& name : names)
            EXPECT_TRUE(std::any_of(std::begin(kFigures), std::end(kFigures),
                                    [&](const TFigure& figure) { return name == figure.name; }))
                << manual.source << ": " << name << " is not among the figures kept";
        // Each picture is followed by its caption "*Figure N. ...*", numbered in order; the
        // text refers to each number, and the list of figures names it.
        const std::regex captioned("!\\[[^\\]]*\\]\\(figures/[^)]+\\)\n\n\\*Figure (\\d+)\\. ");
        int number = 0;
        for (auto it = std::sregex_iterator(markdown.begin(), markdown.end(), captioned); it != std::sregex_iterator();
             ++it)
            EXPECT_EQ(std::stoi((*it)[1].str()), ++number) << manual.source;
        EXPECT_EQ(number, static_cast<int>(names.size())) << manual.source << ": a picture without its caption";
        const std::size_t list = markdown.find("# List of figures");
        ASSERT_NE(list, std::string::npos) << manual.source;
        for (int n = 1; n <= number; ++n) {
            const std::regex cited("Figure " + std::to_string(n) + "(?![0-9])");
            const std::string body = markdown.substr(0, list);
            int references = 0;
            for (auto it = std::sregex_iterator(body.begin(), body.end(), cited); it != std::sregex_iterator(); ++it)
                ++references;
            // The picture's name and caption, and at least one reference of the text.
            EXPECT_GE(references, 3) << manual.source << ": Figure " << n << " is not referred to";
            EXPECT_TRUE(std::regex_search(markdown.substr(list), cited)) << manual.source << ": Figure " << n
                                                                         << " is not in the list of figures";
        }
    }
}

// The sample through the manuals' builder, with the pictures made for the manuals.
std::string buildSample(TTempFolder& folder, const std::string& source, const std::string& name)
{
    const std::string pdf = folder.File(name);
    int status = -1;
    run("bash " + quoted(QUARN_MAKE_MANUAL) + " " + quoted(source) + " " + quoted(pdf) + " " +
            quoted(QUARN_MANUAL_FIGURES) + " 2>&1",
        &status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(pdf + ".tmp"));
    return pdf;
}

// Where the words of a page start across it (pdftotext's word boxes): the left edge of
// the first word of the line that holds word.
double leftOfLineWith(const std::string& pdf, const std::string& word)
{
    const std::string boxes = run("pdftotext -bbox-layout -enc UTF-8 " + quoted(pdf) + " -");
    const std::string open = "<line xMin=\"";
    for (std::size_t at = boxes.find(open); at != std::string::npos; at = boxes.find(open, at + 1)) {
        const std::size_t end = boxes.find("</line>", at);
        if (end == std::string::npos)
            break;
        if (boxes.substr(at, end - at).find(">" + word + "<") != std::string::npos)
            return std::stod(boxes.substr(at + open.size()));
    }
    return -1;
}

TEST(Manuals, FormulasListsMarkersAndTablesOfASample)
{
    TTempFolder folder;
    const std::string pdf =
        buildSample(folder, QUARN_SOURCE_DIR "/tests/fixtures/manuals/formula_sample.md", "sample manual.pdf");
    const std::string text = pdfText(pdf);
    // The signs come out as themselves (a font that has them, not boxes or question marks).
    for (const char* sign : {"f = β · σ′ᵥ", "√z", "0.25 ≤ β ≤ 1.20", "α β γ δ ε φ λ μ ν π ρ σ τ ω Δ Σ Φ Ω",
                             "kN/m²", "ft³", "10⁻³", "Qₜ = qₜ · Aₜ", "N₆₀ ≤ 50", "qmax", "D2"})
        EXPECT_NE(text.find(sign), std::string::npos) << sign << " in: " << text;
    EXPECT_EQ(text.find("<sub>"), std::string::npos);
    EXPECT_NE(run("pdffonts " + quoted(pdf)).find("DejaVu-Sans"), std::string::npos);
    // The markers as typed.
    EXPECT_NE(text.find("marks an estimated value \"(*)\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"Programs (*)\""), std::string::npos) << text;
    // The title page, then the contents, then the chapters as typed.
    EXPECT_EQ(text.rfind("Sample Manual — Formulas", 0), 0u) << text;
    for (const char* heading : {"1 Side resistance in sand", "1.1 Limits", "2 Tip resistance"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading << " in: " << text;
    const std::vector<std::string> sheets = pages(pdf);
    ASSERT_GE(sheets.size(), 3u);
    EXPECT_EQ(collapsed(sheets[1]).rfind("Contents 1 Side resistance in sand", 0), 0u) << sheets[1];
    // The formula set apart, indented from the text, its number beside it; the list goes on
    // numbering after the formula inside it.
    EXPECT_GT(leftOfLineWith(pdf, "Qₜ"), leftOfLineWith(pdf, "with") + 20);
    EXPECT_NE(text.find("(2-1)"), std::string::npos);
    EXPECT_NE(text.find("2. Second step, numbered on after the formula"), std::string::npos) << text;
    // The table's cells and its borders.
    EXPECT_NE(text.find("Sand β ≥ 0.25 f ≤ 2.0 tsf"), std::string::npos) << text;
    bool line = false;
    for (int page = 1; page <= static_cast<int>(sheets.size()); ++page)
        line = line || hasHorizontalLine(pdf, page, 150);
    EXPECT_TRUE(line);
    // The bookmarks, the links (contents and the cross-reference) and the picture.
    EXPECT_EQ(bookmarks(pdf), (std::vector<std::string>{"Sample Manual — Formulas", "Contents",
                                                        "1 Side resistance in sand", "1.1 Limits",
                                                        "2 Tip resistance"}));
    EXPECT_GE(internalLinks(pdf), 4);
    EXPECT_EQ(pdfImageSizes(pdf).count(pngSize(QUARN_MANUAL_FIGURES "/shaft_geometry.png")), 1u);
    // The caption under the picture is the figure's own, printed once.
    EXPECT_EQ(occurrences(text, "Figure 1. The shaft and the bell."), 1) << text;
    // Page numbers at the feet of the pages after the title page.
    std::string last = collapsed(sheets.back());
    while (!last.empty() && last.back() == ' ')
        last.pop_back();
    EXPECT_EQ(last.substr(last.size() - 2), " " + std::to_string(sheets.size())) << last;
}

TEST(Manuals, SampleWithoutTableDrawsNoLines)
{
    // The line finder above sees a table's border, not text.
    TTempFolder folder;
    const std::string source = folder.Make("plain.md", "# Plain\n\nText with β ≤ 1 and nothing else.\n");
    const std::string pdf = buildSample(folder, source, "plain.pdf");
    EXPECT_FALSE(hasHorizontalLine(pdf, 1, 150));
}

}  // namespace
}  // namespace quarn::test
