/*
 * Turns tables of special cases into calls and judges what comes back. The values of a case are
 * encoded for the export's precision, placed among other elements and evaluated under the caller's
 * state. Results, status and the flags of both units must then all agree, and the first failing
 * place is the one reported for a case.
 */
#include "harness/cases.h"

#include <algorithm>
#include <stdexcept>

namespace qvx::test {
namespace {

constexpr int widestBlock = 16;

uint64_t patternOf(const Value& value, Precision p) {
    if (value.kind == Value::Kind::Pattern) return value.patterns[p == Precision::Single ? 0 : 1];
    return encode(p, value.number.in(p));
}

// Parts beyond those the function takes stay zero. A case with the wrong number of parts is a
// mistake in the table and throws.
ArgumentBits argumentsOf(const Export& function, const std::vector<Value>& values) {
    if (std::ssize(values) != function.shape().argumentParts())
        throw std::invalid_argument("wrong number of arguments");
    ArgumentBits arguments{};
    std::ranges::transform(values, arguments.begin(), [&](const Value& v) { return patternOf(v, function.precision); });
    return arguments;
}

bool matches(const Export& function, uint64_t result, const Value& expected) {
    const Precision p = function.precision;
    if (expected.kind == Value::Kind::AnyNaN) return std::isnan(decode(p, result));
    if (expected.kind != Value::Kind::About) return result == patternOf(expected, p);

    const double x = expected.number.in(p);
    // Never less than the least normal number, so zero and subnormal values still have a usable
    // exponent and last place.
    const long double size = std::max<long double>(std::abs(x), std::ldexp(1.0L, 1 - maxExponent(p)));
    const long double lastPlace = std::ldexp(1.0L, std::ilogb(size) - fractionWidth(p));
    // With a limit of 4 that is not relative, this allows 4 + 1 = 5 last places. A NaN fails, as
    // every comparison with it is false, and so does an infinity.
    return std::abs(decode(p, result) - static_cast<long double>(x)) <=
           function.limit * (function.relative ? size : lastPlace) + lastPlace;
}

unsigned flagOf(Status warning) {
    switch (warning) {
        case StatusOutOfDomain:
            return invalidFlag;
        case StatusPole:
            return divideByZeroFlag;
        case StatusResultOverflow:
            return overflowFlag | inexactFlag;
        case StatusResultUnderflow:
            return underflowFlag | inexactFlag;
        default:
            return 0;
    }
}

// The case as element `place` of `count`.
testing::AssertionResult holds(const Export& function, const Case& c, int place, int count,
                               const Conditions& conditions) {
    const Shape& shape = function.shape();
    const ArgumentBits arguments = argumentsOf(function, c.arguments);
    // Seeded by the place, so a failing case meets the same company when it is run again.
    Random random(place);
    // Under another value the usual elements might warn, so there the case is its own company.
    auto elements = shape.takesValue || conditions.company == Company::Copies
                        ? std::vector(count, arguments)
                        : function.draw(function.family->usual, random, count);
    elements[place] = arguments;

    const Evaluation got = evaluate(function, elements, conditions.caller);
    // Flags given by the case replace those of its status, even when it gives none. What this
    // processor cannot raise is then taken out.
    const unsigned flags = c.x87Flags.value_or(flagOf(c.status)) & x87FlagsRaisedHere();
    const unsigned sseFlags = got.state.sse & allFlags;
    // The wanted flags must be among those raised. Others may be raised as well, unless the case
    // lists them as absent.
    bool right = got.status == c.status && (got.state.x87Flags & flags) == flags &&
                 (sseFlags & c.sseFlags) == c.sseFlags && (got.state.x87Flags & c.x87Absent) == 0 &&
                 (sseFlags & c.sseAbsent) == 0;
    ResultBits expected{};
    for (int i = 0; i < shape.resultParts(); ++i) {
        right = right && matches(function, got.results[place][i], c.results.at(i));
        // Serves only the failure message, where any NaN is shown as one particular quiet NaN.
        expected[i] = c.results.at(i).kind == Value::Kind::AnyNaN ? patternOf(quietNaN, function.precision)
                                                                  : patternOf(c.results[i], function.precision);
    }
    if (right) return testing::AssertionSuccess();
    const Precision p = function.precision;
    return testing::AssertionFailure() << function.name << " of "
                                       << describe(p, arguments.data(), shape.argumentParts()) << " as element "
                                       << place << " of " << count << "\n  gave     "
                                       << describe(p, got.results[place].data(), shape.resultParts()) << ", status "
                                       << got.status << ", x87 flags " << got.state.x87Flags << ", SSE flags "
                                       << sseFlags << "\n  expected "
                                       << describe(p, expected.data(), shape.resultParts()) << ", status " << c.status
                                       << ", x87 flags " << flags << " and none of " << c.x87Absent << ", SSE flags "
                                       << c.sseFlags << " and none of " << c.sseAbsent;
}

}  // namespace

unsigned x87FlagsRaisedHere() {
    static const unsigned flags = [] {
        // The probe starts from a fresh state, so a denormal flag that was already up is not
        // mistaken for its own. The caller's state is loaded again afterwards.
        const FpState own = FpState::current();
        FpState{}.load();
        const double tiny = 0x1p-1074;
        // Loading a subnormal binary64 number converts it to the wider register format, which is
        // what raises the denormal flag. The store pops it, leaving the stack as it was.
        asm volatile("fldl %0; fstp %%st(0)" : : "m"(tiny));
        const bool raisesDenormal = (FpState::current().x87Flags & denormalFlag) != 0;
        own.load();
        return raisesDenormal ? allFlags : allFlags & ~denormalFlag;
    }();
    return flags;
}

Value operator-(Value value) {
    // Both the number and the patterns change sign, since the kind decides later which is read.
    // Flipping the bit also works for NaNs and keeps their payload.
    value.number = {-value.number.single, -value.number.wide};
    value.patterns = {value.patterns[0] ^ signPattern(Precision::Single),
                      value.patterns[1] ^ signPattern(Precision::Double)};
    return value;
}

void expectCases(const std::string& pattern, const std::vector<Case>& cases, const Conditions& conditions) {
    for (const Export* function : exportsMatching(pattern)) {
        for (const Case& c : cases) {
            auto result = testing::AssertionSuccess();
            if (conditions.route != Route::InBlock) result = holds(*function, c, 0, 1, conditions);
            // Stops at the first failure, so one wrong case gives one message and not 16. A case
            // that failed alone is not tried in a block.
            for (int place = 0; result && conditions.route != Route::Alone && place < widestBlock; ++place) {
                result = holds(*function, c, place, widestBlock, conditions);
            }
            EXPECT_TRUE(result);
        }
    }
}

Evaluation evaluateValues(const Export& function, const std::vector<std::vector<Value>>& elements,
                          const FpState& caller) {
    std::vector<ArgumentBits> arguments(elements.size());
    std::ranges::transform(elements, arguments.begin(),
                           [&](const auto& values) { return argumentsOf(function, values); });
    return evaluate(function, arguments, caller);
}

}  // namespace qvx::test
