// The angle of the point (x, y) in binary32, with the reductions of arctangent.h for t = |y| / |x|.
#include "trig/atan2.h"

namespace qvx::trig {
namespace {

// A tail that has a range test of its own: the kernel's loneRangeTest.
template <class Kernel>
struct WithLoneTest : Kernel {
    static Mask32x4 blockRangeTest(F32x4 y, F32x4 x) { return Kernel::loneRangeTest(y, x); }
};
template <class Kernel>
using LoneTestTail = TailBy<WithLoneTest<Kernel>, OneLaneTail>;

template <class Tail>
struct Atan2 : Atan2OnX87<float> {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = WholeBlockFallback<8, Tail>;

    // Between these, sums of the coordinates and their reciprocal estimates are normal numbers.
    static constexpr uint32_t windowLow = bitsOf(0x1p-125f);
    static constexpr uint32_t windowHigh = bitsOf(0x1p123f);

    static Mask32x4 blockRangeTest(F32x4 y, F32x4 x) { return bothInWindow(y, x, windowLow + 1, windowHigh); }
};

// The smaller coordinate over the larger. The class supplies divide(numerator, denominator) and the series.
template <class Class, class Tail>
struct Atan2ByRatio : Atan2<Tail> {
    static F32x4 fastPath(F32x4 y, F32x4 x) {
        const F32x4 height = magnitude(y);
        const F32x4 width = magnitude(x);
        const Mask32x4 steep = width <= height;
        const F32x4 v = Class::divide(select(steep, -width, height), max(width, height));
        const F32x4 angle = arctangentUpToOne(v, Class::constantTable::series) + (F32x4(Angles<float>::halfPi) & steep);
        return inQuadrant(angle, y, x);
    }
};

struct Atan2A11 : Atan2ByRatio<Atan2A11, OneLaneTail> {
    struct constantTable {
        static constexpr auto series = polynomial(0x3F7FF145_f32, 0xBEA6A8A3_f32, 0x3E1E481B_f32, 0xBD324820_f32);
    };

    static F32x4 divide(F32x4 numerator, F32x4 denominator) { return numerator * refinedReciprocal(denominator); }
};

// A true division needs no window, only coordinates that are finite and not zero. One product shows that for many.
struct Atan2A21 : Atan2ByRatio<Atan2A21, LoneTestTail<Atan2A21>> {
    using Loop = FlushProofLoop<Atan2::Loop>;

    // The product can let two subnormals pass, which denormals-are-zero would turn into 0 / 0.
    static constexpr FlushProofRange<float> flushProofRange{smallestNormal<float>};

    struct constantTable {
        static constexpr auto series = polynomial(1.0f, 0xBEAAAA49_f32, 0x3E4CB79F_f32, 0xBE1161F8_f32, 0x3DD96474_f32,
                                                  0xBD987629_f32, 0x3D2BC384_f32, 0xBC7F2631_f32, 0x3B322CC0_f32);
    };

    static F32x4 divide(F32x4 numerator, F32x4 denominator) { return numerator / denominator; }

    static Mask32x4 isFiniteAndNotZero(F32x4 product) {
        return wordInRange(bitsOf(magnitude(product)), 1, bitsOf(infinity<float>));
    }

    static Mask32x4 blockRangeTest(F32x4 y, F32x4 x) {
        const auto xLanes = lanesInMemory<InMemory<float>>(x);
        const auto yLanes = lanesInMemory<InMemory<float>>(y);
        Extended80 product = xLanes[0].load();
        unrolled<3>([&](int lane) { product = product * xLanes[lane + 1]; });
        unrolled<4>([&](int lane) { product = product * yLanes[lane]; });
        return isFiniteAndNotZero(roundTo<float>(product));
    }

    static Mask32x4 loneRangeTest(F32x4 y, F32x4 x) {
        return isFiniteAndNotZero(F32x4::of(
            [&](int lane) { return roundTo<float>(square(square(toExtended(x[lane]) * toExtended(y[lane])))); }));
    }
};

struct Atan2A24 : Atan2<LoneTestTail<Atan2A24>> {
    using Loop = FlushProofLoop<StagedLoop<8, RedoWholeBlock, LoneTestTail<Atan2A24>>>;
    using Angle = FirstQuadrantAngle;

    static Mask32x4 loneRangeTest(F32x4 y, F32x4 x) { return bothInWindow(y, x, windowLow, windowHigh); }

    static Angle::Fraction reduce(F32x4 y, F32x4 x) {
        const Mask32x4 infinite = asSigned(bitsOf(magnitude(y))) > Angle::boundary(3, magnitude(x));
        return Angle::fractionAt(magnitude(y), magnitude(x), infinite);
    }

    static Angle::Quotient divide(const Angle::Fraction& v, F32x4 /*y*/, F32x4 /*x*/) { return Angle::quotientOf(v); }

    static F32x4 angle(const Angle::Quotient& v, F32x4 y, F32x4 x) {
        constexpr auto pi = Angle::constantTable::pi;
        const auto [higherTerms, tail, vHead, centreHead] = Angle::termsFrom(v);
        const F32x4 tails = (F32x4(-pi.tail) & signBit(x)) + tail;
        return inQuadrant(((higherTerms + tails) + vHead) + centreHead, y, x, pi.head);
    }

    using Stages = Pipeline<reduce, divide, angle>;
    static F32x4 fastPath(F32x4 y, F32x4 x) { return Stages::inTurn(y, x); }
};

}  // namespace
}  // namespace qvx::trig

using namespace qvx;
using namespace qvx::trig;

Status QVX_CALL qvxsAtan2_32f_A11(const Real32f* y, const Real32f* x, Real32f* destination, int count) {
    return runKernel<Atan2A11>(y, x, destination, count);
}

Status QVX_CALL qvxsAtan2_32f_A21(const Real32f* y, const Real32f* x, Real32f* destination, int count) {
    return runKernel<Atan2A21>(y, x, destination, count);
}

Status QVX_CALL qvxsAtan2_32f_A24(const Real32f* y, const Real32f* x, Real32f* destination, int count) {
    return runKernel<Atan2A24>(y, x, destination, count);
}
