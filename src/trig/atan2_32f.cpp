// The angle of the point (x, y) in binary32, with the reductions of arctangent.h for t = |y| / |x|.
#include "trig/atan2.h"

namespace qvx::trig {
namespace {

// A tail that has a range test of its own: the kernel's loneRangeTest.
struct LoneTestTail {
    template <class Kernel>
    struct Lone : Kernel {
        static Mask32x4 blockRangeTest(F32x4 y, F32x4 x) { return Kernel::loneRangeTest(y, x); }
    };

    template <class Kernel, int BlockSize, class Redo>
    static void finish(auto operands, Index first, Status& runningStatus) {
        OneLaneTail::finish<Lone<Kernel>, BlockSize, Redo>(operands, first, runningStatus);
    }
};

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
struct Atan2A21 : Atan2ByRatio<Atan2A21, LoneTestTail> {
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
        Extended80 product = toExtended(x[0]);
        unrolled<3>([&](int lane) { product = multiplyFromMemory(product, x[lane + 1]); });
        unrolled<4>([&](int lane) { product = multiplyFromMemory(product, y[lane]); });
        return isFiniteAndNotZero(roundTo<float>(product));
    }

    static Mask32x4 loneRangeTest(F32x4 y, F32x4 x) {
        return isFiniteAndNotZero(F32x4::of(
            [&](int lane) { return roundTo<float>(square(square(toExtended(x[lane]) * toExtended(y[lane])))); }));
    }
};

// v is formed in binary64, and carried on in two parts.
struct Atan2A24 : Atan2<LoneTestTail> {
    using Loop = FlushProofLoop<Atan2::Loop>;

    struct constantTable {
        static constexpr float boundaries[] = {0.375f, 0.72f, 1.75f, 2.6875f};
        static constexpr ArctangentCentre<float> centres[] = {
            {0.0f, 0.0f, 0.0f},
            {0.5f, 0x3EED6338_f32, 0x31AC3768_f32},
            {1.0f, 0x3F490FD8_f32, 0x34288858_f32},
            {2.0f, 0x3F8DB710_f32, 0xB4DA2880_f32},
            {1.0f, 0x3FC90FD8_f32, 0x34A88858_f32},
        };
        static constexpr HeadTail<float> pi{0x40490FE0_f32, 0xB5ABBBD3_f32};
        static constexpr uint64_t binary32Mask = 0xFFFFFFFFE0000000;
        // (atan v - v) / v^3
        static constexpr auto series = polynomial(0xBEAAAA6C_f32, 0x3E4CAA3B_f32, 0xBE0F4E4E_f32, 0x3DAE1329_f32);
    };

    static Mask32x4 loneRangeTest(F32x4 y, F32x4 x) { return bothInWindow(y, x, windowLow, windowHigh); }

    // With the estimate r and e = 1 - r * denominator, the reciprocal is r (1 + e^2)(1 + e), to within e^4.
    static HeadTail<F32x4> divide(F32x4 numerator, F32x4 denominator) {
        const F32x4 estimate = reciprocalEstimate(denominator);
        const auto quotient = [&](auto widen) {
            const F64x2 r = widen(estimate);
            const F64x2 d = r * widen(denominator);
            const F64x2 reciprocal = ((square(d) + ((2.0 - d) - d)) * (2.0 - d)) * r;
            return splitByMask(reciprocal * widen(numerator), constantTable::binary32Mask);
        };
        const HeadTail<F64x2> low = quotient(widenLow);
        const HeadTail<F64x2> high = quotient(widenHigh);
        return {narrow(low.head, high.head), narrow(low.tail, high.tail)};
    }

    static F32x4 fastPath(F32x4 y, F32x4 x) {
        const F32x4 height = magnitude(y);
        const F32x4 width = magnitude(x);
        const auto boundary = [&](int i) { return asSigned(bitsOf(width * constantTable::boundaries[i])); };
        const I32x4 level = asSigned(bitsOf(height));
        const Mask32x4 infinite = level > boundary(3);
        const auto [c, head, tail] =
            centreOf(constantTable::centres,
                     std::array{level >= boundary(0), level >= boundary(1), level >= boundary(2), infinite});

        const HeadTail<F32x4> v = divide(unless(infinite, height) - width * c, unless(infinite, width) + height * c);
        const F32x4 higherTerms = seriesInHalves(square(v.head), constantTable::series) * v.head;
        const F32x4 tails = (F32x4(-constantTable::pi.tail) & signBit(x)) + (v.tail + tail);
        return inQuadrant(((higherTerms + tails) + v.head) + head, y, x, constantTable::pi.head);
    }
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
