/*
 * Catalogues the functions that round to an integer, and the split into integral and fractional
 * parts. One builder gives them all the same arguments.
 */
#include "catalogue/catalogue.h"

namespace qvx::test {
namespace {

// Halves such as 2.5 tell the functions apart: Round gives 3, Rint gives 2. The ranges pass 2^23
// and 2^52, from where on every number is an integer.
Family rounding(const char* name, Guards guards, Reference reference, ScalarLoop scalar, Shape shape = realUnary) {
    return {.name = name,
            .shape = shape,
            .classes = Classes::None,
            .guards = {guards},
            .reference = std::move(reference),
            .scalar = scalar,
            .usual = uniform(-1000, 1000),
            .regions = {allFinite(), eitherSign(binades(0.25, {0x1p25, 0x1p54})),
                        eitherSign(around({0.5, 1, 1.5, 2.5, {0x1p22, 0x1p51}, {0x1p23, 0x1p52}}))}};
}

const Rows rows{
    "Rounding",
    {
        rounding("Floor", guardsSse, EXACT(mpfr_rint_floor), cLibrary([](Real auto x) { return std::floor(x); })),
        rounding("Ceil", guardsSse, EXACT(mpfr_rint_ceil), cLibrary([](Real auto x) { return std::ceil(x); })),
        rounding("Trunc", guardsSse, EXACT(mpfr_rint_trunc), cLibrary([](Real auto x) { return std::trunc(x); })),
        rounding("Round", guardsSse, EXACT(mpfr_rint_round), cLibrary([](Real auto x) { return std::round(x); })),
        rounding("Rint", unguarded, EXACT(mpfr_rint), cLibrary([](Real auto x) { return std::rint(x); })),
        rounding("NearbyInt", unguarded, EXACT(mpfr_rint), cLibrary([](Real auto x) { return std::nearbyint(x); })),
        rounding("Modf", guardsSse, EXACT(mpfr_modf), cLibrary([](Real auto x) {
                     // Copying x gives the integral part the type that the matching overload of
                     // std::modf needs. The integral part goes first, as in mpfr_modf.
                     auto integral = x;
                     const auto fractional = std::modf(x, &integral);
                     return std::pair{integral, fractional};
                 }),
                 realToPair),
    }};

}  // namespace
}  // namespace qvx::test
