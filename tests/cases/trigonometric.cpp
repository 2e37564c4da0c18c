/*
 * Pins the results, status codes and x87 flags of the sine, cosine and tangent exports, and then
 * which of two routes an element takes: a fast path or the slower element path. Since the route
 * cannot be observed directly, the tests read it from the x87 flags or from a witness, an argument
 * whose result bits differ between the routes. The helpers alone and onElementPath supply the two
 * reference results for that. The last tests call the kernels under a changed x87 control word, in
 * a child process where a trap is expected.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <numbers>

#include "harness/cases.h"

namespace qvx::test {
namespace {

constexpr double large = 200000;  // beyond every fast path

TEST(Trigonometric, Infinities) {
    for (const double x : {inf, -inf}) {
        expectCases("(Sin|Cos|Tan)_..f_", {{{x}, {defaultNaN}, StatusOutOfDomain}});
        expectCases("SinCos", {{{x}, {defaultNaN, defaultNaN}, StatusOutOfDomain}});
        expectCases("CIS", {{{x}, {defaultNaN, defaultNaN}}});
    }
}

TEST(Trigonometric, NaNs) {
    expectCases("(Sin|Cos|Tan)_32f_",
                {{{quietNaN}, {quietNaN}}, {{negativeSignallingNaN}, {negativeQuietNaN}, StatusOk, invalidFlag}});
    expectCases("(SinCos|CIS)_32f", {{{signallingNaN}, {quietNaN, quietNaN}, StatusOk, invalidFlag}});
    expectCases("(Sin|Cos)_64f_", {{{quietNaN}, {defaultNaN}}, {{signallingNaN}, {defaultNaN}, StatusOk, invalidFlag}});
    expectCases("(SinCos|CIS)_64f", {{{signallingNaN}, {defaultNaN, defaultNaN}, StatusOk, invalidFlag}});
    // Tan_64f_ reports a NaN as out of domain, where the functions above return StatusOk for a
    // signalling one. The two rows differ in the flag: a quiet NaN must raise none.
    expectCases("Tan_64f_", {{{quietNaN}, {defaultNaN}, StatusOutOfDomain, 0},
                             {{signallingNaN}, {defaultNaN}, StatusOutOfDomain, invalidFlag}});
}

TEST(Trigonometric, NoFlagForAQuietNaNOrFromCis) {
    for (const Export* function : exportsMatching("(Sin|Cos|Tan|SinCos)_..f_|CIS")) {
        EXPECT_EQ(evaluateValues(*function, {{quietNaN}}).state.x87Flags, 0) << function->name;
    }
    for (const Export* cis : exportsMatching("CIS")) EXPECT_EQ(evaluateValues(*cis, {{inf}}).state.x87Flags, 0);
}

TEST(Trigonometric, Zeros) {
    expectCases("(Sin|Tan)_..f_", {{{0}, {0}}});
    expectCases("Sin_32f_A24|Tan_32f_A11|Tan_64f_", {{{-0.0}, {-0.0}}});
    // These kernels lose the sign of -0.0, and those of the previous line keep it. A change of
    // algorithm that moves a kernel from one group to the other shows up here.
    expectCases("Sin_32f_A.1|Sin_64f_|Tan_32f_A2", {{{-0.0}, {0}}});
    expectCases("Cos_32f_A11", {{{0}, {about(1)}}});
    expectCases("Cos_32f_A2|Cos_64f_", {{{0}, {1}}, {{-0.0}, {1}}});
    expectCases("SinCos_(32f|64f_A50)",
                {{{0}, {0, 1}}, {{-0.0}, {-0.0, 1}}, {{-leastSubnormal}, {-leastSubnormal, 1}}});
    expectCases("SinCos_64f_A(26|53)", {{{-0.0}, {0, 1}}});
    expectCases("CIS_32fc", {{{-0.0}, {1, -0.0}}});
    expectCases("CIS_64fc", {{{-0.0}, {1, 0}}});
}

TEST(Trigonometric, TheElementPathKeepsTinyArguments) {
    for (const Export* function : exportsMatching("(Sin|Tan|SinCos)_..f_")) {
        const Precision p = function->precision;
        // In order: -0.0, the smallest negative subnormal, the number just below 2^-126, and a
        // pattern that is subnormal in both precisions, 2^-127 in single. For each, the sine and
        // tangent round to the argument itself.
        for (const uint64_t x : {signPattern(p), signPattern(p) + 1, encode(p, 0x1p-126) - 1, uint64_t{1} << 22}) {
            // The seven large neighbours force element 0 off the fast path, whose treatment of
            // tiny arguments may differ.
            std::vector<ArgumentBits> block(8, {encode(p, large)});
            block[0] = {x};
            // With both denormal modes on, SSE arithmetic on a subnormal would yield zero, so the
            // bits survive only if the element path avoids it.
            const auto got = evaluate(*function, block, {.sse = 0u | sseNearest | flushToZero | denormalsAreZero});
            EXPECT_EQ(got.results[0][0], x) << function->name;
        }
    }
}

TEST(Trigonometric, HardArguments) {
    const Value halfPi = std::numbers::pi / 2;
    const Value closest = number(16367173 * 0x1p72, 6381956970095103 * 0x1p797);  // to a multiple of pi/2
    // The single nearest to pi/2 lies above it and the double nearest to it lies below, hence the
    // opposite signs of the two expected values.
    expectCases("Cos_(32f_A2|64f_A5)", {{{halfPi}, {about(-4.37113900e-8, 6.123233995736766e-17)}}});
    expectCases("Tan_..f_", {{{halfPi}, {about(-22877332.4, 1.633123935319537e16)}},
                             {{closest}, {about(-619283319, -2.133485385753704e+18)}},
                             {{largest}, {about(-0.61179795, -0.004962015874444895)}}});
    expectCases("Cos_..f_", {{{closest}, {about(-1.6147698e-09, -4.687165924254628e-19)}}});
    expectCases("Sin_..f_", {{{-largest}, {about(0.521876523, -0.004961954789184062)}}});
}

// ---- Which elements take which route

// The fast paths leave the x87 unit alone, and the element path does not.
TEST(Trigonometric, EndsOfTheFastRanges) {
    const std::vector<std::pair<const char*, double>> firstOnElementPath{
        {"Sin_32f_A11", 4000 + 0x1p-12},
        {"Sin_32f_A2|(Cos|Tan|SinCos)_32f_|CIS_32fc", 10000 + 0x1p-10},
        {"(Sin|Cos|SinCos)_64f_A26", 90112.0625},
        {"(Sin|Cos)_64f_A5|SinCos_64f_A53|CIS_64fc", 90112},
        {"Tan_64f_A(26|50)|SinCos_64f_A50", 128000.0625}};
    for (const auto& [pattern, x] : firstOnElementPath) {
        for (const Export* function : exportsMatching(pattern)) {
            // Within one sign the bit patterns grow with the magnitude, so first - 1 is the
            // neighbour closer to zero. For Sin_32f_A11, first is -(4000 + 2^-12) and first - 1 is
            // exactly -4000, as singles are 2^-12 apart there. Negative arguments show that the
            // limit applies to the magnitude.
            const uint64_t first = encode(function->precision, -x);
            EXPECT_EQ(evaluate(*function, {{first - 1}}).state.x87Flags, 0) << function->name;
            EXPECT_EQ(evaluate(*function, {{first}}).state.x87Flags, inexactFlag) << function->name;
        }
    }
}

// The results of `count` copies of x, of which one is replaced by another argument.
std::vector<ResultBits> resultsAround(const Export& function, ArgumentBits x, int count, int place, double other) {
    std::vector elements(count, x);
    elements[place] = {encode(function.precision, other)};
    return evaluate(function, elements).results;
}

ResultBits alone(const Export& function, ArgumentBits x) { return evaluate(function, {x}).results[0]; }
// Elements 0 and 1 share a block at each size used below (2, 4 and 8), and eight elements fill the
// largest one. With fewer, x could fall into a tail and come back from the fast path.
ResultBits onElementPath(const Export& function, ArgumentBits x) { return resultsAround(function, x, 8, 1, large)[0]; }

// A usual argument whose result shows which route it took.
ArgumentBits findWitness(const Export& function, auto showsRoute) {
    Random random;
    const auto candidates = function.draw(function.family->usual, random, 50000);
    const auto found = std::ranges::find_if(candidates, showsRoute);
    // Without a witness both routes would satisfy the comparisons and the test would prove
    // nothing, so this fails loudly.
    if (found == candidates.end()) throw std::runtime_error("the routes of " + function.name + " do not differ");
    return *found;
}

TEST(Trigonometric, ASpecialElementTakesItsBlockAlongButNotItsTail) {
    struct Blocks {
        const char* pattern;
        int size;
        int tailFrom;
    };
    // 23 leaves a remainder at each block size: 7 for 8, 3 for 4 and 1 for 2. Tan_32f_A11 is
    // listed with its tail from 16, although another block of 4 would fit before 20.
    constexpr int count = 23;
    for (const auto& [pattern, size, tailFrom] : {Blocks{"(Sin|Cos|SinCos)_32f_|CIS_32fc", 8, 16},
                                                  {"Tan_32f_A11", 4, 16},
                                                  {"Tan_32f_A2|(Sin|Cos|SinCos)_64f_|CIS_64fc", 4, 20},
                                                  {"Tan_64f_A(26|50)", 2, 22}}) {
        for (const Export* f : exportsMatching(pattern)) {
            const ArgumentBits x = findWitness(*f, [&](auto y) { return alone(*f, y) != onElementPath(*f, y); });
            for (int special = 0; special < count; ++special) {
                const auto results = resultsAround(*f, x, count, special, large);
                for (int i = 0; i < count; ++i) {
                    if (i == special) continue;
                    // With size 8 and the special element at 10, elements 8 to 15 must match the
                    // element path, and 0 to 7 and 16 to 22 the result alone. A special element in
                    // the tail, say at 17, takes no other along.
                    const bool takenAlong = i < tailFrom && i / size == special / size;
                    ASSERT_EQ(results[i], takenAlong ? onElementPath(*f, x) : alone(*f, x))
                        << f->name << ": element " << i << " with a special one at " << special;
                }
            }
        }
    }
}

TEST(TanA53, LeavesThePairFormulaFromASpecialElementToTheEndOfTheChunk) {
    const Export& tan = exportNamed("Tan_64f_A53");
    // Beside a zero, whose denominator is 1, the pair formula is numerator * (1 / denominator).
    const auto inPair = [&](ArgumentBits x) { return evaluate(tan, {x, {}}).results[0]; };
    const ArgumentBits x = findWitness(tan, [&](auto y) { return inPair(y) != alone(tan, y); });
    std::vector<ArgumentBits> elements(260);
    // The odd elements stay zero, so each pair is {x, 0}, just as in inPair, until element 5 is
    // made special.
    for (int i = 0; i < 260; i += 2) elements[i] = x;
    elements[5] = {encode(Precision::Double, large)};
    const auto results = evaluate(tan, elements).results;
    // The chunk ends at 256. Elements 0 and 2 precede the special one and 256 and 258 open the
    // next chunk, so they still use the pair formula; 6 and 254 lie between and must not. Element
    // 4 is the partner of the special one and is not compared.
    for (const int i : {0, 2, 256, 258}) EXPECT_EQ(results[i], inPair(x)) << i;
    for (const int i : {6, 254}) EXPECT_EQ(results[i], alone(tan, x)) << i;
}

TEST(TanA53, HandsOnBothElementsOfAPairFrom128000) {
    const Export& tan = exportNamed("Tan_64f_A53");
    const Export& otherClass = exportNamed("Tan_64f_A50");
    const ArgumentBits x = findWitness(tan, [&](auto y) { return alone(tan, y) != onElementPath(otherClass, y); });
    EXPECT_EQ(resultsAround(tan, x, 2, 1, 128000)[0], onElementPath(otherClass, x));
    // Doubles just below 128000 are 2^-36 apart, so this is the last partner that must not send x
    // to the element path of the other class.
    EXPECT_NE(resultsAround(tan, x, 2, 1, 128000 - 0x1p-36)[0], onElementPath(otherClass, x));
}

// ---- The kernels that mask the x87 exceptions for their element path

constexpr const char* maskingKernels = "Tan_64f_|SinCos_64f_A50";

TEST(MaskedElementPath, GivesTheCallerItsExceptionMasksBack) {
    for (const Export* function : exportsMatching(maskingKernels)) {
        // Invalid, divide-by-zero and overflow are unmasked. One of the two words is the kernel's target already.
        for (const uint16_t word : {0x0272, 0x0372}) {
            // Neither argument raises an unmasked exception: large sets only the inexact flag and
            // a quiet NaN sets none. The call therefore returns, and its control word can be
            // inspected.
            for (const Value& special : {Value(large), quietNaN}) {
                // Nine elements fill at least one block of 2, 4 or 8 and leave one over.
                for (const size_t count : {1, 9}) {
                    const std::vector<std::vector<Value>> elements(count, {special});
                    const Evaluation got = evaluateValues(*function, elements, {.x87Control = word});
                    EXPECT_EQ(got.state.x87Control, word) << function->name;
                    EXPECT_EQ(got.results, evaluateValues(*function, elements).results) << function->name;
                }
            }
        }
    }
}

// Whether the call delivers an x87 exception before it returns, and not at the caller's next x87 instruction. It is
// made in a child process, which the exception ends.
bool trapsDuringCall(const Export& function, const std::vector<std::vector<Value>>& elements, uint16_t x87Control) {
    const pid_t child = fork();
    if (child == 0) {
        // Exit status 0 means that the handler ran, and 1 below that the call came back without a
        // trap. _Exit skips the exit handlers and stream flushing, so the child does not repeat
        // output that the parent has buffered, and the handler never returns into the faulting
        // instruction.
        std::signal(SIGFPE, [](int) { std::_Exit(0); });
        evaluateValues(function, elements, {.x87Control = x87Control});
        std::_Exit(1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(MaskedElementPath, DeliversAnExceptionThatTheCallerUnmasksDuringTheCall) {
    // A probe with a plain overflow, as e^1000 exceeds the double range. The x87 flag bits and
    // mask bits share their positions, so clearing the flag's bit in the control word unmasks that
    // exception.
    if (!trapsDuringCall(exportNamed("Exp_64f_A53"), {{1000}}, 0x027F & ~overflowFlag)) {
        GTEST_SKIP() << "This processor does not deliver unmasked x87 exceptions, not even from a report";
    }
    for (const Export* function : exportsMatching(maskingKernels)) {
        for (const uint16_t word : {0x0272, 0x0372}) {
            // Both are invalid operations, which both words unmask, so each call has to trap.
            for (const Value& special : {Value(inf), signallingNaN}) {
                for (const size_t count : {1, 9}) {
                    EXPECT_TRUE(trapsDuringCall(*function, std::vector(count, std::vector{special}), word))
                        << function->name << " under " << std::hex << word << ", count " << count;
                }
            }
        }
    }
}

TEST(MaskedElementPath, KeepsTheFlagsOfTheCallerAndOfEarlierReports) {
    for (const Export* function : exportsMatching(maskingKernels)) {
        const FpState caller{.x87Flags = divideByZeroFlag | underflowFlag};
        EXPECT_EQ(evaluateValues(*function, {{1}, {large}}, caller).state.x87Flags, caller.x87Flags | inexactFlag)
            << function->name;
        // The infinity reports invalid first, and the later work on large must add inexact without
        // wiping that report.
        EXPECT_EQ(evaluateValues(*function, {{inf}, {1}, {large}}).state.x87Flags, invalidFlag | inexactFlag)
            << function->name;
        // Arithmetic on what the reduction makes of this argument would raise other flags.
        EXPECT_EQ(evaluateValues(*function, {{1}, {largest}}).state.x87Flags, inexactFlag) << function->name;
    }
}

}  // namespace
}  // namespace qvx::test
