#pragma once

#include "base/real.h"
#include "text/input_file.h"

#include <initializer_list>
#include <span>
#include <string>
#include <variant>

namespace quarn::engine {

// Where one value of a read statement goes.
class ReadItem {
public:
    ReadItem(Int& v) : p_(&v) {}
    ReadItem(Real& v) : p_(&v) {}
    bool isInt() const { return std::holds_alternative<Int*>(p_); }
    Int& asInt() const { return *std::get<Int*>(p_); }
    Real& asReal() const { return *std::get<Real*>(p_); }

private:
    std::variant<Int*, Real*> p_;
};

// Free-format input. Each read statement starts on the next line; values are separated by
// blanks, tabs, commas or line ends; a statement that needs more values than its line
// holds goes on to the following lines, and what is left on its last line is skipped.
// A "/" ends the statement and leaves the remaining items as they were. An integer item
// needs an integer text; a real item takes integer, fixed or exponent forms ("." only).
// Failures raise EngineIoError naming the file, the line and the item on that line.
class FreeReader {
public:
    explicit FreeReader(InputFile& in) : in_(in) {}

    void read(std::initializer_list<ReadItem> items) { read(std::span(items.begin(), items.size())); }
    void read(std::span<const ReadItem> items);
    // The next line as a text of exactly n characters (padded with blanks or cut).
    std::string readText(std::size_t n);

    // The line where the last statement ended, for messages of the caller's checks.
    int lineNumber() const { return in_.lineNumber(); }
    const std::string& fileName() const { return in_.name(); }
    // "file F, line N: what" for a message about the statement just read.
    std::string place(const std::string& what) const;

private:
    std::string nextLine();

    InputFile& in_;
};

// The text forms accepted by the reader; false when the text is not of that form.
bool parseIntegerText(std::string_view s, Int& v);
bool parseRealText(std::string_view s, Real& v);

} // namespace quarn::engine
