#pragma once

#include "base/real.h"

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

    bool isInt() const { return std::holds_alternative<Int>(v_); }
    bool isReal() const { return std::holds_alternative<Real>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    Int asInt() const { return std::get<Int>(v_); }
    Real asReal() const { return isInt() ? static_cast<Real>(std::get<Int>(v_)) : std::get<Real>(v_); }
    const std::string& asText() const { return std::get<std::string>(v_); }

private:
    std::variant<Int, Real, std::string> v_;
};

} // namespace quarn::engine
