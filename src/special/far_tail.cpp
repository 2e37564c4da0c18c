// With s = -ln y and r = 1 / sqrt(s), erfcinv y = sqrt(s) * F(r), where F is smooth and close to 1.
// Every quantity is carried as a short head and a tail.
#include "special/far_tail.h"

#include "core/midpoint_log.h"
#include "special/tables/far_tail.h"

namespace qvx::special {
namespace {

struct constantTable {
    static constexpr double splitBase = 0x3p35;
    static constexpr double rowsPerUnit = 128.0;
    static constexpr double minusRowWidth = -0x1p-7;
};

// About the leading 17 bits of v, so that a product of three such heads is exact.
double shortHead(double v) { return v * (constantTable::splitBase + 1) - v * constantTable::splitBase; }

// -ln(2^doublings * a). With a = 2^e * m and a tabulated c near 1 / m, ln a = e ln 2 - ln c + ln(1 + u), u = m c - 1.
HeadTail<double> minusLogarithm(double a, int doublings) {
    int offset = doublings - exponentBias<double>;
    if (exponentField(a) == 0) {
        a = fromBits(bitsOf(a) | bitsOf(1.0)) - 1.0;  // a * 2^1022, with no subnormal operand
        offset -= 1022;
    }
    const double e = exponentField(a) + offset;
    const double m = fromBits((bitsOf(a) & fractionMask<double>) | bitsOf(1.0));
    const uint32_t i = highWord(a) >> 12 & 0xFF;
    const double c = midpointReciprocals[i];
    const HeadTail<double>& minusLnC = midpointLogs[i];

    const double mHead = shortHead(m);
    const double uHead = mHead * c - 1.0;
    const double uTail = (m - mHead) * c;
    const double u = uHead + uTail;
    const double u2 = square(u);
    constexpr auto& series = MidpointLog::series;
    const double curvature = (horner(u, termsOf<2, 3>(series)) * u2 + horner(u, termsOf<0, 2>(series))) * u2;

    const double high = (minusLnC.head + e * MidpointLog::ln2.head) + uHead;
    const double low = (minusLnC.tail + e * MidpointLog::ln2.tail) + (uTail + curvature);
    const double head = shortHead(high);
    return {-head, -((high - head) + low)};
}

// The terms of p from the linear one on, by Estrin's scheme.
double withoutConstantTerm(double d, const Polynomial<double, 12>& p) {
    const double d2 = square(d);
    const double d4 = square(d2);
    const auto fourFrom = [&](int i) { return (p[i + 3] * d + p[i + 2]) * d2 + (p[i + 1] * d + p[i]); };
    return (fourFrom(9) * square(d4) + (fourFrom(5) * d4 + fourFrom(1))) * d;
}

// -sqrt(s) times the tabulated multiple of F(r).
double farTail(HeadTail<double> splitS, const SplitPolynomial<double, 12>* rows) {
    const auto [sHead, sTail] = splitS;
    const double s = sHead + sTail;
    const double r = 1.0 / squareRoot(F64x2(s))[0];

    // A Newton step gives r its tail.
    const double rHead = shortHead(r);
    const double rRest = r - rHead;
    const double residual = (1.0 - square(rHead) * sHead) - (square(rHead) * sTail + (rHead * rRest + rRest * r) * s);
    const double rTail = rRest + (residual * r) * 0.5;

    const double rootHead = rHead * sHead;
    const double rootTail = rHead * sTail + rTail * s;

    // s is between 16.6 and 745, so 128 r is between 4.6 and 31.4: no rounding mode takes j out of the table.
    const int j = static_cast<int>(rHead * constantTable::rowsPerUnit);
    const auto& [rest, constantHead, linearHead] = rows[j - firstFarTailRow];
    const double dHead = rHead + j * constantTable::minusRowWidth;
    const double linear = linearHead * dHead;
    const double small = linearHead * rTail + rest[0];
    const double fHead = shortHead(constantHead + (linear + small));
    const double fTail = (((constantHead - fHead) + linear) + small) + withoutConstantTerm(dHead + rTail, rest);

    return fHead * -rootHead + (fHead * -rootTail + fTail * -(rootHead + rootTail));
}

}  // namespace

[[gnu::flatten]] Outcome<double> erfcInvTail(double y) { return farTail(minusLogarithm(y, 0), erfcInvTailRows); }

// The quantile of p is -sqrt(2) erfcinv(2 p).
[[gnu::flatten]] Outcome<double> cdfNormInvTail(double p) { return farTail(minusLogarithm(p, 1), cdfNormInvTailRows); }

}  // namespace qvx::special
