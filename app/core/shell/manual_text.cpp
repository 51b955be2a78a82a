#include "app/core/shell/manual_text.h"

#include <algorithm>
#include <array>
#include <cctype>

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

std::string ManualTitleOf(std::string_view pdfFileName)
{
    constexpr std::string_view extension = ".pdf";
    if (pdfFileName.size() >= extension.size() &&
        pdfFileName.substr(pdfFileName.size() - extension.size()) == extension)
        pdfFileName.remove_suffix(extension.size());
    return std::string(pdfFileName);
}

std::string HeadingAnchor(std::string_view heading)
{
    // Everything before the first letter goes ("3.2 Sand" is linked as "#sand").
    std::size_t start = 0;
    while (start < heading.size() && static_cast<unsigned char>(heading[start]) < 0x80 &&
           !std::isalpha(static_cast<unsigned char>(heading[start])))
        ++start;
    heading.remove_prefix(start);
    std::string anchor;
    for (std::size_t i = 0; i < heading.size(); ++i) {
        const auto c = static_cast<unsigned char>(heading[i]);
        if (c >= 0x80) {
            // UTF-8 punctuation of the general block (U+2010 to U+205F: dashes, quotes,
            // bullets) is left out; other letters are kept whole.
            std::size_t length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
            length = std::min(length, heading.size() - i);
            const bool punctuation = length == 3 && c == 0xE2 && (static_cast<unsigned char>(heading[i + 1]) == 0x80 ||
                                                                   static_cast<unsigned char>(heading[i + 1]) == 0x81);
            if (!punctuation)
                anchor.append(heading.substr(i, length));
            i += length - 1;
            continue;
        }
        if (std::isalnum(c))
            anchor += static_cast<char>(std::tolower(c));
        else if (c == ' ')
            anchor += '-';
        else if (c == '-' || c == '_' || c == '.')
            anchor += static_cast<char>(c);
    }
    return anchor;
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
        lines.push_back({levels[i] - chapterLevel, text, HeadingAnchor(texts[i])});
    }
    return lines;
}

}  // namespace quarn
