// CSS Values 4's math functions where a colour component takes one:
// calc(), min(), max(), clamp(), round(), mod(), rem(), sin(), cos(), tan(),
// asin(), acos(), atan(), atan2(), pow(), sqrt(), hypot(), log(), exp(),
// abs() and sign(), over numbers, percentages and angles (deg, grad, rad,
// turn; worked in degrees), the constants e, pi, infinity, -infinity and NaN,
// and the channel keywords of a relative colour (numbers).
//
// Grammar inside the parentheses (white space around '+' and '-' required,
// optional around '*' and '/'):
//   sum     = product ( ' + ' product | ' - ' product )*
//   product = value ( '*' value | '/' value )*
//   value   = number | percentage | angle | constant | keyword | ( sum )
//           | function( sum [, sum]* )
// Types as CSS checks them: '+', '-', min, max, clamp, hypot, round, mod,
// rem and atan2 take one type throughout; '*' needs a number on one side and
// '/' a number on the right, or the same type on both sides (a number); sin, cos and tan take a number
// (radians) or an angle; asin, acos, atan and atan2 give an angle; pow, sqrt, log and exp take numbers; abs
// keeps its type; sign gives a number. The arithmetic is IEEE's, as CSS asks (1/0 is infinity); at the end a
// NaN counts as 0, and an infinity is left for the component to clamp. Nesting and the number of terms are
// bounded (MaxNesting, MaxMathTerms).
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "colour/detail/cssreader.h"

namespace tonegrid::colourtext::detail {
namespace {

// The type travels with the value through the whole expression, because CSS decides by type which
// operands may meet. Angles are one type whatever unit they were written in, since Term turns them
// into degrees as it reads them.
enum class Type { Number, Percentage, Angle };

struct Value {
    double v = 0;
    Type type = Type::Number;
};

// These texts say what was expected where reading stopped, so they are noun phrases that read on
// after "expected".
constexpr const char* kValue = "a number, a percentage, an angle, a constant or a math function";
constexpr const char* kSameType = "a value of the same type (number, percentage or angle)";
constexpr const char* kNumber = "a number";
constexpr const char* kNumberOrAngle = "a number or an angle";
constexpr const char* kOperator = "an operator (' + ', ' - ', '*' or '/') or ')'";
// The limit is written out here and not built from MaxMathTerms, so a change to that constant
// needs a change to this text as well.
constexpr const char* kShorter = "a shorter math expression (at most 1000 terms)";
constexpr const char* kCommaOrClose = "',' or ')'";

struct AngleUnit {
    std::string_view name;
    double degrees;
};
// Degrees in one of the unit: 100grad is 100 * 0.9 = 90 and 0.25turn is 0.25 * 360 = 90, so both
// compare and add as equal angles.
constexpr std::array<AngleUnit, 4> kAngleUnits{
    {{"deg", 1.0}, {"grad", 0.9}, {"rad", 180 / std::numbers::pi}, {"turn", 360.0}}};

constexpr double kRadian = std::numbers::pi / 180;

// a / b as IEEE divides, without dividing by zero (which the sanitizers
// report): x / 0 is an infinity of the signs' product, 0 / 0 is NaN.
double Divide(double a, double b)
{
    if (b != 0) return a / b;
    if (a == 0 || std::isnan(a)) return std::numeric_limits<double>::quiet_NaN();
    // b may be negative zero, which also equals 0, so its sign is taken with copysign: -1 / -0
    // gives plus infinity, 1 / -0 minus infinity.
    return std::copysign(std::numeric_limits<double>::infinity(), a) * std::copysign(1.0, b);
}

// Rounding of round(): to the multiple of `step` by the strategy.
enum class Rounding { Nearest, Up, Down, ToZero };

// Divides by the step's size, rounds the quotient to a whole number by the strategy and multiplies
// back: round(up, 7, 5) is ceil(1.4) * 5 = 10. A step of 0 gives NaN, which ReadMath ends up
// counting as 0.
double RoundTo(Rounding how, double a, double b)
{
    if (b == 0 || (std::isinf(a) && std::isinf(b))) return std::numeric_limits<double>::quiet_NaN();
    if (std::isinf(a)) return a;
    // An infinite step has no finite multiple but 0, so a finite value goes to 0 with its own
    // sign, or out to the infinity on the side it is rounded towards: up takes 5 to infinity and
    // -5 to -0, while nearest takes both to a zero.
    if (std::isinf(b)) {
        switch (how) {
        case Rounding::Up: return a > 0 ? std::numeric_limits<double>::infinity() : std::copysign(0.0, a);
        case Rounding::Down: return a < 0 ? -std::numeric_limits<double>::infinity() : std::copysign(0.0, a);
        default: return std::copysign(0.0, a);
        }
    }
    // The step's sign has no effect: round(7, -5) and round(7, 5) both give 5.
    const double step = std::fabs(b);
    const double q = a / step;
    switch (how) {
    case Rounding::Up: return std::ceil(q) * step;
    case Rounding::Down: return std::floor(q) * step;
    case Rounding::ToZero: return std::trunc(q) * step;
    // std::round would send halves away from zero; floor(q + 0.5) takes -2.5 to floor(-2) = -2.
    default: return std::floor(q + 0.5) * step;  // halves towards +infinity
    }
}

// A recursive descent reader that computes while it reads and builds no tree. Sum calls Product,
// Product calls Term, and Term comes back to Sum or Function for anything in parentheses, which is
// what gives '*' and '/' their precedence. An empty result means that the failure is already
// recorded on the cursor, so callers pass it up without recording another.
class MathReader {
public:
    explicit MathReader(Cursor& cur) : cur_(cur) {}

    // The function `name` with the cursor on its '('.
    std::optional<Value> Function(std::string_view name, std::size_t start)
    {
        // The guard is a named local so that it lives until this call returns and covers the
        // arguments read meanwhile. Term makes one for plain parentheses too, so both kinds of
        // nesting are held to the same bound.
        const Nesting nesting(cur_);
        if (nesting.TooDeep()) return Fail(start, kShallower);
        cur_.Accept('(');
        cur_.SkipSpace();
        // calc() and round() leave here and never reach Apply: calc() takes a single sum and no
        // commas, and round() may begin with a strategy word that is not a value.
        if (SameWord(name, "calc")) return Close(Sum());
        if (SameWord(name, "round")) return Round();
        std::vector<Value> args;
        // Where each argument begins, parallel to args, so that Apply can point a type error at
        // the argument at fault and not at the function.
        std::vector<std::size_t> starts;
        for (;;) {
            starts.push_back(cur_.pos);
            // Empty parentheses and a trailing comma fail here, since Term finds no value at ')'.
            // Apply can therefore read a[0] before it has checked the count.
            const std::optional<Value> arg = Sum();
            if (!arg) return std::nullopt;
            args.push_back(*arg);
            cur_.SkipSpace();
            if (cur_.Accept(',')) {
                cur_.SkipSpace();
                continue;
            }
            if (!cur_.Accept(')')) return Fail(cur_.pos, kCommaOrClose);
            break;
        }
        return Apply(name, args, starts, start);
    }

private:
    // The caller's own cursor, moved forward as the text is read; it has to outlive the reader.
    Cursor& cur_;
    // Counted over the whole expression, nested functions included, as they share this reader. A
    // group in parentheses costs one term besides those inside it: calc((1 + 2) * 3) takes four.
    int terms_ = 0;

    // Returns nullopt_t so that a caller can record the failure and leave in one return statement.
    std::nullopt_t Fail(std::size_t at, const char* what)
    {
        cur_.Fail(at, what);
        return std::nullopt;
    }

    std::optional<Value> Close(std::optional<Value> inner)
    {
        if (!inner) return std::nullopt;
        cur_.SkipSpace();
        // Sum stops in front of whatever it can't take as an operator, so a sign without its
        // spaces ends up here: calc(1 +2) is refused at the '+'.
        if (!cur_.Accept(')')) return Fail(cur_.pos, kOperator);
        return inner;
    }

    // The arguments' count and types checked, then the function applied.
    std::optional<Value> Apply(std::string_view name, const std::vector<Value>& a,
                               const std::vector<std::size_t>& at, std::size_t start)
    {
        const auto count = [&](std::size_t min, std::size_t max) {
            return a.size() >= min && a.size() <= max;
        };
        // Gives the index of the first argument whose type differs from the first one's. Callers
        // test whether there is an index, not its value; for numbers below, index 0 is a real
        // finding.
        const auto sameType = [&]() -> std::optional<std::size_t> {
            for (std::size_t i = 1; i < a.size(); ++i)
                if (a[i].type != a[0].type) return i;
            return std::nullopt;
        };
        const auto numbers = [&]() -> std::optional<std::size_t> {
            for (std::size_t i = 0; i < a.size(); ++i)
                if (a[i].type != Type::Number) return i;
            return std::nullopt;
        };
        const auto argumentCount = [&]() { return Fail(start, "the right number of arguments"); };
        if (SameWord(name, "min") || SameWord(name, "max") || SameWord(name, "hypot")) {
            if (const auto bad = sameType()) return Fail(at[*bad], kSameType);
            Value r = a[0];
            if (SameWord(name, "hypot")) {
                double sum = 0;
                // The squares drop the type and r keeps it from the first argument: hypot(3%, 4%)
                // is the root of 25, so 5%.
                for (const Value& x : a) sum += x.v * x.v;
                r.v = std::sqrt(sum);
                return r;
            }
            const bool isMin = SameWord(name, "min");
            for (const Value& x : a) {
                // Comparisons with NaN are false, so without this test a NaN argument would be
                // passed over. Once r is NaN it stays so.
                if (std::isnan(x.v) || std::isnan(r.v)) {
                    r.v = std::numeric_limits<double>::quiet_NaN();
                } else if (isMin ? x.v < r.v : x.v > r.v) {
                    r.v = x.v;
                }
            }
            return r;
        }
        if (SameWord(name, "clamp")) {
            if (!count(3, 3)) return argumentCount();
            if (const auto bad = sameType()) return Fail(at[*bad], kSameType);
            const double low = a[0].v;
            const double high = a[2].v;
            if (std::isnan(low) || std::isnan(a[1].v) || std::isnan(high))
                return Value{std::numeric_limits<double>::quiet_NaN(), a[0].type};
            // The lower bound is applied last and wins when the bounds cross: clamp(10, 5, 3) is
            // max(10, min(5, 3)) = 10. NaN is dealt with above because std::min and std::max would
            // give results that depend on the order of their arguments.
            return Value{std::max(low, std::min(a[1].v, high)), a[0].type};
        }
        if (SameWord(name, "mod") || SameWord(name, "rem") || SameWord(name, "atan2")) {
            if (!count(2, 2)) return argumentCount();
            if (const auto bad = sameType()) return Fail(at[*bad], kSameType);
            const double x = a[0].v;
            const double y = a[1].v;
            // The arguments may be of any one type, as the angle depends on their proportion and
            // signs. The result goes from radians to degrees: atan2(1, 1) is 45deg.
            if (SameWord(name, "atan2")) return Value{std::atan2(x, y) / kRadian, Type::Angle};
            if (SameWord(name, "rem")) {
                if (std::isinf(y) && std::isfinite(x)) return Value{x, a[0].type};
                return Value{std::fmod(x, y), a[0].type};
            }
            // With an infinite divisor x is its own remainder if the signs agree. If they don't,
            // adding y as below would give an infinity, so the result is NaN.
            if (std::isinf(y) && std::isfinite(x)) {
                const bool sameSign = x == 0 || std::signbit(x) == std::signbit(y);
                return Value{sameSign ? x : std::numeric_limits<double>::quiet_NaN(), a[0].type};
            }
            const double r = std::fmod(x, y);
            // fmod takes the dividend's sign, which rem() keeps, while mod() takes the divisor's:
            // for mod(-7, 3) fmod gives -1 and adding 3 gives 2, where rem(-7, 3) stays -1.
            return Value{r != 0 && std::signbit(r) != std::signbit(y) ? r + y : r, a[0].type};
        }
        if (SameWord(name, "sin") || SameWord(name, "cos") || SameWord(name, "tan")) {
            if (!count(1, 1)) return argumentCount();
            if (a[0].type == Type::Percentage) return Fail(at[0], kNumberOrAngle);
            // A plain number is already in radians, while angles are held in degrees and need
            // converting: sin(30deg) is 0.5, but sin(30) is the sine of 30 radians.
            const double radians = a[0].type == Type::Angle ? a[0].v * kRadian : a[0].v;
            const double r = SameWord(name, "sin")   ? std::sin(radians)
                             : SameWord(name, "cos") ? std::cos(radians)
                                                     : std::tan(radians);
            return Value{r, Type::Number};
        }
        if (SameWord(name, "abs") || SameWord(name, "sign")) {
            if (!count(1, 1)) return argumentCount();
            const double x = a[0].v;
            if (SameWord(name, "abs")) return Value{std::fabs(x), a[0].type};
            // Zero and NaN are returned as they are, so a negative zero keeps its sign for a later
            // division.
            return Value{std::isnan(x) ? x : x > 0 ? 1.0 : x < 0 ? -1.0 : x, Type::Number};
        }
        // The rest take numbers only.
        if (const auto bad = numbers()) return Fail(at[*bad], kNumber);
        const double x = a[0].v;
        if (SameWord(name, "asin") || SameWord(name, "acos") || SameWord(name, "atan")) {
            if (!count(1, 1)) return argumentCount();
            const double r = SameWord(name, "asin")   ? std::asin(x)
                             : SameWord(name, "acos") ? std::acos(x)
                                                      : std::atan(x);
            // Outside -1..1 asin and acos give NaN, which is carried on like any other value.
            return Value{r / kRadian, Type::Angle};
        }
        if (SameWord(name, "pow")) {
            if (!count(2, 2)) return argumentCount();
            return Value{std::pow(x, a[1].v), Type::Number};
        }
        if (SameWord(name, "log")) {
            if (!count(1, 2)) return argumentCount();
            // Divide is needed because a base of 1 has a logarithm of 0: log(8, 1) becomes
            // infinity and log(1, 1) NaN.
            return Value{a.size() == 2 ? Divide(std::log(x), std::log(a[1].v)) : std::log(x), Type::Number};
        }
        if (!count(1, 1)) return argumentCount();
        // Whatever name is left counts as exp. A function added to kFunctions needs its own branch
        // above, or it would be computed as exp without an error.
        return Value{SameWord(name, "sqrt") ? std::sqrt(x) : std::exp(x), Type::Number};
    }

    // round([nearest | up | down | to-zero ,]? A [, B]?), the cursor after '('.
    std::optional<Value> Round()
    {
        Rounding how = Rounding::Nearest;
        const std::size_t wordStart = cur_.pos;
        const std::string_view word = IsLetter(cur_.Peek()) ? cur_.Word() : std::string_view{};
        constexpr std::array<std::pair<std::string_view, Rounding>, 4> kStrategies{
            {{"nearest", Rounding::Nearest},
             {"up", Rounding::Up},
             {"down", Rounding::Down},
             {"to-zero", Rounding::ToZero}}};
        bool strategy = false;
        for (const auto& [name, rounding] : kStrategies) {
            // A word followed by '(' is a function call and so belongs to the first argument, not
            // to the strategy.
            if (!cur_.At('(') && SameWord(word, name)) {
                how = rounding;
                strategy = true;
            }
        }
        if (strategy) {
            cur_.SkipSpace();
            if (!cur_.Accept(',')) return Fail(cur_.pos, "','");
            cur_.SkipSpace();
        } else {
            // The word may be the start of A, as in round(pi, 0.5), so it is given back for Sum to
            // read again.
            cur_.pos = wordStart;
        }
        const std::size_t aStart = cur_.pos;
        const std::optional<Value> a = Sum();
        if (!a) return std::nullopt;
        cur_.SkipSpace();
        // The step may be left out for a number, where it is 1. A percentage or an angle has no
        // such default and is refused without a step.
        Value b{1, Type::Number};
        if (cur_.Accept(',')) {
            cur_.SkipSpace();
            const std::size_t bStart = cur_.pos;
            const std::optional<Value> step = Sum();
            if (!step) return std::nullopt;
            if (step->type != a->type) return Fail(bStart, kSameType);
            b = *step;
            cur_.SkipSpace();
        } else if (a->type != Type::Number) {
            return Fail(cur_.pos, "',' and a step of the same type");
        }
        if (!cur_.Accept(')')) return Fail(cur_.pos, kCommaOrClose);
        (void)aStart;
        return Value{RoundTo(how, a->v, b.v), a->type};
    }

    // Adds and subtracts from left to right over products, so calc(2 + 3 * 4) is 14. It leaves the
    // cursor right after the last operand, before any white space, and callers skip that space
    // themselves.
    std::optional<Value> Sum()
    {
        std::optional<Value> left = Product();
        if (!left) return std::nullopt;
        for (;;) {
            const std::size_t before = cur_.pos;
            cur_.SkipSpace();
            const bool spaceBefore = cur_.pos > before;
            const char op = cur_.Peek();
            // A sign is an operator here when white space stands on both sides. The length is
            // tested before the next character is read, so a text that ends in a sign doesn't read
            // past its end.
            if (!spaceBefore || (op != '+' && op != '-') || cur_.pos + 1 >= cur_.text.size() ||
                !IsSpace(cur_.text[cur_.pos + 1])) {
                cur_.pos = before;
                return left;
            }
            ++cur_.pos;
            cur_.SkipSpace();
            const std::size_t rightStart = cur_.pos;
            const std::optional<Value> right = Product();
            if (!right) return std::nullopt;
            if (right->type != left->type) return Fail(rightStart, kSameType);
            left->v = op == '+' ? left->v + right->v : left->v - right->v;
        }
    }

    // Works from left to right, so 12 / 2 * 3 is 18. The space it skipped is given back when no
    // operator follows, because Sum has to see that space before a '+' or '-'.
    std::optional<Value> Product()
    {
        std::optional<Value> left = Term();
        if (!left) return std::nullopt;
        for (;;) {
            const std::size_t before = cur_.pos;
            cur_.SkipSpace();
            const char op = cur_.Peek();
            if (op != '*' && op != '/') {
                cur_.pos = before;
                return left;
            }
            ++cur_.pos;
            cur_.SkipSpace();
            const std::size_t rightStart = cur_.pos;
            const std::optional<Value> right = Term();
            if (!right) return std::nullopt;
            if (op == '*') {
                if (left->type != Type::Number && right->type != Type::Number)
                    return Fail(rightStart, kNumber);
                // At least one side is a plain number here, and the result takes the type of the
                // other: 2 * 30% is 60%.
                const Type type = left->type == Type::Number ? right->type : left->type;
                left = Value{left->v * right->v, type};
            } else if (right->type == Type::Number) {
                left->v = Divide(left->v, right->v);
            } else if (right->type == left->type) {  // 50rad / 1deg: a number
                // Both angles are in degrees by now, so the units cancel whatever they were: 1turn
                // / 90deg is 360 / 90 = 4.
                left = Value{Divide(left->v, right->v), Type::Number};
            } else {
                return Fail(rightStart, kNumber);
            }
        }
    }

    std::optional<Value> Term()
    {
        const std::size_t start = cur_.pos;
        if (++terms_ > MaxMathTerms) return Fail(start, kShorter);
        if (cur_.Accept('(')) {
            const Nesting nesting(cur_);
            if (nesting.TooDeep()) return Fail(start, kShallower);
            cur_.SkipSpace();
            return Close(Sum());
        }
        // A '-' directly before a letter opens a word, which is how -infinity gets here. It is no
        // minus sign for constants, so -pi is not read as pi negated, while -5 goes on to
        // ReadNumber.
        const bool word = IsLetter(cur_.Peek()) ||
                          (cur_.At('-') && start + 1 < cur_.text.size() && IsLetter(cur_.text[start + 1]));
        if (word) {
            const std::string_view name = cur_.Word();
            if (cur_.At('(')) {
                if (!IsMathFunction(name)) return Fail(start, kValue);
                return Function(name, start);
            }
            constexpr double kInfinity = std::numeric_limits<double>::infinity();
            if (SameWord(name, "e")) return Value{std::numbers::e};
            if (SameWord(name, "pi")) return Value{std::numbers::pi};
            if (SameWord(name, "infinity")) return Value{kInfinity};
            if (SameWord(name, "-infinity")) return Value{-kInfinity};
            if (SameWord(name, "nan")) return Value{std::numeric_limits<double>::quiet_NaN()};
            // The constants are tested first, so a channel keyword could not replace one of them.
            if (const std::optional<double> bound = BoundValue(cur_.bindings, name)) return Value{*bound};
            return Fail(start, kValue);
        }
        const std::optional<Number> number = ReadNumber(cur_);
        if (!number) return Fail(start, kValue);
        // A literal too large for a double is refused instead of becoming an infinity; an infinity
        // has to be written as the word or come out of the arithmetic.
        if (number->tooLarge) return Fail(start, "a number of at most about 1.8e308 in size");
        if (cur_.Accept('%')) return Value{number->value, Type::Percentage};
        if (StartsUnit(cur_)) {
            const std::size_t unitStart = cur_.pos;
            const std::string_view unit = cur_.Word();
            for (const AngleUnit& angle : kAngleUnits)
                if (SameWord(unit, angle.name)) return Value{number->value * angle.degrees, Type::Angle};
            return Fail(unitStart, "an angle unit (deg, grad, rad or turn)");
        }
        return Value{number->value};
    }
};

// Order doesn't matter, but the count does: a size larger than the list would leave empty names at
// the end.
constexpr std::array<std::string_view, 21> kFunctions{
    "calc", "min",  "max",   "clamp", "round", "mod",   "rem", "sin", "cos", "tan", "asin",
    "acos", "atan", "atan2", "pow",   "sqrt",  "hypot", "log", "exp", "abs", "sign"};

// A NaN counts as 0; an infinity stays, for the component to clamp (a hue
// takes it as 0).
double NotNan(double v) { return std::isnan(v) ? 0 : v; }

}  // namespace

bool IsMathFunction(std::string_view name)
{
    for (const std::string_view f : kFunctions)
        if (SameWord(name, f)) return true;
    return false;
}

// Evaluates one outermost function and hands it on as a token like a literal's, so that calc(50%)
// and 50% look the same to the code that takes components. The name must be one that
// IsMathFunction accepts, with the cursor on its '('. The term count starts afresh with each call.
std::optional<Token> ReadMath(Cursor& cur, std::string_view name, std::size_t start)
{
    MathReader reader(cur);
    const std::optional<Value> value = reader.Function(name, start);
    if (!value) return std::nullopt;
    Token token;
    token.start = start;
    // NaN is replaced here and not inside the expression, where it must spread: calc(0 / 0 + 5)
    // gives 0, not 5.
    token.value = NotNan(value->v);
    switch (value->type) {
    case Type::Number: token.kind = Kind::Number; break;
    case Type::Percentage: token.kind = Kind::Percentage; break;
    case Type::Angle:
        token.kind = Kind::Dimension;
        // The value is already in degrees, whatever unit the text used. No unit stands in the text
        // for the result, so unitStart points at the function's name.
        token.unit = "deg";
        token.unitStart = start;
        break;
    }
    return token;
}

}  // namespace tonegrid::colourtext::detail
