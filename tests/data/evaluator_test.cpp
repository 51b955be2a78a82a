#include "data/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace quarn;

namespace {

const std::string kPrefix = "Entry could not be evaluated:\r";

struct Case {
    const char* text;
    Extended expected;
    double tolerance; // 0: exactly
};

void expectCases(const Case* begin, const Case* end, char separator)
{
    for (const Case* c = begin; c != end; ++c) {
        Extended got = 0;
        try {
            got = EvaluateExpression(c->text, separator);
        } catch (const EAssignError& e) {
            ADD_FAILURE() << c->text << " raised " << e.Message();
            continue;
        }
        if (c->tolerance == 0)
            EXPECT_EQ(got, c->expected) << c->text << " gave " << static_cast<double>(got);
        else
            EXPECT_NEAR(static_cast<double>(got), static_cast<double>(c->expected), c->tolerance)
                << c->text;
    }
}

std::string messageOf(const std::string& text, char separator = '.')
{
    try {
        EvaluateExpression(text, separator);
    } catch (const EAssignError& e) {
        return e.Message();
    }
    return "(nothing raised)";
}

} // namespace

TEST(EvaluateExpression, PrecedenceAssociativityAndSigns)
{
    const Case cases[] = {
        {"2+3*4", 14, 0},
        {"2*3+4*5", 26, 0},
        {"(2+3)*4", 20, 0},
        {"((1+2)*(3+4))", 21, 0},
        {"-2^2", 4, 0},   // the sign belongs to the operand
        {"2^-1", 0.5L, 0},
        {"2^3^2", 64, 0}, // (2^3)^2: every level runs left to right
        {"8/4/2", 1, 0},
        {"10-4-3", 3, 0},
        {"2*-3", -6, 0},
        {"5--3", 8, 0},
        {"5-3", 2, 0},
        {"--5", 5, 0},
        {"5---3", 2, 0},  // 5 - (--3)
        {"-5+2", -3, 0},
        {" 2 +\t3 ", 5, 0},
        {"1E-5*2", 2e-5L, 1e-20},
        {"1e3+1", 1001, 0},
        {"1+2=3", 1, 0},  // "=" binds last: 3 = 3
        {"2+3|0", 1, 0},  // 5 | 0
        {"1|0*5", 1, 0},
        {"5\x9B" "3", 2, 0},           // a typed subtraction marker, single byte
        {"5\xE2\x80\xBA" "3", 2, 0},   // and its UTF-8 form
        {"$FF+1", 256, 0},
    };
    expectCases(std::begin(cases), std::end(cases), '.');
}

TEST(EvaluateExpression, RemainderLogicAndComparison)
{
    const Case cases[] = {
        {"10%3", 1, 0},
        {"-7%3", -1, 0}, // sign of the left operand
        {"7%-3", 1, 0},
        {"7.9%2", 1, 0}, // 7 % 2
        {"9223372036854775807%10", 7, 0},
        // beyond 64 bits the truncated values still give their exact remainder: 2^70 % 3 = 1
        {"1180591620717411303424%3", 1, 0},
        {"1=1", 1, 0},
        {"1=2", 0, 0},
        {"2|0", 1, 0},
        {"0|0", 0, 0},
        {"2&0", 0, 0},
        {"0&2", 0, 0},
        {"2&3", 1, 0},
    };
    expectCases(std::begin(cases), std::end(cases), '.');
}

TEST(EvaluateExpression, ConstantsAndEveryFunction)
{
    const Extended pi = 3.14159265358979323846L;
    const Case cases[] = {
        {"pi", pi, 1e-18},
        {"-pi", -pi, 1e-18},
        {"PI", pi, 1e-18},
        {"e", 2.71828182845904523536L, 1e-18},
        {"-e", -2.71828182845904523536L, 1e-18},
        {"E", 2.71828182845904523536L, 1e-18},
        {"2*pi", 2 * pi, 1e-17},
        {"sin(pi/2)", 1, 1e-18},
        {"SIN(PI/2)", 1, 1e-18},
        {"sin(-1)", -0.841470984807896506652L, 1e-17},
        {"sin1", 0.841470984807896506652L, 1e-17},
        {"cos1", 0.540302305868139717401L, 1e-17},
        {"tan1", 1.557407724654902230507L, 1e-16},
        {"cotan1", 0.642092615934330703006L, 1e-17},
        {"sec1", 1.850815717680925617912L, 1e-16},
        {"cosec1", 1.188395105778121216262L, 1e-16},
        {"csc1", 1.188395105778121216262L, 1e-16},
        {"cosec(pi/2)", 1, 1e-18},
        {"csc(pi/2)", 1, 1e-18},
        {"sinh1", 1.175201193643801456882L, 1e-16},
        {"cosh1", 1.543080634815243778478L, 1e-16},
        {"tanh1", 0.761594155955764888119L, 1e-17},
        {"arcsin0.5", 0.523598775598298873077L, 1e-17},  // pi/6
        {"arccos0.5", 1.047197551196597746154L, 1e-16},  // pi/3
        {"arctan1", 0.785398163397448309616L, 1e-17},    // pi/4
        {"arcsinh1", 0.881373587019543025233L, 1e-17},
        {"arccosh2", 1.316957896924816708625L, 1e-16},
        {"arctanh0.5", 0.549306144334054845698L, 1e-17},
        {"abs(-3)", 3, 0},
        {"abs3", 3, 0},
        {"frac2.75", 0.75L, 0},
        {"frac(-2.75)", -0.75L, 0},
        {"int2.75", 2, 0},
        {"int(-2.75)", -2, 0},
        {"ln2", 0.693147180559945309417L, 1e-17},
        {"ln(e)", 1, 1e-17},
        {"log1000", 3, 1e-18},
        {"log2", 0.301029995663981195214L, 1e-17},
        {"sqrt16", 4, 0},
        {"sqrt2", 1.414213562373095048802L, 1e-17},
        {"sqrtsqrt16", 2, 0},
        {"round2.5", 2, 0}, // halves go to the even neighbour
        {"round3.5", 4, 0},
        {"round(-2.5)", -2, 0},
        {"round2.4", 2, 0},
        {"round2.6", 3, 0},
        {"ceil2.1", 3, 0},
        {"ceil(-2.1)", -2, 0},
        {"floor2.9", 2, 0},
        {"floor(-2.1)", -3, 0},
        // far outside every integer type: stays a real, no cast
        {"round1E30", 1e30L, 0},
        {"ceil1E30", 1e30L, 0},
        {"floor(-1E30)", -1e30L, 0},
        {"round(1E4000)", 1e4000L, 0},
    };
    expectCases(std::begin(cases), std::end(cases), '.');
}

TEST(EvaluateExpression, FactorialAndHexadecimal)
{
    const Extended inf = INFINITY;
    const Case cases[] = {
        {"3!", 6, 0},
        {"0!", 1, 0},
        {"1!", 1, 0},
        {"(-3)!", -6, 0}, // |n|! with the sign of n
        {"12!", 479001600, 0},
        {"3!!", 720, 0},
        {"2*3!", 12, 0},
        {"170!", 7.257415615307998967e306L, 1e292},
        {"1755!", inf, 0},    // overflows the 80-bit real
        {"1E30!", inf, 0},    // at once, without multiplying up to it
        {"(-1E30)!", -inf, 0},
        {"$FF", 255, 0},
        {"$ff", 255, 0},
        {"$0", 0, 0},
        {"$00000010", 16, 0},
        {"$7FFFFFFF", 2147483647, 0},
        {"$FFFFFFFF", -1, 0}, // a 32-bit integer
    };
    expectCases(std::begin(cases), std::end(cases), '.');
    // 1754! is the largest finite factorial.
    EXPECT_TRUE(std::isfinite(EvaluateExpression("1754!", '.')));
}

TEST(EvaluateExpression, IntermediateResultsAreWrittenBackWithEighteenDigits)
{
    // 1/3 becomes the text 0.333333333333333333; times 3 that is not quite 1.
    const Extended v = EvaluateExpression("1/3*3", '.');
    EXPECT_LT(v, 1);
    EXPECT_NEAR(static_cast<double>(1 - v), 1e-18, 1e-19);
    EXPECT_EQ(EvaluateExpression("(1/3)*3", ','), v);
}

TEST(EvaluateExpression, CommaAsDecimalSeparator)
{
    const Case cases[] = {
        {"2,5*2", 5, 0},
        {"1/4+1", 1.25L, 0}, // 0,25 is written back and read again with the comma
        {"(1/8)*8", 1, 0},
        {"1E-5*2", 2e-5L, 1e-20},
        {"sqrt(6,25)", 2.5L, 0},
    };
    expectCases(std::begin(cases), std::end(cases), ',');
    EXPECT_EQ(messageOf("2.5*2", ','), kPrefix + "invalid character(s) in expression");
    EXPECT_EQ(messageOf("2,5*2", '.'), kPrefix + "invalid character(s) in expression");
}

TEST(EvaluateExpression, SignedExponentIsPartOfTheNumber)
{
    const Case cases[] = {
        {"3.6E+6", 3.6e6L, 1e-6},
        {"3.6e+6", 3.6e6L, 1e-6},
        {"1E-3", 1e-3L, 1e-18},
        {"1E+3", 1000, 0},
        {"2E+3", 2000, 0},         // one number, not 2E plus 3
        {"2E+3+1", 2001, 0},       // the next "+" is a sum again
        {"2E+3*2", 4000, 0},       // the number binds before the product
        {"2*2E+3", 4000, 0},
        {"2E+3-1E+3", 1000, 0},
        {"-2E+3", -2000, 0},
        {"2.E+1", 20, 0},
        {".5E+1", 5, 0},
        {"(1E+2)", 100, 0},
        {"log1E+3", 3, 1e-15},     // a function takes the whole number
        {"sqrt(1E+4)", 100, 0},
        {"e+1", 1 + 2.71828182845904523536L, 1e-15},    // the constant e plus 1
        {"2*e+1", 1 + 2 * 2.71828182845904523536L, 1e-15},
        {"$2E+1", 47, 0},          // hexadecimal 2E plus 1
        {"$1E+$1", 31, 0},
    };
    expectCases(std::begin(cases), std::end(cases), '.');
    const Case comma[] = {
        {"3,6E+6", 3.6e6L, 1e-6},
        {"2,E+1", 20, 0},
    };
    expectCases(std::begin(comma), std::end(comma), ',');
    EXPECT_EQ(EvaluateExpression("1E+100", '.'), EvaluateExpression("1E100", '.'));
    EXPECT_EQ(messageOf("3.6E+"), kPrefix + "invalid expression");
    EXPECT_EQ(messageOf("2E+x"), kPrefix + "invalid character(s) in expression");
}

TEST(EvaluateExpression, NonFiniteResultsCarryThrough)
{
    const Extended inf = INFINITY;
    const Case cases[] = {
        {"1/0", inf, 0},
        {"0-1/0", -inf, 0},
        {"1/0+1", inf, 0},
        {"2*(0-1/0)", -inf, 0},
        {"1/0=1/0", 1, 0},
        {"5%(1/0)", 5, 0},
        {"10^5000", inf, 0},
    };
    expectCases(std::begin(cases), std::end(cases), '.');
    const char* notANumber[] = {"0/0", "(1/0)*0", "(1/0)%2", "sqrt(-1)", "sin(1/0)", "frac(1/0)"};
    for (const char* text : notANumber)
        EXPECT_TRUE(std::isnan(EvaluateExpression(text, '.'))) << text;
}

TEST(EvaluateExpression, Messages)
{
    struct Failure {
        const char* text;
        const char* reason;
    };
    const Failure failures[] = {
        {"", "entry cannot be blank"},
        {"   ", "invalid expression"},
        {"\t", "invalid expression"},
        {"5+", "invalid expression"},
        {"5-", "invalid expression"},
        {"(2*3+)", "invalid expression"},
        {"5)", "() (parentheses) do not match"},
        {")(", "() (parentheses) do not match"},
        {"(5", "invalid character(s) in expression"},
        {"abc", "invalid character(s) in expression"},
        {"*5", "invalid character(s) in expression"},
        {"5**2", "invalid character(s) in expression"},
        {"sin", "invalid character(s) in expression"},
        {"-", "invalid character(s) in expression"},
        {"1E+x", "invalid character(s) in expression"}, // no digit: "+" is the sum of 1E and x
        // the minus after e is an exponent sign, so e-1 is one operand
        {"e-1", "invalid character(s) in expression"},
        // after the parentheses go, the minus follows "sin" in "2*sin-1" and is a subtraction
        {"2*sin(-1)", "invalid character(s) in expression"},
        {"2.5!", "! (factoral) applicable to integers only"},
        {"(0/0)!", "! (factoral) applicable to integers only"},
        {"$G1", "invalid use of $ (hex function)"},
        {"$", "invalid use of $ (hex function)"},
        {"$100000000", "invalid use of $ (hex function)"},
        {"$-1", "invalid use of $ (hex function)"},
    };
    for (const auto& f : failures)
        EXPECT_EQ(messageOf(f.text), kPrefix + f.reason) << f.text;
}

TEST(EvaluateExpression, RemainderByZeroIsARejectedEntry)
{
    const char* texts[] = {"5%0", "5%0.5", "0%0", "-9223372036854775808%-1", "(1/0)%0"};
    for (const char* text : texts) {
        EXPECT_THROW(EvaluateExpression(text, '.'), EDivByZero) << text;
        EXPECT_EQ(messageOf(text), "Division by zero") << text;
    }
    EXPECT_EQ(EvaluateExpression("-9223372036854775808%1", '.'), 0);
}

TEST(EvaluateExpression, EntryLengthIsLimited)
{
    std::string longest = "1";
    while (longest.size() + 2 <= kMaxEntryLength)
        longest += "+1";
    EXPECT_EQ(EvaluateExpression(longest, '.'), static_cast<Extended>((longest.size() + 1) / 2));
    EXPECT_EQ(messageOf(longest + "+1"), kPrefix + "entry is too long");
    // Deep nesting within the limit is worked through.
    const std::string nested = std::string(500, '(') + "2" + std::string(500, ')');
    EXPECT_EQ(EvaluateExpression(nested, '.'), 2);
    EXPECT_EQ(EvaluateExpression("1" + std::string(1000, '!'), '.'), 1);
    EXPECT_EQ(EvaluateExpression(std::string(1000, '-') + "7", '.'), 7);
}

TEST(EvaluateOperand, OneOperand)
{
    EXPECT_EQ(EvaluateOperand("---5", '.'), -5); // "--" pairs are dropped
    EXPECT_EQ(EvaluateOperand("ABS-2", '.'), 2);
    EXPECT_EQ(EvaluateOperand("4!", '.'), 24);
    EXPECT_EQ(EvaluateOperand("2,5", ','), 2.5L);
    EXPECT_THROW(EvaluateOperand("", '.'), EAssignError);
}

TEST(IsFunctionName, ExactNamesOnly)
{
    const char* yes[] = {"sin", "SIN", "Arctanh", "csc", "round", "sqrt", "!", "$", "log", "ln"};
    for (const char* t : yes)
        EXPECT_TRUE(IsFunctionName(t)) << t;
    const char* no[] = {"", "sin1", "pi", "e", "si", "exp", "-sin", "$1"};
    for (const char* t : no)
        EXPECT_FALSE(IsFunctionName(t)) << t;
}
