#include "app/core/shell/manual_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <utility>

namespace quarn {

std::string ManualTextForWindow(std::string_view markdown)
{
    std::string text;
    text.reserve(markdown.size());
    std::size_t i = 0;
    while (i < markdown.size()) {
        const char c = markdown[i];
        // "](...){...}" and "]{...}": the attribute block after a link, figure or span.
        if ((c == ')' || c == ']') && i + 1 < markdown.size() && markdown[i + 1] == '{') {
            const std::size_t close = markdown.find('}', i + 2);
            const std::size_t line = markdown.find('\n', i + 2);
            if (close != std::string_view::npos && (line == std::string_view::npos || close < line)) {
                if (c == ')')
                    text += c;
                else {
                    // A span "[text]{.class}": its text alone.
                    const std::size_t open = text.rfind('[');
                    if (open != std::string::npos)
                        text.erase(open, 1);
                    else
                        text += c;
                }
                i = close + 1;
                continue;
            }
        }
        text += c;
        ++i;
    }
    return text;
}

std::string ManualSourceOf(std::string_view pdfFileName)
{
    if (pdfFileName == kUsersManualFile)
        return "users_manual.md";
    if (pdfFileName == kTechnicalManualFile)
        return "technical_manual.md";
    return {};
}

std::string ManualPdfOf(std::string_view sourceFile)
{
    for (const std::string_view pdf : {std::string_view(kUsersManualFile), std::string_view(kTechnicalManualFile)})
        if (ManualSourceOf(pdf) == sourceFile)
            return std::string(pdf);
    return {};
}

std::string ManualTitleOf(std::string_view pdfFileName)
{
    constexpr std::string_view extension = ".pdf";
    if (pdfFileName.size() >= extension.size() &&
        pdfFileName.substr(pdfFileName.size() - extension.size()) == extension)
        pdfFileName.remove_suffix(extension.size());
    return std::string(pdfFileName);
}

namespace {

// The code point of the UTF-8 sequence at text[i] and its length (a stray byte counts as one
// character of its own value).
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    if (length == 1 || i + length > text.size())
        return {c, 1};
    char32_t code = c & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return {code, length};
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A character beyond ASCII that GitHub's rule leaves out: the punctuation and symbols of the
// Latin-1 supplement (not its letters and its superscript digits and fractions), the
// multiplication and division signs, general punctuation (dashes, quotes, bullets), arrows,
// mathematical operators, technical and other symbols and the CJK punctuation.
bool isPunctuationOrSymbol(char32_t code)
{
    if (code >= 0xA0 && code <= 0xBF)
        return !(code == 0xAA || code == 0xB2 || code == 0xB3 || code == 0xB5 || code == 0xB9 || code == 0xBA ||
                 (code >= 0xBC && code <= 0xBE));
    return code == 0xD7 || code == 0xF7 || (code >= 0x2010 && code <= 0x205F) || (code >= 0x2190 && code <= 0x2BFF) ||
           (code >= 0x3000 && code <= 0x303F);
}

// The lower case of the capitals of Latin-1 and of Greek; other characters as they are.
char32_t lowerCase(char32_t code)
{
    if ((code >= 0xC0 && code <= 0xDE && code != 0xD7) || (code >= 0x391 && code <= 0x3A9 && code != 0x3A2))
        return code + 0x20;
    return code;
}

}  // namespace

std::string HeadingAnchor(std::string_view heading)
{
    std::string anchor;
    for (std::size_t i = 0; i < heading.size();) {
        const auto [code, length] = codePointAt(heading, i);
        i += length;
        if (code < 0x80) {
            const auto c = static_cast<unsigned char>(code);
            if (std::isalnum(c))
                anchor += static_cast<char>(std::tolower(c));
            else if (c == ' ')
                anchor += '-';
            else if (c == '-' || c == '_')
                anchor += static_cast<char>(c);
        } else if (!isPunctuationOrSymbol(code)) {
            appendUtf8(anchor, lowerCase(code));
        }
    }
    return anchor;
}

std::vector<std::string> HeadingAnchors(const std::vector<std::string>& headings)
{
    std::vector<std::string> anchors;
    std::set<std::string> used;
    for (const std::string& heading : headings) {
        const std::string base = HeadingAnchor(heading);
        std::string anchor = base;
        for (int n = 1; used.count(anchor); ++n)
            anchor = base + "-" + std::to_string(n);
        used.insert(anchor);
        anchors.push_back(anchor);
    }
    return anchors;
}

std::vector<std::string> HeadingNumbers(const std::vector<int>& levels, const std::vector<std::string>& texts)
{
    std::vector<std::string> numbers(levels.size());
    for (std::size_t i = 0; i < levels.size() && i < texts.size(); ++i)
        if (levels[i] > 0 && !texts[i].empty() && std::isdigit(static_cast<unsigned char>(texts[i].front())))
            return numbers;
    std::array<int, 7> counts{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int level = levels[i];
        if (level < 2 || level >= static_cast<int>(counts.size()))
            continue;
        ++counts[static_cast<std::size_t>(level)];
        for (std::size_t deeper = static_cast<std::size_t>(level) + 1; deeper < counts.size(); ++deeper)
            counts[deeper] = 0;
        std::string number;
        for (int l = 2; l <= level; ++l)
            number += (l > 2 ? "." : "") + std::to_string(counts[static_cast<std::size_t>(l)]);
        numbers[i] = number;
    }
    return numbers;
}

std::vector<TManualContentsLine> ManualContents(const std::vector<int>& levels, const std::vector<std::string>& texts)
{
    constexpr int kDeepestLevel = 3;
    const std::size_t count = std::min(levels.size(), texts.size());
    const std::vector<std::string> numbers = HeadingNumbers(levels, texts);
    // The anchors of all headings, each one once (a repeated heading's anchor numbered).
    std::vector<std::string> headingTexts;
    std::vector<std::size_t> headingOf(count, 0);
    for (std::size_t i = 0; i < count; ++i)
        if (levels[i] > 0) {
            headingOf[i] = headingTexts.size();
            headingTexts.push_back(texts[i]);
        }
    const std::vector<std::string> anchors = HeadingAnchors(headingTexts);
    // The headings after the title; the shallowest of them are the chapters.
    std::vector<std::size_t> listed;
    int chapterLevel = kDeepestLevel;
    for (std::size_t i = 0; i < count; ++i) {
        if (levels[i] <= 0)
            continue;
        listed.push_back(i);
    }
    if (!listed.empty())
        listed.erase(listed.begin());
    for (const std::size_t i : listed)
        chapterLevel = std::min(chapterLevel, levels[i]);
    std::vector<TManualContentsLine> lines;
    for (const std::size_t i : listed) {
        if (levels[i] > kDeepestLevel)
            continue;
        const std::string text = numbers[i].empty() ? texts[i] : numbers[i] + "  " + texts[i];
        lines.push_back({levels[i] - chapterLevel, text, anchors[headingOf[i]]});
    }
    return lines;
}

}  // namespace quarn
