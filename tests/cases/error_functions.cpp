#include "harness/cases.h"

namespace qvx::test {
namespace {

const Value justAboveOne = bits(0x3F800001, 0x3FF0000000000001);
const Value justBelowOne = bits(0x3F7FFFFF, 0x3FEFFFFFFFFFFFFF);

TEST(Erf, SpecialValues) {
    expectCases("Erf_", {{{0.0}, {0.0}},
                         {{-0.0}, {-0.0}},
                         {{inf}, {1}},
                         {{-inf}, {-1}},
                         {{number(4, 6)}, {1}},
                         {{-largest}, {-1}},
                         {{-leastSubnormal}, {-leastSubnormal}}});
    expectCases("Erf_32f", {{{negativeSignallingNaN}, {negativeQuietNaN}}});
    expectCases("Erf_64f", {{{negativeSignallingNaN}, {negativeSignallingNaN}}});
    expectCases("Erf_32f_A11", {{{3}, {bits(0x3F7FF7DA)}}, {{bits(0x40400001)}, {1}}});
}

TEST(Erf, NeverExceedsOneExceptInClassA11) {
    for (const Export* erf : exportsMatching("Erf_(32f_A2|64f)")) {
        Random random;
        for (const ResultBits& result : evaluate(*erf, erf->draw(uniform(3.5, 6), random, 4000)).results) {
            ASSERT_LE(decode(erf->precision, result[0]), 1) << erf->name;
        }
    }
}

// Classes A26 and A50 evaluate the polynomial of their last row on an infinity too, where 0 * inf raises invalid; A21
// and A24 evaluate it on 0 instead. A signalling NaN raises invalid wherever it meets arithmetic, which A53 gives it
// none.
TEST(Erf, WhichClassesComputeOnANonFiniteArgument) {
    for (const Export* erf : exportsMatching("Erf_")) {
        SCOPED_TRACE(erf->name);
        const bool throughTheLastRow = erf->name.ends_with("A26") || erf->name.ends_with("A50");
        const bool quietsSignals = !erf->name.ends_with("A53");
        const auto invalidAfter = [&](const Value& x) {
            return (evaluateValues(*erf, {{x}}).state.sse & invalidFlag) != 0;
        };
        EXPECT_EQ(invalidAfter(inf), throughTheLastRow);
        EXPECT_EQ(invalidAfter(-inf), throughTheLastRow);
        EXPECT_FALSE(invalidAfter(quietNaN));
        EXPECT_EQ(invalidAfter(signallingNaN), quietsSignals);
    }
}

TEST(Erfc, SpecialValues) {
    expectCases("Erfc_", {{{inf}, {0}}, {{-inf}, {2}}, {{-largest}, {2}}, {{largest}, {0}, StatusResultUnderflow}});
    expectCases("Erfc_(32f_A2|64f)", {{{0.0}, {1}}, {{-0.0}, {1}}, {{leastSubnormal}, {1}}});
    expectCases("Erfc_32f_A11", {{{0.0}, {bits(0x3F7FF277)}}});
    expectCases("Erfc_..._A(11|26|50)", {{{negativeSignallingNaN}, {negativeSignallingNaN}}});
    expectCases("Erfc_..._A(21|24|53)", {{{negativeSignallingNaN}, {negativeQuietNaN}}});
}

TEST(Erfc, EndsOfTheRange) {
    expectCases("Erfc_", {{{bits(0x41131CDF, 0x403A8B12FC6E4891)}, {about(1.175512664e-38, 2.2250738585076057e-308)}},
                          {{bits(0x41131CE0, 0x403A8B12FC6E4892)},
                           {about(1.175491928e-38, 2.2250738585071857e-308)},
                           StatusResultUnderflow},
                          {{number(11, 30)}, {0}, StatusResultUnderflow}});
    expectCases("Erfc_32f_A2", {{{bits(0x4120DDFB)}, {leastSubnormal}, StatusResultUnderflow},
                                {{bits(0x4120DDFC)}, {0}, StatusResultUnderflow}});

    // erfc is a hair short of 2 - 2^-24 here. Only the rules for single elements take it to be 2.
    expectCases("Erfc_32f_A2", {{{bits(0xC07547CA)}, {2}}}, {Route::Alone});
    expectCases("Erfc_32f_A2", {{{bits(0xC07547CA)}, {bits(0x3FFFFFFF)}}}, {Route::InBlock});
}

TEST(CdfNorm, SpecialValues) {
    expectCases("CdfNorm_",
                {{{inf}, {1}}, {{largest}, {1}}, {{number(5.42, 8.3)}, {1}}, {{negativeSignallingNaN}, {anyNaN}}});
    expectCases("CdfNorm_(32f|64f_A5)", {{{0.0}, {0.5}}, {{-0.0}, {0.5}}, {{-inf}, {0}, StatusResultUnderflow}});
    expectCases("CdfNorm_64f_A26", {{{0.0}, {1 - 0.4999999999784888}}, {{-0.0}, {0.4999999999784888}}, {{-inf}, {0}}});
}

TEST(CdfNorm, WarnsOnlyBelowTheLowerCutoff) {
    expectCases("CdfNorm_(32f|64f_A5)", {{{number(-14, -38)}, {about(7.79e-45, 2.88542836e-316)}},
                                         {{bits(0xC162B914, 0xC0433E21DC3F3BD7)}, {about(0)}},
                                         {{bits(0xC162B915, 0xC0433E21DC3F3BD8)}, {0}, StatusResultUnderflow}});
    expectCases("CdfNorm_64f_A26",
                {{{bits(0xC042C27B05BF1A0A)}, {about(2.22507385851e-308)}}, {{bits(0xC042C27B05BF1A0B)}, {0}}});
    expectCases("CdfNorm_(32f|64f_A5)", {{{number(-14, -38)}, {0}}}, under(0u | sseNearest | flushToZero));
}

// Every lane is computed, the discarded ones beyond the cutoffs too, and the SSE flags are the caller's. Class A24 has
// rows up to 16: an argument beyond them reads row 0, like one beyond the table of any class, and at 38 its sextic
// times the wrapped power of two overflows. The row that class A26 has there would not.
TEST(CdfNorm, ClassA24ReadsNoRowBeyondItsOwn) {
    for (const double x : {38.0, -38.0}) {
        const Evaluation beyond = evaluateValues(*exportsMatching("CdfNorm_32f_A24").at(0), {{x}});
        EXPECT_EQ(beyond.status, x > 0 ? StatusOk : StatusResultUnderflow) << x;
        EXPECT_EQ(beyond.results.at(0).at(0), x > 0 ? 0x3F800000u : 0u) << x;
        EXPECT_NE(beyond.state.sse & overflowFlag, 0u) << x;
    }
}

// Phi = u - P X, and of two NaNs an operation returns the first: P's, which is |x| made quiet, wherever x lies. Class
// A53 carries P in parts, whose heads keep only the leading bits of the payload; which NaN it gives for a payload in
// the low bits is the processor's choice between those of its parts.
TEST(CdfNorm, ANaNComesBackAsItsMagnitudeMadeQuiet) {
    const Value highPayload = bits(0xFFA54C11, 0xFFF7A8F0E0000000);  // signalling, with nothing below the heads
    const Value quietMagnitude = bits(0x7FE54C11, 0x7FFFA8F0E0000000);
    const std::vector<Case> anyClass = {{{highPayload}, {quietMagnitude}}, {{-quietMagnitude}, {quietMagnitude}}};
    const std::vector<Case> lowPayload = {{{negativeQuietNaN}, {quietNaN}}, {{negativeSignallingNaN}, {quietNaN}}};
    for (const Conditions& conditions : {Conditions{}, amongCopies(Route::InBlock)}) {
        expectCases("CdfNorm_", anyClass, conditions);
        expectCases("CdfNorm_(32f|64f_A26|64f_A50)", lowPayload, conditions);
    }

    // Beside a lane below the lower cutoff, in a block and after the blocks.
    for (const Export* cdfNorm : exportsMatching("CdfNorm_")) {
        const uint64_t expected = quietMagnitude.patterns.at(cdfNorm->precision == Precision::Single ? 0 : 1);
        for (const std::vector<double>& others : {std::vector{-40.0}, {-40.0, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5, -40.0}}) {
            for (size_t place = 0; place <= others.size(); ++place) {
                std::vector<std::vector<Value>> x;
                x.reserve(others.size() + 1);
                for (const double other : others) x.push_back({other});
                x.insert(x.begin() + static_cast<ptrdiff_t>(place), {highPayload});
                EXPECT_EQ(evaluateValues(*cdfNorm, x).results.at(place).at(0), expected)
                    << cdfNorm->name << ", element " << place << " of " << x.size();
            }
        }
    }
}

// A normal result whose way passes through subnormal values keeps its digits when the caller flushes them.
TEST(ErrorFunctions, KeepTheirDigitsUnderTheFlushingModes) {
    for (const uint32_t flushing : {0u | flushToZero, 0u | denormalsAreZero, 0u | flushToZero | denormalsAreZero}) {
        const Conditions caller = under(sseNearest | flushing);
        expectCases("Erf_64f_A53", {{{bits(0x015621BD927E0DAC)}, {about(3.641632670028790757e-302)}}}, caller);
        expectCases("Erfc_64f_A53", {{{bits(0x403A8695EA83DDE5)}, {about(5.645905224460388079e-308)}}}, caller);
        expectCases("CdfNorm_64f_A53", {{{bits(0xC042BB809E4BEC1E)}, {about(1.7204824650024030245e-307)}}}, caller);
    }
}

TEST(ErfInv, SpecialValues) {
    expectCases("ErfInv_", {{{0.0}, {0.0}},
                            {{-0.0}, {-0.0}},
                            {{-justBelowOne}, {about(-3.832506856900711, -5.8635847487551676)}},
                            {{1}, {inf}, StatusPole},
                            {{-1}, {-inf}, StatusPole},
                            {{justAboveOne}, {defaultNaN}, StatusOutOfDomain},
                            {{-inf}, {defaultNaN}, StatusOutOfDomain},
                            {{negativeSignallingNaN}, {negativeQuietNaN}}});
}

TEST(ErfInv, TinyArgumentsAreRoundedOnce) {
    expectCases("ErfInv_", {{{number(0x1p-25, 0x1p-54)}, {number(0x1p-25 * 0.886226925452758, 4.919547688402071e-17)}},
                            {{-leastSubnormal}, {-leastSubnormal}}});
    expectCases("ErfInv_64f", {{{leastNormal}, {1.971920364530142e-308}}});

    // The exact result is just below 2^-1022, so rounding away from zero carries into the exponent.
    expectCases("ErfInv_64f", {{{bits(0x00120DD750429B6C)}, {leastNormal}}}, under(sseUp));
    expectCases("ErfInv_64f", {{{-bits(0x00120DD750429B6C)}, {-leastNormal}}}, under(sseDown));
}

TEST(ErfcInv, SpecialValues) {
    expectCases("ErfcInv_", {{{0.0}, {inf}, StatusPole},
                             {{-0.0}, {inf}, StatusPole},
                             {{2}, {-inf}, StatusPole},
                             {{bits(0x3FFFFFFF, 0x3FFFFFFFFFFFFFFF)}, {about(-3.7439212, -5.805018683193454)}},
                             {{bits(0x40000001, 0x4000000000000001)}, {defaultNaN}, StatusOutOfDomain},
                             {{-leastSubnormal}, {defaultNaN}, StatusOutOfDomain},
                             {{inf}, {defaultNaN}, StatusOutOfDomain},
                             {{negativeSignallingNaN}, {negativeQuietNaN}}});
}

TEST(CdfNormInv, SpecialValues) {
    expectCases("CdfNormInv_", {{{0.0}, {-inf}, StatusPole},
                                {{-0.0}, {-inf}, StatusPole},
                                {{1}, {inf}, StatusPole},
                                {{justBelowOne}, {about(5.2947041, 8.209536151601387)}},
                                {{justAboveOne}, {defaultNaN}, StatusOutOfDomain},
                                {{-leastSubnormal}, {defaultNaN}, StatusOutOfDomain},
                                {{inf}, {defaultNaN}, StatusOutOfDomain},
                                {{negativeSignallingNaN}, {negativeQuietNaN}}});
}

TEST(InverseErrorFunctions, TheCentreIsPlusZeroInEveryRoundingMode) {
    for (const uint32_t mode : {sseNearest, sseDown, sseUp, sseTowardZero}) {
        expectCases("ErfcInv_", {{{1}, {0.0}}}, under(mode));
        expectCases("CdfNormInv_", {{{0.5}, {0.0}}}, under(mode));
    }
}

TEST(InverseErrorFunctions, TheFarTailsReachTheSubnormalsUnderDenormalsAreZero) {
    const Value erfcInvOfLeast = bits(0x4120513E, encode(Precision::Double, 27.21329321081295));
    const Value quantileOfLeast = bits(0xC161F15D, encode(Precision::Double, -38.467405617144344));
    for (const uint32_t mode : {0u | sseNearest, 0u | sseNearest | denormalsAreZero}) {
        expectCases("ErfcInv_", {{{leastSubnormal}, {erfcInvOfLeast}}}, under(mode));
        expectCases("CdfNormInv_", {{{leastSubnormal}, {quantileOfLeast}}}, under(mode));
    }
    const Conditions roundingDown = under(0u | sseDown | denormalsAreZero);
    expectCases("ErfcInv_", {{{leastSubnormal}, {about(10.019834, 27.21329321081295)}}}, roundingDown);
    expectCases("CdfNormInv_", {{{leastSubnormal}, {about(-14.121427, -38.467405617144344)}}}, roundingDown);
}

TEST(InverseErrorFunctions, TheLastWarningWinsAndEachRaisesItsSseFlag) {
    for (const Export* inverse : exportsMatching("(Erfc?|CdfNorm)Inv_")) {
        SCOPED_TRACE(inverse->name);
        const double pole = inverse->name.starts_with("qvxsErfInv") ? 1 : 0;
        const auto sseFlagsOf = [&](double x) {
            return evaluateValues(*inverse, {{x}}).state.sse & (invalidFlag | divideByZeroFlag | overflowFlag);
        };
        EXPECT_EQ(sseFlagsOf(pole), divideByZeroFlag);
        EXPECT_EQ(sseFlagsOf(-3), invalidFlag);

        for (const size_t count : {3, 8}) {
            std::vector<std::vector<Value>> x(count, {0.25});
            x[0] = {pole};
            x[1] = {-3};
            EXPECT_EQ(evaluateValues(*inverse, x).status, StatusOutOfDomain);
            std::swap(x[0], x[1]);
            EXPECT_EQ(evaluateValues(*inverse, x).status, StatusPole);
        }
    }
    for (const Export* erfInv : exportsMatching("ErfInv_64f")) {
        EXPECT_NE(evaluateValues(*erfInv, {{leastNormal}}).state.sse & underflowFlag, 0u) << erfInv->name;
    }
}

}  // namespace
}  // namespace qvx::test
