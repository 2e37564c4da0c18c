// Tables of special cases: (arguments, results, status).
#pragma once

#include <gtest/gtest.h>

#include "harness/library.h"

namespace qvx::test {

// One part of an argument or a result. A plain number is rounded to the export's precision, and a result must then
// match bit for bit, so 0.0 is not -0.0.
struct Value {
    enum class Kind { Number, Pattern, About, AnyNaN };

    Kind kind = Kind::Number;
    PerPrecision number = 0;
    std::array<uint64_t, 2> patterns{};  // for binary32 and binary64

    Value(double x) : number(x) {}  // NOLINT(google-explicit-constructor)
    Value(Kind how, PerPrecision x, std::array<uint64_t, 2> bits = {}) : kind(how), number(x), patterns(bits) {}
};

inline Value bits(uint64_t binary32, uint64_t binary64) { return {Value::Kind::Pattern, 0, {binary32, binary64}}; }
inline Value bits(uint64_t pattern) { return bits(pattern, pattern); }
inline Value number(double binary32, double binary64) { return {Value::Kind::Number, {binary32, binary64}}; }
// A finite result within the bound of the export's class, and one last place, of x.
inline Value about(double x) { return {Value::Kind::About, x}; }
inline Value about(double binary32, double binary64) { return {Value::Kind::About, {binary32, binary64}}; }

inline const Value anyNaN{Value::Kind::AnyNaN, 0};
inline const Value defaultNaN = bits(0xFFC00000, 0xFFF8000000000000);
// The same payload in all four, so that each is another one made quiet, or with its sign changed.
inline const Value quietNaN = bits(0x7FC00001, 0x7FF8000000000001);
inline const Value signallingNaN = bits(0x7F800001, 0x7FF0000000000001);
inline const Value negativeQuietNaN = bits(0xFFC00001, 0xFFF8000000000001);
inline const Value negativeSignallingNaN = bits(0xFF800001, 0xFFF0000000000001);
inline const Value largest = bits(0x7F7FFFFF, 0x7FEFFFFFFFFFFFFF);
inline const Value leastNormal = bits(0x00800000, 0x0010000000000000);
inline const Value leastSubnormal = bits(1);

// The same with the other sign.
Value operator-(Value value);

struct Case {
    std::vector<Value> arguments;
    std::vector<Value> results;
    Status status = StatusOk;
    // x87 flags that must be raised. If not given, it is that of the warning.
    std::optional<unsigned> x87Flags = {};
    // SSE flags that must be raised; they stay in the register only where the guard left the SSE modes alone.
    unsigned sseFlags = 0;
    // Flags that the call must not raise, in either unit.
    unsigned x87Absent = 0;
    unsigned sseAbsent = 0;
};

enum class Route { Alone, InBlock, Both };

// The other elements of a block: usual arguments, or copies of the case, so that none raises a flag of its own.
enum class Company { Usual, Copies };

struct Conditions {
    Route route = Route::Both;
    FpState caller = {};
    Company company = Company::Usual;
};

inline Conditions under(uint32_t sseModes) { return {.caller = {.sse = sseModes}}; }
inline Conditions amongCopies(Route route = Route::Both) { return {.route = route, .company = Company::Copies}; }

// Runs each case on each export that the pattern matches (see exportsMatching): as a lone element, and in every place
// of a full block of usual elements (or of its own copies).
void expectCases(const std::string& pattern, const std::vector<Case>& cases, const Conditions& conditions = {});

// The x87 flags that this processor raises. An emulated unit may never raise the denormal flag, and there no case can
// ask for it.
unsigned x87FlagsRaisedHere();

// For the tests that need a call of their own: the elements, each a list of argument parts.
Evaluation evaluateValues(const Export& function, const std::vector<std::vector<Value>>& elements,
                          const FpState& caller = {});

}  // namespace qvx::test
