#include "data/column_stream.h"

namespace quarn {

void TColumnWriter::WriteStrings(const std::vector<std::string>& lines)
{
    WriteListBegin();
    for (const std::string& line : lines)
        WriteString(line);
    WriteListEnd();
}

const TStreamValue& TColumnReader::next()
{
    if (pos_ >= values_.size())
        throw Exception("Stream read error");
    return values_[pos_++];
}

namespace {

template <class T>
const T& as(const TStreamValue& value)
{
    if (const T* typed = std::get_if<T>(&value))
        return *typed;
    throw Exception("Invalid property value");
}

}  // namespace

int TColumnReader::ReadInteger() { return as<int>(next()); }
std::string TColumnReader::ReadString() { return as<std::string>(next()); }
bool TColumnReader::ReadBoolean() { return as<bool>(next()); }

Extended TColumnReader::ReadFloat()
{
    const TStreamValue& value = next();
    // An integer stands for a whole real, as the stored design writes small values.
    if (const int* whole = std::get_if<int>(&value))
        return *whole;
    return as<Extended>(value);
}

void TColumnReader::ReadListBegin() { as<TListStart>(next()); }
void TColumnReader::ReadListEnd() { as<TListEnd>(next()); }

bool TColumnReader::EndOfList() const
{
    return pos_ >= values_.size() || std::holds_alternative<TListEnd>(values_[pos_]);
}

std::vector<std::string> TColumnReader::ReadStrings()
{
    std::vector<std::string> lines;
    ReadListBegin();
    while (!EndOfList())
        lines.push_back(ReadString());
    ReadListEnd();
    return lines;
}

}  // namespace quarn
