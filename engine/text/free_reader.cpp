#include "text/free_reader.h"

#include "base/engine_error.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace quarn::engine {

namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool parseIntegerText(std::string_view s, Int& v)
{
    if (!s.empty() && s[0] == '+')
        s.remove_prefix(1);
    if (s.empty() || s[0] == '+')
        return false;
    Int x = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), x);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return false;
    v = x;
    return true;
}

bool parseRealText(std::string_view s, Real& v)
{
    // [sign] digits [. [digits]] | [sign] . digits, then [eEdD [sign] digits]
    std::string t;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            t.push_back('-');
        ++i;
    }
    std::size_t mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
        t.push_back(s[i++]);
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == '.') {
        t.push_back(s[i++]);
        while (i < s.size() && isDigit(s[i])) {
            t.push_back(s[i++]);
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        t.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            t.push_back(s[i++]);
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            t.push_back(s[i++]);
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != s.size())
        return false;
    Real x = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), x);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small for a float reads as zero; too large is refused.
        double d = 0;
        const auto rd = std::from_chars(t.data(), t.data() + t.size(), d);
        if (rd.ec == std::errc() && std::fabs(d) < 1.0) {
            v = static_cast<Real>(d);
            return true;
        }
        return false;
    }
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(x))
        return false;
    v = x;
    return true;
}

std::string FreeReader::place(const std::string& what) const
{
    return "file " + in_.name() + ", line " + std::to_string(in_.lineNumber()) + ": " + what;
}

std::string FreeReader::nextLine()
{
    std::string line;
    if (!in_.nextLine(line))
        throw EngineIoError("file " + in_.name() + " ends after line " +
                            std::to_string(in_.lineNumber()) + " where more values are needed");
    return line;
}

std::string FreeReader::readText(std::size_t n)
{
    std::string line = nextLine();
    line.resize(n, ' ');
    return line;
}

void FreeReader::read(std::span<const ReadItem> items)
{
    std::size_t next = 0;
    do {
        const std::string line = nextLine();
        std::size_t pos = 0;
        int itemOnLine = 0;
        while (next < items.size()) {
            while (pos < line.size() && isSeparator(line[pos]))
                ++pos;
            if (pos >= line.size())
                break;
            if (line[pos] == '/')
                return;
            std::size_t end = pos;
            while (end < line.size() && !isSeparator(line[end]) && line[end] != '/')
                ++end;
            const std::string_view word(line.data() + pos, end - pos);
            ++itemOnLine;
            const ReadItem& it = items[next];
            const bool ok = it.isInt() ? parseIntegerText(word, it.asInt()) : parseRealText(word, it.asReal());
            if (!ok)
                throw EngineIoError("file " + in_.name() + ", line " + std::to_string(in_.lineNumber()) +
                                    ", item " + std::to_string(itemOnLine) + ": \"" + std::string(word) +
                                    "\" is not " + (it.isInt() ? "an integer" : "a number"));
            ++next;
            pos = end;
        }
    } while (next < items.size());
}

} // namespace quarn::engine
