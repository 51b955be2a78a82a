#pragma once

#include "data/utils.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quarn {

// The largest size of a value that entries and cells take: the analysis holds its numbers
// in 32-bit reals, which a larger one would reach as an infinity.
constexpr Extended kLargestAnalysisValue = 3.40282346638528859811704183484516925e+38L;

// Longest entry text the evaluator takes; longer texts are refused, not worked through.
constexpr std::size_t kMaxEntryLength = 1024;

// The value of an arithmetic expression typed into an entry or a grid cell, such as
// 2*3.5+1, sqrt(2)/2, $FF or 12!. Numbers and intermediate results use decimalSeparator
// (the program's setting; never the C locale). A text that cannot be evaluated raises
// EAssignError with a message for the user; a remainder by zero raises EDivByZero (also an
// EAssignError). Division by zero and overflow give infinities or not-a-number, which
// callers that store the value must refuse.
Extended EvaluateExpression(const std::string& text, char decimalSeparator);

// The value of one operand: a number, constant, function application, factorial or
// hexadecimal integer.
Extended EvaluateOperand(const std::string& text, char decimalSeparator);

// True when text, lower-cased, is exactly a function name, "!" or "$".
bool IsFunctionName(std::string_view text);

} // namespace quarn
