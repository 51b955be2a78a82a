/*
 * Turns desktop facts into an editor command and back. ChooseTextEditor reads the plain-text
 * handler's desktop entry through ParseDesktopEntry and resolves its program with FindProgram;
 * failing that, it tries CommonTextEditors in order, then writes the answer with
 * JoinEditorCommand. SplitEditorCommand reads such a setting back with the same quoting rules,
 * through splitWords. The rest builds message texts, with lines parted by "\r", and converts
 * Windows-1252 bytes to UTF-8.
 */
#include "app/core/shell/text_editor.h"

#include <array>
#include <cstdint>

namespace quarn {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    // Carriage returns and line feeds are stripped along with blanks, so the lines of a CRLF file
    // lose their "\r".
    while (!text.empty() && (isBlank(text.front()) || text.front() == '\r' || text.front() == '\n'))
        text.remove_prefix(1);
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Words at blanks, double quotes grouping; within quotes a backslash keeps the next
// character as it is.
std::vector<std::string> splitWords(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    // Example: ab"c d"e f gives [abc de, f], and "a\"b" gives [a"b]. A bare "" gives one empty
    // word, because the quote sets inWord. An unclosed quote takes the rest of the text. A
    // backslash outside quotes, or as the last character inside them, is kept as it is.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"')
                quoted = false;
            else if (c == '\\' && i + 1 < text.size())
                word += text[++i];
            else
                word += c;
        } else if (c == '"') {
            quoted = inWord = true;
        } else if (isBlank(c)) {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

// An Exec word without its field codes ("%U", "%f"...); "%%" is a percent sign.
std::string withoutFieldCodes(const std::string& word)
{
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Example: "%U" gives "" and "100%%" gives "100%". Any other two-character code is dropped
        // whole, and a lone "%" at the end is kept.
        if (word[i] == '%' && i + 1 < word.size()) {
            if (word[i + 1] == '%')
                out += '%';
            ++i;
        } else {
            out += word[i];
        }
    }
    return out;
}

}  // namespace

TDesktopEntry ParseDesktopEntry(std::string_view text)
{
    TDesktopEntry entry;
    bool inGroup = false;
    // Each line is split at "\n" and trimmed, and blank and "#" lines are skipped. Only keys
    // inside the [Desktop Entry] group count; any later group header ends it.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // A last line without "\n" ends the loop by emptying text.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inGroup)
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (key == "Terminal") {
            // Terminal is true only for the exact value "true"; any other value, such as "True",
            // reads as false.
            entry.Terminal = value == "true";
        } else if (key == "Exec") {
            // A later Exec line replaces an earlier one. Words that were only field codes, such as
            // "%f", are dropped.
            entry.Exec.clear();
            for (const std::string& word : splitWords(value)) {
                std::string kept = withoutFieldCodes(word);
                if (!kept.empty())
                    entry.Exec.push_back(std::move(kept));
            }
        }
    }
    return entry;
}

const std::vector<std::string>& CommonTextEditors()
{
    static const std::vector<std::string> editors = {"mousepad", "gedit", "gnome-text-editor", "kate", "kwrite",
                                                     "pluma", "xed", "featherpad", "leafpad", "geany"};
    return editors;
}

std::string ChooseTextEditor(const TEditorDesktop& desktop)
{
    const auto find = [&](const std::string& program) {
        // Missing desktop functions answer empty, which leads to the next fallback rather than to
        // a call of an empty std::function.
        return desktop.FindProgram ? desktop.FindProgram(program) : std::string();
    };
    const std::string handler = desktop.TextHandler ? std::string(trimmed(desktop.TextHandler())) : std::string();
    if (!handler.empty() && desktop.ReadDesktopEntry) {
        TDesktopEntry entry = ParseDesktopEntry(desktop.ReadDesktopEntry(handler));
        // A terminal program or an entry without Exec falls through to the common editors, as does
        // a first Exec word that FindProgram cannot find. The found path replaces that first word,
        // and the remaining Exec arguments are kept.
        if (!entry.Terminal && !entry.Exec.empty()) {
            const std::string program = find(entry.Exec.front());
            if (!program.empty()) {
                entry.Exec.front() = program;
                return JoinEditorCommand(entry.Exec);
            }
        }
    }
    // The first editor in the list that FindProgram finds wins.
    for (const std::string& name : CommonTextEditors()) {
        const std::string program = find(name);
        if (!program.empty())
            return JoinEditorCommand({program});
    }
    return {};
}

std::vector<std::string> SplitEditorCommand(const std::string& setting,
                                            const std::function<bool(const std::string&)>& isFile)
{
    const std::string text(trimmed(setting));
    if (text.empty())
        return {};
    // Testing the whole text as a file first keeps a path with blanks, such as "/opt/My
    // Editor/ed", as one program. Without isFile, every setting is split.
    if (isFile && isFile(text))
        return {text};
    return splitWords(text);
}

std::string JoinEditorCommand(const std::vector<std::string>& arguments)
{
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty())
            text += ' ';
        // An empty argument, or one with a blank, tab, quote or backslash, is quoted, and its
        // quotes and backslashes are escaped, so splitWords gives the same words back. Example:
        // ["/usr/bin/ed", "a b"] gives /usr/bin/ed "a b".
        const bool quote = argument.empty() || argument.find_first_of(" \t\"\\") != std::string::npos;
        if (!quote) {
            text += argument;
            continue;
        }
        text += '"';
        for (const char c : argument) {
            if (c == '"' || c == '\\')
                text += '\\';
            text += c;
        }
        text += '"';
    }
    return text;
}

std::string EditorFailureText(const std::string& path, const std::string& editor, TEditorFailure failure)
{
    std::string reason;
    switch (failure) {
    case TEditorFailure::NotSet:
        reason = "No text editor is set, and no graphical text editor was found on this computer.";
        break;
    case TEditorFailure::NotStarted:
        reason = "The text editor \"" + editor + "\" could not be started.";
        break;
    case TEditorFailure::Failed:
        reason = "The text editor \"" + editor + "\" stopped at once with an error.";
        break;
    }
    // The box reads as four or more lines: the fixed message, "File:" with the path, the reason,
    // then where the editor is set.
    return EditorFailedMessage(path) + "\r" + reason + "\r" + kEditorSettingPlace;
}

std::string ManualNotOpenedText(const std::string& path)
{
    return "The manual could not be opened: no program for PDF files opened it.\rThe manual is the file \"" + path +
           "\".\rOpen it with a PDF viewer.";
}

std::string Windows1252ToUtf8(std::string_view text)
{
    // U+0080 .. U+009F of the code page; 0 where it defines no character.
    static constexpr std::array<std::uint16_t, 32> high = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x80 and from 0xA0 up keep their value as the code point. Only 0x80 to 0x9F
        // go through the table, and its zero entries become U+FFFD.
        std::uint32_t code = byte;
        if (byte >= 0x80 && byte <= 0x9F)
            code = high[byte - 0x80] ? high[byte - 0x80] : 0xFFFD;
        // Every code point here is below 0x10000, so one to three UTF-8 bytes suffice. Example:
        // byte 0xE9 is code 0xE9, written as 0xC3 0xA9.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

std::string MissingFileMessage(const std::string& path)
{
    return "The file \"" + path + "\" does not exist.";
}

std::string EditorFailedMessage(const std::string& path)
{
    // The fixed message comes first, then a "\r" line naming the file.
    return std::string(kEditorFailedMessage) + "\rFile: " + path;
}

}  // namespace quarn
