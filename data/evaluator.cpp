#include "data/evaluator.h"

#include "data/number_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace quarn {

namespace {

// Stands for a subtraction in the working text ("›", one byte in the file code page), so
// that every remaining "-" is a sign.
constexpr char kSubtract = '\x9B';
constexpr std::string_view kSubtractUtf8 = "\xE2\x80\xBA";

constexpr Extended kPi = 3.14159265358979323846264338327950288L;
constexpr Extended kE = 2.71828182845904523536028747135266250L;
// Above this the factorial overflows the 80-bit real anyway.
constexpr Extended kLargestFiniteFactorial = 1754;
// Intermediate results are written back with this many significant digits.
constexpr int kWorkingDigits = 18;

[[noreturn]] void reject(const char* reason)
{
    throw EAssignError(std::string("Entry could not be evaluated:\r") + reason);
}

std::string lowerCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

Extended cotangent(Extended x) { return 1 / std::tan(x); }
Extended cosecant(Extended x) { return 1 / std::sin(x); }
Extended secant(Extended x) { return 1 / std::cos(x); }
Extended fractionalPart(Extended x) { return x - std::trunc(x); }
Extended integerPart(Extended x) { return std::trunc(x); }
Extended absoluteValue(Extended x) { return std::fabs(x); }
Extended naturalLog(Extended x) { return std::log(x); }
Extended decimalLog(Extended x) { return std::log10(x); }
Extended squareRoot(Extended x) { return std::sqrt(x); }
Extended ceiling(Extended x) { return std::ceil(x); }
Extended flooring(Extended x) { return std::floor(x); }

// Nearest integer, halves to the even neighbour; kept as a real, so no range limit.
Extended roundHalfEven(Extended x)
{
    if (!std::isfinite(x))
        return x;
    const Extended below = std::floor(x);
    const Extended above = x - below; // exact: the fraction of a real is representable
    if (above > 0.5L)
        return below + 1;
    if (above < 0.5L)
        return below;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

struct Function {
    std::string_view name;
    Extended (*apply)(Extended);
};

// Tested in this order, so that longer names win over their prefixes.
const std::array<Function, 25> kFunctions{{
    {"arctanh", [](Extended x) { return std::atanh(x); }},
    {"arctan", [](Extended x) { return std::atan(x); }},
    {"cotan", cotangent},
    {"tanh", [](Extended x) { return std::tanh(x); }},
    {"tan", [](Extended x) { return std::tan(x); }},
    {"arccosh", [](Extended x) { return std::acosh(x); }},
    {"arccos", [](Extended x) { return std::acos(x); }},
    {"cosh", [](Extended x) { return std::cosh(x); }},
    {"cosec", cosecant},
    {"cos", [](Extended x) { return std::cos(x); }},
    {"sec", secant},
    {"arcsinh", [](Extended x) { return std::asinh(x); }},
    {"arcsin", [](Extended x) { return std::asin(x); }},
    {"sinh", [](Extended x) { return std::sinh(x); }},
    {"sin", [](Extended x) { return std::sin(x); }},
    {"csc", cosecant},
    {"abs", absoluteValue},
    {"frac", fractionalPart},
    {"int", integerPart},
    {"ln", naturalLog},
    {"round", roundHalfEven},
    {"ceil", ceiling},
    {"floor", flooring},
    {"log", decimalLog},
    {"sqrt", squareRoot},
}};

// 1 x 2 x ... x |n| with the sign of n; beyond the largest finite one, infinity at once.
Extended signedFactorial(Extended n)
{
    const Extended m = std::fabs(n);
    Extended product = 1;
    if (m > kLargestFiniteFactorial) {
        product = std::numeric_limits<Extended>::infinity();
    } else {
        const int last = static_cast<int>(m);
        for (int k = 2; k <= last; ++k)
            product *= k;
    }
    return n < 0 ? -product : product;
}

// "$" and up to 32 bits of hexadecimal digits, as a 32-bit integer ($FFFFFFFF is -1).
bool tryHexadecimal(std::string_view text, Extended& value)
{
    if (text.size() < 2 || text[0] != '$')
        return false;
    std::uint64_t bits = 0;
    for (const char c : text.substr(1)) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return false;
        bits = bits * 16 + static_cast<std::uint64_t>(digit);
        if (bits > 0xFFFFFFFFu)
            return false;
    }
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    return true;
}

// Remainder of the operands truncated to 64-bit integers, with the sign of the left one.
Extended integerRemainder(Extended a, Extended b)
{
    const Extended left = std::trunc(a);
    const Extended right = std::trunc(b);
    if (right == 0)
        throw EDivByZero();
    constexpr Extended kTwoTo63 = 9223372036854775808.0L;
    const auto fits = [&](Extended v) { return v >= -kTwoTo63 && v < kTwoTo63; };
    if (fits(left) && fits(right)) {
        const auto l = static_cast<std::int64_t>(left);
        const auto r = static_cast<std::int64_t>(right);
        if (r == -1 && l == std::numeric_limits<std::int64_t>::min())
            throw EDivByZero(); // the quotient overflows: the processor's division error
        return static_cast<Extended>(l % r);
    }
    // Beyond 64 bits (or not finite): the exact remainder of the truncated values.
    return std::fmod(left, right);
}

bool isOperator(char c)
{
    switch (c) {
    case '^': case '*': case '/': case '%': case '&': case '+': case kSubtract: case '|': case '=':
        return true;
    default:
        return false;
    }
}

int precedence(char op)
{
    switch (op) {
    case '^':
        return 1;
    case '*': case '/': case '%': case '&':
        return 2;
    case '+': case kSubtract: case '|':
        return 3;
    default:
        return 4;
    }
}

Extended apply(char op, Extended a, Extended b)
{
    switch (op) {
    case '^': return std::pow(a, b);
    case '*': return a * b;
    case '/': return a / b;
    case '%': return integerRemainder(a, b);
    case '&': return (a != 0 && b != 0) ? 1 : 0;
    case '+': return a + b;
    case kSubtract: return a - b;
    case '|': return (a != 0 || b != 0) ? 1 : 0;
    default: return a == b ? 1 : 0;
    }
}

// A "-" is a sign at the start, after a function name, after an operator, an exponent
// letter or another minus; otherwise it is a subtraction.
bool isSign(const std::string& text, std::size_t at)
{
    if (at == 0 || IsFunctionName(std::string_view(text).substr(0, at)))
        return true;
    switch (text[at - 1]) {
    case '%': case '&': case '*': case '+': case '/': case '=': case '^': case '|':
    case 'e': case 'E': case '-': case kSubtract:
        return true;
    default:
        return false;
    }
}

// A separator that could be read as an operator or a sign would change the expression.
char workingSeparator(char separator)
{
    if (isOperator(separator) || separator == '-' || separator == '(' || separator == ')'
        || separator == '$' || separator == '!' || separator == ' ' || separator == '\t')
        return '.';
    return separator;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A "+" at text[at] that is the sign of a decimal exponent, as in 3.6E+6: it follows the
// "E" of a number operand (digits, with the separator, just before the "E"; not a
// hexadecimal "$" operand, whose digits include E) and a digit follows it. Then it stays in
// the operand, which is read as one number; otherwise it is the sum (e+1 is 3.718...).
bool isExponentPlus(const std::string& operand, const std::string& text, std::size_t at,
                    char separator)
{
    if (at + 1 >= text.size() || !isDigit(text[at + 1]) || operand.size() < 2)
        return false;
    if (operand.back() != 'e' && operand.back() != 'E')
        return false;
    const std::size_t first = operand.find_first_not_of('-');
    if (first != std::string::npos && operand[first] == '$')
        return false;
    bool digit = false;
    for (std::size_t i = operand.size() - 1; i-- > 0;) {
        const char c = operand[i];
        if (isDigit(c))
            digit = true;
        else if (c != separator)
            break;
    }
    return digit;
}

Extended evaluate(std::string text, char separator)
{
    if (text.empty())
        reject("entry cannot be blank");
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t'; });
    if (text.empty())
        reject("invalid expression");

    // Innermost parentheses first, each replaced by its value as text.
    for (auto close = text.find(')'); close != std::string::npos; close = text.find(')')) {
        const auto open = close == 0 ? std::string::npos : text.rfind('(', close - 1);
        if (open == std::string::npos)
            reject("() (parentheses) do not match");
        const Extended inner = evaluate(text.substr(open + 1, close - open - 1), separator);
        text.replace(open, close - open + 1, FormatGeneral(inner, kWorkingDigits, separator));
    }

    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '-' && !isSign(text, i))
            text[i] = kSubtract;

    if (isOperator(text.back()))
        reject("invalid expression");
    std::vector<std::string> operands(1);
    std::vector<char> operators;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isOperator(c) && !(c == '+' && isExponentPlus(operands.back(), text, i, separator))) {
            operators.push_back(c);
            operands.emplace_back();
        } else {
            operands.back() += c;
        }
    }

    for (int level = 1; level <= 4; ++level) {
        std::size_t i = 0;
        while (i < operators.size()) {
            if (precedence(operators[i]) != level) {
                ++i;
                continue;
            }
            const Extended a = EvaluateOperand(operands[i], separator);
            const Extended b = EvaluateOperand(operands[i + 1], separator);
            operands[i] = FormatGeneral(apply(operators[i], a, b), kWorkingDigits, separator);
            operands.erase(operands.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            operators.erase(operators.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return EvaluateOperand(operands.front(), separator);
}

} // namespace

bool IsFunctionName(std::string_view text)
{
    const std::string lower = lowerCase(text);
    if (lower == "!" || lower == "$")
        return true;
    for (const auto& f : kFunctions)
        if (lower == f.name)
            return true;
    return false;
}

Extended EvaluateOperand(const std::string& text, char decimalSeparator)
{
    decimalSeparator = workingSeparator(decimalSeparator);
    std::string s = text;
    for (auto at = s.find("--"); at != std::string::npos; at = s.find("--"))
        s.erase(at, 2);
    s = lowerCase(s);

    if (s == "pi")
        return kPi;
    if (s == "-pi")
        return -kPi;
    if (s == "e")
        return kE;
    if (s == "-e")
        return -kE;
    for (const auto& f : kFunctions)
        if (s.starts_with(f.name))
            return f.apply(EvaluateOperand(s.substr(f.name.size()), decimalSeparator));
    if (!s.empty() && s.back() == '!') {
        const Extended n = EvaluateOperand(s.substr(0, s.size() - 1), decimalSeparator);
        if (n != std::trunc(n))
            reject("! (factoral) applicable to integers only");
        return signedFactorial(n);
    }
    Extended value = 0;
    if (!s.empty() && s.front() == '$') {
        if (!tryHexadecimal(s, value))
            reject("invalid use of $ (hex function)");
        return value;
    }
    if (TryTextToExtended(s, decimalSeparator, value))
        return value;
    // The written-back forms of results that are not finite.
    if (s == "inf")
        return std::numeric_limits<Extended>::infinity();
    if (s == "-inf")
        return -std::numeric_limits<Extended>::infinity();
    if (s == "nan")
        return std::numeric_limits<Extended>::quiet_NaN();
    reject("invalid character(s) in expression");
}

Extended EvaluateExpression(const std::string& text, char decimalSeparator)
{
    if (text.size() > kMaxEntryLength)
        reject("entry is too long");
    std::string s = text;
    for (auto at = s.find(kSubtractUtf8); at != std::string::npos; at = s.find(kSubtractUtf8, at))
        s.replace(at, kSubtractUtf8.size(), 1, kSubtract);
    return evaluate(std::move(s), workingSeparator(decimalSeparator));
}

} // namespace quarn
