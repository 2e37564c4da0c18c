// What Pow and Powx share in both precisions: the rules for special values, and the shortcuts for small exponents.
#pragma once

#include "core/frame.h"
#include "core/staged_loop.h"

namespace qvx::power {

using PowGuard = FpModeGuard<X87::Bits53, Sse::Nearest>;

enum class IntegerClass { NotInteger, Odd, Even };

// For n below 64.
constexpr uint64_t lowBitsMask64(int n) { return (uint64_t{1} << n) - 1; }

// Infinities and NaNs are no integers.
template <Real T>
constexpr IntegerClass integerClass(T y) {
    if (isZero(y)) return IntegerClass::Even;
    const int exponent = exponentField(y) - exponentBias<T>;
    if (exponent < 0 || !isFinite(y)) return IntegerClass::NotInteger;
    if (exponent > fractionBits<T>) return IntegerClass::Even;

    // The units bit of 1 is the hidden one. In its place is the last bit of the bias, which is set too.
    const int unitsBit = fractionBits<T> - exponent;
    if ((bitsOf(y) & lowBitsMask64(unitsBit)) != 0) return IntegerClass::NotInteger;
    return (bitsOf(y) >> unitsBit & 1) != 0 ? IntegerClass::Odd : IntegerClass::Even;
}

// Whether x^y is beyond the reach of |x|^y = exp(y ln |x|), and a matter for powSpecialValues.
template <Real T>
constexpr bool isSpecialPower(T x, T y) {
    return isZero(x) || isZero(y) || !isFinite(x) || !isFinite(y) ||
           (signBit(x) && integerClass(y) == IntegerClass::NotInteger);
}

// The zero that has the sign of x^y.
template <Real T>
constexpr T signOfPower(T x, T y) {
    return signBit(x) && integerClass(y) == IntegerClass::Odd ? signOf(x) : T{0};
}

template <Real T>
Outcome<T> powSpecialValues(T x, T y) {
    constexpr Bits<T> one = bitsOf(T{1});
    if (isZero(y) || bitsOf(x) == one || (magnitudeBits(x) == one && isInfinite(y))) return T{1};
    if (isNaN(x) || isNaN(y)) {
        const T nan = isNaN(x) ? x : y;
        if constexpr (std::same_as<T, float>) return nan;  // bit for bit
        return throughX87<T>(nan);
    }
    if (!isZero(x) && isFinite(x) && isFinite(y)) return {defaultNaN<T>, StatusOutOfDomain};

    // What is left is a limit: y ln |x| is infinite, and its sign decides.
    const bool grows = (magnitudeBits(x) > one) != signBit(y);
    return {flipSign(grows ? infinity<T> : T{0}, signOfPower(x, y)), grows && isZero(x) ? StatusOutOfDomain : StatusOk};
}

template <Real T>
struct SmallPowers {
    using V = Vec<T>;

    struct Second {
        static V fastPath(V x, V /*y*/) { return square(x); }
    };
    struct Third {
        static V fastPath(V x, V /*y*/) { return square(x) * x; }
    };
    struct Fourth {
        static V fastPath(V x, V /*y*/) { return square(square(x)); }
    };
};

// The third and fourth powers are rounded twice, which the highest classes cannot afford.
enum class Shortcuts { SquareOnly, UpToFourth };

// The loop of a Powx kernel: plain multiplications for an exponent of 2, 3 or 4; each element alone through the element
// path for an exponent that the kernel's formula can take in no lane; and otherwise the loop of Pow.
template <Real T, Shortcuts shortcuts, class GeneralLoop>
struct PowxLoop {
    template <class Kernel>
    static void run(auto operands, Status& runningStatus) {
        if (powxShortcut(operands, runningStatus)) return;
        if (Kernel::takesEachElementAlone(exponentOf(operands))) {
            EveryElement::run<Kernel>(operands, runningStatus);
        } else {
            GeneralLoop::template run<Kernel>(operands, runningStatus);
        }
    }

private:
    static T exponentOf(auto operands) { return std::get<1>(operands.sources).value; }

    static bool powxShortcut(auto operands, Status& runningStatus) {
        const auto takes = [&]<class Power>(Power, T exponent) {
            if (bitsOf(exponentOf(operands)) != bitsOf(exponent)) return false;
            EveryBlock<2 * Vec<T>::lanes>::template run<Power>(operands, runningStatus);
            return true;
        };
        using Powers = SmallPowers<T>;
        if (takes(typename Powers::Second{}, 2)) return true;
        return shortcuts == Shortcuts::UpToFourth &&
               (takes(typename Powers::Third{}, 3) || takes(typename Powers::Fourth{}, 4));
    }
};

}  // namespace qvx::power
