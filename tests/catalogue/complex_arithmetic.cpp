/*
 * Registers complex multiplication, multiplication by a conjugate and division, with arguments
 * chosen to provoke cancellation, zero parts and extreme sizes. The helper complexArithmetic gives
 * the three families the same regions and adds a shared allowance for parts that cancel. The four
 * numbers of a sample are the two parts of the first operand, then those of the second.
 */
#include "catalogue/catalogue.h"

namespace qvx::test {
namespace {

// ac = bd, ac = -bd, ad = bc or ad = -bc, but for a rounding: one part of some family cancels almost completely.
Region cancelling(const Range& size) {
    return Region([part = eitherSign(size)](Random& random, Precision p) {
        const double a = part(random, p);
        const double b = a * uniform(0.25, 4)(random, p);
        const double c = part(random, p);
        // With a = 2, b = 4 and c = 6, the ratio a / b gives d = 3, so ac and bd are both 12 and
        // the real part of the product cancels. The ratio b / a makes the imaginary terms meet
        // instead, and the sign of d decides between product and conjugate product.
        const double ratio = random() % 2 == 0 ? a / b : b / a;
        return std::array{a, b, c, random() % 2 == 0 ? c * ratio : -c * ratio};
    });
}

std::array<double, 4> withAZeroPart(Random& random, Precision p) {
    std::array<double, 4> parts{};
    for (double& part : parts) part = uniform(-100, 100)(random, p);
    // Clearing one part makes an operand purely real or imaginary; clearing two could make the
    // divisor zero.
    parts[random() % parts.size()] = 0;
    return parts;
}

long double errorOfCancellingPart(const Sample& sample) {
    // Measured against the modulus, not the part: at modulus 1, a part near 2^-30 has a last place
    // of 2^-82, so this forgives 128 of them.
    return 0x1p-75L * std::hypot(sample.exact[0], sample.exact[1]);
}

Family complexArithmetic(const char* name, std::vector<const char*> groups, Reference reference, ScalarLoop scalar,
                         std::vector<OwnBound> ownBounds = {}) {
    // Appended last because the first bound that applies counts. A family's own bound therefore
    // goes first and must repeat the allowance, as that of Div does.
    ownBounds.push_back({.exports = "(Mul|MulByConj|Div)_64fc",
                         .reason = "A part that cancels can be off by 2^-75 of the result's modulus.",
                         .allowance = errorOfCancellingPart});
    return {.name = name,
            .shape = complexBinary,
            .guards = {guardsX87},
            .identicalVariantGroups = std::move(groups),
            .reference = std::move(reference),
            .scalar = scalar,
            .usual = uniform(-100, 100),
            .regions = {allFinite(), eitherSign(binades({0x1p-60, 0x1p-490}, {0x1p60, 0x1p515})),
                        eitherSign(around({{0x1p-63, 0x1p-484}, 1, {0x1p63, 0x1p511}})), Region(withAZeroPart),
                        cancelling(binades(0.5, 100)), cancelling(binades({0x1p-60, 0x1p-600}, {0x1p60, 0x1p600}))},
            .ownBounds = std::move(ownBounds)};
}

const Family mul = complexArithmetic("Mul", {"Mul_32fc", "Mul_64fc"}, EXACT(mpc_mul),
                                     expression([](Complex auto z, Complex auto w) { return z * w; }));

const Family mulByConj = complexArithmetic("MulByConj", {"MulByConj_32fc", "MulByConj_64fc"},
                                           EXACT([](mpc_ptr y, mpc_srcptr z, mpc_srcptr w, mpc_rnd_t mode) {
                                               // y serves as scratch space for the conjugate and
                                               // then as operand and destination, which MPC
                                               // permits.
                                               mpc_conj(y, w, mode);
                                               mpc_mul(y, z, y, mode);
                                           }),
                                           expression([](Complex auto z, Complex auto w) { return z * std::conj(w); }));

bool hasHugeDenominator(const Sample& sample) {
    return std::abs(sample.arguments[2]) >= 0x1p509 || std::abs(sample.arguments[3]) >= 0x1p509;
}

const Family div = complexArithmetic(
    "Div", {"Div_32fc", "Div_64fc"}, EXACT(mpc_div), expression([](Complex auto z, Complex auto w) { return z / w; }),
    {{.exports = "Div_64fc_A53",
      .reason = "With a denominator part from 2^509 to 2^511, the reciprocal loses bits to underflow.",
      .limit = 3,  // half a subnormal step is up to 2^-52 of the reciprocal, 2 ulp on top of the usual 1
      .where = hasHugeDenominator,
      .allowance = errorOfCancellingPart}});

// Must stay below the three families, since objects in one file are initialised in the order of
// their definitions.
const Rows rows{"Complex products and quotients", {mul, mulByConj, div}};

}  // namespace
}  // namespace qvx::test
