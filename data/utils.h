#pragma once

#include "data/errors.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace quarn {

// The 80-bit real of entries, grid cells and project values.
using Extended = long double;

// ---- String helpers; positions in strings count from 1, 0 means "not found". ----

// The character at index, or the character with code 0 outside 1..length.
char CharAt(std::string_view text, int index);
// The rest of text from position from (from below 1 counts as 1); empty beyond the end.
std::string CopyFrom(std::string_view text, int from);
// Position of sub within CopyFrom(text, from), counted within that rest; 0 when absent.
int PosFrom(std::string_view sub, std::string_view text, int from);
// Position of the first sub in text, or fallback when absent.
int PosOrDefault(std::string_view sub, std::string_view text, int fallback);
// Position of the first sub in text, or length + 1 when absent.
int PosOrEnd(std::string_view sub, std::string_view text);
// Every occurrence of sub replaced; the search resumes right after each inserted text.
std::string ReplaceAll(std::string_view text, std::string_view sub, std::string_view replacement);

// ---- Guard helpers: a failed condition becomes an exception of the chosen class. ----

template <class E = EAssertionFailed>
void RaiseIf(bool condition, const std::string& message)
{
    if (condition)
        throw E(message);
}

template <class E = EAssertionFailed>
void RaiseIfNot(bool condition, const std::string& message)
{
    RaiseIf<E>(!condition, message);
}

// ---- Integer helpers. ----

// The whole part of value (truncated toward zero) when value is finite and its whole part
// fits in an int; fallback otherwise (a value read from a file may be anything).
inline int WholePartOr(Extended value, int fallback)
{
    if (!(value > -2147483649.0L && value < 2147483648.0L))
        return fallback;
    return static_cast<int>(value);
}

inline int Max(int a, int b) { return b < a ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int IfThen(bool flag, int a, int b) { return flag ? a : b; }
inline bool InRange(int value, int low, int high) { return !(value < low || value > high); }
// The smallest value; an empty list raises EListError, as there is no first value.
int MinOfArray(std::span<const int> values);
inline int MinOfArray(std::initializer_list<int> values)
{
    return MinOfArray(std::span<const int>(values.begin(), values.size()));
}

} // namespace quarn
