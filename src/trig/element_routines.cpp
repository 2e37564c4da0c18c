/*
 * Takes one argument through a scalar core with the x87 unit at 53 bits, and rounds the result to
 * the argument's type. Arguments that isRejected picks out are answered before the mode is changed
 * or a core is called. The binary64 tangent wraps the same path with a shortcut for tiny arguments
 * and its own status.
 */
#include "trig/element_routines.h"

#include "trig/scalar_cores.h"

namespace qvx::trig {
namespace {

using CoreGuard = FpModeGuard<X87::Bits53, Sse::Callers>;

// Whether x gives the default NaN. A signalling NaN raises the invalid flag either way.
bool isRejected(float x) { return isInfinite(x); }
bool isRejected(double x) {
    keepFlagsOf(toExtended(x));
    return !isFinite(x);
}

// A rejected NaN gets StatusOk, so only an infinity is reported.
Status domainWarning(Real auto x) { return isInfinite(x) ? StatusOutOfDomain : StatusOk; }

// Conversions are left to the x87 unit, which knows no denormals-are-zero.
template <Real To, Real From>
To convert(From x) {
    if constexpr (std::same_as<To, From>) {
        return x;
    } else {
        return throughX87<To>(x);
    }
}

template <Real T>
Outcome<T> throughCore(Extended80 core(double), T x) {
    if (isRejected(x)) return {defaultNaN<T>, domainWarning(x)};
    // The guard lives until the return value is made, so the final rounding still runs in its
    // mode.
    const CoreGuard guard;
    return roundTo<T>(core(convert<double>(x)));
}

}  // namespace

template <Real T>
Outcome<T> sinElement(T x) {
    return throughCore(scalarSin, x);
}

template <Real T>
Outcome<T> cosElement(T x) {
    return throughCore(scalarCos, x);
}

template <Real T>
Outcome<ResultPair<T>> sinCosElement(T x) {
    if (isRejected(x)) return {{defaultNaN<T>, defaultNaN<T>}, domainWarning(x)};
    const CoreGuard guard;
    double sine;
    double cosine;
    scalarSinCos(convert<double>(x), &sine, &cosine);
    return ResultPair<T>{convert<T>(sine), convert<T>(cosine)};
}

// The header only declares these templates, so each type in use needs its instantiation here.
template Outcome<float> sinElement(float);
template Outcome<double> sinElement(double);
template Outcome<float> cosElement(float);
template Outcome<double> cosElement(double);
template Outcome<ResultPair<float>> sinCosElement(float);
template Outcome<ResultPair<double>> sinCosElement(double);

Outcome<float> tanElement32f(float x) { return throughCore(scalarTan, x); }

Outcome<double> tanElement64f(double x) {
    // A zero high word means |x| < 2^-1042, zero included, where tan x rounds to x. The load
    // serves only to raise its flags.
    if (highWord(magnitude(x)) == 0) {
        keepFlagsOf(toExtended(x));
        return x;
    }
    const auto [tangent, warning] = throughCore(scalarTan, x);
    if (warning != StatusOk) raiseMathErrorFlag(warning);
    // The status comes from x, since throughCore answers a NaN with StatusOk.
    return {tangent, isFinite(x) ? StatusOk : StatusOutOfDomain};
}

}  // namespace qvx::trig
