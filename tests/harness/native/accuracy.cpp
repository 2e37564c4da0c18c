#include "harness/native/accuracy.h"

#include <algorithm>
#include <cstdio>

namespace qvx::test {
namespace {

struct TrueValue {
    Sample sample;
    std::array<long double, 2> tails;
};

TrueValue trueValueOf(const Export& function, const ArgumentBits& arguments) {
    TrueValue value{.sample = {.precision = function.precision, .arguments = {}, .exact = {}}, .tails = {}};
    std::array<double, 4>& x = value.sample.arguments;
    for (size_t i = 0; i < x.size(); ++i) x[i] = decode(function.precision, arguments[i]);

    std::array<mpc_t, 3> numbers;
    auto& [y, a, b] = numbers;
    for (mpc_t& number : numbers) mpc_init2(number, referenceBits);
    mpc_set_d_d(a, x[0], x[1], MPC_RNDNN);
    mpc_set_d_d(b, x[2], x[3], MPC_RNDNN);
    function.family->reference.compute(y, a, b);

    Multiprecision head;
    for (int i = 0; i < function.shape().resultParts(); ++i) {
        mpfr_ptr part = i == 0 ? y->re : y->im;
        value.sample.exact[i] = mpfr_get_ld(part, MPFR_RNDN);
        if (!std::isfinite(value.sample.exact[i])) continue;
        mpfr_set_ld(head, value.sample.exact[i], MPFR_RNDN);
        mpfr_sub(part, part, head, MPFR_RNDN);
        value.tails[i] = mpfr_get_ld(part, MPFR_RNDN);
    }
    for (mpc_t& number : numbers) mpc_clear(number);
    return value;
}

// Infinity counts as the power of two above the largest finite number, and so does every true value beyond that.
double errorOf(const Export& function, long double result, long double exact, long double tail, long double allowance) {
    if (std::isnan(result) || std::isnan(exact)) return std::isnan(result) && std::isnan(exact) ? 0 : inf;
    const bool single = function.precision == Precision::Single;
    const long double top = single ? 0x1p128L : 0x1p1024L;
    if (std::abs(exact) >= top) tail = 0;
    exact = std::clamp(exact, -top, top);
    const long double distance = std::abs((std::clamp(result, -top, top) - exact) - tail) - allowance;
    if (distance <= 0) return 0;

    const long double size = std::clamp(std::abs(exact), single ? 0x1p-126L : 0x1p-1022L, top * (1 - 0x1p-64L));
    const long double unit =
        function.relative ? size : std::ldexp(1.0L, std::ilogb(size) - fractionWidth(function.precision));
    return static_cast<double>(distance / unit);
}

}  // namespace

ErrorRecord::ErrorRecord(const Export& measured) : function(&measured) {
    largest.limit = tightest.limit = measured.limit;
    for (const OwnBound& bound : measured.family->ownBounds) {
        if (std::ranges::count(exportsMatching(bound.exports), function) != 0) ownBounds.push_back(&bound);
    }
}

void ErrorRecord::add(const ArgumentBits& arguments, const ResultBits& results, const Sample& sample,
                      const std::array<long double, 2>& tails) {
    Worst candidate{.limit = function->limit, .arguments = arguments, .results = results};
    long double allowance = 0;
    const auto own =
        std::ranges::find_if(ownBounds, [&](auto* bound) { return !bound->where || bound->where(sample); });
    if (own != ownBounds.end()) {
        candidate.limit = (*own)->limit.value_or(function->limit);
        if ((*own)->allowance) allowance = (*own)->allowance(sample);
    }
    for (int i = 0; i < function->shape().resultParts(); ++i) {
        const double result = decode(function->precision, results[i]);
        candidate.error = std::max(candidate.error, errorOf(*function, result, sample.exact[i], tails[i], allowance));
    }
    keepIfWorse(candidate);
}

void ErrorRecord::merge(const ErrorRecord& other) {
    keepIfWorse(other.largest);
    keepIfWorse(other.tightest);
}

void ErrorRecord::keepIfWorse(const Worst& candidate) {
    if (candidate.error == 0) return;
    if (candidate.error > largest.error) largest = candidate;
    if (tightest.error == 0 || candidate.error / candidate.limit > tightest.error / tightest.limit)
        tightest = candidate;
}

std::string ErrorRecord::format(double error) const {
    if (error == 0) return "exact";
    std::array<char, 32> text{};
    if (function->relative) {
        std::snprintf(text.data(), text.size(), "2^%.2f", std::log2(error));
    } else {
        std::snprintf(text.data(), text.size(), error < 1e6 ? "%.3f ulp" : "%.3g ulp", error);
    }
    return text.data();
}

std::string ErrorRecord::describe(const Worst& worst) const {
    const Precision p = function->precision;
    return function->name + ": " + format(worst.error) + " (bound " + format(worst.limit) + ") at " +
           test::describe(p, worst.arguments.data(), function->shape().argumentParts()) + ", giving " +
           test::describe(p, worst.results.data(), function->shape().resultParts());
}

std::vector<ErrorRecord> recordsOf(const std::vector<const Export*>& run) {
    std::vector<ErrorRecord> records;
    records.reserve(run.size());
    for (const Export* function : run) records.emplace_back(*function);
    return records;
}

void measureCall(const MeasuredCall& call, std::vector<ErrorRecord>& records) {
    std::vector<TrueValue> truth(call.arguments.size());
    std::ranges::transform(call.arguments, truth.begin(),
                           [&](const auto& x) { return trueValueOf(*records[0].function, x); });
    for (size_t r = 0; r < records.size(); ++r) {
        for (size_t i = 0; i < call.arguments.size(); ++i) {
            const ResultBits& inBlocks = call.inBlocks[r][i];
            const ResultBits& alone = call.alone[r][i];
            records[r].add(call.arguments[i], inBlocks, truth[i].sample, truth[i].tails);
            if (alone != inBlocks) records[r].add(call.arguments[i], alone, truth[i].sample, truth[i].tails);
        }
    }
}

std::vector<ErrorRecord> measureAccuracy(const std::vector<const Export*>& run, int samplesPerRegion, uint64_t seed) {
    std::vector<ErrorRecord> records = recordsOf(run);
    makeMeasuredCalls(run, samplesPerRegion, seed, [&](const MeasuredCall& call) { measureCall(call, records); });
    return records;
}

}  // namespace qvx::test
