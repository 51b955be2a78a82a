#pragma once
// The stored column definitions of a grid table: a sequence of typed values (integer,
// string, Boolean, real, list start, list end) written and read in a fixed order.

#include "data/utils.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace quarn {

struct TListStart {
    bool operator==(const TListStart&) const = default;
};
struct TListEnd {
    bool operator==(const TListEnd&) const = default;
};

using TStreamValue = std::variant<int, std::string, bool, Extended, TListStart, TListEnd>;
using TColumnStream = std::vector<TStreamValue>;

class TColumnWriter {
public:
    void WriteInteger(int value) { values_.emplace_back(value); }
    void WriteString(const std::string& value) { values_.emplace_back(value); }
    void WriteBoolean(bool value) { values_.emplace_back(value); }
    void WriteFloat(Extended value) { values_.emplace_back(value); }
    void WriteListBegin() { values_.emplace_back(TListStart{}); }
    void WriteListEnd() { values_.emplace_back(TListEnd{}); }
    void WriteStrings(const std::vector<std::string>& lines);

    const TColumnStream& Values() const { return values_; }

private:
    TColumnStream values_;
};

// Reads values in order; a value of another type, or reading past the end, raises the
// base error "Invalid property value" / "Stream read error".
class TColumnReader {
public:
    explicit TColumnReader(TColumnStream values) : values_(std::move(values)) {}

    int ReadInteger();
    std::string ReadString();
    bool ReadBoolean();
    Extended ReadFloat();
    void ReadListBegin();
    void ReadListEnd();
    bool EndOfList() const;
    std::vector<std::string> ReadStrings();

    bool AtEnd() const { return pos_ >= values_.size(); }

private:
    const TStreamValue& next();

    TColumnStream values_;
    std::size_t pos_ = 0;
};

}  // namespace quarn
