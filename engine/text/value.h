#pragma once

#include "base/real.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace quarn::engine {

// One value handed to a layout or to a free-format write: an integer, a 32-bit real or a
// text. A double is stored as the 32-bit real the engine computes with; other integer
// types must be cast, so that a size or a long never slips in unnoticed.
class Value {
public:
    Value(Int v) : v_(v) {}
    Value(Real v) : v_(v) {}
    Value(double v) : v_(static_cast<Real>(v)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}

    enum class Kind : std::uint8_t { Int, Real, Text }; // in the order of the alternatives
    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isInt() const { return std::holds_alternative<Int>(v_); }
    bool isReal() const { return std::holds_alternative<Real>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    Int asInt() const { return std::get<Int>(v_); }
    Real asReal() const { return isInt() ? static_cast<Real>(std::get<Int>(v_)) : std::get<Real>(v_); }
    const std::string& asText() const { return std::get<std::string>(v_); }
    // The value of the kind kind() gives, unchecked.
    Int intValue() const { return *std::get_if<Int>(&v_); }
    Real realValue() const { return *std::get_if<Real>(&v_); }

private:
    std::variant<Int, Real, std::string> v_;
};

// A value kept as a plain number: an integer, a 32-bit real, or a text lying elsewhere
// (`at` and `length` in a text that goes with the value).
struct PlainValue {
    enum class Kind : std::uint8_t { Int, Real, Text };
    Kind kind = Kind::Int;
    std::uint32_t length = 0; // of a text
    union {
        Int i = 0;
        Real r;
        std::uint32_t at; // of a text
    };
};

} // namespace quarn::engine
