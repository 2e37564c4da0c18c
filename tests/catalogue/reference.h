// The true value of a function, from MPFR or MPC. The 32-bit test programs have neither and need neither, so a row
// wraps its reference in EXACT(...), which drops it there.
#pragma once

#if QVX_HAVE_MPFR

#include <mpc.h>
#include <mpfr.h>

#include <functional>

#define EXACT(...) ::qvx::test::Reference(__VA_ARGS__)

namespace qvx::test {

constexpr mpfr_prec_t referenceBits = 128;

class Multiprecision {
public:
    explicit Multiprecision(mpfr_prec_t bits = referenceBits) { mpfr_init2(value, bits); }
    ~Multiprecision() { mpfr_clear(value); }
    Multiprecision(const Multiprecision&) = delete;
    Multiprecision& operator=(const Multiprecision&) = delete;

    operator mpfr_ptr() { return value; }  // NOLINT(google-explicit-constructor): stands in for an mpfr_t

private:
    mpfr_t value;
};

// Made from any function with one of the signatures that MPFR and MPC use: results first, the rounding mode last.
class Reference {
public:
    template <class Function>
    explicit Reference(Function f) {
        using Out = mpfr_ptr;
        using In = mpfr_srcptr;
        compute = [f](mpc_ptr y, mpc_srcptr a, [[maybe_unused]] mpc_srcptr b) {
            if constexpr (std::is_invocable_v<Function, Out, In, mpfr_rnd_t>) {
                f(y->re, a->re, MPFR_RNDN);
            } else if constexpr (std::is_invocable_v<Function, Out, In, In, mpfr_rnd_t>) {
                f(y->re, a->re, a->im, MPFR_RNDN);
            } else if constexpr (std::is_invocable_v<Function, Out, Out, In, mpfr_rnd_t>) {
                f(y->re, y->im, a->re, MPFR_RNDN);
            } else if constexpr (std::is_invocable_v<Function, mpc_ptr, mpc_srcptr, mpc_rnd_t>) {
                f(y, a, MPC_RNDNN);
            } else {
                f(y, a, b, MPC_RNDNN);
            }
        };
    }

    // The result parts, from the first two argument parts and the other two.
    std::function<void(mpc_ptr, mpc_srcptr, mpc_srcptr)> compute;
};

}  // namespace qvx::test

#else

#define EXACT(...) \
    {}

namespace qvx::test {
struct Reference {};
}  // namespace qvx::test

#endif
